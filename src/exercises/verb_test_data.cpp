#include "exercises/verb_test_data.h"

namespace parlemo {

std::optional<Refusal> VerbTestData::start(const Selection& selection, const VerbList& verbs, Random& random,
                                           const Confirm& confirm) {
  auto checked = GetTestDataInit(selection, verbs, confirm);
  if (const auto* refusal = std::get_if<Refusal>(&checked)) return *refusal;

  auto& accepted = std::get<ExercisePlan>(checked);
  auto refusal = replaceExercise(accepted, verbs, random);
  if (!refusal) std::swap(plan, accepted);
  return refusal;
}

std::optional<Refusal> VerbTestData::GetTestDataMain(const VerbList& verbs, Random& random) {
  return replaceExercise(plan, verbs, random);
}

std::optional<Refusal> VerbTestData::replaceExercise(const ExercisePlan& from, const VerbList& verbs,
                                                     Random& random) {
  DrawHistory history = history_;
  auto built = buildExercise(from, verbs, random, history);
  if (const auto* refusal = std::get_if<Refusal>(&built)) return *refusal;

  exercise = std::get<Exercise>(std::move(built));
  history_ = history;
  return std::nullopt;
}

}  // namespace parlemo
