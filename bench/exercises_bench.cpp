// What pressing Start costs for a test or a word game, with all verbs and tenses chosen. The aim is 1 ms.
#include <benchmark/benchmark.h>

#include "exercises/verb_test_data.h"

namespace parlemo {
namespace {

void startExercise(benchmark::State& state, Selection selection) {
  selection.Tenses.fill(true);
  selection.LinkVerbs.fill(true);
  const VerbList verbs = VerbList::builtIn();
  VerbTestData data;
  Random random;
  for ([[maybe_unused]] auto iteration : state) {
    if (data.start(selection, verbs, random, [](const Message&) { return true; })) {
      state.SkipWithError("the selection was refused");
      break;
    }
  }
}

Selection twentyRows(ExerciseMode mode) { return {.mode = mode, .testType = TestType::Translate}; }

Selection game(WordGame which) { return {.mode = ExerciseMode::WordGames, .wordGame = which}; }

BENCHMARK_CAPTURE(startExercise, verbTest, twentyRows(ExerciseMode::VerbTests))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startExercise, linkedVerbs, twentyRows(ExerciseMode::LinkVerbs))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startExercise, scrambledWords, game(WordGame::ScrambledWords))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startExercise, matchWords, game(WordGame::MatchWords))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startExercise, codeWords, game(WordGame::CodeWords))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startExercise, selectLetters, game(WordGame::SelectLetters))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlemo
