// Where help goes on the screen, and what room the main window has to make for it.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace parlemo {

struct DrawerPlace {
  Rect window;  // the main window's frame above the drawer
  Rect drawer;
};

// Nothing if the screen is too short for a drawer.
std::optional<DrawerPlace> placeDrawer(Rect window, Rect screen);

Rect smallHelpFrame(Rect window, Rect screen);

}  // namespace parlemo
