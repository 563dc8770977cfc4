// A key press on the test pages, up to the repainted window. The aim is 8 ms.
#include <benchmark/benchmark.h>

#include "support/driver.h"
#include "verbtests/buttons.h"

namespace parlemo {
namespace {

// In a scored answer, where every change redraws the mark: on the twenty-row page, with the whole table.
void pressKey(benchmark::State& state, TestType type, char32_t first, char32_t second) {
  Driver app({.size = {1000, 678}, .settings = [](Preferences& p) { p.MainFont = 16; }});
  Selection selection{.testType = type};
  selection.Tenses.fill(true);
  if (!app.start(selection)) return state.SkipWithError("the selection was refused");
  if (type == TestType::Translate) app.click(app->vt2bn[TableButton::FillAll]);
  app.key(Key::Return);
  for ([[maybe_unused]] auto iteration : state) {
    app.key(first);
    std::swap(first, second);
  }
}

BENCHMARK_CAPTURE(pressKey, oneVerbLetter, TestType::VerbEndings, U'e', Key::Backspace)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressKey, oneVerbReturn, TestType::VerbEndings, Key::Return, Key::Return)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressKey, twentyRowsLetter, TestType::Translate, U'e', Key::Backspace)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pressKey, twentyRowsReturn, TestType::Translate, Key::Return, Key::Return)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
