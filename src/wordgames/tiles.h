// What the rules of the games have in common.
#pragma once

#include <algorithm>
#include <utility>

#include "exercises/boards.h"

namespace parlemo {

inline bool isFull(std::u32string_view cells) { return cells.find(kEmptyCell) == cells.npos; }

// From one tile to another nothing moves: the player has only changed their mind.
inline bool isMove(Spot from, Spot to) { return from.isCell() || to.isCell(); }

// Empties a cell. A cell does not remember which of several equal tiles filled it: the last used one is
// freed.
template <typename Tiles, typename Face>
void sendBack(Face& cell, Tiles& tiles) {
  const auto tile = std::find(tiles.rbegin(), tiles.rend(), Tile<Face>{std::exchange(cell, {}), true});
  if (tile != tiles.rend()) tile->used = false;
}

// `tile` is a free one of `tiles`.
template <typename Tiles, typename Face>
void place(Tile<Face>& tile, Face& cell, Tiles& tiles) {
  sendBack(cell, tiles);
  cell = tile.face;
  tile.used = true;
}

// Moving a cell onto itself sends its content back.
template <typename Tiles, typename Face>
void shift(Face& from, Face& to, Tiles& tiles) {
  sendBack(to, tiles);
  to = std::exchange(from, {});
}

template <typename Tiles>
void useAll(Tiles& tiles) {
  for (auto& tile : tiles) tile.used = true;
}

}  // namespace parlemo
