// What pressing Start costs for the largest puzzles, also when it fails. The aim is 50 ms for any one Start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "exercises/verb_test_data.h"

namespace parlemo {
namespace {

using enum PuzzleType;
using enum Tense;

void startPuzzle(benchmark::State& state, const Selection& selection) {
  const VerbList verbs = VerbList::builtIn();
  VerbTestData data;
  Random random;
  std::chrono::duration<double, std::milli> slowest{};
  int failures = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto begin = std::chrono::steady_clock::now();
    if (data.start(selection, verbs, random, [](const Message&) { return true; })) ++failures;
    slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - begin);
  }
  state.counters["slowest_ms"] = slowest.count();
  state.counters["failed"] = {static_cast<double>(failures), benchmark::Counter::kAvgIterations};
}

Selection largest(PuzzleType type, std::span<const Tense> tenses) {
  Selection selection{.mode = ExerciseMode::Crosswords,
                      .Tenses = {},
                      .puzzleType = type,
                      .nFreeWords = 20,
                      .GridSizeIdx = 5,
                      .nSearchWords = 25};
  for (const Tense tense : tenses) selection.Tenses[tense] = true;
  return selection;
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) { benchmark->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(startPuzzle, free, largest(FreeCrossword, kTenses))->Apply(inMilliseconds);
BENCHMARK_CAPTURE(startPuzzle, freeOfLongWords, largest(FreeCrossword, std::array{Conditionnel}))
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(startPuzzle, search, largest(SearchAllDirections, kTenses))->Apply(inMilliseconds);
BENCHMARK_CAPTURE(startPuzzle, standardPresent, largest(StandardCrossword, std::array{Present}))
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(startPuzzle, standardAllTenses, largest(StandardCrossword, kTenses))->Apply(inMilliseconds);
// This tense has too few short forms for so many slots, so every try is used up.
BENCHMARK_CAPTURE(startPuzzle, standardFailing, largest(StandardCrossword, std::array{Conditionnel}))
    ->Apply(inMilliseconds);

}  // namespace
}  // namespace parlemo
