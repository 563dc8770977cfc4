// The futur and the conditionnel: two sets of endings on one stem.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

constexpr Endings kFuturEndings = "ai/as/a/ons/ez/ont";
constexpr Endings kConditionnelEndings = "ais/ais/ait/ions/iez/aient";

// clang-format off
constexpr WordRule kFutureStemErRules[] = {
    {is("aller"),        "ir"},
    {endsIn("envoyer"),  "enverr"},
};

constexpr WordRule kFutureStemIrReRules[] = {
    {endsIn("tenir", "venir"),                           "enir", "iendr"},
    {endsIn("courir", "mourir"),                         "ir",   "r"},
    {endsIn("cueillir"), "cueiller"},
    {endsIn("quérir"),   "querr"},
    {is("saillir"),      "sailler"},

    {endsIn("cevoir", "devoir", "mouvoir", "pleuvoir"),  "oir",  "r"},
    {is("voir", "entrevoir", "revoir"),                  "oir",  "err"},
    {is("asseoir"),      "assiér"},
    {is("rasseoir"),     "rassoir"},
    {is("avoir"),        "aur"},
    {is("falloir"),      "faudr"},
    {is("pouvoir"),      "pourr"},
    {is("savoir"),       "saur"},
    {endsIn("valoir"),   "vaudr"},
    {is("vouloir"),      "voudr"},

    {is("être"),         "ser"},
    {endsIn("faire"),    "fer"},
};
// clang-format on

constexpr Family kRegularInConditionnel = is("saillir");

std::string regularFutureStem(const Verb& verb) {
  return verb.Ending == VerbEnding::Re ? verb.Stem + "r" : verb.InfinSinSe;
}

std::string futureStem(const Verb& verb) {
  if (verb.Ending == VerbEnding::Er) {
    return applyRules(kFutureStemErRules, verb).value_or(stemBeforeMuteE(verb) + "er");
  }
  return applyRules(kFutureStemIrReRules, verb).value_or(regularFutureStem(verb));
}

}  // namespace

void CalcFuturConditionnelTense(Verb& verb) { CalcFuturConditionnelTense(verb, futureStem(verb)); }

void CalcFuturConditionnelTense(Verb& verb, std::string_view stem) {
  const std::string regularStem = regularFutureStem(verb);
  const auto conjugate = [&](Conjugation& tense, std::string_view onStem, const Endings& endings) {
    commit(tense, withEndings(regularStem, endings),
           onStem == regularStem ? std::nullopt : std::optional(withEndings(onStem, endings)));
  };
  conjugate(verb.Futur, stem, kFuturEndings);
  conjugate(verb.Conditionnel, kRegularInConditionnel.has(verb) ? regularStem : stem, kConditionnelEndings);
}

}  // namespace parlemo
