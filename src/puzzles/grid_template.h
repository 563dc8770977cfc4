// The stored grids of the standard crossword. A template fixes everything but the words: the slots, and the
// order in which they are filled.
//
// templates.txt has one template to a line, the smallest size first; make-templates writes it. A line
// gives the cells in reading order, each after a comma: "B" is black, "W" is white, and "W5A2D7" is a white
// cell with clue number 5 that starts the across slot filled second and the down slot filled seventh.
#pragma once

#include <string_view>
#include <vector>

#include "puzzles/cell_grid.h"

namespace parlemo {

inline constexpr std::array kTemplateSides = {11, 13, 15, 17, 19};
inline constexpr int kTemplatesPerSize = 15;
inline constexpr PerDirection<char> kFillStepMarks = {{'A', 'D'}};

struct GridTemplate {
  int side = 0;
  std::vector<WordRun> FillOrder;  // the cells in no slot are black
};

// The stored text of a template. `sizeIndex` is a position in kTemplateSides.
std::string_view CrossGrid(int sizeIndex, int number);

// Trusts its text.
GridTemplate parseTemplate(std::string_view text, int side);

// Templates are read when they are needed, so they cost nothing at start-up.
GridTemplate GetGridFromStr(int sizeIndex, int number);

}  // namespace parlemo
