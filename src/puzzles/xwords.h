// One puzzle, crossword or word search: its cells, its clues and the user's work on them. A builder returns
// it whole; the puzzle page changes only the fields marked as the user's work.
#pragma once

#include <vector>

#include "puzzles/cell_grid.h"
#include "puzzles/puzzle_selection.h"

namespace parlemo {

inline constexpr char32_t kNoLetter = 0;
inline constexpr int kNoClue = -1;
inline constexpr int kNoTemplate = -1;

enum class CellColor { White, Black };

struct PuzzleCell {
  CellColor GridColor = CellColor::White;
  char32_t LetterActual = kNoLetter;  // every white cell has one
  int ClueNo = 0;                     // printed in the corner of a crossword's cell; 0 for none
  // The clue lines of the crossword's words that run through this cell.
  PerDirection<int> ClueNoIdx{{kNoClue, kNoClue}};

  // The user's work.
  char32_t LetterTyped = kNoLetter;  // in a word search, the mark of a drag or a hint
  bool CheckMode = false;            // a frame tells whether the typed letter is right

  bool operator==(const PuzzleCell&) const = default;
  bool isBlack() const { return GridColor == CellColor::Black; }
};

struct Clue : WordRun {
  int CluesIdx = 0;  // the exercise item that holds the answer and the clue's text
  int ClueNo = 0;    // 0 in a word search

  // The user's work in a word search.
  bool ShowClue = false;    // the word has been found
  bool ShowFrench = false;  // the list shows the answer

  bool operator==(const Clue&) const = default;
};

struct XWords {
  CellGrid<PuzzleCell> cells;
  // A crossword's lists, each in reading order and neither empty.
  PerDirection<std::vector<Clue>> clues;
  // A word search's list: line k is item k.
  std::vector<Clue> hiddenWords;
  int ThisGrid = kNoTemplate;  // the template of a standard crossword

  // The user's work.
  CrosswordCursor cursor;
  SearchSelection search;

  bool operator==(const XWords&) const = default;

  bool isWordSearch() const { return !hiddenWords.empty(); }
  int ThisGridSize() const { return cells.side(); }
  // The length of the longest list.
  int nClueLines() const;
  // The puzzle's words are those of items 0 to wordCount() - 1.
  int wordCount() const;
  // The crossword's word through a cell, or null.
  const Clue* clueThrough(GridPos at, Direction direction) const;

  // Whether any cell is in check mode.
  bool CheckModeOn() const;
  void ClearCheckMode();
};

}  // namespace parlemo
