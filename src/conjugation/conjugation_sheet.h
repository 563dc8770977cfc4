// The printed conjugation sheets: one tense of many verbs, as a card for each, the irregular forms bold.
#pragma once

#include <span>

#include "engine/verb_list.h"
#include "platform/graphics.h"

namespace parlemo {

int sheetCount(int verbCount);
// Draws sheet number `sheet`, counted from 0, of those that all of `verbs` fill. `tense` must be finite.
void drawConjugationSheet(Graphics& paper, std::span<const Verb* const> verbs, Tense tense, int sheet);

}  // namespace parlemo
