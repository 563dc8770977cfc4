// A help page under a row of buttons. The drawer and the small floating window differ only in their frame.
#pragma once

#include "help/help_pages.h"
#include "platform/buttons.h"
#include "platform/canvas.h"
#include "platform/text_controls.h"
#include "platform/window.h"

namespace parlemo {

class HelpWindow : public Window {
public:
  HelpWindow(Kind kind, Window& parent);

  ControlArray<BevelButton, 2> bnPrevNext;
  PushButton bnClose;
  Canvas edHead;
  PushButton bnAccent;
  TextArea edHints;

  Screen ThisHintsIdx = kAccentsPage;

  void GetHints(Screen screen);
  // Gives the controls their text size and their places.
  void layOut(int textSize);

private:
  void ShowHints();
  void Event_Resized() { layOut(edHints.TextSize()); }
  void edHead_Paint(Graphics& g);
  void bnPrevNext_Action(BevelButton& button);
  void bnAccent_Action() { GetHints(kAccentsPage); }
  void bnClose_Action() { Close(); }

  HelpPage page_;
};

}  // namespace parlemo
