// The controls of the two test pages.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

namespace {

// Twice the longest answer, and short enough for a help tag, whatever is pasted.
constexpr int kLongestAnswer = 80;

void createAnswerField(Container parent, EditField& field, Rect frame) {
  field.Create(parent, frame);
  field.RemoveBorder();
  field.CenterText();
  field.LimitText(kLongestAnswer);
}

}  // namespace

void wndMain::createOneVerbPage() {
  const Container parent = page(Page::OneVerbTest);
  vt1Canvas.Create(parent, {71, 124, 100, 42});
  vt1CanvasAns.Create(parent, {250, 115, 50, 23});
  createAnswerField(parent, vtEdit[Field::OneVerbAnswer], {91, 214, 303, 22});
  createAll(parent, vt1bn,
            {
                {{71, 310, 115, 20}, "QuickAdd"},
                {{262, 310, 115, 20}, "QuickAdd"},
                {{71, 382, 150, 20}, "Show the answer"},
                {{262, 382, 150, 20}, "Check the answer"},
                {{71, 477, 150, 20}, "Review last test verb"},
                {{265, 477, 150, 20}, "Clear input"},
                {{517, 342, 150, 20}, "Quit this test"},
                {{517, 445, 150, 20}, "Check and continue"},
            });
  createAll(parent, vt1bnAdd,
            {
                {{70, 186, 138, 20}, "Add first verb"},
                {{255, 186, 138, 20}, "Add infinitive"},
            });

  connect(vt1Canvas.Paint, this, &wndMain::vt1Canvas_Paint);
  connect(vt1Canvas.MouseDown, this, &wndMain::vt1Canvas_MouseDown);
  connect(vt1CanvasAns.Paint, this, &wndMain::vt1CanvasAns_Paint);
  connect(vt1bn, &Button::Action, this, &wndMain::vt1bn_Action);
  connect(vt1bnAdd, &Button::Action, this, &wndMain::vt1bnAdd_Action);
}

void wndMain::createTwentyRowPage() {
  const Container parent = page(Page::TwentyRowTest);
  vt2Canvas.Create(parent, {102, 125, 100, 100});
  for (int row = 0; row < kAnswerRows; ++row)
    createAnswerField(parent, vtEdit[row], {413, 72 + 20 * row, 80, 16});
  // The other odd rows, and the stripes of the table, take their colour from this one.
  vtEdit[1].SetBackColor(Color{0xD1FDFE});
  createAll(parent, vt2bn,
            {
                {{40, 487, 92, 20}, "Show verbs"},
                {{144, 487, 80, 20}, "Fill all"},
                {{246, 487, 80, 20}, "Check all"},
                {{404, 487, 123, 20}, "Change options"},
                {{539, 487, 80, 20}, "New test"},
                {{646, 487, 80, 20}, "Print"},
            });

  connect(vt2Canvas.Paint, this, &wndMain::vt2Canvas_Paint);
  connect(vt2Canvas.MouseDown, this, &wndMain::vt2Canvas_MouseDown);
  connect(vt2bn, &Button::Action, this, &wndMain::vt2bn_Action);
}

}  // namespace parlemo
