#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

#include "crossword/button_row.h"
#include "crossword/puzzle_geometry.h"
#include "crossword/puzzle_sheet.h"
#include "crossword/searching.h"
#include "support/driver.h"
#include "text/accents.h"

namespace parlemo {
namespace {

constexpr Color kCursor{0xFF8000};
constexpr Color kRight{0x00E031};
constexpr Color kRed{0xFF2E00};
constexpr Color kDone{0x999999};
constexpr Color kDragLine{0x00FFFF};

// The largest puzzle of its type, in every tense.
Selection largest(PuzzleType type) {
  Selection selection{.mode = ExerciseMode::Crosswords,
                      .puzzleType = type,
                      .nFreeWords = 20,
                      .GridSizeIdx = 5,
                      .nSearchWords = 25};
  selection.Tenses.fill(true);
  return selection;
}

class PuzzlePage : public Driver {
public:
  explicit PuzzlePage(const Selection& selection, Launch launch = {}) : Driver(std::move(launch)) {
    if (!start(selection)) throw std::runtime_error("no puzzle");
  }

  Exercise& exercise() { return window().testData.exercise; }
  XWords& puzzle() { return exercise().puzzle; }
  Item& itemOf(const Clue& clue) { return exercise().items[clue.CluesIdx]; }

  // In the window's coordinates.
  Rect cell(GridPos at) { return inWindow(areaOf(window().puzzleGeometry().grid, at)); }
  Rect line(int column, int row) { return inWindow(window().puzzleGeometry().columns[column].cell(0, row)); }
  // Away from the lines and the text.
  Color fill(Rect area) { return pixel({area.left + 3, area.bottom() - 3}); }
  Color border(GridPos at) { return pixel({cell(at).center().x, cell(at).top + 1}); }

  void press(PuzzleButton button) { click(window().cw1bn[button]); }
  void press(Aid aid, Scope scope) { click(window().cw1bn1[indexOf(aid) * kScopeCount + indexOf(scope)]); }
  using Driver::press;

private:
  Rect inWindow(Rect area) { return area.movedBy(window().Pages.Frame().topLeft()); }
};

std::string withMarkers(std::string answer) {
  for (const auto& [marker, letters, accented] : text::kAccents) {
    for (std::size_t i = 0; i < letters.size(); ++i)
      answer = text::replaceAll(answer, text::encode(accented[i]),
                                text::encode(marker) + text::encode(letters[i]));
  }
  return answer;
}

TEST(CrosswordPage, IsSolvedByTypingItsAnswersInTheOrderOfTheClues) {
  Selection selection = largest(PuzzleType::FreeCrossword);
  selection.Tenses = {};
  selection.Tenses[Tense::PartPasse] = true;
  PuzzlePage app(selection);
  const XWords& puzzle = app.puzzle();

  // Accents are typed with markers across, and come from a dead key down.
  std::string keys;
  for (const Clue& clue : puzzle.clues[Direction::Across]) keys += withMarkers(app.itemOf(clue).Answer);
  ASSERT_TRUE(text::contains(keys, "/e"));
  app.type(keys);
  EXPECT_EQ(app.fill(app.line(1, 0)), kDone);
  EXPECT_EQ(app.fill(app.line(3, 0)), kHighlightColor);
  EXPECT_FALSE(puzzle.CheckModeOn());
  for (const Clue& clue : puzzle.clues[Direction::Down]) app.commitText(app.itemOf(clue).Answer);

  const GridPos first = cursorCell(puzzle);
  for (const GridPos at : puzzle.cells.positions()) {
    EXPECT_EQ(puzzle.cells[at].LetterTyped, puzzle.cells[at].LetterActual);
  }
  EXPECT_EQ(app.border(first), kRight);
  app.key('w', Modifier::Command);
  EXPECT_EQ(app.border(first), kRight);
  app.type("w");
  EXPECT_EQ(app.border(first), kRed);
}

TEST(CrosswordPage, ClicksSelectAndAResizeKeepsTheWorkAndTheSelection) {
  PuzzlePage app(largest(PuzzleType::StandardCrossword));
  const Clue word = app.puzzle().clues[Direction::Down][3];
  const Item item = app.itemOf(word);
  app.click(app.line(2, 3).topLeft());
  app.press(Aid::Fill, Scope::Letter);
  app.type("W");

  app.resize({1000, 678});
  EXPECT_EQ(app.fill(app.cell(word.cell(1))), kHighlightColor);
  EXPECT_EQ(app.fill(app.cell(word.cell(2))), kCursor);
  EXPECT_EQ(app.fill(app.line(3, 3)), kHighlightColor);
  EXPECT_TRUE(app.cell(word.cell(1)).contains(app.find("W").value_or(SeenText{}).box));
  EXPECT_TRUE(app.shows("English infinitive : " + app->verbs[item.Index].EngInfLong));

  app.press(Aid::Check, Scope::Word);
  EXPECT_EQ(app.border(word.first), kRight);
  EXPECT_EQ(app.border(word.cell(1)), kRed);
  app.press(Aid::Clear, Scope::All);
  EXPECT_FALSE(app.shows("W")) << "the background holds nothing of the user's";

  const Clue other = app.puzzle().clues[Direction::Across].back();
  app.click(app.cell(other.last()).center());
  EXPECT_EQ(app.fill(app.cell(other.last())), kCursor);
  EXPECT_EQ(app.fill(app.cell(word.cell(2))), kWhite);
}

// Accents are thin, so light grey counts too.
bool isInk(Color color) { return (color.rgb & 0xFF) < 0xD8; }

using Dots = std::set<std::pair<int, int>>;

struct Ink {
  Dots dots;
  Rect box;
};

Ink inkIn(const std::vector<Color>& pixels, int rowLength, Rect area) {
  Ink ink;
  int top = area.bottom(), bottom = area.top, left = area.right(), right = area.left;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) {
      if (!isInk(pixels[y * rowLength + x])) continue;
      ink.dots.emplace(x, y);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
      left = std::min(left, x), right = std::max(right, x + 1);
    }
  }
  ink.box = {left, top, right - left, bottom - top};
  return ink;
}

