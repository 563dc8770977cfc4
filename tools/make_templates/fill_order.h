// Orders in which a pattern's slots may be filled.
#pragma once

#include <vector>

#include "puzzles/cell_grid.h"
#include "settings/random.h"

namespace parlemo::templates {

// Every slot after the first crosses an earlier one. The slots must hang together.
std::vector<WordRun> randomFillOrder(std::vector<WordRun> slots, Random& random);

}  // namespace parlemo::templates
