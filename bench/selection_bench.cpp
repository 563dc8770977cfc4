// What a click costs on the selection and options pages, with the set-up and the repaint.
#include <benchmark/benchmark.h>

#include "support/driver.h"

namespace parlemo {
namespace {

void switchSelectionMode(benchmark::State& state) {
  Driver app({.size = {1000, 678}});
  for ([[maybe_unused]] auto iteration : state)
    app.open(app->mode == ExerciseMode::Crosswords ? NavButton::WordGames : NavButton::Crosswords);
}

void changeTextSize(benchmark::State& state) {
  Driver app({.size = {1000, 678}});
  app.open(NavButton::Options);
  for ([[maybe_unused]] auto iteration : state)
    app.spin(app->Spinner[Spin::OptionsTextSize], app->preferences.MainFont == app->FontMax ? -1 : 1);
}

BENCHMARK(switchSelectionMode)->Unit(benchmark::kMillisecond);
BENCHMARK(changeTextSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
