// What is done to a verb once all its tenses stand: impersonal verbs lose persons, reflexive verbs gain
// their pronouns, and the regularity marks are totalled.
#include "engine/rules.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

constexpr Endings kImperatifPronouns = "/-toi//-nous/-vous/";

bool hasPerson(Impersonal kind, Person person) {
  return kind == Impersonal::No || person == Person::Il ||
         (kind == Impersonal::IlAndIls && person == Person::Ils);
}

void addPronoun(std::string& form, Tense tense, Person person) {
  if (form.empty()) return;
  form = tense == Tense::Imperatif ? concat(form, kImperatifPronouns[person])
                                   : withReflexivePronoun(person, form);
}

}  // namespace

void Del3rdPerson(Verb& verb) {
  for (const Person person : kPersons) {
    if (hasPerson(verb.ThirdPerson, person)) continue;
    for (const Tense tense : kFiniteTenses) {
      verb.conjugation(tense).forms[person].clear();
      verb.conjugation(tense).Reg[person] = true;
    }
  }
}

void AddReflexive(Verb& verb) {
  if (!verb.Reflexive) return;
  addPronoun(verb.Infinitive, Tense::Infinitif, Person::Il);
  addPronoun(verb.PartPresent, Tense::PartPresent, Person::Il);
  for (const Tense tense : kFiniteTenses) {
    for (const Person person : kPersons) addPronoun(verb.conjugation(tense).forms[person], tense, person);
  }
  for (OtherSpelling& other : verb.OtherSpellings) {
    // The participe passé stands without one, as in the table: entraîné.
    if (other.tense != Tense::PartPasse) addPronoun(other.form, other.tense, other.person);
  }
}

void UpdateTotals(Verb& verb) {
  verb.RegularVerb = true;
  for (const Tense tense : kFiniteTenses) {
    Conjugation& conjugation = verb.conjugation(tense);
    conjugation.allRegular = std::ranges::all_of(conjugation.Reg, std::identity());
    if (!conjugation.allRegular) verb.RegularVerb = false;
  }
}

}  // namespace parlemo
