#include "crossword/searching.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace parlemo {
namespace {

constexpr int kHintSide = 3;

void clearMarks(XWords& puzzle) {
  for (PuzzleCell& cell : puzzle.cells) cell.LetterTyped = kNoLetter;
}

// The end of the line from the start cell along the bearing nearest to the pointer, as far towards `under`
// as that bearing allows. A diagonal runs as far as the mean of the two distances, rounded up.
GridPos bearingEnd(const XWords& puzzle, GridPos from, GridPos under, Point offset) {
  constexpr double kTanOfHalfOctant = std::numbers::sqrt2 - 1;
  const GridPos distance = under - from;
  const GridPos towards{distance.Col < 0 ? -1 : 1, distance.Row < 0 ? -1 : 1};
  const int cols = std::abs(distance.Col);
  const int rows = std::abs(distance.Row);
  GridPos step = towards;
  int steps = (cols + rows + 1) / 2;
  if (std::abs(offset.y) < kTanOfHalfOctant * std::abs(offset.x)) {
    step = {towards.Col, 0};
    steps = cols;
  } else if (std::abs(offset.x) < kTanOfHalfOctant * std::abs(offset.y)) {
    step = {0, towards.Row};
    steps = rows;
  }
  while (steps > 0 && !puzzle.cells.contains(from + step * steps)) --steps;  // the grid's edge
  return from + step * steps;
}

bool onALine(GridPos from, GridPos to) {
  const GridPos distance = to - from;
  return distance.Col == 0 || distance.Row == 0 || std::abs(distance.Col) == std::abs(distance.Row);
}

bool onADiagonal(GridPos from, GridPos to) {
  const GridPos distance = to - from;
  return distance.Col != 0 && std::abs(distance.Col) == std::abs(distance.Row);
}

GridPos stepAlong(GridPos from, GridPos to) {
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  return {sign(to.Col - from.Col), sign(to.Row - from.Row)};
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

// Where the line from `from` ends for a pointer over `under`. The bearing's line comes first, then one that
// ends on `under`, then a diagonal that ends in a cell beside it: the first of them to complete a word still
// to find wins, else the first to complete one found before, else the bearing's. Near the start, the bearing
// of a pointer in a cell beside a short diagonal's end often tips to a row or a column.
GridPos lineEnd(const XWords& puzzle, GridPos from, GridPos under, Point offset) {
  std::vector<GridPos> ends{bearingEnd(puzzle, from, under, offset)};
  if (onALine(from, under)) ends.push_back(under);
  for (const GridPos side : {GridPos{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const GridPos beside = under + side;
    if (puzzle.cells.contains(beside) && onADiagonal(from, beside)) ends.push_back(beside);
  }
  return *std::ranges::max_element(ends, {}, [&](GridPos end) { return worth(puzzle, from, end); });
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
  line.to = lineEnd(puzzle, line.from, under, offset);
  clearMarks(puzzle);
  const GridPos step = stepAlong(line.from, line.to);
  for (GridPos at = line.from; at != line.to; at = at + step) puzzle.cells[at].LetterTyped = kDragMark;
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
