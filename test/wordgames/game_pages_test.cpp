// The games played through the window.
#include <gtest/gtest.h>

#include "text/text.h"
#include "wordgames/board_drawing.h"
#include "wordgames/game_driver.h"

namespace parlemo {
namespace {

std::vector<Item> itemsAnswering(const std::vector<std::string>& answers) {
  std::vector<Item> items;
  items.reserve(answers.size());
  for (const std::string& answer : answers)
    items.push_back({.Answer = answer, .EngTrans = "English " + answer, .TenseStr = "of " + answer});
  return items;
}

const std::vector<Item>& sixItems() {
  static const auto items = itemsAnswering({"lève-toi", "s'est tu", "va", "ai été", "parle", "finir"});
  return items;
}

// A digit for each button that is shown.
std::string shownRows(const ControlArray<BevelButton, 6>& buttons) {
  std::string rows;
  for (const BevelButton& button : buttons) rows += button.IsShown() ? std::to_string(button.Index) : "";
  return rows;
}

// What is written in an area, with brackets round what is grey.
std::string textIn(const Driver& app, Rect area) {
  std::string result;
  for (const SeenText& seen : app.texts()) {
    if (area.contains(seen.box.center()))
      result += seen.color == kGreyText ? "[" + seen.text + "]" : seen.text;
  }
  return result;
}

std::string allText(Driver& app) { return textIn(app, app->Pages.Frame()); }

template <typename Board>
class EveryGame : public testing::Test {};
using Boards = testing::Types<ScrambledWordsBoard, MatchWordsBoard, CodeWordsBoard, SelectLettersBoard>;
TYPED_TEST_SUITE(EveryGame, Boards, );

TYPED_TEST(EveryGame, IsWonByClicksAndThenStartsAfresh) {
  GameDriver<TypeParam> app;
  const Screen screen = app->ThisScreen;
  std::vector<Spot> spots;
  win(app.board(), [&](std::optional<Spot> spot) {
    app.clickOn(spot);
    if (spot) spots.push_back(*spot);
  });
  EXPECT_TRUE(textIn(app, app.area(spots.front())).starts_with('[')) << "a used tile is grey";
  EXPECT_EQ(app.colorOf(Spot::cell(0)), kRightColor);
  for (const Item& item : app.exercise().items) EXPECT_TRUE(app.shows(item.EngTrans)) << item.EngTrans;
  EXPECT_EQ(shownRows(app->wg1bnShowEng) + shownRows(app->wg1bnClue), "");

  app.click(app.button(GameButton::NewPuzzle));
  EXPECT_EQ(app->ThisScreen, screen);
  EXPECT_EQ(app.colorOf(Spot::cell(0)), kWhite);
  EXPECT_EQ(shownRows(app->wg1bnShowEng), screen == Screen::MatchWords ? "" : "012345");
  EXPECT_EQ(text::contains(allText(app), "Tense : "), screen == Screen::MatchWords);

  app.click(app.button(GameButton::ChangeOptions));
  EXPECT_EQ(app->ThisScreen, Screen::WordGameSelection);
}

TYPED_TEST(EveryGame, AFailedNewPuzzleLeavesTheOldOneWithItsAnswers) {
  GameDriver<TypeParam> app;
  const std::vector<Item> items = app.exercise().items;
  const std::string before = allText(app);
  app->testData.plan.InThis = VerbSet(0b111);

  app.click(app.button(GameButton::NewPuzzle));
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error creating test");
  app.clickOn(std::nullopt);
  EXPECT_EQ(allText(app), before);
  EXPECT_TRUE(std::ranges::equal(app.exercise().items, items, {}, &Item::Answer, &Item::Answer));
}

TYPED_TEST(EveryGame, FitsEveryWindowWithTheLongestTexts) {
  const std::pair<Size, int> windows[] = {
      {{800, 578}, 14}, {{800, 1000}, 15}, {{1000, 678}, 17}, {{1140, 796}, 22}, {{2000, 1200}, 22}};
  for (const auto& [size, textSize] : windows) {
    SCOPED_TRACE(size.width);
    GameDriver<TypeParam> app(
        {.size = size, .settings = [font = textSize](Preferences& p) { p.MainFont = font; }});
    ASSERT_EQ(app->preferences.MainFont, textSize);
    EXPECT_EQ(app.layoutFaults(), "");
    app.dealLongest();
    if (app.kGame != WordGame::MatchWords) {
      for (const BevelButton& button : app->wg1bnShowEng) app.click(button);
    }
    EXPECT_EQ(app.layoutFaults(), "");
    app.click(app.kGame == WordGame::ScrambledWords ? app->wg1bnFill[0] : app.button(GameButton::Fill));
    EXPECT_EQ(app.layoutFaults(), "");
    for (const SeenText& seen : app.texts()) EXPECT_GE(seen.size, std::min(textSize - 3, 12)) << seen.text;
  }
}

TEST(LetterGames, EnglishAndDetailsFollowTheirButtonsAndSurviveAResize) {
  GameDriver<SelectLettersBoard> app;
  app.deal(sixItems());
  EXPECT_FALSE(app.shows("English va"));
  app.click(app->wg1bnShowEng[2]);
  app.click(app->wg1bnShowEng[4]);
  EXPECT_TRUE(app.shows("Tense : of parle"));
  app.click(app->wg1bnDetails[2]);
  app.clickOn(Spot::tile(0));
  app.resize({1000, 678});

  EXPECT_TRUE(app.shows("Tense : of va"));
  EXPECT_TRUE(app.shows("English infinitive : " + app->verbs[0].EngInfLong));
  EXPECT_EQ(shownRows(app->wg1bnDetails), "24");
  EXPECT_EQ(shownRows(app->wg1bnShowEng), "0135");
  EXPECT_FALSE(app->wg1bnDetails[2].Enabled());
  EXPECT_TRUE(app->wg1bnDetails[4].Enabled());
  EXPECT_EQ(app.colorOf(app.inWindow(app.geometry().english[2].text)), kHighlightColor);
  EXPECT_EQ(app.colorOf(app.inWindow(app.geometry().english[4].text)), kWhite);
  EXPECT_EQ(app.colorOf(Spot::tile(0)), kPickedColor);
}

TEST(LetterGames, EachGameShowsItsOwnButtons) {
  Driver app;
  for (const WordGame game : {WordGame::ScrambledWords, WordGame::CodeWords, WordGame::ScrambledWords}) {
    app.start(gameOfAllTenses(game));
    const bool perRow = game == WordGame::ScrambledWords;
    for (const auto* buttons : {&app->wg1bnClue, &app->wg1bnFill, &app->wg1bnCheck})
      EXPECT_EQ(shownRows(*buttons), perRow ? "012345" : "");
    EXPECT_EQ(app->wg1bn[GameButton::Fill].IsShown(), !perRow);
    EXPECT_EQ(app->wg1bn[GameButton::Check].IsShown(), !perRow);
  }
}

TEST(ScrambledWordsPage, TheButtonsOfARowActOnItAlone) {
  GameDriver<ScrambledWordsBoard> app;
  app.deal(sixItems());
  app.clickOn(Spot::tile(0, freeTile(app.board().rows[0].Show2, U'v')));
  app.click(app->wg1bnCheck[0]);
  EXPECT_EQ(app.colorOf(Spot::cell(0, 0)), kWrongColor);
  EXPECT_EQ(app.colorOf(Spot::cell(0, 1)), kWhite);
  EXPECT_EQ(app.colorOf(Spot::cell(0, 4)), kRightColor) << "the hyphen";
  for (const Spot blank : {Spot::cell(1, 5), Spot::tile(1, 5)})
    EXPECT_EQ(app.colorOf(blank), kNoLetterColor) << "a blank is given, not a cell to fill";

  app.click(app->wg1bnClue[2]);
  app.click(app->wg1bnClue[2]);
  EXPECT_TRUE(app.shows("Tense : of va"));
  app.click(app->wg1bnFill[3]);
  EXPECT_EQ(textIn(app, app.inWindow(app.geometry().rows[3].cells.area)), "aiété");
  EXPECT_EQ(shownRows(app->wg1bnCheck), "0145");
  app.clickOn(Spot::cell(2));
  EXPECT_TRUE(app.shows("Tense : of ai été")) << "a click on a solved word does not select it";
}

TEST(MatchWordsPage, TheEnglishSelectsItsDetailsCheckColoursTheFilledSlotsAndFillKeepsThePick) {
  GameDriver<MatchWordsBoard> app;
  app.deal(sixItems());
  const Spot va = Spot::tile(freeTile(app.board().Show2, std::string("va")));
  app.clickOn(va);
  EXPECT_EQ(app.colorOf(va), kPickedColor);
  const Rect english = app.inWindow(app.geometry().english.cell(0, 3));
  app.click(english.center());
  EXPECT_EQ(app.colorOf(va), kWhite);
  EXPECT_EQ(app.colorOf(english), kHighlightColor);

  app.clickOn(va);
  app.click(app.area(Spot::cell(1)).topLeft());
  app.click(app.button(GameButton::Check));
  EXPECT_TRUE(app.shows("Tense : of ai été")) << "the line after the English belongs to the slot";
  EXPECT_EQ(textIn(app, app.area(Spot::cell(1))) + textIn(app, app.area(va)), "va[va]");
  EXPECT_EQ(app.colorOf(Spot::cell(1)), kWrongColor);
  EXPECT_EQ(app.colorOf(Spot::cell(0)), kWhite);

  const Spot parle = Spot::tile(freeTile(app.board().Show2, std::string("parle")));
  app.clickOn(parle);
  app.click(app.button(GameButton::Fill));
  EXPECT_EQ(app.colorOf(parle), kPickedColor);
  EXPECT_EQ(textIn(app, app.area(parle)), "parle") << "in black, not grey on the pick";
}

TEST(CodeWordsPage, AllThirtyNineCodesHaveTheirColoursAndGivenCellsCountAsRight) {
  GameDriver<CodeWordsBoard> app;
  app.deal(itemsAnswering({"a'b-c defg", "hijklmn", "opqrstu", "vwxyz", "àèùäëïü", "âêîôûé"}));
  const Spot last = Spot::cell(38);
  const Rect beside = app.area(last).movedBy({0, app.area(last).height});
  app.clickOn(Spot::tile(5, 6));
  EXPECT_EQ(app.colorOf(Spot::tile(5, 6)), kPickedColor);
  app.click(beside.center());
  EXPECT_FALSE(app.board().picked) << "there is no code 40";

  app.clickOn(Spot::tile(5, 6));
  app.click(app.find("39").value().box.center());
  EXPECT_FALSE(app.board().picked) << "the words take no letters";
  app.clickOn(Spot::tile(5, 6));
  app.click(app.area(last).movedBy({-app.area(last).width, 0}).center());
  app.clickOn(last);
  EXPECT_EQ(textIn(app, app.area(last)), "ç") << "a code's number takes them";
  EXPECT_EQ(app.colorOf(last), kPickedColor);
  app.click(app.button(GameButton::Check));
  EXPECT_EQ(app.colorOf(last), kWrongColor);

  app.click(app.button(GameButton::Fill));
  for (int row = 0; row < 39; ++row) EXPECT_EQ(app.colorOf(Spot::cell(row)), kRightColor) << row;
  const Grid cells = app.geometry().rows[0].cells;
  for (int col = 0; col < cells.cols; ++col) {
    const bool blank = app.board().rows[0].Answer[col] == kBlankCell;
    EXPECT_EQ(app.colorOf(app.inWindow(cells.cell(col, 0))), blank ? kNoLetterColor : kRightColor) << col;
  }
  EXPECT_EQ(textIn(app, app.inWindow(cells.area)), "a'b-cdefg");
  EXPECT_TRUE(app.shows("Tense : of âêîôûé"));
  EXPECT_EQ(app.layoutFaults(), "");
}

// The rows of digits under the words are low: their digits fill them, in the middle and clear of the lines,
// unless that would make them larger than the letters above.
TEST(CodeWordsPage, TheCodesAreAsTallAsTheirCellsAllow) {
  for (const auto& [size, textSize, filled] :
       {std::tuple{Size{800, 578}, 14, true}, {Size{1000, 678}, 16, true}, {Size{1920, 1058}, 22, false}}) {
    GameDriver<CodeWordsBoard> app({.size = size});
    app->preferences.MainFont = textSize;
    app.deal(itemsAnswering({"abcdefghijkl", "m", "n", "o", "p", "q"}));
    const std::vector<Color> pixels = app.pixels(app.window());
    const Grid codes = app.geometry().rows[0].codes;
    for (int col = 0; col < codes.cols; ++col) {
      SCOPED_TRACE(std::to_string(size.width) + " wide, column " + std::to_string(col));
      const Rect cell = app.inWindow(codes.cell(col, 0));
      int top = cell.bottom(), bottom = cell.top;
      for (int y = cell.top + 1; y < cell.bottom(); ++y) {
        for (int x = cell.left + 1; x < cell.right(); ++x) {
          if ((pixels[y * app->Width() + x].rgb & 0xFF) >= 0xD8) continue;
          top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
      }
      const int above = top - cell.top - 1, below = cell.bottom() - bottom;
      EXPECT_GE(std::min(above, below), 1);
      EXPECT_LE(std::abs(above - below), 1);
      if (filled) {
        EXPECT_GE(3 * (bottom - top), 2 * (cell.height - 1));
      }
    }
  }
}

TEST(SelectLettersPage, LinesBelongToTheLaterCellAndFramesToTheirGrid) {
  GameDriver<SelectLettersBoard> app;
  app.deal(sixItems());
  const SelectGeometry geometry = app.geometry();
  const Rect top = geometry.cells.area;
  EXPECT_EQ(geometry.spotAt(geometry.tiles.cell(3, 2).topLeft()), Spot::tile(2, 3));
  EXPECT_EQ(geometry.spotAt({top.right(), top.bottom()}), Spot::cell(5, 7));
  EXPECT_EQ(geometry.spotAt({top.right() + 1, top.bottom()}), std::nullopt);
  EXPECT_EQ(geometry.spotAt({top.right(), top.bottom() + 1}), std::nullopt);
  EXPECT_EQ(app.colorOf(Spot::cell(2, 0)), kNoLetterColor);
  EXPECT_EQ(app.colorOf(Spot::tile(5, 0)), kNoLetterColor);
}

// Before the English shows, the cells take the room that it will need.
TEST(SelectLettersPage, TheBoardSpansThePageBeforeAndAfterTheEnglishShows) {
  GameDriver<SelectLettersBoard> app({.size = {1000, 678}});
  const SelectGeometry geometry = app.geometry();
  const int width = geometry.english[0].details.right() - geometry.cells.area.left;
  EXPECT_GE(width * 10, app->Pages.Width() * 9);
}

TEST(SelectLettersPage, TheEnglishStartsWhereTheOtherRowsButtonsDo) {
  for (const Size size : {Size{1000, 678}, Size{1280, 800}}) {
    GameDriver<SelectLettersBoard> app({.size = size});
    app.click(app->wg1bnShowEng[0]);
    const Rect english = app.inWindow(app.geometry().english[0].text);
    EXPECT_EQ(app.pixel({english.left, english.center().y}), kBlack) << "its frame";
    EXPECT_NE(app.pixel({english.left - 1, english.center().y}), kBlack);
    for (int row = 1; row < 6; ++row) EXPECT_EQ(app->wg1bnShowEng[row].Frame().left, english.left) << row;
  }
}

}  // namespace
}  // namespace parlemo
