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

// Keeps every table to the end, so that the time includes the system's handing out new pages, as at start-up.
void loadAndConjugateAllVerbs(benchmark::State& state) {
  std::vector<VerbList> tables;
  const double before = heapBytesInUse();
  for ([[maybe_unused]] auto iteration : state) tables.push_back(VerbList::builtIn());
  state.counters["table_MB"] = {(heapBytesInUse() - before) / 1e6, benchmark::Counter::kAvgIterations};
  state.counters["verbs"] = tables.back().nVerbs();
}
BENCHMARK(loadAndConjugateAllVerbs)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace parlemo
