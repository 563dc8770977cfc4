// The futur and the conditionnel: two sets of endings on one stem.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

constexpr Endings kFuturEndings = "ai/as/a/ons/ez/ont";
constexpr Endings kConditionnelEndings = "ais/ais/ait/ions/iez/aient";

// clang-format off
constexpr WordRule kFutureStemRules[] = {
    {is("aller"),        "ir"},
    {endsIn("envoyer"),  "enverr"},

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
  if (const auto stem = applyRules(kFutureStemRules, verb)) return *stem;
  return verb.Ending == VerbEnding::Er ? stemBeforeMuteE(verb) + "er" : regularFutureStem(verb);
}

}  // namespace

void CalcFuturConditionnelTense(Verb& verb) {
  const std::string regularStem = regularFutureStem(verb);
  const auto conjugate = [&](std::string_view stem, const Endings& endings) {
    return commit(withEndings(regularStem, endings), withEndings(stem, endings));
  };
  const std::string stem = futureStem(verb);
  verb.Futur = conjugate(stem, kFuturEndings);
  verb.Conditionnel = conjugate(kRegularInConditionnel.has(verb) ? regularStem : stem, kConditionnelEndings);
}

}  // namespace parlemo
