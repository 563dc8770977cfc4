#include "crossword/solving.h"

#include <gtest/gtest.h>

#include "puzzles/numbering.h"
#include "text/text.h"

namespace parlemo {
namespace {

//  é t é
//  t # c
//  a i r
//  i # i
//  s # t
XWords smallCrossword() {
  const PlacedWord words[] = {{{{0, 0}, Bearing::Right, 3}, U"été"},
                              {{{0, 2}, Bearing::Right, 3}, U"air"},
                              {{{0, 0}, Bearing::Down, 5}, U"étais"},
                              {{{2, 0}, Bearing::Down, 5}, U"écrit"}};
  return numberedCrossword(5, words);
}

// Besides keys, the digits 0 to 8 stand for the nine buttons.
XWords after(std::string_view steps) {
  XWords puzzle = smallCrossword();
  for (const char32_t step : text::decode(steps)) {
    const int button = static_cast<int>(step - U'0');
    if (button >= 0 && button < kAidCount * kScopeCount) {
      applyAid(puzzle, static_cast<Aid>(button / kScopeCount), static_cast<Scope>(button % kScopeCount));
    } else {
      typeKey(puzzle, step);
    }
  }
  return puzzle;
}

// The four words, with "[" before the cursor, "." for an empty cell and "!" after a word that is full.
std::string wordsOf(const XWords& puzzle) {
  std::u32string words;
  for (const Direction list : kDirections) {
    for (const Clue& clue : puzzle.clues[list]) {
      if (!words.empty()) words += U' ';
      for (const GridPos at : clue.cells()) {
        if (&clue == &selectedWord(puzzle) && at == cursorCell(puzzle)) words += U'[';
        words += puzzle.cells[at].LetterTyped == kNoLetter ? U'.' : puzzle.cells[at].LetterTyped;
      }
      if (ClueFilled(puzzle, clue)) words += U'!';
    }
  }
  return text::encode(words);
}

// In reading order: "+" for a right letter, "-" for a wrong one.
std::string framesOf(const XWords& puzzle) {
  std::string frames;
  for (const PuzzleCell& cell : puzzle.cells) {
    if (cell.CheckMode && cell.LetterTyped != kNoLetter) frames += isRight(cell) ? '+' : '-';
  }
  return frames;
}

TEST(Solving, KeysAndButtonsWriteLettersAndMoveTheCursor) {
  const std::pair<const char*, const char*> cases[] = {
      {"aB", "aB[. ... a.... ....."},
      {"abcd", "abc! d[.. a.d.. c...."},
      {"abcdefgh", "gbc! def! gh[d.. c.f.."},
      {"a\t\t\t", "a.. ... a.... [....."},
      {"a\t\t\t\t", "[a.. ... a.... ....."},
      {" 9'\r\x1c\x1b", "[... ... ..... ....."},
      // Accents.
      {"/e^Aç", "éâç! [... é.... ç...."},
      {"ab^", "ab[^ ... a.... ^...."},
      {"/a^\té", "[/.. ... /.... ....."},
      {"^bo", "ô[.. ... ô.... ....."},
      {"^\be", "e[.. ... e.... ....."},
      // Backspace and Delete.
      {"ab\b\b", "[a.. ... a.... ....."},
      {"abcd\b\b\b", "abc! [... a.... c...."},
      {"ab\b\x7f", "a[.. ... a.... ....."},
      {"5ét\b", "é[t. air! étais! .crit"},
      // Clear and Fill.
      {"^3", "é[.. ... é.... ....."},
      {"333", "été! [... é.... é...."},
      {"x44", "été! air! [é.a.. é.r.."},
      {"x5", "é[té! air! étais! écrit!"},
      {"50", "[.té air! .tais écrit!"},
      {"5é1", ".[.. air! .tais .crit"},
      {"5\t2", "... [... ..... ....."},
      {"5\t1\t\t\t\t4", "été! air! [étais! écrit!"},
  };
  for (const auto& [steps, expected] : cases) EXPECT_EQ(wordsOf(after(steps)), expected) << steps;
}

TEST(Solving, ChecksMindAccentsButNotCapitalsAndLastUntilTheNextChange) {
  const std::pair<const char*, const char*> cases[] = {
      {"ÉTe8", "++-"},
      {"\tAıİR8", "+++"},
      {"éxéa7", "+"},
      {"éx\b6", "-"},
      {"éxéa\b67", "+"},
      {"éx8\b", "+-"},
      {"éx8 ", "+-"},
      {"éx8a", ""},
      {"éx8\t", ""},
      {"éx8^", ""},
      {"éx80", ""},
      {"éx83", ""},
      {"éx84", ""},
      // A complete grid is checked without being asked.
      {"5", "++++++++++++"},
      {"5e", "-+++++++++++"},
      {"5^", ""},
      {"444écri", ""},
      {"444écrix", "+++++++++++-"},
      {"4444", "++++++++++++"},
  };
  for (const auto& [steps, expected] : cases) EXPECT_EQ(framesOf(after(steps)), expected) << steps;
}

TEST(Solving, AClickPrefersTheAcrossWordAndASecondOneTurns) {
  using enum Direction;
  const std::pair<GridPos, CrosswordCursor> clicks[] = {
      {{2, 2}, {Across, 1, 2}}, {{2, 2}, {Down, 1, 2}},   {{1, 1}, {Down, 1, 2}},
      {{2, 2}, {Across, 1, 2}}, {{0, 3}, {Down, 0, 3}},   {{0, 3}, {Down, 0, 3}},
      {{0, 2}, {Across, 1, 0}}, {{1, 0}, {Across, 0, 1}}, {{1, 0}, {Across, 0, 1}},
  };
  XWords puzzle = smallCrossword();
  for (int step = 0; const auto& [at, expected] : clicks) {
    selectCell(puzzle, at);
    EXPECT_EQ(puzzle.cursor, expected) << step++;
  }

  selectClue(puzzle, Down, 2);
  EXPECT_EQ(puzzle.cursor, (CrosswordCursor{Across, 0, 1})) << "the list has two lines";
}

}  // namespace
}  // namespace parlemo
