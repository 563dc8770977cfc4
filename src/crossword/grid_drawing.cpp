#include "crossword/grid_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crossword/puzzle_geometry.h"
#include "crossword/searching.h"
#include "crossword/solving.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Color kCursorColor{0xFF8000};
constexpr Color kDragColor{0x00FFFF};
constexpr Color kRightColor{0x00E031};
constexpr Color kWrongColor{0xFF2E00};
constexpr Color kOutlineColor{0xFF2E00};

constexpr int kOutlineOval = 20;
constexpr int kOutlinePen = 2;
constexpr int kSmallestRoomyCell = 24;

// How far the letters of the face reach above and below their baseline, accents and tails included, as
// parts of the text size. Typed capitals keep their case.
struct Reach {
  double up, down;
};
constexpr Reach kLowercaseReach{0.77, 0.21};
constexpr Reach kCapitalReach{0.93, 0.21};

int rounded(double length) { return whole(std::round(length)); }

int cellSide(const Grid& grid) { return grid.area.width / grid.cols; }

// A wide pen would hide the letter of a small cell.
int markingPen(int cell) { return cell < kSmallestRoomyCell ? 2 : 3; }

// Small cells give a larger part of themselves to their text, which would otherwise be illegible.
int letterSize(int cell) { return std::max(cell * 3 / 5, std::min(cell * 4 / 5, 12)); }

// A crossword's letters are read one by one, so they are larger: as large as an accented capital may be
// in a cell of its own.
int typedLetterSize(int cell) {
  const double room = cell - 2 * markingPen(cell) - 2;
  return std::min(std::max(cell * 2 / 3, letterSize(cell)),
                  whole(room / (kCapitalReach.up + kCapitalReach.down)));
}

bool isRoomy(Rect cell) { return cell.width >= kSmallestRoomyCell; }

// Where a typed letter may reach, one pixel clear of its check frame. A small cell has no room for that
// beside a number, so there the letter keeps clear of the lines only and is drawn over the frame.
Rect letterRoom(Rect cell) {
  const int margin = (isRoomy(cell) ? markingPen(cell.width) : 1) + 1;
  return {cell.left + margin, cell.top + margin, cell.width + 1 - 2 * margin, cell.height + 1 - 2 * margin};
}

void fillCell(Graphics& g, const Grid& grid, GridPos at, Color color) {
  g.ForeColor = color;
  g.FillRect(areaOf(grid, at));
}

Point searchLetterPlace(const Graphics& g, Rect cell, double width) {
  return {whole(cell.left + 1 + (cell.width - width) / 2), baselineIn(g, cell.top, cell.height)};
}

// Where a cell's number stands, just inside a check frame. The digits reach from the top to the bottom. They
// are bold, because thin strokes at a small size would be lost to grey.
Rect numberArea(Rect cell, const std::string& digits, int size) {
  Graphics g(size);
  g.Bold = true;
  const int indent = markingPen(cell.width);
  return {cell.left + indent, cell.top + indent, whole(g.StringWidth(digits)), rounded(size * kDigitHeight)};
}

struct TypedLetter {
  int size;
  Point baseline;
};

// In the middle of its room, with the middle of its reach there, which puts a lowercase letter's body in the
// middle. Where it would touch the cell's number, of no width if it has none, it moves right, then down, and
// at last grows smaller.
TypedLetter placeTypedLetter(Graphics& g, Rect cell, const std::string& text, const Reach& reach,
                             Rect number) {
  constexpr int kSmallestLetter = 8;
  const Rect room = letterRoom(cell);
  const bool numbered = number.width > 0;
  const Rect digits = number.inset(-1, -1);
  for (int size = typedLetterSize(cell.width);; --size) {
    g.TextSize = size;
    const double width = g.StringWidth(text);
    const double reachWidth = std::max(width, g.StringWidth("e"));  // an accent is as wide as an e
    double middle = room.left + room.width / 2.0;
    double baseline = room.top + room.height / 2.0 + (reach.up - reach.down) / 2 * size;
    if (numbered && baseline - reach.up * size <= digits.bottom()) {
      middle = std::min(std::max(middle, digits.right() + reachWidth / 2), room.right() - reachWidth / 2);
      if (middle - reachWidth / 2 < digits.right()) baseline = digits.bottom() + reach.up * size;
    }
    const double left = middle - width / 2;
    if (baseline + reach.down * size <= room.bottom() || size == kSmallestLetter)
      return {size, {rounded(left), rounded(baseline)}};
  }
}

