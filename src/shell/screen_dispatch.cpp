// Every switch of screen goes the same way: set-up, empty answer fields, focus, help.
#include "layout/wnd_main.h"
#include "shell/spacing.h"

namespace parlemo {

void wndMain::showScreen(Screen screen) {
  ThisScreen = screen;
  Pages.SetValue(indexOf(iPage(screen)));
}

void wndMain::Pages_Change() {
  Pages.SetVisible(false);
  UpdatePages();
  Pages.SetVisible(true);

  if (iPage(ThisScreen) == Page::OneVerbTest) vtEdit[Field::OneVerbAnswer].SetText("");
  if (iPage(ThisScreen) == Page::TwentyRowTest) {
    for (int row = 0; row < kAnswerRows; ++row) vtEdit[row].SetText("");
  }
  SelectedVTRow = 0;
  SetTheFocus();
  turnHelpToScreen();
}

void wndMain::UpdatePages() {
  if (ThisScreen >= Screen::ScrambledWords && ThisScreen <= Screen::SelectLetters) {
    ThisWordGame = static_cast<WordGame>(indexOf(ThisScreen) - indexOf(Screen::ScrambledWords));
  }
  switch (iPage(ThisScreen)) {
    case Page::Selection: return UpdateMainScreen();
    case Page::OneVerbTest: return UpdateTest1Screen();
    case Page::TwentyRowTest: return UpdateTest2Screen();
    case Page::Conjugation: FillVerbSelectBox(); return UpdateCNScreen();
    case Page::PrintSelection: return UpdateCNPrintScreen();
    case Page::Puzzle: return UpdateCWScreen();
    case Page::LetterGames: return UpdateWG1Screen();
    case Page::MatchWords: return UpdateWG2Screen();
    case Page::CustomLists: return UpdateCLScreen();
    case Page::ListEditor: return UpdateCL1Screen();
    case Page::Options: UpdateOPScreen(); return op0Canvas.Refresh();
    case Page::SearchForWords: return UpdateOP1Screen();
    case Page::Overview: return UpdateOVScreen();
  }
}

void wndMain::SetTheFocus() {
  switch (iPage(ThisScreen)) {
    case Page::OneVerbTest: return vtEdit[Field::OneVerbAnswer].SetFocus();
    case Page::TwentyRowTest: return vtEdit[SelectedVTRow].SetFocus();
    case Page::Conjugation: return cn0lbVerbs.SetFocus();
    case Page::PrintSelection: return cn1lbVerbs.front().SetFocus();
    case Page::CustomLists: return cl0lbLists.SetFocus();
    case Page::Puzzle:
      if (ThisScreen != Screen::WordSearch) cw1Canvas.SetFocus();
      return;
    default: return;
  }
}

Rect wndMain::coverPage(Canvas& canvas) const {
  canvas.SetFrame(Pages.Frame());
  return {0, 0, Pages.Width(), Pages.Height()};
}

void wndMain::placeOnPage(Control& control, Rect frame) const {
  control.SetFrame(frame.movedBy(Pages.Frame().topLeft()));
}

void wndMain::placeInRow(Control& control, Rect row, int left) const {
  placeOnPage(control, inRow(row, left, control.Frame().size()));
}

void wndMain::centerIn(Control& control, Rect area) const {
  placeOnPage(control, area.centered(control.Frame().size()));
}

}  // namespace parlemo
