#include "help/overview_text.h"

#include <algorithm>

#include "shell/drawing.h"
#include "shell/pictures.h"
#include "shell/spacing.h"
#include "text/embedded.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Color kHeadingColor{0x1F3A5F};
constexpr Color kSheetEdgeColor{0xCFD2D6};
constexpr int kSheetPadding = 12;
constexpr int kWidestLineGap = 10;
// In the order of the areas' lines.
constexpr std::array kAreaPictures = {TopVT, TopLV, TopCJ, TopCW, TopWG};

// The height and the text size are multiples of a plain line's.
struct Style {
  double height = 1;
  double textSize = 1;
  Color color = kBlack;
  bool bold = false;
};
constexpr Style kPlain;
constexpr Style kHeading{1.4, 1.25, kHeadingColor, true};
constexpr Style kArea{1.45};
constexpr Style kParagraphBreak{0.45};
constexpr Style kNotice{1, 0.875, Color{0x666666}};

struct Line {
  Style style;
  std::string text;
  std::string area;
};

Line parseLine(const std::string& line) {
  if (!line.starts_with(' ')) return {line.empty() ? kParagraphBreak : kPlain, line};
  const std::vector<std::string> parts = text::split(line, " - ");
  return {kArea, parts.back(), text::trim(parts.front())};
}

std::vector<Line> overviewLines() {
  std::vector<Line> lines;
  for (const std::string& line : text::lines(embeddedFile("help/overview.txt")))
    lines.push_back(parseLine(line));
  lines.front().style = kHeading;
  lines.back().style = kNotice;
  return lines;
}

// The area's picture and name, in columns whose widths follow the text size. Returns the rest of the row.
Rect drawAreaName(Graphics& g, std::string_view name, const Picture& picture, Rect row) {
  const int em = g.TextSize;
  const int side = em * 8 / 5;
  const Rect pictureFrame = inRow(row, row.left + em, {side, side});
  g.DrawPicture(picture.scaledTo(pictureFrame.size()), pictureFrame.topLeft());
  const Rect nameColumn = rowFrom(row, pictureFrame.right() + em * 2 / 3);
  g.ForeColor = kHeadingColor;
  g.Bold = true;
  drawText(g, name, nameColumn, Align::Left);
  return rowFrom(row, nameColumn.left + em * 15 / 2);
}

void drawLines(Graphics& g, const std::vector<Line>& lines, Rect area, double pitch) {
  const int size = g.TextSize;
  auto picture = kAreaPictures.begin();
  Bands rows(area);
  for (const Line& line : lines) {
    Rect row = rows.take(line.style.height * pitch);
    g.TextSize = whole(size * line.style.textSize);
    if (!line.area.empty()) row = drawAreaName(g, line.area, (*picture++)(), row);
    g.ForeColor = line.style.color;
    g.Bold = line.style.bold;
    drawText(g, line.text, row, Align::Left);
  }
  g.TextSize = size;
}

}  // namespace

Rect drawOverview(Graphics& g, Rect area) {
  static const std::vector<Line> lines = overviewLines();
  const Rect room = area.inset(2 * kSheetPadding, kSheetPadding);
  const auto widthOf = [&](const Line& line) { return g.StringWidth(line.text); };
  const Line& widest = *std::ranges::max_element(lines, {}, widthOf);
  g.TextSize = fittingTextSize(g, widest.text, room.width);

  double height = 0;
  for (const Line& line : lines) height += line.style.height;
  const double pitch = std::min<double>(room.height / height, g.TextHeight() + kWidestLineGap);
  const Rect block = room.centered({whole(widthOf(widest)) + 1, whole(height * pitch)});

  const Rect sheet = block.inset(-2 * kSheetPadding, -kSheetPadding);
  DrawBox(g, sheet, kSheetEdgeColor, kWhite);
  drawLines(g, lines, block, pitch);
  return sheet;
}

}  // namespace parlemo
