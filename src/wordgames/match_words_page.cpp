// The page of Match words.
#include "wordgames/board_drawing.h"
#include "wordgames/moves.h"

namespace parlemo {
namespace {

Table englishColumn(const Exercise& exercise) {
  Table table;
  for (int row = 0; row < exercise.nVerbsInTest(); ++row) {
    table.cells.push_back({exercise.items[row].EngTrans});
    table.GridColors.push_back(exercise.SelectedRow == row ? kHighlightColor : kWhite);
  }
  return table;
}

}  // namespace

void wndMain::UpdateWG2Screen() {
  for (PushButton& button : wg2bn) button.SetTextSize(preferences.MainFont);
  testData.exercise.SelectedRow = 0;
}

void wndMain::wg2Canvas_Paint(Graphics& g) {
  coverPage(wg2Canvas);
  const auto* board = std::get_if<MatchWordsBoard>(&testData.exercise.board);
  if (!board) return;

  g.TextSize = preferences.MainFont;
  const MatchGeometry geometry = geometryOf(*board, measureGame(*this));
  DrawAll(g, geometry.english, englishColumn(testData.exercise));
  drawBoard(g, geometry, *board);
  paintFrame(*this, g, geometry.frame, wg2bn);
}

bool wndMain::wg2Canvas_MouseDown(Point click) {
  auto& board = std::get<MatchWordsBoard>(testData.exercise.board);
  const MatchGeometry geometry = geometryOf(board, measureGame(*this));
  if (const auto row = geometry.englishRowAt(click)) testData.exercise.SelectedRow = row;
  play(board, geometry.spotAt(click));
  wg2Canvas.Refresh();
  return false;
}

void wndMain::wg2bn_Action(PushButton& button) {
  auto& board = std::get<MatchWordsBoard>(testData.exercise.board);
  switch (static_cast<GameButton>(button.Index)) {
    case GameButton::ChangeOptions: return returnToSelection();
    case GameButton::NewPuzzle: startAnotherExercise(); return;
    case GameButton::Fill: fill(board); break;
    case GameButton::Check: board.CheckIt = true; break;
  }
  wg2Canvas.Refresh();
}

}  // namespace parlemo
