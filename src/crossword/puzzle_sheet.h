// A puzzle on one sheet of paper: the grid with its clues below, or the grid alone with its answers.
#pragma once

#include "exercises/exercise.h"
#include "platform/graphics.h"

namespace parlemo {

void drawPuzzleSheet(Graphics& paper, const Exercise& exercise, bool answer);

}  // namespace parlemo
