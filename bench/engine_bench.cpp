// What the verb table costs at start-up. The aims are 10 ms and 8 MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/verb_list.h"

namespace parlemo {
namespace {

// With the allocator's own overhead, and with the large blocks that it maps one by one.
double heapBytesInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void loadAndConjugateAllVerbs(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(VerbList::builtIn());

  const double before = heapBytesInUse();
  const VerbList verbs = VerbList::builtIn();
  const double tableBytes = heapBytesInUse() - before;
  state.counters["table_MB"] = tableBytes / 1e6;
  state.counters["verbs"] = verbs.nVerbs();
}
BENCHMARK(loadAndConjugateAllVerbs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
