// Paper, at 72 units an inch from the corner of the printable area, which is the graphics' Bounds().
#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics.h"
#include "platform/window.h"

namespace parlemo {

// Shows the system's print dialog and, unless the user cancels, has `drawPage` draw each page, counted from
// 0.
void PrintPages(Window& window, std::string_view title, int pageCount,
                const std::function<void(Graphics& g, int page)>& drawPage);

}  // namespace parlemo
