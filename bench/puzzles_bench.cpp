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

Selection without(std::initializer_list<VerbType> types, Selection selection) {
  for (const VerbType type : types) selection.VerbTypes[type] = false;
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
// Regular verbs have no short forms in these tenses, so the fill runs out of tries.
BENCHMARK_CAPTURE(startPuzzle, standardFailing,
                  without({VerbType::Irregular}, largest(StandardCrossword, std::array{Conditionnel})))
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(startPuzzle, standardOfFewVerbs,
                  without({VerbType::Regular, VerbType::Common, VerbType::LessCommon},
                          largest(StandardCrossword, std::array{Present})))
    ->Apply(inMilliseconds);

}  // namespace
}  // namespace parlemo
