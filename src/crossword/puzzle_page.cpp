// Sets the puzzle page up and paints it. The background is drawn once for each puzzle and window size; a
// paint lays it between the colours of the cells and the typed letters.
#include "crossword/button_row.h"
#include "crossword/clue_lists.h"
#include "crossword/grid_drawing.h"
#include "crossword/puzzle_geometry.h"
#include "layout/wnd_main.h"
#include "shell/item_details.h"

namespace parlemo {
namespace {

constexpr std::string_view kCrosswordInstructions =
    "Typing fills the orange highlighted letter. Click a word to show the verb details.";
constexpr std::string_view kSearchInstructions =
    "Find words in the grid.  Click the start letter and then click the final letter in the grid.";
constexpr std::string_view kClueHeaders[] = {"", "Across Clues", "", "Down Clues"};

}  // namespace

void wndMain::UpdateCWScreen() {
  coverPage(cw1Canvas);
  MaxText = widestTexts(testData.exercise);

  const ButtonRow row(puzzleGeometry().buttons, preferences.MainFont,
                      testData.exercise.puzzle.isWordSearch());
  const auto place = [this](Control& button, Rect frame, int textSize) {
    button.SetVisible(frame.width > 0);
    button.SetTextSize(textSize);
    placeOnPage(button, frame);
  };
  for (PushButton& button : cw1bn) place(button, row.pushButtons[button.Index], preferences.MainFont);
  for (BevelButton& button : cw1bn1) place(button, row.aidButtons[button.Index], row.aidTextSize);
}

PuzzleGeometry wndMain::puzzleGeometry() const {
  return {testData.exercise.puzzle, {Pages.Frame().size(), preferences.MainFont, HeadHeight, MaxText}};
}

void wndMain::CreateCWBack() {
  const XWords& puzzle = testData.exercise.puzzle;
  const PuzzleGeometry page = puzzleGeometry();
  CWBack = Picture(Pages.Frame().size(), [&](Graphics& g) {
    g.TextSize = preferences.MainFont;
    drawCell(g, page.instructions, puzzle.isWordSearch() ? kSearchInstructions : kCrosswordInstructions,
             kBandColor);
    ButtonRow(page.buttons, preferences.MainFont, puzzle.isWordSearch()).draw(g);

    g.TextSize = page.CWClueFont;
    for (int column = 0; const Rect header : page.headers)
      drawCell(g, header, kClueHeaders[column++], kHeaderColor);
    DrawGrid(g, page.grid, puzzle);
  });
}

void wndMain::cw1Canvas_Paint(Graphics& g) {
  const Exercise& exercise = testData.exercise;
  const PuzzleGeometry page = puzzleGeometry();

  drawUnderlay(g, page.grid, exercise.puzzle);
  if (!exercise.puzzle.isWordSearch()) drawCursor(g, page.grid, exercise.puzzle);
  g.DrawPicture(CWBack, {0, 0});
  drawTypedLetters(g, page.grid, exercise.puzzle);

  g.TextSize = page.CWClueFont;
  for (int column = 0; const Table& table : columnsOnScreen(exercise))
    DrawAll(g, page.columns[column++], table);
  g.TextSize = preferences.MainFont;
  drawItemDetails(g, page.details, verbs, selectedItem(exercise));
}

}  // namespace parlemo
