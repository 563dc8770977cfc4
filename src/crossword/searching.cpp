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

struct Line {
  GridPos step;
  int steps;
  int orSteps;  // as good a length, when the pointer lies halfway between two ends
};

// The step from the start cell towards the pointer, and how often to take it. A diagonal runs as far as
// the mean of the pointer's two distances, and a cell beside the diagonal is as near to the end before it
// as to the one after.
Line nearestLine(GridPos distance, Point offset) {
  constexpr double kTanOfHalfOctant = std::numbers::sqrt2 - 1;
  const GridPos step{distance.Col < 0 ? -1 : 1, distance.Row < 0 ? -1 : 1};
  const int cols = std::abs(distance.Col);
  const int rows = std::abs(distance.Row);
  if (std::abs(offset.y) < kTanOfHalfOctant * std::abs(offset.x)) return {{step.Col, 0}, cols, cols};
  if (std::abs(offset.x) < kTanOfHalfOctant * std::abs(offset.y)) return {{0, step.Row}, rows, rows};
  return {step, (cols + rows + 1) / 2, (cols + rows) / 2};
}

bool joins(const Clue& word, GridPos oneEnd, GridPos otherEnd) {
  return (word.first == oneEnd && word.last() == otherEnd) ||
         (word.first == otherEnd && word.last() == oneEnd);
}

// Two words may lie on the same cells, so each marking finds another.
auto wordToFind(auto& words, GridPos oneEnd, GridPos otherEnd) {
  return std::ranges::find_if(
      words, [&](const Clue& word) { return !word.ShowClue && joins(word, oneEnd, otherEnd); });
}

// A word still to find beats one found before, and that beats none.
int worth(const XWords& puzzle, GridPos oneEnd, GridPos otherEnd) {
  const auto& words = puzzle.hiddenWords;
  if (wordToFind(words, oneEnd, otherEnd) != words.end()) return 2;
  return std::ranges::any_of(words, [&](const Clue& word) { return joins(word, oneEnd, otherEnd); }) ? 1 : 0;
}

// Where the line ends after that many steps, or at the grid's edge before them.
GridPos endOf(const XWords& puzzle, GridPos from, GridPos step, int steps) {
  while (steps > 0 && !puzzle.cells.contains(from + step * steps)) --steps;
  return from + step * steps;
}

bool findWord(XWords& puzzle, GridPos oneEnd, GridPos otherEnd) {
  const auto word = wordToFind(puzzle.hiddenWords, oneEnd, otherEnd);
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
  const Line nearest = nearestLine(under - line.from, offset);
  const GridPos end = endOf(puzzle, line.from, nearest.step, nearest.steps);
  const GridPos orEnd = endOf(puzzle, line.from, nearest.step, nearest.orSteps);
  line.to = worth(puzzle, line.from, orEnd) > worth(puzzle, line.from, end) ? orEnd : end;
  clearMarks(puzzle);
  for (GridPos at = line.from; at != line.to; at = at + nearest.step)
    puzzle.cells[at].LetterTyped = kDragMark;
  puzzle.cells[line.to].LetterTyped = kDragMark;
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
