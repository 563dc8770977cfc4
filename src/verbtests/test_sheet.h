// The twenty-row test on one sheet of paper: a row for each item, with an empty box, and the answers below.
#pragma once

#include <span>

#include "exercises/item.h"
#include "platform/graphics.h"

namespace parlemo {

void drawTestSheet(Graphics& paper, std::span<const Item> items, const VerbList& verbs);

}  // namespace parlemo
