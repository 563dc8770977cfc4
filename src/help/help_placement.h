// Where help goes on the screen, and what room the main window has to make for it.
#pragma once

#include <optional>
#include <span>

#include "platform/geometry.h"

namespace parlemo {

struct DrawerPlace {
  Rect window;  // the main window's frame, above the drawer
  Rect drawer;
};

// Both go by the screen that holds most of the window. Nothing if that screen is too short for a drawer.
std::optional<DrawerPlace> placeDrawer(Rect window, std::span<const Rect> screens);

Rect smallHelpFrame(Rect window, std::span<const Rect> screens);

// The drawer's height in a window whose height the window manager keeps, as a maximised or tiled one: the
// height wanted, or else the low one, if it leaves the frame above it the smallest window's height; 0 if
// neither does.
int drawerHeightWithin(int windowHeight, int wanted);

}  // namespace parlemo
