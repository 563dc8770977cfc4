// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateWG1Screen(bool) {}
void wndMain::wg1Canvas_Paint(Graphics&) {}
bool wndMain::wg1Canvas_MouseDown(Point) { return false; }
void wndMain::wg1bnShowEng_Action(BevelButton&) {}
void wndMain::wg1bnDetails_Action(BevelButton&) {}
void wndMain::wg1bnClue_Action(BevelButton&) {}
void wndMain::wg1bnFill_Action(BevelButton&) {}
void wndMain::wg1bnCheck_Action(BevelButton&) {}
void wndMain::wg1bn_Action(PushButton&) {}
void wndMain::UpdateWG2Screen() {}
void wndMain::wg2Canvas_Paint(Graphics&) {}
bool wndMain::wg2Canvas_MouseDown(Point) { return false; }
void wndMain::wg2bn_Action(PushButton&) {}

}  // namespace parlemo
