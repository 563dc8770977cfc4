// The program's one current exercise, and what it takes to make another like it.
#pragma once

#include "exercises/exercise.h"

namespace parlemo {

// Both functions either replace the exercise whole and return nothing, or change nothing and say why.
class VerbTestData {
public:
  // "Start" on the selection page.
  [[nodiscard]] std::optional<Refusal> start(const Selection& selection, const VerbList& verbs,
                                             Random& random, const Confirm& confirm);
  // "New test" and "New puzzle": draws again from the plan of the last successful start.
  [[nodiscard]] std::optional<Refusal> GetTestDataMain(const VerbList& verbs, Random& random);

  Exercise exercise;
  ExercisePlan plan;

private:
  std::optional<Refusal> replaceExercise(const ExercisePlan& from, const VerbList& verbs, Random& random);

  DrawHistory history_;
};

}  // namespace parlemo
