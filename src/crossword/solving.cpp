#include "crossword/solving.h"

#include <algorithm>

#include "platform/event.h"
#include "text/accents.h"

namespace parlemo {
namespace {

// After the last across clue comes the first down clue, and the other way round.
void goToNextClue(XWords& puzzle) {
  const Direction list = puzzle.cursor.SelectedClueCol;
  const int next = puzzle.cursor.SelectedClueRow + 1;
  const bool listGoesOn = next < std::ssize(puzzle.clues[list]);
  puzzle.cursor = listGoesOn ? CrosswordCursor{list, next} : CrosswordCursor{turned(list)};
}

void advance(XWords& puzzle) {
  if (++puzzle.cursor.letter == selectedWord(puzzle).nCharsAns) goToNextClue(puzzle);
}

// Takes the check frames away, unless the grid is complete: that is checked without being asked.
void CheckCW(XWords& puzzle) {
  const bool complete = std::ranges::all_of(
      puzzle.cells, [](const PuzzleCell& cell) { return cell.isBlack() || cell.LetterTyped != kNoLetter; });
  for (PuzzleCell& cell : puzzle.cells) cell.CheckMode = complete;
}

void enterLetter(XWords& puzzle, char32_t letter) {
  puzzle.cells[cursorCell(puzzle)].LetterTyped = letter;
  advance(puzzle);
  CheckCW(puzzle);
}

std::vector<GridPos> cellsIn(const XWords& puzzle, Scope scope) {
  if (scope == Scope::Letter) return {cursorCell(puzzle)};
  return scope == Scope::Word ? selectedWord(puzzle).cells() : puzzle.cells.positions();
}

void clear(XWords& puzzle, Scope scope) {
  for (const GridPos at : cellsIn(puzzle, scope)) puzzle.cells[at].LetterTyped = kNoLetter;
  puzzle.ClearCheckMode();
}

void fill(XWords& puzzle, Scope scope) {
  for (const GridPos at : cellsIn(puzzle, scope))
    puzzle.cells[at].LetterTyped = puzzle.cells[at].LetterActual;
  if (scope == Scope::Letter) advance(puzzle);
  if (scope == Scope::Word) goToNextClue(puzzle);
  CheckCW(puzzle);
}

void check(XWords& puzzle, Scope scope) {
  for (const GridPos at : cellsIn(puzzle, scope)) puzzle.cells[at].CheckMode = true;
}

}  // namespace

const Clue& selectedWord(const XWords& puzzle) {
  return puzzle.clues[puzzle.cursor.SelectedClueCol][puzzle.cursor.SelectedClueRow];
}

GridPos cursorCell(const XWords& puzzle) { return selectedWord(puzzle).cell(puzzle.cursor.letter); }

bool ClueFilled(const XWords& puzzle, const Clue& clue) {
  return std::ranges::all_of(clue.cells(),
                             [&](GridPos at) { return text::isDoroveLetter(puzzle.cells[at].LetterTyped); });
}

bool isRight(const PuzzleCell& cell) { return text::lowercase(cell.LetterTyped) == cell.LetterActual; }

void selectCell(XWords& puzzle, GridPos at) {
  if (puzzle.cells[at].isBlack()) return;
  Direction direction = at == cursorCell(puzzle) ? turned(puzzle.cursor.SelectedClueCol) : Direction::Across;
  if (!puzzle.clueThrough(at, direction)) direction = turned(direction);

  const GridPos intoWord = at - puzzle.clueThrough(at, direction)->first;
  puzzle.cursor = {direction, puzzle.cells[at].ClueNoIdx[direction], intoWord.Col + intoWord.Row};
}

void selectClue(XWords& puzzle, Direction list, int line) {
  if (line < std::ssize(puzzle.clues[list])) puzzle.cursor = {list, line};
}

void typeKey(XWords& puzzle, char32_t key) {
  char32_t& typed = puzzle.cells[cursorCell(puzzle)].LetterTyped;
  if (key == Key::Backspace || key == Key::Delete) {
    typed = kNoLetter;
    if (key == Key::Backspace && puzzle.cursor.letter > 0) --puzzle.cursor.letter;
  } else if (text::isAccentMarker(typed)) {
    if (const auto accented = text::composeAccent(typed, key)) enterLetter(puzzle, *accented);
  } else if (text::isAccentMarker(key)) {
    typed = key;
    puzzle.ClearCheckMode();
  } else if (text::isDoroveLetter(key)) {
    enterLetter(puzzle, key);
  } else if (key == Key::Tab) {
    goToNextClue(puzzle);
    CheckCW(puzzle);
  }
}

void applyAid(XWords& puzzle, Aid aid, Scope scope) {
  switch (aid) {
    case Aid::Clear: return clear(puzzle, scope);
    case Aid::Fill: return fill(puzzle, scope);
    case Aid::Check: return check(puzzle, scope);
  }
}

}  // namespace parlemo
