// The foot of the puzzle page: push buttons in pairs, one above the other, beside a crossword's three boxes
// of small buttons or a word search's instructions.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "crossword/solving.h"
#include "platform/graphics.h"

namespace parlemo {

// The elements of cw1bn.
enum class PuzzleButton { ChangeOptions, NewPuzzle, Print, PrintAnswer, Fill, Clear };
inline constexpr int kPuzzleButtonCount = 6;

int buttonRowHeight(int textSize);

// What the kind of puzzle does not have is empty.
struct ButtonRow {
  ButtonRow(Rect row, int textSize, bool wordSearch);

  // Draws what is not a button.
  void draw(Graphics& g) const;

  EnumArray<PuzzleButton, Rect, kPuzzleButtonCount> pushButtons{};
  std::array<Rect, kAidCount * kScopeCount> aidButtons{};
  int aidTextSize;  // smaller than the page's where a narrow window squeezes the boxes

private:
  void placePair(PuzzleButton upper, PuzzleButton lower, Rect column);
  void addAid(Rect box);

  Graphics metrics_;
  std::vector<Rect> aidBoxes_;
  std::optional<Rect> instructions_;
};

}  // namespace parlemo
