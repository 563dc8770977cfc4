// Invents patterns of black and white cells that have given numbers of slots and look like crosswords.
#pragma once

#include <optional>
#include <vector>

#include "crossing_risks.h"
#include "settings/random.h"

namespace parlemo::templates {

struct Brief {
  int side;
  PerDirection<int> slots;
  int shortestSlot;
  int crossings;  // aimed at, not promised
  const CrossingRisks& risks;
  int caution;  // the blemishes worth putting up with to be rid of one certain dead end
};

struct Pattern {
  std::vector<WordRun> slots;
  int crossings;
  int blemishes;  // black areas, dangling ends and the like, weighted
};

// The pattern is connected, at least 45 % white and the same after a half turn. A search may find none.
std::optional<Pattern> inventPattern(const Brief& brief, Random& random);

}  // namespace parlemo::templates
