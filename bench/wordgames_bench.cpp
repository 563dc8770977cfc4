// What a click costs with its repaint, on a board of the longest answers that is all but solved. The aim is 8
// ms.
#include <benchmark/benchmark.h>

#include "wordgames/game_driver.h"

namespace parlemo {
namespace {

template <typename Board>
void clickInGame(benchmark::State& state) {
  const Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  GameDriver<Board> app({.size = size});
  app.dealLongest();

  Board beforeLastClick;
  Point lastClick;
  win(app.board(), [&](std::optional<Spot> spot) {
    if (!spot) return;
    beforeLastClick = app.board();
    lastClick = app.area(*spot).center();
    app.click(lastClick);
  });
  for ([[maybe_unused]] auto iteration : state) {
    app.board() = beforeLastClick;
    app.click(lastClick);
  }
}

void inThreeWindows(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({800, 578})->Args({1000, 678})->Args({2000, 1200})->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(clickInGame, ScrambledWordsBoard)->Apply(inThreeWindows);
BENCHMARK_TEMPLATE(clickInGame, MatchWordsBoard)->Apply(inThreeWindows);
BENCHMARK_TEMPLATE(clickInGame, CodeWordsBoard)->Apply(inThreeWindows);
BENCHMARK_TEMPLATE(clickInGame, SelectLettersBoard)->Apply(inThreeWindows);

}  // namespace
}  // namespace parlemo
