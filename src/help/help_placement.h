// Where help goes on the screen, and what room the main window has to make for it.
#pragma once

#include <optional>
#include <span>

#include "platform/geometry.h"

namespace parlemo {

struct DrawerPlace {
  Rect window;  // the main window's frame, above the drawer or around help inside it
  Rect drawer;
};

// Both go by the screen that holds most of the window. Nothing if that screen is too short for a drawer.
std::optional<DrawerPlace> placeDrawer(Rect window, std::span<const Rect> screens);

Rect smallHelpFrame(Rect window, std::span<const Rect> screens);

// Help inside the window, below the page, where the drawer cannot stand below it: the window takes in the
// drawer's place too. Where the screen has no room for a drawer, the window is shortened to the smallest
// height for a drawer as high as the screen leaves, no lower than 100 and no higher than 150. A window that
// is not `placed` where it asks to be keeps its place, and help takes its room from the window's height, as
// in a window that the window manager keeps at its height; the window grows only by what the page still
// lacks of the room of the smallest window, and never past the height of the screen.
DrawerPlace placeInside(Rect window, std::span<const Rect> screens, bool placed);

// The height of help inside a window that the window manager keeps at its own height: no more than leaves the
// page the room of the smallest window, but no lower than 100, and no higher than it was.
int insideHeightIn(int windowHeight, int helpHeight);

}  // namespace parlemo
