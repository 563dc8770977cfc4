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

Row regularImparfait(const Verb& verb) {
  return withEndings(presentStem(verb, Person::Nous), "ais/ais/ait/ions/iez/aient");
}

std::optional<Row> irregularImparfait(const Verb& verb) {
  if (!kSoftStemVerbs.has(verb)) return applyRules(kImparfaitRules, verb);
  Row row = regularImparfait(verb);
  row[Person::Nous] = verb.Stem + "ions";
  row[Person::Vous] = verb.Stem + "iez";
  return row;
}

}  // namespace

void CalcImparfaitTense(Verb& verb) {
  commit(verb.Imparfait, regularImparfait(verb), irregularImparfait(verb));
}

}  // namespace parlemo
