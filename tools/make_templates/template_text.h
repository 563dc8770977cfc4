// A template as a line of the data file, and as a picture.
#pragma once

#include <string>

#include "puzzles/grid_template.h"

namespace parlemo::templates {

std::string lineOf(const GridTemplate& grid);
std::string pictureOf(const GridTemplate& grid);

}  // namespace parlemo::templates
