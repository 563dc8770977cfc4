// Where things lie on the puzzle page. From the top: the instructions, the grid with its lists beside it, the
// details of the selected word, and the buttons.
#pragma once

#include <array>

#include "puzzles/xwords.h"
#include "shell/drawing.h"

namespace parlemo {

struct PuzzleMetrics {
  Size page;
  int textSize;
  int HeadHeight;
  std::array<std::string, 2> MaxText;
};

struct ListPlace {
  int column;
  int line;
};

struct PuzzleGeometry {
  PuzzleGeometry(const XWords& puzzle, const PuzzleMetrics& metrics);

  // The closing lines belong to the last column and row.
  std::optional<GridPos> cellAt(Point point) const;
  std::optional<ListPlace> listPlaceAt(Point point) const;
  GridPos nearestCell(Point point) const;

  Rect instructions;
  Grid grid;
  // A crossword has a number and a clue for each direction; a word search has the SearchColumns.
  std::vector<Grid> columns;
  std::vector<Rect> headers;  // above a crossword's columns
  Rect details;
  Rect buttons;
  int CWClueFont;
};

inline Rect areaOf(const Grid& grid, GridPos at) { return grid.cell(at.Col, at.Row); }

}  // namespace parlemo
