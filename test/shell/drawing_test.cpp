#include "shell/drawing.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "support/robot.h"

namespace parlemo {
namespace {

TEST(Grid, EveryPixelBelongsToTheCellThatIsDrawnThere) {
  const Grid grid{{10, 20, 100, 50}, 6, 7};
  for (int x = 0; x < 120; ++x) {
    for (int y = 0; y < 80; ++y) {
      const auto place = grid.cellAt({x, y});
      ASSERT_EQ(place.has_value(), grid.area.contains(Point{x, y}));
      ASSERT_TRUE(!place || grid.cell(place->x, place->y).contains(Point{x, y}));
    }
  }
}

TEST(DrawAll, FillsColumnByColumnAndKeepsEachTextInItsCell) {
  constexpr Color kRed{0xFF0000};
  const Grid grid{{0, 0, 200, 40}, 2, 2};
  Robot robot;
  Window window;
  Canvas canvas;
  canvas.Create(window.Surface(), {0, 0, 300, 100});
  canvas.Paint.connect([&](Graphics& g) {
    DrawAll(g, grid,
            {.cells = {{"a", true}, {" "}, {""}, {"far too long for its cell"}},
             .cellColor = kHeaderColor,
             .GridColors = {kWhite, kRed},
             .dashEmpty = true});
  });
  window.SetFrame({0, 0, 300, 100});
  window.Show();
  robot.settle();

  const std::pair<Point, Color> pixels[] = {{{2, 2}, kWhite},         {{2, 22}, kRed},
                                            {{102, 2}, kWindowColor}, {{102, 21}, kHeaderColor},
                                            {{100, 5}, kBlack},       {{200, 40}, kBlack}};
  for (const auto& [point, color] : pixels)
    EXPECT_EQ(robot.pixel(window, point), color) << point.x << ", " << point.y;

  const auto& texts = canvas.graphics.DrawnTexts();
  ASSERT_EQ(texts.size(), 4U);
  EXPECT_TRUE(texts[0].bold && !texts[1].bold);
  EXPECT_EQ(texts[1].text + texts[2].text, "--");
  EXPECT_LE(texts[3].baseline.x + Graphics(texts[3].size).StringWidth(texts[3].text), 200);
  EXPECT_EQ(canvas.graphics.TextSize, kStandardTextSize);
}

}  // namespace
}  // namespace parlemo
