// The impératif: the présent of tu, nous and vous.
#include "engine/rules.h"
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

Row regularImperatif(const Verb& verb) {
  Row row;
  for (const Person person : {Person::Tu, Person::Nous, Person::Vous})
    row[person] = verb.Present.forms[person];
  std::string& tu = row[Person::Tu];
  if (tu.ends_with("es") || tu.ends_with("as")) tu.pop_back();
  return row;
}

}  // namespace

void CalcImperatifTense(Verb& verb) {
  commit(verb.Imperatif, regularImperatif(verb), applyRules(kImperatifRules, verb));
}

}  // namespace parlemo
