// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateCWScreen() {}
void wndMain::CreateCWBack() {}
void wndMain::cw1Canvas_Paint(Graphics&) {}
bool wndMain::cw1Canvas_MouseDown(Point) { return false; }
void wndMain::cw1Canvas_MouseDrag(Point) {}
void wndMain::cw1Canvas_MouseUp(Point) {}
bool wndMain::cw1Canvas_KeyDown(Key) { return false; }
void wndMain::cw1bn1_Action(BevelButton&) {}
void wndMain::cw1bn_Action(PushButton&) {}

}  // namespace parlemo
