// Finds a template in the data file and reads its slots.
#include "puzzles/grid_template.h"

#include <algorithm>
#include <charconv>

#include "text/embedded.h"

namespace parlemo {
namespace {

constexpr std::string_view kBlackCode = "B";

// Takes the text up to the next separator off `text`, and the separator too.
std::string_view takeField(std::string_view& text, char separator) {
  const std::string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

// The number after the direction's mark in a cell's code; 0 when the cell starts no such slot.
size_t fillStepOf(std::string_view code, Direction direction) {
  takeField(code, kFillStepMarks[direction]);
  size_t step = 0;
  std::from_chars(code.data(), code.data() + code.size(), step);
  return step;
}

WordRun slotFrom(GridPos first, Direction direction, const CellGrid<std::string_view>& codes) {
  WordRun slot{first, bearingOf(direction), 0};
  for (GridPos at = first; codes.contains(at) && codes[at] != kBlackCode; at = at + slot.step()) {
    ++slot.nCharsAns;
  }
  return slot;
}

}  // namespace

std::string_view CrossGrid(int sizeIndex, int number) {
  std::string_view file = embeddedFile("puzzles/templates.txt");
  for (int line = 0; line < sizeIndex * kTemplatesPerSize + number; ++line) takeField(file, '\n');
  return takeField(file, '\n');
}

GridTemplate parseTemplate(std::string_view text, int side) {
  CellGrid<std::string_view> codes(side);
  takeField(text, ',');
  for (std::string_view& code : codes) code = takeField(text, ',');

  GridTemplate grid{side};
  for (const GridPos at : codes.positions()) {
    for (const Direction direction : kDirections) {
      const size_t step = fillStepOf(codes[at], direction);
      if (step == 0) continue;
      if (step > grid.FillOrder.size()) grid.FillOrder.resize(step);
      grid.FillOrder[step - 1] = slotFrom(at, direction, codes);
    }
  }
  return grid;
}

GridTemplate GetGridFromStr(int sizeIndex, int number) {
  return parseTemplate(CrossGrid(sizeIndex, number), kTemplateSides[sizeIndex]);
}

}  // namespace parlemo
