// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateCLScreen() {}
void wndMain::cl0Canvas_Paint(Graphics&) {}
void wndMain::cl0lbLists_Change() {}
void wndMain::cl0bnTop_Action(PushButton&) {}
void wndMain::UpdateCL1Screen() {}
void wndMain::cl1Canvas_Paint(Graphics&) {}
void wndMain::cl1cbVerbTypes_Action(CheckBox&) {}
void wndMain::cl1lbVerbs_GotFocus(Listbox&) {}
void wndMain::cl1bnMove_Action(BevelButton&) {}
void wndMain::cl1bnSave_Action() {}
void wndMain::cl1bnCancel_Action() {}
void wndMain::listNameChanged() {}

}  // namespace parlemo
