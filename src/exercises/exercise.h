// An exercise of any kind: its items, and the user's progress through them.
#pragma once

#include <vector>

#include "exercises/boards.h"
#include "exercises/item_drawer.h"
#include "puzzles/xwords.h"

namespace parlemo {

struct Exercise {
  int nVerbsInTest() const { return static_cast<int>(items.size()); }

  std::vector<Item> items;
  GameBoard board;
  XWords puzzle;  // crosswords and word searches; its clues name the items

  // The one-verb test: the furthest item reached, and the item on show.
  int ThisTest = 0;
  int ShowTestNo = 0;

  // The word games: the item whose details are on show.
  std::optional<int> SelectedRow;
};

OrRefusal<Exercise> buildExercise(const ExercisePlan& plan, const VerbList& verbs, Random& random,
                                  DrawHistory& history);

}  // namespace parlemo
