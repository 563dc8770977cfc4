// The mouse, the keys and the buttons of the puzzle page.
#include "crossword/button_row.h"
#include "crossword/puzzle_geometry.h"
#include "crossword/searching.h"
#include "crossword/solving.h"
#include "layout/wnd_main.h"

namespace parlemo {
namespace {

void pressOnCrossword(XWords& puzzle, const PuzzleGeometry& page, Point click) {
  constexpr int kColumnsPerList = 2;
  if (const auto cell = page.cellAt(click)) selectCell(puzzle, *cell);
  if (const auto place = page.listPlaceAt(click))
    selectClue(puzzle, kDirections[place->column / kColumnsPerList], place->line);
}

void pressOnWordSearch(XWords& puzzle, const PuzzleGeometry& page, Point click, Random& random) {
  if (const auto cell = page.cellAt(click)) startDrag(puzzle, *cell);
  if (const auto place = page.listPlaceAt(click))
    clickWordList(puzzle, static_cast<SearchColumn>(place->column), place->line, random);
}

}  // namespace

bool wndMain::cw1Canvas_MouseDown(Point click) {
  XWords& puzzle = testData.exercise.puzzle;
  if (puzzle.isWordSearch()) {
    pressOnWordSearch(puzzle, puzzleGeometry(), click, preferences.RndNum);
  } else {
    pressOnCrossword(puzzle, puzzleGeometry(), click);
  }
  cw1Canvas.SetFocus();
  cw1Canvas.Refresh();
  return puzzle.search.drag.has_value();
}

void wndMain::cw1Canvas_MouseDrag(Point pointer) {
  XWords& puzzle = testData.exercise.puzzle;
  if (!puzzle.search.drag) return;
  const PuzzleGeometry page = puzzleGeometry();
  const Point middle = areaOf(page.grid, puzzle.search.drag->from).center();
  continueDrag(puzzle, page.nearestCell(pointer), {pointer.x - middle.x, pointer.y - middle.y});
  cw1Canvas.Refresh();
}

void wndMain::cw1Canvas_MouseUp(Point /*pointer*/) {
  endDrag(testData.exercise.puzzle);
  cw1Canvas.Refresh();
}

bool wndMain::cw1Canvas_KeyDown(Key key) {
  XWords& puzzle = testData.exercise.puzzle;
  if (key.command || puzzle.isWordSearch()) return false;
  typeKey(puzzle, key.code);
  cw1Canvas.Refresh();
  return true;
}

void wndMain::cw1bn1_Action(BevelButton& button) {
  applyAid(testData.exercise.puzzle, static_cast<Aid>(button.Index / kScopeCount),
           static_cast<Scope>(button.Index % kScopeCount));
  cw1Canvas.Refresh();
}

void wndMain::cw1bn_Action(PushButton& button) {
  using enum PuzzleButton;
  switch (const auto pressed = static_cast<PuzzleButton>(button.Index)) {
    case ChangeOptions: return returnToSelection();
    case NewPuzzle:
      if (!startAnotherExercise()) returnToSelection();
      return;
    case Print:
    case PrintAnswer: return PrintCW(pressed == PrintAnswer);
    case Fill:
    case Clear: setAllFound(testData.exercise.puzzle, pressed == Fill); cw1Canvas.Refresh();
  }
}

}  // namespace parlemo
