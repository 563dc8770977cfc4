// The word search: words hidden in straight lines in a square of random letters.
#pragma once

#include <optional>

#include "puzzles/word_source.h"
#include "puzzles/xwords.h"
#include "settings/random.h"

namespace parlemo {

struct WordSearchPlan {
  int side;
  int wordCount;
  bool forwardOnly;
};

// Stops short at the first item that finds no room. Returns nothing when an item cannot be drawn.
std::optional<XWords> FillWordSearch(const WordSearchPlan& plan, const WordSource& drawWord, Random& random);

}  // namespace parlemo
