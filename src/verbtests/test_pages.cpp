// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateTest1Screen() {}
void wndMain::vt1Canvas_Paint(Graphics&) {}
bool wndMain::vt1Canvas_MouseDown(Point) { return false; }
void wndMain::vt1CanvasAns_Paint(Graphics&) {}
void wndMain::vt1bn_Action(PushButton&) {}
void wndMain::vt1bnAdd_Action(PushButton&) {}
void wndMain::UpdateTest2Screen() {}
void wndMain::vt2Canvas_Paint(Graphics&) {}
bool wndMain::vt2Canvas_MouseDown(Point) { return false; }
void wndMain::vt2bn_Action(PushButton&) {}

}  // namespace parlemo
