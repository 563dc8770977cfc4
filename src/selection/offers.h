// What the selection page offers in each mode, and the selection that the stored choices amount to.
#pragma once

#include <vector>

#include "exercises/selection.h"
#include "settings/preferences.h"

namespace parlemo {

// Each inner list is one framed block of the page.
using TenseBlocks = std::vector<std::vector<Tense>>;
using VerbTypeBlocks = std::vector<std::vector<VerbType>>;

// The mode's tenses, without the groups that are switched off in the options.
TenseBlocks offeredTenses(ExerciseMode mode, const Preferences& preferences);
VerbTypeBlocks offeredVerbTypes(ExerciseMode mode);

// Puzzles take their verbs from the verb types, whatever is chosen for the other modes.
constexpr bool offersCustomLists(ExerciseMode mode) { return mode != ExerciseMode::Crosswords; }
bool usesCustomList(ExerciseMode mode, const Preferences& preferences);

// A tense that is not offered is left out. Nothing if a custom list is asked for and none is chosen.
std::optional<Selection> chosenSelection(ExerciseMode mode, const Preferences& preferences);

}  // namespace parlemo
