#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "text/accents.h"
#include "text/enum_array.h"

namespace parlemo {
namespace {

TEST(HelpPages, LinesRunOnUnlessTheyAreMarked) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{" One ", "two"}, "One two "},
      {{"One", " ", "++- item ", "  > ", "two", ""}, "One  \r\r     - item \rtwo  \r\r"},
      {{" ++no item", "a > b"}, "++no item a > b "},
  };
  for (const auto& [lines, expected] : cases) EXPECT_EQ(renderHints(lines), expected);
}

TEST(HelpPages, PrevAndNextGoRoundThePagesOfTheScreensThatCanBeOpened) {
  const std::vector<int> circle = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 0};
  for (size_t i = 1; i < circle.size(); ++i) {
    EXPECT_EQ(indexOf(turnPage(static_cast<Screen>(circle[i - 1]), Turn::Next)), circle[i]);
    EXPECT_EQ(indexOf(turnPage(static_cast<Screen>(circle[i]), Turn::Prev)), circle[i - 1]);
  }
  EXPECT_EQ(turnPage(Screen::StandardCrossword, Turn::Next), Screen::WordSearch);
}

TEST(HelpPages, EveryScreenHasAPageOfItsOwnButTheCrosswordsShareOne) {
  std::set<std::string> titles = {GetHintText(kAccentsPage).ThisCaption};
  for (int screen = 0; screen <= indexOf(Screen::SearchForWords); ++screen) {
    const HelpPage page = GetHintText(static_cast<Screen>(screen));
    EXPECT_TRUE(page.ThisCaption.starts_with("Parlemo - ")) << screen;
    EXPECT_EQ(page.Lines.back(), "") << screen;
    titles.insert(page.ThisCaption);
  }
  EXPECT_EQ(titles.size(), 21U);
  EXPECT_EQ(GetHintText(Screen::StandardCrossword).Lines, GetHintText(Screen::FreeCrossword).Lines);
}

TEST(HelpPages, TheTableOfAccentsAgreesWithWhatTheFieldsCompose) {
  const std::vector<std::string> lines = GetHintText(kAccentsPage).Lines;
  for (const text::Accent& accent : text::kAccents) {
    const std::string keys = "type " + text::encode(accent.marker) + ' ';
    const auto row =
        std::ranges::find_if(lines, [&](const auto& line) { return text::contains(line, keys); });
    ASSERT_NE(row, lines.end()) << keys;
    const std::string letters = text::join(text::characters(text::encode(accent.accented)), " ");
    EXPECT_TRUE(text::contains(*row, "e.g. " + letters + '\t')) << *row;
  }
}

}  // namespace
}  // namespace parlemo