// Whether a dot of the letter's lies next to one of what the cell shows without it.
bool touches(const Dots& letter, const Dots& rest) {
  return std::ranges::any_of(letter, [&](std::pair<int, int> dot) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (rest.contains({dot.first + dx, dot.second + dy})) return true;
      }
    }
    return false;
  });
}

// Lowercase and capitals, accents and tails, beside a number of two digits and in a cell of their own, each
// inside a check frame: the letter touches nothing, and a plain one stands in the middle.
TEST(CrosswordPage, LettersStandClearOfTheLinesTheFrameAndTheNumber) {
  PuzzlePage app(largest(PuzzleType::StandardCrossword));
  const Clue& word = app.puzzle().clues[Direction::Across].back();
  const GridPos numbered = word.first;
  const GridPos plain = numbered + stepOf(Direction::Across);
  ASSERT_GE(app.puzzle().cells[numbered].ClueNo, 10);
  ASSERT_EQ(app.puzzle().cells[plain].ClueNo, 0);
  for (const GridPos at : {numbered, plain}) app.puzzle().cells[at].CheckMode = true;

  const auto inkWith = [&](GridPos at, char32_t letter) {
    app.puzzle().cells[at].LetterTyped = letter;
    app.run([&] { app->cw1Canvas.Refresh(); });
    const Rect cell = app.cell(at);
    return inkIn(app.pixels(app.window()), app->Width(),
                 {cell.left, cell.top, cell.width + 1, cell.height + 1});
  };

  for (const auto& [size, textSize, framed] : {std::tuple{Size{800, 578}, 14, false},
                                               {Size{900, 628}, 15, false},
                                               {Size{1000, 678}, 16, true},
                                               {Size{1920, 1030}, 22, true}}) {
    app->preferences.MainFont = textSize;
    app.resize(size);
    for (const GridPos at : {numbered, plain}) {
      const Rect cell = app.cell(at);
      // The lines and the number, and in a roomy cell a wrong frame too: a small cell's letter is drawn over
      // it.
      const Ink rest = inkWith(at, framed ? U' ' : kNoLetter);
      const Ink frame = inkWith(at, U' ');
      for (const char32_t letter : std::u32string_view(U"éèêîïâgpjÉÈÊÎÂÇWo")) {
        const Ink both = inkWith(at, letter);
        Dots alone;
        std::ranges::set_difference(both.dots, frame.dots, std::inserter(alone, alone.end()));
        ASSERT_FALSE(alone.empty());
        EXPECT_FALSE(touches(alone, rest.dots))
            << text::encode(letter) << " in a cell of " << cell.width << (at == numbered ? ", numbered" : "");
      }
      if (at != plain) continue;
      const Ink o = inkWith(at, U'o');
      const Point middle{cell.left + cell.width / 2, cell.top + cell.height / 2};
      EXPECT_LE(std::abs(o.box.center().x - middle.x), 1) << cell.width;
      EXPECT_LE(std::abs(o.box.center().y - middle.y), 1) << cell.width;
      EXPECT_GE(o.box.height * 3, cell.height) << "the letters fill their cells";
    }
    // Inside the cell's lines, the number is all there is.
    inkWith(numbered, kNoLetter);
    const Rect cell = app.cell(numbered);
    const Ink number = inkIn(app.pixels(app.window()), app->Width(),
                             {cell.left + 1, cell.top + 1, cell.width - 1, cell.height - 1});
    EXPECT_GE(number.box.height * 10, cell.height * 3)
        << "the numbers are legible in a cell of " << cell.width;
  }
}

