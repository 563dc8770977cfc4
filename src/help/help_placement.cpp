#include "help/help_placement.h"

#include "layout/wnd_main.h"
#include "shell/window_frame.h"

namespace parlemo {
namespace {

constexpr int kHelpHeight = 200;
constexpr int kLowDrawerHeight = 150;
constexpr int kSpaceBelowDrawer = 11;
constexpr int kLeastShortenedHeight = 600;
constexpr int kSmallHelpIndent = 5;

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

int drawerHeightWithin(int windowHeight, int wanted) {
  for (const int height : {wanted, kLowDrawerHeight}) {
    if (windowHeight - height >= kSmallestWindow.height) return height;
  }
  return 0;
}

// On the foot of the screen.
Rect smallHelpFrame(Rect window, std::span<const Rect> screens) {
  const int top = screenHolding(window, screens).bottom() - kHelpHeight;
  return Rect{window.left, top, window.width, kHelpHeight}.inset(kSmallHelpIndent, 0);
}

}  // namespace parlemo
