// Checks a finished puzzle against its answers. It reads the cells for itself and shares no code with the
// builders, so that a fault of theirs cannot hide here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "puzzles/xwords.h"
#include "text/text.h"

namespace parlemo::checker {

// By item.
using Answers = std::vector<std::string>;

// One text to a row, with "#" for a black cell.
inline std::vector<std::string> picture(const XWords& puzzle) {
  std::vector<std::string> rows(puzzle.ThisGridSize());
  for (const GridPos at : puzzle.cells.positions()) {
    rows[at.Row] += puzzle.cells[at].isBlack() ? "#" : text::encode(puzzle.cells[at].LetterActual);
  }
  return rows;
}

inline bool isWhite(const XWords& puzzle, int col, int row) {
  const int side = puzzle.ThisGridSize();
  return col >= 0 && col < side && row >= 0 && row < side && !puzzle.cells[{col, row}].isBlack();
}

// The cells of the word that starts here; none when no run of two or more white cells does.
inline std::vector<GridPos> wordFrom(const XWords& puzzle, GridPos start, Direction direction) {
  const int right = direction == Direction::Across ? 1 : 0;
  const int down = 1 - right;
  std::vector<GridPos> cells;
  if (isWhite(puzzle, start.Col - right, start.Row - down)) return cells;
  for (auto [col, row] = start; isWhite(puzzle, col, row); col += right, row += down)
    cells.push_back({col, row});
  if (cells.size() < 2) cells.clear();
  return cells;
}

inline std::string spelling(const XWords& puzzle, const std::vector<GridPos>& cells) {
  std::string word;
  for (const GridPos at : cells) word += text::encode(puzzle.cells[at].LetterActual);
  return word;
}

inline void blackenArea(XWords& puzzle, int col, int row) {
  if (!isWhite(puzzle, col, row)) return;
  puzzle.cells[{col, row}].GridColor = CellColor::Black;
  for (const int step : {-1, 1}) {
    blackenArea(puzzle, col + step, row);
    blackenArea(puzzle, col, row + step);
  }
}

inline int countWhiteAreas(XWords puzzle) {
  int areas = 0;
  for (const auto [col, row] : puzzle.cells.positions()) {
    if (isWhite(puzzle, col, row)) ++areas;
    blackenArea(puzzle, col, row);
  }
  return areas;
}

// The clues, numbers and cell-to-clue links that the cells alone call for.
inline void expectCluesMatchCells(const XWords& puzzle, const Answers& answers) {
  PerDirection<int> lines{};
  CellGrid<PerDirection<int>> links(puzzle.ThisGridSize(), {{kNoClue, kNoClue}});
  int number = 0;
  for (const GridPos at : puzzle.cells.positions()) {
    bool numbered = false;
    for (const Direction direction : kDirections) {
      const auto cells = wordFrom(puzzle, at, direction);
      if (cells.empty()) continue;
      if (!std::exchange(numbered, true)) ++number;
      const Clue& clue = puzzle.clues[direction].at(lines[direction]);
      ASSERT_EQ(spelling(puzzle, cells), answers.at(clue.CluesIdx));
      ASSERT_EQ(clue.cells(), cells);
      ASSERT_EQ(clue.ClueNo, number);
      for (const GridPos cell : cells) links[cell][direction] = lines[direction];
      ++lines[direction];
    }
    ASSERT_EQ(puzzle.cells[at].ClueNo, numbered ? number : 0);
    ASSERT_EQ(puzzle.cells[at].ClueNoIdx, links[at]);
  }
  for (const Direction direction : kDirections)
    ASSERT_EQ(std::ssize(puzzle.clues[direction]), lines[direction]);
  ASSERT_EQ(puzzle.nClueLines(), std::max(lines[0], lines[1]));
}

inline void expectSoundCrossword(const XWords& puzzle, const Answers& answers) {
  SCOPED_TRACE("\n" + text::join(picture(puzzle), "\n"));
  ASSERT_FALSE(puzzle.isWordSearch());
  expectCluesMatchCells(puzzle, answers);
  EXPECT_EQ(countWhiteAreas(puzzle), 1);

  std::set<int> items;
  for (const auto& list : puzzle.clues) {
    EXPECT_FALSE(list.empty());
    for (const Clue& clue : list) EXPECT_TRUE(items.insert(clue.CluesIdx).second);
  }
  EXPECT_EQ(items.size(), answers.size());
}

inline void expectSoundWordSearch(const XWords& puzzle, const Answers& answers, bool forwardOnly) {
  SCOPED_TRACE("\n" + text::join(picture(puzzle), "\n"));
  ASSERT_EQ(puzzle.hiddenWords.size(), answers.size());
  for (int item = 0; const Clue& word : puzzle.hiddenWords) {
    ASSERT_EQ(word.CluesIdx, item);
    const auto [right, down] = word.step();
    EXPECT_EQ(std::max(std::abs(right), std::abs(down)), 1);
    EXPECT_TRUE(!forwardOnly || right > 0 || (right == 0 && down > 0));
    for (const auto [col, row] : word.cells()) ASSERT_TRUE(isWhite(puzzle, col, row));
    EXPECT_EQ(spelling(puzzle, word.cells()), answers[item++]);
  }
  for (const PuzzleCell& cell : puzzle.cells) ASSERT_TRUE(!cell.isBlack() && cell.LetterActual != kNoLetter);
}

}  // namespace parlemo::checker
