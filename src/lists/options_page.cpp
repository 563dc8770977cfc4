// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateOPScreen() {}
void wndMain::op0Canvas_Paint(Graphics&) {}
void wndMain::op0cbTenseGroups_Action(CheckBox&) {}
void wndMain::op0rbScreen_Action(RadioButton&) {}
void wndMain::op0cbOverview_Action() {}
void wndMain::UpdateOP1Screen() {}
void wndMain::op1Canvas_Paint(Graphics&) {}
void wndMain::op1CanvasHeader_Paint(Graphics&) {}
void wndMain::op1bnClear_Action() {}
void wndMain::op1bnReturn_Action() {}

}  // namespace parlemo
