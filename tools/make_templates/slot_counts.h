// How many words each template has: within a size they range from airy to dense.
#pragma once

#include "puzzles/grid_template.h"

namespace parlemo::templates {

struct SlotCount {
  int across;
  int down;

  constexpr int total() const { return across + down; }
};

// By size index and template number.
// clang-format off
inline constexpr SlotCount kSlotCounts[kTemplateSides.size()][kTemplatesPerSize] = {
    {{9, 7}, {9, 9}, {8, 8}, {9, 8}, {11, 8}, {10, 9}, {4, 8}, {6, 6},
     {8, 8}, {9, 6}, {9, 7}, {7, 7}, {10, 10}, {8, 8}, {9, 9}},
    {{12, 12}, {12, 12}, {12, 12}, {12, 12}, {13, 11}, {12, 11}, {14, 12}, {12, 10},
     {12, 11}, {10, 13}, {12, 11}, {12, 12}, {10, 11}, {14, 12}, {14, 10}},
    {{11, 16}, {13, 13}, {15, 14}, {13, 15}, {15, 12}, {13, 13}, {15, 16}, {14, 12},
     {15, 15}, {16, 14}, {15, 17}, {16, 14}, {12, 14}, {16, 13}, {15, 15}},
    {{20, 20}, {18, 19}, {22, 18}, {20, 20}, {22, 20}, {20, 20}, {18, 15}, {20, 20},
     {20, 18}, {22, 20}, {22, 18}, {20, 18}, {18, 18}, {18, 18}, {16, 16}},
    {{23, 25}, {23, 25}, {22, 22}, {18, 26}, {14, 26}, {15, 20}, {20, 18}, {26, 26},
     {23, 23}, {26, 24}, {19, 21}, {22, 20}, {24, 22}, {22, 20}, {17, 20}},
};
// clang-format on

}  // namespace parlemo::templates
