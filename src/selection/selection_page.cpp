// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateMainScreen() {}
void wndMain::vt0Canvas_Paint(Graphics&) {}
void wndMain::vt0cbTense_Action(CheckBox&) {}
void wndMain::vt0cbPronoun_Action(CheckBox&) {}
void wndMain::vt0cbVerbTypes_Action(CheckBox&) {}
void wndMain::vt0cbLV_Action(CheckBox&) {}
void wndMain::vt0rbTest_Action(RadioButton&) {}
void wndMain::vt0rbXWord_Action(RadioButton&) {}
void wndMain::vt0rbList_Action(RadioButton&) {}
void wndMain::vt0pmCustomLists_Change() {}
void wndMain::vt0bnStart_Action() {}
void wndMain::SpinCanvas_Paint(Canvas&, Graphics&) {}
void wndMain::Spinner_Up(UpDownArrows&) {}
void wndMain::Spinner_Down(UpDownArrows&) {}

}  // namespace parlemo
