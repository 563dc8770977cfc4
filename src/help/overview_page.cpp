// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::UpdateOVScreen() {}
void wndMain::ovCanvas_Paint(Graphics&) {}
void wndMain::ovcb_Action(CheckBox&) {}
void wndMain::ovrb_Action(RadioButton&) {}
void wndMain::ovbnContinue_Action() { showNavigation(); }

}  // namespace parlemo
