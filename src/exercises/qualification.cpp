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

}  // namespace

QualifyingVerbs GetVerbList(const Selection& selection, const VerbList& verbs) {
  QualifyingVerbs qualifying;
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    const Verb& verb = verbs[index];
    const bool chosen =
        selection.customList ? (*selection.customList)[index] : isOfChosenType(verb, selection);
    if (!chosen) continue;
    if (fitsFormat(verb, selection)) {
      qualifying.InThis.set(index);
    } else if (!isTest(selection.mode)) {
      qualifying.VerbsOmitted = true;
    }
  }
  return qualifying;
}

}  // namespace parlemo
