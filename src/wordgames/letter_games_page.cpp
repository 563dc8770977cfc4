// The page of Scrambled words, Code words and Select letters. The handlers change only the exercise; the
// paint makes the buttons of the rows follow it.
#include "wordgames/board_drawing.h"
#include "wordgames/moves.h"

namespace parlemo {
namespace {

using Word = ScrambledWordsBoard::Row;

// Code words and Select letters are played, filled and checked as a whole.
void withWholeBoard(Exercise& exercise, const auto& act) {
  if (auto* board = std::get_if<CodeWordsBoard>(&exercise.board)) act(*board);
  if (auto* board = std::get_if<SelectLettersBoard>(&exercise.board)) act(*board);
}

void showEnglish(Exercise& exercise, int row) {
  exercise.items[row].englishShown = true;
  exercise.SelectedRow = row;
}

void showAllEnglish(Exercise& exercise) {
  for (Item& item : exercise.items) item.englishShown = true;
}

void playWord(Exercise& exercise, int row, const std::function<void(Word&)>& move) {
  Word& word = std::get<ScrambledWordsBoard>(exercise.board).rows[row];
  if (isSolved(word)) return;
  move(word);
  if (isSolved(word)) showEnglish(exercise, row);
}

void placeButton(const wndMain& window, Control& button, Rect frame, bool visible) {
  window.placeOnPage(button, frame);
  button.SetVisible(visible);
}

void paintEnglish(wndMain& window, Graphics& g, std::span<const EnglishLine> lines) {
  const Exercise& exercise = window.testData.exercise;
  for (int row = 0; row < std::ssize(lines); ++row) {
    const Item& item = exercise.items[row];
    const bool selected = exercise.SelectedRow == row;
    placeButton(window, window.wg1bnShowEng[row], lines[row].showEnglish, !item.englishShown);
    placeButton(window, window.wg1bnDetails[row], lines[row].details, item.englishShown);
    window.wg1bnDetails[row].SetEnabled(!selected);
    if (!item.englishShown) continue;
    DrawAll(
        g, {lines[row].text},
        {.cells = {{item.EngTrans}}, .cellColor = selected ? kHighlightColor : kWhite, .align = Align::Left});
  }
}

void placeWordButtons(wndMain& window, const ScrambledGeometry& geometry, const ScrambledWordsBoard& board) {
  for (size_t row = 0; row < board.rows.size(); ++row) {
    const bool open = !isSolved(board.rows[row]);
    placeButton(window, window.wg1bnClue[row], geometry.rows[row].clue, open);
    placeButton(window, window.wg1bnFill[row], geometry.rows[row].fill, open);
    placeButton(window, window.wg1bnCheck[row], geometry.rows[row].check, open);
  }
}

}  // namespace

void wndMain::UpdateWG1Screen() {
  for (auto* buttons : {&wg1bnShowEng, &wg1bnDetails, &wg1bnClue, &wg1bnFill, &wg1bnCheck}) {
    for (BevelButton& button : *buttons) {
      button.SetTextSize(preferences.MainFont);
      button.SetVisible(false);
    }
  }
  for (PushButton& button : wg1bn) button.SetTextSize(preferences.MainFont);
  wg1bn[GameButton::Fill].SetVisible(hasPageFillAndCheck(ThisWordGame));
  wg1bn[GameButton::Check].SetVisible(hasPageFillAndCheck(ThisWordGame));
}

void wndMain::wg1Canvas_Paint(Graphics& g) {
  coverPage(wg1Canvas);
  g.TextSize = preferences.MainFont;
  const auto paint = [&](const auto& board) {
    auto geometry = geometryOf(board, measureGame(*this));
    drawBoard(g, geometry, board);
    paintEnglish(*this, g, geometry.english);
    paintFrame(*this, g, geometry.frame, wg1bn);
    return geometry;
  };
  withWholeBoard(testData.exercise, paint);
  if (const auto* board = std::get_if<ScrambledWordsBoard>(&testData.exercise.board))
    placeWordButtons(*this, paint(*board), *board);
}

bool wndMain::wg1Canvas_MouseDown(Point click) {
  Exercise& exercise = testData.exercise;
  const auto spotOn = [&](const auto& board) { return geometryOf(board, measureGame(*this)).spotAt(click); };
  withWholeBoard(exercise, [&](auto& board) {
    play(board, spotOn(board));
    if (isSolved(board)) showAllEnglish(exercise);
  });
  if (const auto* board = std::get_if<ScrambledWordsBoard>(&exercise.board)) {
    if (const auto spot = spotOn(*board))
      playWord(exercise, spot->row, [&](Word& word) { play(word, *spot); });
  }
  wg1Canvas.Refresh();
  return false;
}

void wndMain::wg1bnShowEng_Action(BevelButton& button) {
  showEnglish(testData.exercise, button.Index);
  wg1Canvas.Refresh();
}

void wndMain::wg1bnDetails_Action(BevelButton& button) {
  testData.exercise.SelectedRow = button.Index;
  wg1Canvas.Refresh();
}

void wndMain::wg1bnClue_Action(BevelButton& button) {
  playWord(testData.exercise, button.Index, giveClue);
  wg1Canvas.Refresh();
}

void wndMain::wg1bnFill_Action(BevelButton& button) {
  playWord(testData.exercise, button.Index, [](Word& word) { fill(word); });
  wg1Canvas.Refresh();
}

void wndMain::wg1bnCheck_Action(BevelButton& button) {
  playWord(testData.exercise, button.Index, [](Word& word) { word.CheckIt = true; });
  wg1Canvas.Refresh();
}

void wndMain::wg1bn_Action(PushButton& button) {
  Exercise& exercise = testData.exercise;
  switch (static_cast<GameButton>(button.Index)) {
    case GameButton::ChangeOptions: return returnToSelection();
    case GameButton::NewPuzzle: startAnotherExercise(); return;
    case GameButton::Fill:
      withWholeBoard(exercise, [](auto& board) { fill(board); });
      showAllEnglish(exercise);
      exercise.SelectedRow = exercise.nVerbsInTest() - 1;
      break;
    case GameButton::Check: withWholeBoard(exercise, [](auto& board) { board.CheckIt = true; }); break;
  }
  wg1Canvas.Refresh();
}

}  // namespace parlemo
