// The settings file's bytes as the monkey reads them, from the layout alone: nothing here asks the program
// how it reads or writes them, so that a fault in the program's own reading cannot hide a fault in its
// writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/custom_lists.h"
#include "settings/preferences.h"

namespace parlemo::abuse {

// The choices come first, up to the current list: the window, the text size, every choice of the
// selection page, the tense groups and the print page's tense, and whether a list replaces the verb groups.
inline constexpr size_t kChoicesSize = 73;
inline constexpr size_t kReservedByte = 71;

struct Layout {
  // Of the choices: the byte that nothing reads is given as 0, as a write puts it.
  std::string choices;
  // The lists whose names could be read; one whose verbs could not be read has none.
  ListsByName lists;
  // Every byte where a write of the program could have put it, and nothing after the last.
  bool whole = false;
  // All 101 names were read.
  bool allNamesRead = false;
  // Two lists have one name: which one a read keeps is its own affair.
  bool twoOfOneName = false;
};

// Nothing if not even the window's frame is there.
std::optional<Layout> readLayout(std::string_view bytes);

// The choices as a write of these settings puts them in the file.
std::string choicesOf(const Preferences& settings);

// The whole file as a write of these settings makes it.
std::string fileOf(const Preferences& settings);

// One of the choices, with its place in the file.
struct Choice {
  std::string_view name;
  size_t offset;
  int width;  // 1 for a flag, 2 for a number
  Range range;
  void (*set)(Preferences& settings, int value);
};
const Choice& anyChoice(Random& random);
// The choices with this one made.
std::string withChoice(std::string choices, const Choice& choice, int value);

}  // namespace parlemo::abuse
