#include "verbtests/typing.h"

#include <algorithm>

#include "platform/event.h"
#include "text/accents.h"

namespace parlemo {
namespace {

constexpr char32_t kEditingKeys[] = {Key::Left,   Key::Right, Key::Backspace,
                                     Key::Delete, Key::Tab,   Key::Return};
constexpr std::u32string_view kWordBreaks = U" -'";
// What a dead key gives when no letter follows it.
constexpr std::u32string_view kLoneAccents = U"ˆ¨";

// Other keyboards and pasted texts have these, and to the eye they make next to no difference.
constexpr std::u32string_view kApostrophes = U"`´\u2018\u2019\u02BC";
constexpr std::u32string_view kHyphens = U"\u2010\u2011\u2013";
constexpr std::u32string_view kInvisible = U"\u00AD\u200B\u200C\u200D\u200E\u200F\u2060\uFEFF";

bool isOneOf(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

char32_t plain(char32_t character) {
  if (isOneOf(character, kApostrophes)) return U'\'';
  return isOneOf(character, kHyphens) ? U'-' : character;
}

}  // namespace

bool isAllowedKey(char32_t code) {
  return text::isDoroveLetter(code) || text::isAccentMarker(code) || isOneOf(plain(code), kWordBreaks) ||
         isOneOf(code, kLoneAccents) || std::ranges::count(kEditingKeys, code) > 0;
}

Typing tidy(const Typing& typed, std::string_view finishedEnding) {
  const std::u32string characters = text::decode(typed.text);
  const bool beforeEnding = text::dropLeft(typed.text, typed.caret) == finishedEnding;
  std::u32string result;
  int caret = typed.caret;
  for (int i = 0; i < std::ssize(characters); ++i) {
    const char32_t character = plain(characters[i]);
    const char32_t previous = result.empty() ? U' ' : result.back();
    const auto accented = text::composeAccent(previous, character);
    if (accented && !(beforeEnding && i == typed.caret)) {
      result.back() = *accented;
      if (i <= typed.caret) --caret;
    } else if ((character == U' ' && previous == U' ') || isOneOf(character, kInvisible)) {
      if (i < typed.caret) --caret;
    } else {
      result += character;
    }
  }
  return {text::encode(result), caret};
}

}  // namespace parlemo
