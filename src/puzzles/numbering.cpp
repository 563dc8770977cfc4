// Writes a crossword's words into its cells and numbers them in reading order.
#include "puzzles/numbering.h"

#include <algorithm>

namespace parlemo {
namespace {

void writeLetters(XWords& puzzle, const PlacedWord& word) {
  for (int i = 0; i < word.run.nCharsAns; ++i) {
    PuzzleCell& cell = puzzle.cells[word.run.cell(i)];
    cell.GridColor = CellColor::White;
    cell.LetterActual = word.letters[i];
  }
}

// Two words that start in one cell share its number.
void listClues(XWords& puzzle, std::vector<Clue> clues) {
  std::ranges::sort(clues, inReadingOrder);
  int lastNumber = 0;
  for (Clue& clue : clues) {
    int& number = puzzle.cells[clue.first].ClueNo;
    if (number == 0) number = ++lastNumber;
    clue.ClueNo = number;
    puzzle.clues[clue.direction()].push_back(clue);
  }
}

// Leads each cell to its words, and so to where they start.
void FillStartPosns(XWords& puzzle) {
  for (const Direction direction : kDirections) {
    for (int line = 0; const Clue& clue : puzzle.clues[direction]) {
      for (const GridPos at : clue.cells()) puzzle.cells[at].ClueNoIdx[direction] = line;
      ++line;
    }
  }
}

}  // namespace

XWords numberedCrossword(int side, std::span<const PlacedWord> words) {
  XWords puzzle{.cells = CellGrid<PuzzleCell>(side, {.GridColor = CellColor::Black})};
  std::vector<Clue> clues;
  for (int item = 0; const PlacedWord& word : words) {
    writeLetters(puzzle, word);
    clues.push_back({word.run, item++});
  }
  listClues(puzzle, std::move(clues));
  FillStartPosns(puzzle);
  return puzzle;
}

}  // namespace parlemo
