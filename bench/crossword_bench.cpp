// What the puzzle page costs with its largest puzzles, up to the repainted window. The aims are 8 ms for a
// typed letter and 50 ms for a new puzzle.
#include <benchmark/benchmark.h>

#include "crossword/button_row.h"
#include "crossword/puzzle_geometry.h"
#include "support/driver.h"

namespace parlemo {
namespace {

void startLargest(Driver& app, PuzzleType type) {
  Selection selection{
      .mode = ExerciseMode::Crosswords, .puzzleType = type, .GridSizeIdx = 5, .nSearchWords = 25};
  selection.Tenses.fill(true);
  if (!app.start(selection)) throw std::runtime_error("the selection was refused");
}

// In a full grid, where every cell has a letter and a check frame to draw.
void typeLetter(benchmark::State& state, Size window) {
  Driver app({.size = window});
  startLargest(app, PuzzleType::StandardCrossword);
  applyAid(app->testData.exercise.puzzle, Aid::Fill, Scope::All);
  for ([[maybe_unused]] auto iteration : state) app.key('e');
}

void dragToNextCell(benchmark::State& state) {
  Driver app;
  startLargest(app, PuzzleType::SearchAllDirections);
  app.click(app->cw1bn[PuzzleButton::Fill]);
  const Grid grid = app->puzzleGeometry().grid;
  const auto cell = [&](int col) { return grid.cell(col, 0).movedBy(app->Pages.Frame().topLeft()).center(); };
  app.press(app.window(), cell(0));
  for (int col = 0; [[maybe_unused]] auto iteration : state)
    app.moveTo(app.window(), cell(++col % grid.cols));
  app.release(app.window(), cell(0));
}

void newPuzzle(benchmark::State& state, PuzzleType type) {
  Driver app;
  startLargest(app, type);
  for ([[maybe_unused]] auto iteration : state) app.click(app->cw1bn[PuzzleButton::NewPuzzle]);
}

BENCHMARK_CAPTURE(typeLetter, smallWindow, kSmallestWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeLetter, largeWindow, Size{2000, 1200})->Unit(benchmark::kMillisecond);
BENCHMARK(dragToNextCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(newPuzzle, standard, PuzzleType::StandardCrossword)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(newPuzzle, search, PuzzleType::SearchAllDirections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
