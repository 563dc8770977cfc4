// The gate of every exercise: turns a selection into a plan, from which any number of exercises can be drawn.
#pragma once

#include "exercises/message.h"
#include "exercises/selection.h"
#include "puzzles/word_pool.h"

namespace parlemo {

struct ExercisePlan {
  Selection selection;   // the choices in force
  VerbSet InThis;        // the verbs to draw from
  int nVerbsInTest = 0;  // the items to draw; 0 for a standard crossword, whose grid decides
  WordPool wordPool;     // for a standard crossword only
};

// Where there are few verbs, but enough to go on with, `confirm` is asked first.
OrRefusal<ExercisePlan> GetTestDataInit(const Selection& selection, const VerbList& verbs,
                                        const Confirm& confirm);

}  // namespace parlemo
