// The controls of the puzzle page and of the two word-game pages.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

namespace {

// One button for each word row.
template <typename Buttons>
void createRowButtons(Container parent, Buttons& buttons, int left, int width, std::string_view caption) {
  for (BevelButton& button : buttons)
    button.Create(parent, {left, 220 + 26 * button.Index, width, 25}, caption);
}

}  // namespace

void wndMain::createPuzzlePage() {
  const Container parent = page(Page::Puzzle);
  cw1Canvas.Create(parent, {60, 87, 211, 101});
  cw1Canvas.AcceptFocus();
  createAll(parent, cw1bn1,
            {
                {{30, 533, 55, 25}, "Letter"},
                {{88, 533, 55, 25}, "Word"},
                {{138, 533, 55, 25}, "All"},
                {{217, 533, 55, 25}, "Letter"},
                {{274, 533, 55, 25}, "Word"},
                {{333, 533, 55, 25}, "All"},
                {{408, 533, 55, 25}, "Letter"},
                {{467, 533, 55, 25}, "Word"},
                {{526, 533, 55, 25}, "All"},
            });
  createAll(parent, cw1bn,
            {
                {{383, 326, 122, 20}, "Change options"},
                {{383, 358, 110, 20}, "New puzzle"},
                {{395, 217, 80, 20}, "Print"},
                {{395, 249, 98, 20}, "Print answer"},
                {{518, 217, 59, 20}, "Fill"},
                {{513, 249, 64, 20}, "Clear"},
            });

  connect(cw1Canvas.Paint, this, &wndMain::cw1Canvas_Paint);
  connect(cw1Canvas.MouseDown, this, &wndMain::cw1Canvas_MouseDown);
  connect(cw1Canvas.MouseDrag, this, &wndMain::cw1Canvas_MouseDrag);
  connect(cw1Canvas.MouseUp, this, &wndMain::cw1Canvas_MouseUp);
  connect(cw1Canvas.KeyDown, this, &wndMain::cw1Canvas_KeyDown);
  connect(cw1bn1, &Button::Action, this, &wndMain::cw1bn1_Action);
  connect(cw1bn, &Button::Action, this, &wndMain::cw1bn_Action);
}

void wndMain::createLetterGamesPage() {
  const Container parent = page(Page::LetterGames);
  wg1Canvas.Create(parent, {80, 107, 211, 101});
  createRowButtons(parent, wg1bnShowEng, 101, 134, "Show English");
  createRowButtons(parent, wg1bnDetails, 247, 57, "Details");
  createRowButtons(parent, wg1bnClue, 339, 80, "Clue");
  createRowButtons(parent, wg1bnFill, 422, 80, "Fill");
  createRowButtons(parent, wg1bnCheck, 504, 80, "Check");
  createAll(parent, wg1bn,
            {
                {{52, 443, 153, 20}, "Change options"},
                {{30, 475, 117, 20}, "New puzzle"},
                {{339, 423, 80, 20}, "Fill"},
                {{431, 423, 80, 20}, "Check"},
            });

  connect(wg1Canvas.Paint, this, &wndMain::wg1Canvas_Paint);
  connect(wg1Canvas.MouseDown, this, &wndMain::wg1Canvas_MouseDown);
  connect(wg1bnShowEng, &Button::Action, this, &wndMain::wg1bnShowEng_Action);
  connect(wg1bnDetails, &Button::Action, this, &wndMain::wg1bnDetails_Action);
  connect(wg1bnClue, &Button::Action, this, &wndMain::wg1bnClue_Action);
  connect(wg1bnFill, &Button::Action, this, &wndMain::wg1bnFill_Action);
  connect(wg1bnCheck, &Button::Action, this, &wndMain::wg1bnCheck_Action);
  connect(wg1bn, &Button::Action, this, &wndMain::wg1bn_Action);
}

void wndMain::createMatchWordsPage() {
  const Container parent = page(Page::MatchWords);
  wg2Canvas.Create(parent, {100, 127, 211, 101});
  createAll(parent, wg2bn,
            {
                {{115, 405, 153, 20}, "Change options"},
                {{93, 437, 117, 20}, "New puzzle"},
                {{402, 385, 80, 20}, "Fill"},
                {{494, 385, 80, 20}, "Check"},
            });

  connect(wg2Canvas.Paint, this, &wndMain::wg2Canvas_Paint);
  connect(wg2Canvas.MouseDown, this, &wndMain::wg2Canvas_MouseDown);
  connect(wg2bn, &Button::Action, this, &wndMain::wg2bn_Action);
}

}  // namespace parlemo
