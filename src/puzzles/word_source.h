// How the free crossword and the word search ask for their words, one at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace parlemo {

// Draws item number `item` anew and returns its answer, of `shortest` to `longest` characters, or nothing
// when it finds none. The items before it stay as they are: their words have been placed.
using WordSource = std::function<std::optional<std::u32string>(int item, int shortest, int longest)>;

}  // namespace parlemo
