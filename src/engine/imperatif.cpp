// The impératif: the présent of tu, nous and vous.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

// clang-format off
constexpr RowRule kImperatifRules[] = {
    {is("avoir"),   "/aie//ayons/ayez/"},
    {is("être"),    "/sois//soyons/soyez/"},
    {is("pouvoir"), "/////"},
    {is("savoir"),  "/sache//sachons/sachez/"},
    {is("vouloir"), "/veuille//voulons/veuillez/"},
};
// clang-format on

Row imperatifOf(const Row& present) {
  Row row;
  for (const Person person : {Person::Tu, Person::Nous, Person::Vous}) row[person] = present[person];
  std::string& tu = row[Person::Tu];
  if (tu.ends_with("es") || tu.ends_with("as")) tu.pop_back();
  return row;
}

}  // namespace

void CalcImperatifTense(Verb& verb) {
  // hais drops the ï here as in the présent, so it is measured against finir's pattern as it is there.
  if (kTremaVerbs.has(verb)) {
    return commit(verb.Imperatif, imperatifOf(regularPresent(verb)), imperatifOf(verb.Present.forms));
  }
  commit(verb.Imperatif, imperatifOf(verb.Present.forms), applyRules(kImperatifRules, verb));
}

}  // namespace parlemo
