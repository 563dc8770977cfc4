// The letters that can be clicked on screen, in the one-verb test and in Code words.
#pragma once

#include <string_view>

namespace parlemo::text {

inline constexpr int kKeyColumns = 7;
inline constexpr int kKeyRows = 6;

// Row by row; a blank is a key without a letter.
inline constexpr std::u32string_view kKeys =
    U"abcdefg"
    U"hijklmn"
    U"opqrstu"
    U"vwxyz  "
    U"àèùäëïü"
    U"âêîôûéç";

constexpr int keyIndex(int row, int col) { return row * kKeyColumns + col; }

}  // namespace parlemo::text
