// Choosing another verb, from the arrow key to the repainted window. The aim is 8 ms, so that a held key
// scrolls smoothly.
#include <benchmark/benchmark.h>

#include "support/driver.h"

namespace parlemo {
namespace {

void chooseTheNextVerb(benchmark::State& state) {
  Driver app({.size = {1000, 678}, .settings = [](Preferences& p) { p.MainFont = 16; }});
  app.open(NavButton::Conjugate);
  for ([[maybe_unused]] auto iteration : state) app.key(Key::Down);
  if (app->cn0lbVerbs.ListIndex() != state.iterations())
    state.SkipWithError("the list did not follow the key");
}
BENCHMARK(chooseTheNextVerb)->Unit(benchmark::kMillisecond)->Iterations(700);

}  // namespace
}  // namespace parlemo
