// TODO: not built yet.
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::openHelp() {}
void wndMain::turnHelpToScreen() {}

}  // namespace parlemo
