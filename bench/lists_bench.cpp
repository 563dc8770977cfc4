// What a press in the list editor costs, with the refill of both lists and the repaint.
#include <benchmark/benchmark.h>

#include "lists/list_buttons.h"
#include "shell/mover_geometry.h"
#include "support/driver.h"

namespace parlemo {
namespace {

void moveAllVerbs(benchmark::State& state) {
  Driver app({.size = {1000, 678}});
  app.open(NavButton::CustomLists);
  app.click(app->cl0bnTop[ListButton::Add]);
  for ([[maybe_unused]] auto iteration : state)
    app.click(app->cl1bnMove[app->InThis2.none() ? MoveButton::AddAll : MoveButton::RemoveAll]);
}

BENCHMARK(moveAllVerbs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
