// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::FillVerbSelectBox() {}
void wndMain::UpdateCNScreen() {}
void wndMain::cn0Canvas_Paint(Graphics&) {}
bool wndMain::cn0Canvas_MouseDown(Point) { return false; }
void wndMain::cn0lbVerbs_Change() {}
bool wndMain::cn0lbVerbs_KeyDown(Key) { return false; }
void wndMain::cn0bnClear_Action() {}
void wndMain::cn0cbVerbTypes_Action(CheckBox&) {}
void wndMain::cn0rbList_Action(RadioButton&) {}
void wndMain::cn0pmCustomLists_Change() {}
void wndMain::cn0bnClose_Action() {}
void wndMain::cn0bnPrint_Action() {}
void wndMain::searchVerb() {}
void wndMain::verbSearchKey(Key) {}

}  // namespace parlemo
