// The subjonctif présent: nous and vous build on their own présent forms, the other persons on that of ils.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

constexpr Endings kSubjonctifEndings = "e/es/e/ions/iez/ent";

// clang-format off
constexpr RowRule kSubjonctifRules[] = {
    {is("aller"),      "aille/ailles/aille/allions/alliez/aillent"},
    {is("avoir"),      "aie/aies/ait/ayons/ayez/aient"},
    {is("être"),       "sois/sois/soit/soyons/soyez/soient"},
    {endsIn("faire"),  "fasse/fasses/fasse/fassions/fassiez/fassent"},
    {is("falloir"),    "//faille///"},
    {is("pouvoir"),    "puisse/puisses/puisse/puissions/puissiez/puissent"},
    {is("savoir"),     "sache/saches/sache/sachions/sachiez/sachent"},
    {is("prévaloir"),  "oir", kSubjonctifEndings},
    {endsIn("valoir"), "vaille/vailles/vaille/valions/valiez/vaillent"},
    {is("vouloir"),    "veuille/veuilles/veuille/voulions/vouliez/veuillent"},
    // The "dites" of the présent is no stem to build on.
    {is("dire", "redire"), "dire", "dise/dises/dise/disions/disiez/disent"},
};
// clang-format on

Row regularSubjonctif(const Verb& verb) {
  Row row = withEndings(presentStem(verb, Person::Ils), kSubjonctifEndings);
  for (const Person person : {Person::Nous, Person::Vous}) {
    row[person] = concat(presentStem(verb, person), kSubjonctifEndings[person]);
  }
  return row;
}

std::optional<Row> irregularSubjonctif(const Verb& verb) {
  if (!kSoftStemVerbs.has(verb)) return applyRules(kSubjonctifRules, verb);
  Row row = regularSubjonctif(verb);
  row[Person::Nous] = verb.Stem + "ions";
  return row;
}

}  // namespace

void CalcSubjPresentTense(Verb& verb) {
  commit(verb.SubjPresent, regularSubjonctif(verb), irregularSubjonctif(verb));
}

}  // namespace parlemo
