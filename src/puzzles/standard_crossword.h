// The standard crossword: a template filled with words of the pool so that every crossing agrees.
#pragma once

#include <optional>
#include <vector>

#include "puzzles/grid_template.h"
#include "puzzles/word_pool.h"
#include "puzzles/xwords.h"
#include "settings/random.h"

namespace parlemo {

struct FilledGrid {
  XWords puzzle;
  std::vector<TXWordList> items;  // in reading order
};

// Gives up early, since another template is a better bet than a long search of this one.
std::optional<FilledGrid> FillXWordGrid(const GridTemplate& grid, const WordPool& pool, Random& random);

}  // namespace parlemo
