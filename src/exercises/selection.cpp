#include "exercises/selection.h"

#include <algorithm>

namespace parlemo {

bool Selection::hasOnly(Tense tense) const { return Tenses[tense] && std::ranges::count(Tenses, true) == 1; }

bool offersTense(ExerciseMode mode, Tense tense) {
  switch (mode) {
    case ExerciseMode::VerbTests: return tense != Tense::Infinitif;
    case ExerciseMode::LinkVerbs: return false;
    case ExerciseMode::Crosswords: return !isCompound(tense);
    case ExerciseMode::WordGames: return true;
  }
  return false;
}

Selection choicesInForce(Selection selection) {
  using enum VerbType;
  for (const Tense tense : kTenses) {
    if (!offersTense(selection.mode, tense)) selection.Tenses[tense] = false;
  }
  if (!isTest(selection.mode)) selection.Pronouns.fill(true);

  if (selection.mode == ExerciseMode::LinkVerbs) {
    selection.Tenses[Tense::Present] = true;  // the tense of the first verb
    for (const VerbType type : {Regular, Irregular}) selection.VerbTypes[type] = true;
  }
  if (selection.mode == ExerciseMode::Crosswords) {
    selection.customList.reset();
    for (const VerbType type : {Er, Ir, Re, Normal, Reflexive}) selection.VerbTypes[type] = true;
  }
  if (selection.customList) selection.VerbTypes.fill(true);
  return selection;
}

}  // namespace parlemo
