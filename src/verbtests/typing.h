// What the edit fields make of the keys and texts that they are given.
#pragma once

#include <string>
#include <string_view>

namespace parlemo {

// A field's text, and the number of characters before its caret.
struct Typing {
  std::string text;
  int caret = 0;

  bool operator==(const Typing&) const = default;
};

// Letters, accents and the keys that edit a line; no digits and next to no punctuation.
bool isAllowedKey(char32_t code);

// Composes accents, drops leading and doubled blanks and invisible characters, and makes apostrophes and
// hyphens plain. The caret stays after what it followed. A marker also composes with the letter after the
// caret, unless the text from there on is `finishedEnding`, in front of which the user is still typing.
Typing tidy(const Typing& typed, std::string_view finishedEnding = {});

}  // namespace parlemo
