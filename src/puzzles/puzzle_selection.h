// Where the user is in a puzzle. Each value starts as a new puzzle opens.
#pragma once

#include <optional>

#include "puzzles/cell_grid.h"

namespace parlemo {

// A letter of a clue's word. The cursor cell, the selected word and the selected clue all follow from it, so
// they cannot disagree.
struct CrosswordCursor {
  Direction SelectedClueCol = Direction::Across;
  int SelectedClueRow = 0;
  int letter = 0;

  bool operator==(const CrosswordCursor&) const = default;
};

// The columns of a word search's list.
enum class SearchColumn { Dorove, English, Hint };

// The two ends of a drag.
struct DragLine {
  GridPos from;
  GridPos to;

  bool operator==(const DragLine&) const = default;
};

struct SearchSelection {
  SearchColumn SelectedClueCol = SearchColumn::Dorove;
  std::optional<int> SelectedClueRow = 0;
  std::optional<DragLine> drag;    // while the mouse button is held
  std::optional<GridPos> clicked;  // the next click may be on the other end of a word

  bool operator==(const SearchSelection&) const = default;
};

}  // namespace parlemo
