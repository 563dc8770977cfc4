// The three boxes in which the puzzles and the word games describe the selected item.
#pragma once

#include "exercises/item.h"
#include "platform/graphics.h"

namespace parlemo {

// Side by side across `band`. Without an item the boxes show their labels alone.
void drawItemDetails(Graphics& g, Rect band, const VerbList& verbs, const Item* item);

}  // namespace parlemo
