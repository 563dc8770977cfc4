// The columns of a puzzle's lists as tables, a cell for each line, for the screen and for paper.
#pragma once

#include <span>

#include "exercises/exercise.h"
#include "shell/drawing.h"

namespace parlemo {

// Each has nClueLines cells, so a crossword's shorter list ends in blank ones.
Table numberColumn(const XWords& puzzle, std::span<const Clue> list);
Table textColumn(const Exercise& exercise, std::span<const Clue> list, std::string Item::*text);
Table blankColumn(const XWords& puzzle);

// The page's columns from left to right, in the colours that show the user's progress.
std::vector<Table> columnsOnScreen(const Exercise& exercise);

std::string widestText(const Table& column);
// Of the across and the down clues, or of a word search's Dorove and English words.
std::array<std::string, 2> widestTexts(const Exercise& exercise);

// The item that the details boxes describe, or null.
const Item* selectedItem(const Exercise& exercise);

}  // namespace parlemo