// As large as lets a lowercase letter beside two digits keep most of its size. A small cell has no room for a
// large number and a large letter both, and the two give way alike, since either is hard to read when small.
int numberSize(int cell) {
  constexpr int kSmallestNumber = 6;
  constexpr double kLetterKept = 0.7;
  const Rect area{0, 0, cell, cell};
  const int letter = typedLetterSize(cell);
  Graphics g;
  int size = cell / 2;
  while (size > kSmallestNumber &&
         placeTypedLetter(g, area, "e", kLowercaseReach, numberArea(area, "22", size)).size <
             letter * kLetterKept)
    --size;
  return size;
}

void drawClueNumbers(Graphics& g, const Grid& grid, const XWords& puzzle) {
  const int size = std::exchange(g.TextSize, numberSize(cellSide(grid)));
  const bool bold = std::exchange(g.Bold, true);
  g.ForeColor = kBlack;
  for (const GridPos at : puzzle.cells.positions()) {
    const int number = puzzle.cells[at].ClueNo;
    if (number == 0) continue;
    const std::string digits = std::to_string(number);
    const Rect area = numberArea(areaOf(grid, at), digits, g.TextSize);
    g.DrawString(digits, {area.left, area.bottom()});
  }
  g.TextSize = size;
  g.Bold = bold;
}

void drawSearchLetters(Graphics& g, const Grid& grid, const XWords& puzzle) {
  const int size = std::exchange(g.TextSize, letterSize(cellSide(grid)));
  g.ForeColor = kBlack;
  for (const GridPos at : puzzle.cells.positions()) {
    const char32_t letter = puzzle.cells[at].LetterActual;
    if (letter == kNoLetter) continue;
    const std::string text = text::encode(letter);
    g.DrawString(text, searchLetterPlace(g, areaOf(grid, at), g.StringWidth(text)));
  }
  g.TextSize = size;
}

void drawCrosswordLetters(Graphics& g, const Grid& grid, const XWords& puzzle) {
  const int size = g.TextSize;
  const int numbers = numberSize(cellSide(grid));
  g.ForeColor = kBlack;
  for (const GridPos at : puzzle.cells.positions()) {
    const PuzzleCell& cell = puzzle.cells[at];
    if (cell.LetterTyped == kNoLetter) continue;
    const std::string text = text::encode(cell.LetterTyped);
    const Reach& reach =
        text::lowercase(cell.LetterTyped) == cell.LetterTyped ? kLowercaseReach : kCapitalReach;
    const Rect area = areaOf(grid, at);
    const Rect number = cell.ClueNo == 0 ? Rect{} : numberArea(area, std::to_string(cell.ClueNo), numbers);
    const TypedLetter placed = placeTypedLetter(g, area, text, reach, number);
    g.TextSize = placed.size;
    g.DrawString(text, placed.baseline);
  }
  g.TextSize = size;
}

// White lines part black cells, so that they can be counted.
void drawBlackCells(Graphics& g, const Grid& grid, const XWords& puzzle) {
  const auto isBlack = [&](GridPos at) { return puzzle.cells.contains(at) && puzzle.cells[at].isBlack(); };
  for (const GridPos at : puzzle.cells.positions()) {
    if (!isBlack(at)) continue;
    fillCell(g, grid, at, kBlack);
    const Rect area = areaOf(grid, at);
    g.ForeColor = kWhite;
    if (isBlack(at - stepOf(Direction::Across))) g.FillRect({area.left, area.top + 1, 1, area.height - 1});
    if (isBlack(at - stepOf(Direction::Down))) g.FillRect({area.left + 1, area.top, area.width - 1, 1});
  }
}

