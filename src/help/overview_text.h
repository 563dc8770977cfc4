// The welcome that the program starts with. Its wording is in overview.txt: the first line is the heading and
// the last the notice, an indented line is "area - description", and an empty line ends a paragraph.
#pragma once

#include "platform/graphics.h"

namespace parlemo {

// Draws it on a white sheet in the middle of `area`, smaller than the graphics' text size if a line would not
// fit. Returns the sheet.
Rect drawOverview(Graphics& g, Rect area);

}  // namespace parlemo
