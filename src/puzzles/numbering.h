// The last step of both crossword builders: from words that have their places to a numbered puzzle.
#pragma once

#include <span>
#include <string>

#include "puzzles/xwords.h"

namespace parlemo {

struct PlacedWord {
  WordRun run;
  std::u32string letters;
};

// Word k is the answer of item k. The cells that no word takes are black.
XWords numberedCrossword(int side, std::span<const PlacedWord> words);

}  // namespace parlemo
