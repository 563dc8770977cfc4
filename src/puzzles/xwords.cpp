// What can be read off a puzzle.
#include "puzzles/xwords.h"

#include <algorithm>

namespace parlemo {

int XWords::nClueLines() const {
  return static_cast<int>(
      std::max({clues[Direction::Across].size(), clues[Direction::Down].size(), hiddenWords.size()}));
}

int XWords::wordCount() const {
  return static_cast<int>(clues[Direction::Across].size() + clues[Direction::Down].size() +
                          hiddenWords.size());
}

const Clue* XWords::clueThrough(GridPos at, Direction direction) const {
  const int line = cells[at].ClueNoIdx[direction];
  return line == kNoClue ? nullptr : &clues[direction][line];
}

bool XWords::CheckModeOn() const { return std::ranges::any_of(cells, &PuzzleCell::CheckMode); }

void XWords::ClearCheckMode() {
  for (PuzzleCell& cell : cells) cell.CheckMode = false;
}

}  // namespace parlemo
