// Writes what parseTemplate reads.
#include "template_text.h"

namespace parlemo::templates {
namespace {

struct TemplateCell {
  bool white = false;
  PerDirection<int> steps{};  // of the slots that start here; 0 for none
};

CellGrid<TemplateCell> cellsOf(const GridTemplate& grid) {
  CellGrid<TemplateCell> cells(grid.side);
  for (int step = 1; const WordRun& slot : grid.FillOrder) {
    for (const GridPos at : slot.cells()) cells[at].white = true;
    cells[slot.first].steps[slot.direction()] = step++;
  }
  return cells;
}

}  // namespace

std::string lineOf(const GridTemplate& grid) {
  std::string line;
  int clueNumber = 0;
  for (const TemplateCell& cell : cellsOf(grid)) {
    std::string steps;
    for (const Direction direction : kDirections) {
      if (cell.steps[direction] != 0)
        steps += kFillStepMarks[direction] + std::to_string(cell.steps[direction]);
    }
    line += cell.white ? ",W" : ",B";
    if (!steps.empty()) line += std::to_string(++clueNumber) + steps;
  }
  return line;
}

std::string pictureOf(const GridTemplate& grid) {
  const auto cells = cellsOf(grid);
  std::string picture;
  for (const GridPos at : cells.positions()) {
    picture += cells[at].white ? ". " : "██";
    if (at.Col == grid.side - 1) picture += '\n';
  }
  return picture;
}

}  // namespace parlemo::templates
