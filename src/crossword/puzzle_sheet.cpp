#include "crossword/puzzle_sheet.h"

#include <algorithm>

#include "crossword/clue_lists.h"
#include "crossword/grid_drawing.h"
#include "layout/wnd_main.h"
#include "platform/printer.h"

namespace parlemo {
namespace {

constexpr int kLargestClueSize = 16;
constexpr int kGapAboveFooter = 4;

struct ClueTable {
  Table numbers;  // without cells for a word search
  Table texts;
};

// How many lines of clues a row of the grid is as high as. A word search's answers fill the sheet.
double rowWeight(const XWords& puzzle, bool answer) {
  if (!puzzle.isWordSearch()) return 1.5;
  return answer ? 10 : 1;
}

Grid printedGrid(Rect sheet, const XWords& puzzle, bool answer) {
  const int cells = puzzle.ThisGridSize();
  const double weight = rowWeight(puzzle, answer);
  const int lines = whole(weight * cells) + puzzle.nClueLines() + 2;  // with a gap and the headers
  const int cell = std::min(whole(weight * sheet.height / lines), (sheet.width - 1) / cells);
  const int side = cell * cells;
  return {{(sheet.width - side) / 2, 0, side, side}, cells, cells};
}

XWords asPrinted(XWords puzzle, bool answer) {
  for (Clue& word : puzzle.hiddenWords) word.ShowClue = answer;
  puzzle.search.clicked.reset();  // a click waiting for its second is no part of the sheet
  if (puzzle.isWordSearch()) return puzzle;
  for (PuzzleCell& cell : puzzle.cells) cell.LetterTyped = answer ? cell.LetterActual : kNoLetter;
  return puzzle;
}

Table headed(std::string header, Table column) {
  column.cells.insert(column.cells.begin(), {std::move(header)});
  return column;
}

std::array<ClueTable, 2> clueTables(const Exercise& exercise) {
  const XWords& puzzle = exercise.puzzle;
  if (puzzle.isWordSearch()) {
    return {{{.texts = headed("Clues", textColumn(exercise, puzzle.hiddenWords, &Item::EngTrans))},
             {.texts = headed("Answers", blankColumn(puzzle))}}};
  }
  const auto numbered = [&](const char* header, Direction list) {
    return ClueTable{headed(" ", numberColumn(puzzle, puzzle.clues[list])),
                     headed(header, textColumn(exercise, puzzle.clues[list], &Item::EngTrans))};
  };
  return {numbered("Across clues", Direction::Across), numbered("Down clues", Direction::Down)};
}

void drawClueTables(Graphics& paper, Rect room, const Exercise& exercise) {
  const auto tables = clueTables(exercise);
  const int rows = exercise.puzzle.nClueLines() + 1;
  const int lineHeight = room.height / (rows + 1);
  const Grid halves{{room.left, room.top + lineHeight, room.width - 1, room.height - lineHeight}, 2};

  paper.TextSize = kLargestClueSize;
  while (paper.TextSize > 1 && paper.TextHeight() > lineHeight) --paper.TextSize;
  for (const ClueTable& table : tables)
    paper.TextSize = fittingTextSize(paper, " 20.x " + widestText(table.texts), room.width / 2.0);

  const int numberWidth = exercise.puzzle.isWordSearch() ? 0 : whole(paper.StringWidth(" 20. "));
  for (int half = 0; const ClueTable& table : tables) {
    const auto [left, top, width, height] = halves.cell(half++, 0);
    DrawAll(paper, {{left, top, numberWidth, height}, 1, rows}, table.numbers);
    DrawAll(paper, {{left + numberWidth, top, width - numberWidth, height}, 1, rows}, table.texts);
  }
}

}  // namespace

void drawPuzzleSheet(Graphics& paper, const Exercise& exercise, bool answer) {
  Rect sheet = paper.Bounds();
  sheet.height -= footerHeight() + kGapAboveFooter;

  const XWords puzzle = asPrinted(exercise.puzzle, answer);
  const Grid grid = printedGrid(sheet, puzzle, answer);
  drawUnderlay(paper, grid, puzzle);
  DrawGrid(paper, grid, puzzle);
  drawTypedLetters(paper, grid, puzzle);

  if (!answer)
    drawClueTables(paper, {0, grid.area.bottom(), sheet.width, sheet.height - grid.area.height}, exercise);
  drawFooter(paper);
}

void wndMain::PrintCW(bool answer) {
  PrintPages(*this, answer ? "Parlemo puzzle answer" : "Parlemo puzzle", 1,
             [&](Graphics& paper, int /*page*/) { drawPuzzleSheet(paper, testData.exercise, answer); });
}

}  // namespace parlemo
