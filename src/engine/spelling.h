// How a stem changes its spelling to suit the ending: the c and g of -er verbs, the ï of haïr. Several tenses
// share these changes.
#pragma once

#include <string>

#include "engine/rules.h"

namespace parlemo {

// The verbs whose c or g must stay soft before every ending.
inline constexpr Family kSoftStemVerbs = endsIn("cer", "ger");
// haïr follows finir with its ï kept throughout: only hais, hais, hait and the impératif hais drop it.
inline constexpr Family kTremaVerbs = endsIn("ïr");

// Before a or o: commenç-ons, mange-ons.
std::string stemBeforeAOrO(const Verb& verb);
// Before the mute e of the futur: lèv-erai, appell-erai, pai-erai, but céd-erai.
std::string stemBeforeMuteE(const Verb& verb);
// Before a mute e that ends the word: the same, and cèd-e as well.
std::string stemBeforeFinalMuteE(const Verb& verb);
// Where a current dictionary gives a second spelling of that stem: pay-e beside pai-e, renouvèl-e beside
// renouvell-e. It serves before every mute e.
std::optional<std::string> otherStemBeforeMuteE(const Verb& verb);

}  // namespace parlemo
