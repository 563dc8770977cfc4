#include "exercises/qualification.h"

#include <algorithm>

namespace parlemo {
namespace {

bool isOfChosenType(const Verb& verb, const Selection& selection) {
  return matchesVerbClass(verb, selection.VerbTypes) && std::ranges::any_of(kTenses, [&](Tense tense) {
           return selection.Tenses[tense] && CheckVerbOK(verb, tense, selection.VerbTypes);
         });
}

bool admitsImpersonal(const Selection& selection, Impersonal kind) {
  if (selection.mode == ExerciseMode::LinkVerbs || selection.hasOnly(Tense::Imperatif)) return false;
  // The one-verb test shows all six persons of the tense.
  if (selection.mode == ExerciseMode::VerbTests && selection.testType == TestType::VerbEndings) return false;
  return selection.Pronouns[Person::Il] || (kind == Impersonal::IlAndIls && selection.Pronouns[Person::Ils]);
}

bool fitsFormat(const Verb& verb, const Selection& selection) {
  if (selection.mode == ExerciseMode::Crosswords && verb.Reflexive) return false;
  return verb.ThirdPerson == Impersonal::No || admitsImpersonal(selection, verb.ThirdPerson);
}

bool canBeDrawn(const Verb& verb, const Selection& selection) {
  return std::ranges::any_of(kTenses, [&](Tense tense) { return canDraw(verb, tense, selection); });
}

}  // namespace

bool canAsk(const Verb& verb, Tense tense, const Selection& selection) {
  if (!selection.Tenses[tense]) return false;
  if (!isFinite(tense)) return !verb.form(tense, Person{}).empty();
  // The passé simple is left to the verbs that have it in every person.
  if (tense == Tense::PasseSimple && verb.form(tense, Person::Je).empty()) return false;
  return std::ranges::any_of(kPersons, [&](Person person) { return canAsk(verb, tense, person, selection); });
}

bool canAsk(const Verb& verb, Tense tense, Person person, const Selection& selection) {
  return selection.Pronouns[person] && !verb.form(tense, person).empty();
}

bool canDraw(const Verb& verb, Tense tense, const Selection& selection) {
  return canAsk(verb, tense, selection) && CheckVerbOK(verb, tense, selection.VerbTypes);
}

QualifyingVerbs GetVerbList(const Selection& selection, const VerbList& verbs) {
  QualifyingVerbs qualifying;
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    const Verb& verb = verbs[index];
    const bool chosen =
        selection.customList ? (*selection.customList)[index] : isOfChosenType(verb, selection);
    if (!chosen) continue;
    if (!fitsFormat(verb, selection)) {
      if (!isTest(selection.mode)) qualifying.VerbsOmitted = true;
    } else if (canBeDrawn(verb, selection)) {
      qualifying.InThis.set(index);
    }
  }
  return qualifying;
}

}  // namespace parlemo
