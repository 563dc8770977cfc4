// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateCNPrintScreen() {}
void wndMain::cn1Canvas_Paint(Graphics&) {}
void wndMain::cn1cbVerbTypes_Action(CheckBox&) {}
void wndMain::cn1lbVerbs_GotFocus(Listbox&) {}
void wndMain::cn1bnMove_Action(BevelButton&) {}
void wndMain::cn1rbTense_Action(RadioButton&) {}
void wndMain::cn1bnPrint_Action() {}
void wndMain::cn1bnReturn_Action() {}

}  // namespace parlemo