void drawCheckFrames(Graphics& g, const Grid& grid, const XWords& puzzle) {
  g.PenWidth = markingPen(cellSide(grid));
  // The wrong ones come last, so that a neighbour's frame never covers theirs.
  for (const bool right : {true, false}) {
    g.ForeColor = right ? kRightColor : kWrongColor;
    for (const GridPos at : puzzle.cells.positions()) {
      const PuzzleCell& cell = puzzle.cells[at];
      if (cell.CheckMode && cell.LetterTyped != kNoLetter && isRight(cell) == right)
        g.DrawRect(withClosingLines(areaOf(grid, at)));
    }
  }
  g.PenWidth = 1;
}

void outlineStraightWord(Graphics& g, const Grid& grid, const WordRun& word) {
  const Rect first = areaOf(grid, word.first);
  const Rect last = areaOf(grid, word.last());
  const Rect cells{std::min(first.left, last.left), std::min(first.top, last.top),
                   std::abs(last.left - first.left) + first.width,
                   std::abs(last.top - first.top) + first.height};
  g.PenWidth = kOutlinePen;
  g.DrawRoundRect(withClosingLines(cells).inset(1, 1), std::min(kOutlineOval, first.width));
}

// Three corners of a diagonal word's outline: the end cell's corner that points `outwards`, between the
// middles of the two edges that meet there.
std::array<Point, 3> tipOf(Rect cell, GridPos outwards) {
  const Point corner{outwards.Col > 0 ? cell.right() - 1 : cell.left + 1,
                     outwards.Row > 0 ? cell.bottom() - 1 : cell.top + 1};
  const int edge = cell.width < kSmallestRoomyCell ? cell.width * 3 / 5 : cell.width / 2;
  return {{{corner.x, corner.y - outwards.Row * edge}, corner, {corner.x - outwards.Col * edge, corner.y}}};
}

void outlineDiagonalWord(Graphics& g, const Grid& grid, const WordRun& word) {
  const auto start = tipOf(areaOf(grid, word.first), word.step() * -1);
  const auto end = tipOf(areaOf(grid, word.last()), word.step());
  g.PenWidth = markingPen(cellSide(grid));
  Point from = end.back();
  for (const auto& tip : {start, end}) {
    for (const Point to : tip) g.DrawLine(std::exchange(from, to), to);
  }
}

void DrawWordSearch(Graphics& g, const Grid& grid, const XWords& puzzle) {
  g.ForeColor = kOutlineColor;
  for (const Clue& word : puzzle.hiddenWords) {
    if (!word.ShowClue) continue;
    if (isDiagonal(word.step())) {
      outlineDiagonalWord(g, grid, word);
    } else {
      outlineStraightWord(g, grid, word);
    }
  }
  g.PenWidth = 1;
}

}  // namespace

void drawUnderlay(Graphics& g, const Grid& grid, const XWords& puzzle) {
  g.ForeColor = kWhite;
  g.FillRect(grid.area);
  for (const GridPos at : puzzle.cells.positions()) {
    if (puzzle.cells[at].LetterTyped == kDragMark) fillCell(g, grid, at, kDragColor);
    if (puzzle.cells[at].LetterTyped == kHintMark) fillCell(g, grid, at, kBandColor);
  }
  // The first of two clicks shows where the word will start.
  if (puzzle.search.clicked) fillCell(g, grid, *puzzle.search.clicked, kDragColor);
  DrawWordSearch(g, grid, puzzle);
}

void drawCursor(Graphics& g, const Grid& grid, const XWords& puzzle) {
  for (const GridPos at : selectedWord(puzzle).cells()) fillCell(g, grid, at, kHighlightColor);
  fillCell(g, grid, cursorCell(puzzle), kCursorColor);
}

void DrawGrid(Graphics& g, const Grid& grid, const XWords& puzzle) {
  DrawAll(g, grid, {});
  if (puzzle.isWordSearch()) return drawSearchLetters(g, grid, puzzle);
  drawBlackCells(g, grid, puzzle);
  drawClueNumbers(g, grid, puzzle);
}

void drawTypedLetters(Graphics& g, const Grid& grid, const XWords& puzzle) {
  if (puzzle.isWordSearch()) return;
  drawCheckFrames(g, grid, puzzle);
  drawCrosswordLetters(g, grid, puzzle);
}

}  // namespace parlemo
