// The boards of the four games as they look: letters and words, used tiles, the pick, right and wrong.
#pragma once

#include "wordgames/board_geometry.h"

namespace parlemo {

inline constexpr Color kPickedColor{0xFF8000};
inline constexpr Color kRightColor{0x80FAB6};
inline constexpr Color kWrongColor{0xFF603A};
inline constexpr Color kNoLetterColor{0x4C4C4C};

void drawBoard(Graphics& g, const ScrambledGeometry& geometry, const ScrambledWordsBoard& board);
void drawBoard(Graphics& g, const MatchGeometry& geometry, const MatchWordsBoard& board);
void drawBoard(Graphics& g, const CodeGeometry& geometry, const CodeWordsBoard& board);
void drawBoard(Graphics& g, const SelectGeometry& geometry, const SelectLettersBoard& board);

}  // namespace parlemo