TEST(WordSearchPage, IsSolvedByDraggingFromEitherEnd) {
  PuzzlePage app(largest(PuzzleType::SearchAllDirections));
  for (int line = 0; const Clue& word : app.puzzle().hiddenWords) {
    const Point first = app.cell(word.first).center();
    const Point last = app.cell(word.last()).center();
    EXPECT_FALSE(word.ShowClue);
    line % 2 == 0 ? app.drag(first, last) : app.drag(last, first);
    EXPECT_TRUE(app.shows(app.itemOf(word).Answer));
    EXPECT_EQ(app.fill(app.line(0, line++)), kDone);
  }
}

// The pointer may stop beside a diagonal word's last letter: the line that it draws is what counts.
TEST(WordSearchPage, FindsTheWordThatTheDrawnLineCoversOrThatTwoClicksEnd) {
  PuzzlePage app(largest(PuzzleType::SearchAllDirections));
  const auto& words = app.puzzle().hiddenWords;
  const auto diagonal = std::ranges::find_if(
      words, [](const Clue& word) { return isDiagonal(word.step()) && word.nCharsAns > 2; });
  ASSERT_NE(diagonal, words.end());
  const Clue& word = *diagonal;
  for (const GridPos side : {GridPos{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const GridPos beside = word.last() + side;
    if (!app.puzzle().cells.contains(beside)) continue;
    app.drag(app.cell(word.first).center(), app.cell(beside).center());
    EXPECT_TRUE(word.ShowClue) << beside.Col << ", " << beside.Row;
    app.press(PuzzleButton::Clear);
  }

  const Clue& other = words[diagonal == words.begin() ? 1 : 0];
  const auto filled = [&](GridPos at) { return app.fill(app.cell(at)); };
  app.click(app.cell(other.last()).center());
  EXPECT_EQ(filled(other.last()), kDragLine) << "the first click waits for the second";
  EXPECT_EQ(filled(other.first), kWhite);
  EXPECT_FALSE(other.ShowClue);
  app.click(app.cell(other.first).center());
  EXPECT_TRUE(other.ShowClue);
  EXPECT_NE(filled(other.last()), kDragLine);
  EXPECT_NE(filled(other.first), kDragLine);
}

// Near the start, the bearing of a pointer in a cell beside a short diagonal's end often tips to a row or a
// column; the line drawn while the button is held is the one that counts.
TEST(WordSearchPage, FindsAThreeLetterDiagonalLetGoAnywhereBesideItsLastLetter) {
  // The smallest cells, in the largest grid; the largest, where the présent's short forms fill the smallest
  // grid.
  const std::tuple<Size, int, bool> pages[] = {{kSmallestWindow, 25, false}, {{1920, 1058}, 10, true}};
  for (const auto& [size, words, presentOnly] : pages) {
    Selection selection = largest(PuzzleType::SearchAllDirections);
    selection.nSearchWords = words;
    if (presentOnly) selection.Tenses = {};
    selection.Tenses[Tense::Present] = true;
    PuzzlePage app(selection, {.size = size});
    ASSERT_EQ(app.puzzle().ThisGridSize(), words);
    app.press(PuzzleButton::Fill);  // so that none of the puzzle's own words comes first
    Clue& word = app.puzzle().hiddenWords.front();
    const int middle = app.puzzle().ThisGridSize() / 2;
    for (const Bearing bearing : {Bearing::UpRight, Bearing::DownRight, Bearing::UpLeft, Bearing::DownLeft}) {
      static_cast<WordRun&>(word) = {{middle, middle}, bearing, 3};
      for (const GridPos side : {GridPos{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const Rect cell = app.cell(word.last() + side);
        const int left = cell.left + 1;
        const int top = cell.top + 1;
        const int right = cell.right() - 2;
        const int bottom = cell.bottom() - 2;
        for (const Point letGo :
             {Point{left, top}, {right, top}, {left, bottom}, {right, bottom}, cell.center()}) {
          SCOPED_TRACE(testing::Message()
                       << cell.width << " pixels, " << static_cast<int>(bearing) << ", " << side.Col << ", "
                       << side.Row << ": " << letGo.x << ", " << letGo.y);
          word.ShowClue = false;
          app.press(app.window(), app.cell(word.first).center());
          app.moveTo(app.window(), letGo);
          const std::vector<GridPos> line = word.cells();
          for (const GridPos at : app.puzzle().cells.positions()) {
            const bool onLine = std::ranges::find(line, at) != line.end();
            EXPECT_EQ(app.puzzle().cells[at].LetterTyped == kDragMark, onLine) << at.Col << ", " << at.Row;
          }
          app.release(app.window(), letGo);
          EXPECT_TRUE(word.ShowClue);
        }
      }
    }
  }
}

TEST(WordSearchPage, ShowsTheDragTheHintsAndTheOutlines) {
  PuzzlePage app(largest(PuzzleType::SearchForward));
  const auto& words = app.puzzle().hiddenWords;
  const int line = static_cast<int>(std::ranges::find(words, Bearing::Right, &Clue::AnsDir) - words.begin());
  const Clue& word = words.at(line);
  const auto corner = [&](GridPos at) { return app.pixel({app.cell(at).left + 1, app.cell(at).top + 1}); };

  app.click(app.line(0, line).center());
  EXPECT_TRUE(app.shows(app.itemOf(word).Answer));
  EXPECT_FALSE(word.ShowClue);

  app.click(app.line(2, line).center());
  const XWords hinted = app.puzzle();
  app.type("a/\t\b");
  app.resize({900, 628});
  EXPECT_EQ(app.puzzle(), hinted);
  EXPECT_EQ(corner(word.first), kBandColor);
  EXPECT_EQ(app.fill(app.line(2, line)), kBandColor);

  const std::vector<GridPos> cells = hinted.cells.positions();
  const GridPos hint = *std::ranges::find_if(
      cells, [&](GridPos at) { return at != word.first && hinted.cells[at].LetterTyped == kHintMark; });
  app.press(app.window(), app.cell(word.first).center());
  app.moveTo(app.window(), {app->Width() - 1, app.cell(word.first).center().y});
  EXPECT_EQ(corner({app.puzzle().ThisGridSize() - 1, word.first.Row}), kDragLine);
  app.moveTo(app.window(), app.cell(word.first).center());
  app.release(app.window(), app.cell(word.first).center());
  EXPECT_EQ(corner(hint), kWhite) << "the background holds no hint";
  EXPECT_EQ(corner(word.first), kDragLine) << "back where it began, the press is a first click";
  EXPECT_EQ(app.fill(app.line(2, line)), kWhite);

  app.press(PuzzleButton::Fill);
  EXPECT_EQ(app.border(word.cell(1)), kRed);
  EXPECT_TRUE(app.shows("Tense :"));
  app.press(PuzzleButton::Clear);
  EXPECT_EQ(app.border(word.cell(1)), kWhite);
  EXPECT_FALSE(app.shows(app.itemOf(word).Answer));
}

TEST(PuzzleButtons, NewPuzzleStartsAfreshOrLeavesForTheSelectionPage) {
  PuzzlePage app(largest(PuzzleType::StandardCrossword));
  app.type("\t\tW");
  app.press(PuzzleButton::NewPuzzle);
  const GridPos first = app.puzzle().clues[Direction::Across].front().first;
  EXPECT_FALSE(app.shows("W"));
  EXPECT_EQ(app.fill(app.cell(first)), kCursor);
  for (const GridPos at : app.puzzle().cells.positions()) {
    EXPECT_EQ(app.fill(app.cell(at)) == kBlack, app.puzzle().cells[at].isBlack());
  }

  app->testData.plan.wordPool = {};
  app.press(PuzzleButton::NewPuzzle);
  EXPECT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app->ThisScreen, Screen::CrosswordSelection);

  app.start(largest(PuzzleType::SearchForward));
  EXPECT_FALSE(app->cw1bn1[0].IsShown());
  app.press(PuzzleButton::ChangeOptions);
  EXPECT_EQ(app->ThisScreen, Screen::CrosswordSelection);
}

// The most clues, each with the longest texts of the verb table.
void makeCrowded(PuzzlePage& app) {
  const bool standard = app->ThisScreen == Screen::StandardCrossword;
  for (int tries = 0; standard && app.puzzle().nClueLines() < 26; ++tries) {
    ASSERT_LT(tries, 100);
    app.press(PuzzleButton::NewPuzzle);
  }
  const auto longest = [&](const auto& textOf) {
    return &*std::ranges::max_element(app->verbs, {}, [&](const Verb& verb) { return textOf(verb).size(); });
  };
  const auto clueOf = [](const Verb& verb) { return verb.Eng(Tense::SubjPresent, Person::Vous); };
  const auto answerOf = [](const Verb& verb) { return verb.Conditionnel.forms[Person::Ils]; };
  const Item item{
      .Index = app->verbs.find(longest([](const Verb& verb) { return verb.EngInfLong; })->Infinitive),
      .Answer = answerOf(*longest(answerOf)),
      .EngTrans = clueOf(*longest(clueOf)),
      .PronounStr = "vous",
      .TenseStr = "Subjonctif présent"};
  std::ranges::fill(app.exercise().items, item);
}

TEST(PuzzleLayout, IsLegibleAndFreeOfFaultsWithTheLongestTexts) {
  using enum PuzzleType;
  for (const PuzzleType type : {FreeCrossword, StandardCrossword, SearchAllDirections}) {
    PuzzlePage app(largest(type));
    makeCrowded(app);
    app.puzzle().isWordSearch() ? app.press(PuzzleButton::Fill) : app.press(Aid::Fill, Scope::All);
    for (const Size size :
         {Size{1000, 678}, {800, 578}, {800, 1200}, {1140, 1200}, {2000, 578}, {2000, 1200}}) {
      SCOPED_TRACE(testing::Message() << indexOf(type) << ": " << size.width << " x " << size.height);
      app->preferences.MainFont = kTextSizes.highest;
      app.resize(size);
      EXPECT_EQ(app.layoutFaults(), "");
      EXPECT_GE(app.find(app.exercise().items[0].EngTrans).value_or(SeenText{}).size, 9);
    }
  }
}

std::vector<DrawnText> printed(const Exercise& exercise, bool answer, Size paper) {
  const Picture sheet(paper, [&](Graphics& g) { drawPuzzleSheet(g, exercise, answer); });
  return {sheet.DrawnTexts().begin(), sheet.DrawnTexts().end()};
}

std::string lettersIn(const std::vector<DrawnText>& texts) {
  std::string letters;
  for (const DrawnText& drawn : texts) {
    const std::u32string characters = text::decode(drawn.text);
    if (characters.size() == 1 && text::isDoroveLetter(characters[0])) letters += drawn.text;
  }
  return letters;
}

TEST(PuzzleSheets, HoldTheCluesOrTheAnswersAndStayOnThePaper) {
  constexpr Size kLetterPaper{552, 732};
  for (const PuzzleType type : {PuzzleType::StandardCrossword, PuzzleType::SearchForward}) {
    PuzzlePage app(largest(type));
    makeCrowded(app);
    app.type("WWW");
    std::string solution;
    for (const PuzzleCell& cell : app.puzzle().cells)
      solution += cell.isBlack() ? "" : text::encode(cell.LetterActual);

    for (const bool answer : {false, true}) {
      const auto texts = printed(app.exercise(), answer, kLetterPaper);
      EXPECT_EQ(lettersIn(texts), answer || app.puzzle().isWordSearch() ? solution : "");
      EXPECT_EQ(std::ranges::count(texts, app.exercise().items[0].EngTrans, &DrawnText::text),
                answer ? 0 : app.puzzle().wordCount());
      const int footerTop = kLetterPaper.height - footerHeight();
      for (const DrawnText& drawn : std::span(texts).first(texts.size() - 1)) {
        EXPECT_TRUE((Rect{0, 0, kLetterPaper.width, footerTop}.contains(drawn.baseline))) << drawn.text;
      }
    }
  }
}

TEST(PuzzleSheets, AreSentToThePrinterAndLeaveThePageAsItWas) {
  PuzzlePage app(largest(PuzzleType::FreeCrossword));
  app.type("ab");
  const XWords before = app.puzzle();
  for (const PuzzleButton button : {PuzzleButton::Print, PuzzleButton::PrintAnswer}) {
    app.printTo = app.home() / (std::to_string(indexOf(button)) + ".pdf");
    app.press(button);
    EXPECT_TRUE(std::filesystem::exists(app.printTo));
  }
  EXPECT_EQ(app.puzzle(), before);
  app.type("W");
  EXPECT_TRUE(app.shows("W")) << "the grid has kept the focus";
}

}  // namespace
}  // namespace parlemo
