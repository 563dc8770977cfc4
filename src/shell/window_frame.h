// Keeping the window on the screen, and the text within what the window can show.
#pragma once

#include <span>
#include <string_view>

#include "platform/geometry.h"
#include "settings/preferences.h"

namespace parlemo {

// The longest title of the selection page, with a little to spare.
inline constexpr std::string_view kMeasuringText =
    "Step 2 - Select the pronouns to be included in the testxxxx";

// The frame that a window gets when it asks for `wanted`. The main screen is the first of `screens`. The
// window may reach past its right edge, so that it can stay on a second screen.
Rect frameOnScreen(Rect wanted, std::span<const Rect> screens);

// The text size after a resize: sizes up to 16 follow the window, larger ones only shrink.
int textSizeAfterResize(int size, int largest);

void storeFrame(Preferences& preferences, Rect frame);

}  // namespace parlemo
