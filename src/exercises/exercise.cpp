#include "exercises/exercise.h"

#include "exercises/puzzle_exercise.h"

namespace parlemo {

OrRefusal<Exercise> buildExercise(const ExercisePlan& plan, const VerbList& verbs, Random& random,
                                  DrawHistory& history) {
  if (plan.selection.mode == ExerciseMode::Crosswords) return buildPuzzle(plan, verbs, random, history);

  ItemDrawer drawer(plan, verbs, random, history);
  Exercise exercise;
  exercise.items.reserve(plan.nVerbsInTest);
  while (exercise.nVerbsInTest() < plan.nVerbsInTest) {
    auto item = drawer.GetNextWord(exercise.items);
    if (!item) return Refusal{Message{"Error creating test"}};
    exercise.items.push_back(std::move(*item));
  }

  if (plan.selection.mode == ExerciseMode::WordGames) {
    exercise.board = makeBoard(plan.selection.wordGame, exercise.items, random);
  }
  return exercise;
}

}  // namespace parlemo
