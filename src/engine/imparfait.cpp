// The imparfait, built on the nous form of the présent. It counts as regular however odd that form is.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

// clang-format off
constexpr RowRule kImparfaitRules[] = {
    {is("être"),      "étais/étais/était/étions/étiez/étaient"},
    {is("falloir"),   "//fallait///"},
    {endsIn("clore"), "/////"},
};
// clang-format on

}  // namespace

void CalcImparfaitTense(Verb& verb) {
  const Row regular = withEndings(presentStem(verb, Person::Nous), "ais/ais/ait/ions/iez/aient");
  Row NewConjugate = applyRules(kImparfaitRules, verb).value_or(regular);
  if (kSoftStemVerbs.has(verb)) {
    NewConjugate[Person::Nous] = verb.Stem + "ions";
    NewConjugate[Person::Vous] = verb.Stem + "iez";
  }
  verb.Imparfait = commit(regular, std::move(NewConjugate));
}

}  // namespace parlemo
