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

// The screen that holds the largest part of the frame; the main screen, the first of `screens`, if none holds
// any of it.
Rect screenHolding(Rect frame, std::span<const Rect> screens);

// `wanted` moved and shrunk until it lies whole on the screen, with room above it for the title bar. The
// window's smallest size wins over a smaller screen.
Rect frameWithin(Rect wanted, Rect screen);

// The frame that a window gets when it asks for `wanted`. It stays where it is if no part of it is off every
// screen, reaching across from one to the next; otherwise it is brought whole onto the screen that holds most
// of it, or into the middle of the main screen, the first of `screens`, if none does.
Rect frameOnScreen(Rect wanted, std::span<const Rect> screens);

// A window given a new size stays whole on the screen that holds most of it.
Rect resizedOnItsScreen(Rect window, Size size, std::span<const Rect> screens);

// The text size after a resize: sizes up to 16 follow the window, larger ones only shrink.
int textSizeAfterResize(int size, int largest);

void storeFrame(Preferences& preferences, Rect frame);

}  // namespace parlemo
