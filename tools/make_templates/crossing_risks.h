// How likely a crossing is to stall the fill. That depends on where in the two words it lies: few letters can
// end a verb form, and a short slot has few words to choose from.
#pragma once

#include <optional>
#include <span>

#include "puzzles/cell_grid.h"
#include "puzzles/word_pool.h"

namespace parlemo::templates {

// The cell that an across slot and a down slot share.
inline std::optional<GridPos> crossingOf(const WordRun& across, const WordRun& down) {
  const GridPos at{down.first.Col, across.first.Row};
  const bool inAcross = at.Col >= across.first.Col && at.Col < across.first.Col + across.nCharsAns;
  const bool inDown = at.Row >= down.first.Row && at.Row < down.first.Row + down.nCharsAns;
  return inAcross && inDown ? std::optional(at) : std::nullopt;
}

class CrossingRisks {
public:
  explicit CrossingRisks(std::span<const WordPool> pools);

  // The mean chance, in per cent, that one slot's word leaves the other with none; 0 if they do not cross.
  int between(const WordRun& across, const WordRun& down) const;

private:
  // By the places of the crossing in the two slots.
  CellGrid<int> risks_;
};

}  // namespace parlemo::templates
