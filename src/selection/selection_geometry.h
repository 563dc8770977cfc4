// Where the boxes, frames and rows of the selection page lie. A row is as wide as its frame; what stands in
// it is placed by its own width.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"

namespace parlemo {

// Steps 1 and 2 make the left column, steps 3 and 4 the right one.
std::array<Rect, 4> stepBoxes(Rect page);

struct Block {
  Rect frame;
  std::vector<Rect> rows;
};

// One block below the other, each with the given number of rows.
std::vector<Block> stackedBlocks(Rect body, const std::vector<int>& rowCounts, int rowHeight);
std::vector<Block> blocksSideBySide(Rect body, const std::vector<int>& rowCounts, int rowHeight);

// The choice between the verb types and a custom list.
struct VerbSourceGeometry {
  Rect groupsRow;
  std::vector<Block> groups;
  Rect listRow;
  Rect listFrame;
};
VerbSourceGeometry verbSourceGeometry(Rect body, const std::vector<int>& rowCounts, int rowHeight,
                                      int menuHeight);

struct PuzzleFrames {
  Rect freeCrossword;
  Rect standardCrossword;
  Rect wordSearches;
};
PuzzleFrames puzzleFrames(Rect body);

}  // namespace parlemo
