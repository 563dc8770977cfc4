#include "help/help_placement.h"

#include <algorithm>

#include "layout/wnd_main.h"
#include "settings/preferences.h"
#include "shell/window_frame.h"

namespace parlemo {
namespace {

constexpr int kHelpHeight = 200;
constexpr int kLowDrawerHeight = 150;
constexpr int kSpaceBelowDrawer = 11;
constexpr int kLeastShortenedHeight = 600;
constexpr int kSmallHelpIndent = 5;
constexpr int kLeastInsideHeight = 100;

DrawerPlace stack(Rect window, int windowHeight, int drawerHeight, Rect screen) {
  window.height = windowHeight;
  const int lowestTop = screen.bottom() - kSpaceBelowDrawer - drawerHeight - windowHeight;
  if (window.top + kTitleBarHeight > lowestTop) window.top = lowestTop;
  return {window, {window.left, window.bottom(), window.width, drawerHeight}};
}

}  // namespace

std::optional<DrawerPlace> placeDrawer(Rect window, std::span<const Rect> screens) {
  const Rect screen = screenHolding(window, screens);
  const int room = screen.height - kTitleBarHeight - kSpaceBelowDrawer;
  if (window.height + kHelpHeight <= room) return stack(window, window.height, kHelpHeight, screen);
  // The window takes the height that the screen leaves above a drawer if that is no less than the least
  // height, whatever its own: one under it is lengthened, 578 to 607 or 617 on a screen 790 or 800 high.
  for (const int drawerHeight : {kHelpHeight, kLowDrawerHeight}) {
    const int windowHeight = room - drawerHeight;
    if (windowHeight >= kLeastShortenedHeight) return stack(window, windowHeight, drawerHeight, screen);
  }
  // Where that would be under the least height, the window keeps its own height if a low drawer fits below.
  if (window.height + kLowDrawerHeight <= room) return stack(window, window.height, kLowDrawerHeight, screen);
  return std::nullopt;
}

DrawerPlace placeInside(Rect window, std::span<const Rect> screens, bool placed) {
  const auto below = placeDrawer(window, screens);
  const Rect screen = screenHolding(window, screens);
  const int room = screen.height - kTitleBarHeight - kSpaceBelowDrawer;
  const int helpHeight = std::clamp(room - kSmallestWindow.height, kLeastInsideHeight, kLowDrawerHeight);
  DrawerPlace place =
      below.value_or(stack(window, std::max(room - helpHeight, kSmallestWindow.height), helpHeight, screen));
  place.window.height += place.drawer.height;
  if (placed) return place;

  // Its foot may be anywhere on the screen, so help takes its room from the window's height as it is.
  const int insideHeight = insideHeightIn(window.height, place.drawer.height);
  const int highest = std::max(window.height, screen.height - kTitleBarHeight);
  const int height = std::clamp(kSmallestWindow.height + insideHeight, window.height, highest);
  place.window = {window.left, window.top, window.width, height};
  place.drawer = {window.left, place.window.bottom() - insideHeight, window.width, insideHeight};
  return place;
}

int insideHeightIn(int windowHeight, int helpHeight) {
  return std::max(std::min(helpHeight, windowHeight - kSmallestWindow.height), kLeastInsideHeight);
}

// On the foot of the screen.
Rect smallHelpFrame(Rect window, std::span<const Rect> screens) {
  const int top = screenHolding(window, screens).bottom() - kHelpHeight;
  return Rect{window.left, top, window.width, kHelpHeight}.inset(kSmallHelpIndent, 0);
}

}  // namespace parlemo
