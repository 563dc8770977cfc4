// Every screen at 1000 x 678: the first visit to it, switching to it and repainting it, each with the copy to
// the window. Then the memory that a long run of exercises leaves behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "support/tour.h"

namespace parlemo {
namespace {

const Launch kLaunch{.size = {1000, 678}, .settings = tourSettings};

void switchTo(benchmark::State& state, Screen screen) {
  Driver app(kLaunch);
  visit(app, screen);
  for (auto _ : state) {
    app.run([&] {
      app->showScreen(screen);
      if (iPage(screen) == Page::Puzzle) app->CreateCWBack();
    });
  }
}

// In a program that has shown only its first screen, so the page's widgets are made too. With the exercise,
// where the screen has one.
void firstVisit(benchmark::State& state, Screen screen) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<Driver>(kLaunch);
    state.ResumeTiming();
    visit(*app, screen);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

void repaint(benchmark::State& state, Screen screen) {
  Driver app(kLaunch);
  visit(app, screen);
  std::vector<Canvas*> canvases;
  for (Control* control : app->Controls()) {
    auto* canvas = dynamic_cast<Canvas*>(control);
    if (canvas && canvas->IsShown() && app->Pages.Frame().contains(canvas->Frame()))
      canvases.push_back(canvas);
  }
  for (auto _ : state) app.run([&] { std::ranges::for_each(canvases, &Canvas::Refresh); });
}

const bool kRegistered = [] {
  for (const auto& [name, screen] : tourStops()) {
    benchmark::RegisterBenchmark(("FirstVisit/" + std::string(name)).c_str(), firstVisit, screen)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Switch/" + std::string(name)).c_str(), switchTo, screen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Repaint/" + std::string(name)).c_str(), repaint, screen)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

double heapKilobytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// A tour has eleven exercises. The first tours fill the caches of fonts and letters.
void HeapOverAThousandExercises(benchmark::State& state) {
  Driver app(kLaunch);
  const auto tour = [&](int times) {
    for (; times > 0; --times) {
      for (const TourStop& stop : tourStops()) visit(app, stop.screen);
    }
  };
  tour(30);
  state.counters["KB before"] = heapKilobytes();
  for (auto _ : state) tour(91);
  state.counters["KB after"] = heapKilobytes();
}
BENCHMARK(HeapOverAThousandExercises)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace parlemo
