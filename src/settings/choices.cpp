#include "settings/choices.h"

namespace parlemo {
namespace {

// A compound tense is as regular as its participle, whatever the auxiliary does.
bool isRegularIn(const Verb& verb, Tense tense) {
  if (tense == Tense::PartPresent) return verb.PartPresentReg;
  if (tense == Tense::PartPasse || isCompound(tense)) return verb.PartPasseReg;
  return verb.conjugation(tense).allRegular;
}

}  // namespace

std::span<const Tense> tensesOf(TenseGroup group) {
  constexpr Tense kFirst[] = {Tense::Present, Tense::PasseCompose, Tense::SubjPresent, Tense::Imperatif,
                              Tense::Infinitif};
  return {kTenses.begin() + indexOf(kFirst[indexOf(group)]),
          kTenses.begin() + indexOf(kFirst[indexOf(group) + 1])};
}

bool matchesVerbClass(const Verb& verb, const VerbTypeChoice& chosen) {
  return chosen[indexOf(VerbType::Er) + indexOf(verb.Ending)] &&
         chosen[indexOf(VerbType::Common) + indexOf(verb.CommonVerb)] &&
         chosen[verb.Reflexive ? VerbType::Reflexive : VerbType::Normal];
}

bool matchesVerbTypes(const Verb& verb, const VerbTypeChoice& chosen) {
  return matchesVerbClass(verb, chosen) && chosen[verb.RegularVerb ? VerbType::Regular : VerbType::Irregular];
}

bool CheckVerbOK(const Verb& verb, Tense tense, const VerbTypeChoice& chosen) {
  return tense == Tense::Infinitif ||
         chosen[isRegularIn(verb, tense) ? VerbType::Regular : VerbType::Irregular];
}

}  // namespace parlemo
