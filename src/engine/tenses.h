// The steps that conjugate one verb, in the order in which they run. Each may build on those above it.
#pragma once

#include "engine/rules.h"

namespace parlemo {

// These write bare forms, without the reflexive pronoun, and mark the irregular ones.
void CalcPresentTense(Verb& verb);
void CalcImparfaitTense(Verb& verb);
void CalcFuturConditionnelTense(Verb& verb);
// On another stem than the rules give.
void CalcFuturConditionnelTense(Verb& verb, std::string_view stem);
void CalcPartPasse(Verb& verb);
void CalcCompoundTenses(Verb& verb);  // passé composé, plus-que-parfait and futur antérieur
void CalcCondPasseTense(Verb& verb);
void CalcPartPresent(Verb& verb);
void CalcSubjPresentTense(Verb& verb);
void CalcSubjPasseTense(Verb& verb);
void CalcImperatifTense(Verb& verb);
void CalcPasseSimpleTense(Verb& verb);

// Empties the persons that an impersonal verb lacks.
void Del3rdPerson(Verb& verb);
// Finds the forms that a current dictionary also spells another way, once the table's forms stand.
void CalcOtherSpellings(Verb& verb);
void AddReflexive(Verb& verb);
// Settles which tenses are regular throughout, and whether the whole verb is.
void UpdateTotals(Verb& verb);

// The présent as the pattern of the verb's ending gives it, before any exception.
Row regularPresent(const Verb& verb);
// The présent of nous, vous or ils without its "ons", "ez" or "ent", on which other tenses are built.
std::string presentStem(const Verb& verb, Person person);
// The présent of an -er verb whose stem changes before a mute e, when that stem is `stemBeforeMuteE`.
Row presentWithSpellingChanges(const Verb& verb, std::string_view stemBeforeMuteE);

}  // namespace parlemo
