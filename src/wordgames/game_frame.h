// What surrounds the board of every game: the details above it, the instructions and page buttons below.
#pragma once

#include "layout/wnd_main.h"

namespace parlemo {

// The elements of wg1bn and wg2bn.
enum class GameButton { ChangeOptions, NewPuzzle, Fill, Check };
inline constexpr int kGameButtonCount = 4;
using GameButtons = ControlArray<PushButton, kGameButtonCount>;

// Scrambled words has them on every row instead.
constexpr bool hasPageFillAndCheck(WordGame game) { return game != WordGame::ScrambledWords; }

// All that a game's geometry depends on, besides its board. The widths of texts include their padding.
struct GameMetrics {
  WordGame game;
  Size page;
  int textSize;
  int buttonHeight;
  int optionsWidth, checkWidth, showEnglishWidth, detailsWidth;  // of the buttons
  int instructionsWidth;
  int englishWidth, answerWidth;  // of the widest among the items
};

GameMetrics measureGame(const wndMain& window);

struct GameFrame {
  Rect details;
  Rect board;  // the room for it, across the page
  Rect instructions;
  EnumArray<GameButton, Rect, kGameButtonCount> buttons;
};

// The board gets `BoardHeight`, or as much of it as the page has room for.
GameFrame gameFrame(const GameMetrics& metrics, int BoardHeight);

// Draws the details and the instructions, and places the buttons.
void paintFrame(const wndMain& window, Graphics& g, const GameFrame& frame, GameButtons& buttons);

}  // namespace parlemo
