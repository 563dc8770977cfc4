// Which verbs the conjugation page lists, and which of them a typed text leads to.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "settings/preferences.h"

namespace parlemo {

// The positions in the verb table, in its order, of the chosen custom list or else of the chosen verb types.
std::vector<int> verbsToList(const VerbList& verbs, const Preferences& preferences);

// The first of `listed` that begins with the typed letters, accents and reflexive pronouns aside, or else the
// last that sorts before them, or else 0. A verb typed in full with its accents comes before the others, and
// a typed "se " or "s'" prefers a reflexive verb.
int rowForSearch(std::string_view typed, std::span<const int> listed, const VerbList& verbs);

}  // namespace parlemo
