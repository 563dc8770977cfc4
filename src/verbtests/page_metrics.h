// What the layout of a test page starts from.
#pragma once

#include "platform/graphics.h"

namespace parlemo {

struct PageMetrics {
  int lineHeight() const { return Graphics(textSize).TextHeight(); }
  int widthOf(std::string_view text) const { return whole(Graphics(textSize).StringWidth(text)); }

  Size size;
  int textSize;
  int headHeight;
};

}  // namespace parlemo
