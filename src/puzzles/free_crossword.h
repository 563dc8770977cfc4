// The free-format crossword: words laid across and down in turn on an open board, each through an earlier
// one.
#pragma once

#include <optional>

#include "puzzles/word_source.h"
#include "puzzles/xwords.h"

namespace parlemo {

// Places up to `wordCount` words and crops the board to them. Fewer than two words make no crossword.
std::optional<XWords> FillFreeGrid(int wordCount, const WordSource& drawWord);

}  // namespace parlemo
