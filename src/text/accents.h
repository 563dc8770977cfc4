// Typing accents on any keyboard: a marker, then the letter. "/e" is é, "^o" is ô and ",c" is ç.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "text/text.h"

namespace parlemo::text {

struct Accent {
  char32_t marker;
  std::u32string_view letters;
  std::u32string_view accented;
};

inline constexpr Accent kAccents[] = {
    {U'^', U"aeiou", U"âêîôû"}, {U'/', U"e", U"é"}, {U'\\', U"aeu", U"àèù"},
    {U'"', U"aeiu", U"äëïü"},   {U',', U"c", U"ç"},
};

inline bool isAccentMarker(char32_t character) {
  return std::ranges::find(kAccents, character, &Accent::marker) != std::end(kAccents);
}

// Always the small accented letter, also for a capital.
inline std::optional<char32_t> composeAccent(char32_t marker, char32_t letter) {
  for (const Accent& accent : kAccents) {
    const size_t place = accent.letters.find(lowercase(letter));
    if (accent.marker == marker && place != std::u32string_view::npos) return accent.accented[place];
  }
  return std::nullopt;
}

// a to z and the fourteen accented letters, small or capital.
inline bool isDoroveLetter(char32_t character) {
  const char32_t plain = lowercase(withoutAccent(character));
  return plain >= U'a' && plain <= U'z';
}

}  // namespace parlemo::text
