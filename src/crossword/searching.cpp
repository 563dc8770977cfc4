#include "crossword/searching.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace parlemo {
namespace {

constexpr int kHintSide = 3;

void clearMarks(XWords& puzzle) {
  for (PuzzleCell& cell : puzzle.cells) cell.LetterTyped = kNoLetter;
}

// The step from the start cell towards the pointer, and how often to take it.
std::pair<GridPos, int> nearestLine(GridPos distance, Point offset) {
  constexpr double kTanOfHalfOctant = std::numbers::sqrt2 - 1;
  const GridPos step{distance.Col < 0 ? -1 : 1, distance.Row < 0 ? -1 : 1};
  const int cols = std::abs(distance.Col);
  const int rows = std::abs(distance.Row);
  if (std::abs(offset.y) < kTanOfHalfOctant * std::abs(offset.x)) return {{step.Col, 0}, cols};
  if (std::abs(offset.x) < kTanOfHalfOctant * std::abs(offset.y)) return {{0, step.Row}, rows};
  return {step, (cols + rows + 1) / 2};
}

// Two words may lie on the same cells, so each marking finds another.
bool findWord(XWords& puzzle, GridPos oneEnd, GridPos otherEnd) {
  const auto word = std::ranges::find_if(puzzle.hiddenWords, [&](const Clue& hidden) {
    const bool forwards = hidden.first == oneEnd && hidden.last() == otherEnd;
    const bool backwards = hidden.first == otherEnd && hidden.last() == oneEnd;
    return !hidden.ShowClue && (forwards || backwards);
  });
  if (word == puzzle.hiddenWords.end()) return false;
  word->ShowClue = word->ShowFrench = true;
  return true;
}

// The letter lies anywhere in the block, or the hint would give it away.
void markHint(XWords& puzzle, GridPos firstLetter, Random& random) {
  const auto blockStart = [&](int letter) {
    const int blockEnd = letter + random.below(kHintSide) + 1;
    return std::clamp(blockEnd, kHintSide, puzzle.ThisGridSize()) - kHintSide;
  };
  const GridPos corner{blockStart(firstLetter.Col), blockStart(firstLetter.Row)};
  clearMarks(puzzle);
  for (int row = 0; row < kHintSide; ++row) {
    for (int col = 0; col < kHintSide; ++col)
      puzzle.cells[corner + GridPos{col, row}].LetterTyped = kHintMark;
  }
}

}  // namespace

void startDrag(XWords& puzzle, GridPos at) {
  puzzle.search.drag = {at, at};
  clearMarks(puzzle);
  puzzle.cells[at].LetterTyped = kDragMark;
}

void continueDrag(XWords& puzzle, GridPos under, Point offset) {
  if (!puzzle.search.drag) return;
  DragLine& line = *puzzle.search.drag;
  const auto [step, steps] = nearestLine(under - line.from, offset);
  clearMarks(puzzle);
  for (int i = 0; i <= steps && puzzle.cells.contains(line.from + step * i); ++i) {
    line.to = line.from + step * i;
    puzzle.cells[line.to].LetterTyped = kDragMark;
  }
  if (line.to != line.from) puzzle.search.clicked.reset();
}

void endDrag(XWords& puzzle) {
  SearchSelection& search = puzzle.search;
  const auto line = std::exchange(search.drag, std::nullopt);
  if (!line) return;
  clearMarks(puzzle);
  if (search.SelectedClueCol == SearchColumn::Hint) search.SelectedClueCol = SearchColumn::English;

  const auto lastClick = std::exchange(search.clicked, std::nullopt);
  const bool isClick = line->from == line->to;
  const bool found = findWord(puzzle, isClick && lastClick ? *lastClick : line->from, line->to);
  if (isClick && !found) search.clicked = line->to;
}

void clickWordList(XWords& puzzle, SearchColumn column, int line, Random& random) {
  puzzle.search = {.SelectedClueCol = column, .SelectedClueRow = line};
  Clue& word = puzzle.hiddenWords[line];
  if (column == SearchColumn::Dorove) word.ShowFrench = true;
  if (column == SearchColumn::Hint) markHint(puzzle, word.first, random);
}

void setAllFound(XWords& puzzle, bool found) {
  for (Clue& word : puzzle.hiddenWords) word.ShowClue = word.ShowFrench = found;
  clearMarks(puzzle);
  puzzle.search = {.SelectedClueRow = std::nullopt};
}

}  // namespace parlemo
