// The exercises of the crossword area: a puzzle together with the items that its words answer.
#pragma once

#include "exercises/exercise.h"

namespace parlemo {

OrRefusal<Exercise> buildPuzzle(const ExercisePlan& plan, const VerbList& verbs, Random& random,
                                DrawHistory& history);

}  // namespace parlemo
