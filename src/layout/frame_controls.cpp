// The window's own properties, the controls that stand above every page, and the arrays that span pages.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::Layout() {
  SetTitle("Parlemo");
  SetSizeLimits(kSmallestWindow, kLargestWindow);

  connect(Resized, this, &wndMain::Event_Resized);
  connect(CancelClose, this, &wndMain::Event_CancelClose);
  connect(Closed, this, &wndMain::Event_Close);
}

void wndMain::CreateControls() {
  TopCanvas.Create(Surface(), {526, 9, 38, 35});
  Pages.Create(Surface(), {13, 60, 767, 509}, kPageCount);

  createSelectionPage();
  createOneVerbPage();
  createTwentyRowPage();
  createConjugationPage();
  createPrintSelectionPage();
  createPuzzlePage();
  createLetterGamesPage();
  createMatchWordsPage();
  createCustomListPage();
  createListEditorPage();
  createOptionsPage();
  createSearchForWordsPage();
  createOverviewPage();

  TopBtn.back().Index = indexOf(NavButton::Help);
  for (Canvas& button : TopBtn) {
    button.Create(Surface(), {75 + 34 * button.Index, 5, 22, 43});
    button.SetVisible(false);
  }

  connect(TopCanvas.Paint, this, &wndMain::TopCanvas_Paint);
  connect(Pages.Change, this, &wndMain::Pages_Change);
  connect(TopBtn, &Canvas::Paint, this, &wndMain::TopBtn_Paint);
  connect(TopBtn, &Canvas::MouseDown, this, &wndMain::TopBtn_MouseDown);
  connect(vtEdit, &EditField::TextChange, this, &wndMain::vtEdit_TextChange);
  connect(vtEdit, &EditField::KeyDown, this, &wndMain::vtEdit_KeyDown);
  connect(vtEdit, &EditField::MouseDown, this, &wndMain::vtEdit_MouseDown);
  connect(SpinCanvas, &Canvas::Paint, this, &wndMain::SpinCanvas_Paint);
  connect(SpinCanvas, &Canvas::KeyDown, this, &wndMain::SpinCanvas_KeyDown);
  connect(Spinner, &UpDownArrows::Up, this, &wndMain::Spinner_Up);
  connect(Spinner, &UpDownArrows::Down, this, &wndMain::Spinner_Down);
}

void wndMain::createSpinner(Page on, Spin spin, Rect face, Point arrows) {
  SpinCanvas[spin].Create(page(on), face);
  Spinner[spin].Create(page(on), {arrows.x, arrows.y, 15, 23});
}

}  // namespace parlemo
