// What the layout of a test page starts from.
#pragma once

#include "layout/wnd_main.h"

namespace parlemo {

struct PageMetrics {
  int lineHeight() const { return Graphics(textSize).TextHeight(); }
  int widthOf(std::string_view text) const { return whole(Graphics(textSize).StringWidth(text)); }

  Size size;
  int textSize;
  int HeadHeight;
};

inline PageMetrics measurePage(const wndMain& window) {
  return {window.Pages.Frame().size(), window.preferences.MainFont, window.HeadHeight};
}

}  // namespace parlemo
