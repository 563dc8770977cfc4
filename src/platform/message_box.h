// A box that blocks until the user has answered.
#pragma once

#include <string>

#include "platform/window.h"

namespace parlemo {

// Plain text, in which character 13 breaks a line.
struct MessageDialog {
  std::string Message;
  std::string Explanation;
  std::string ActionCaption;
  bool CancelVisible = false;

  // Both are false only if Cancel was offered and chosen, which Escape and closing the box also do.
  // As a sheet at the top of the window:
  bool ShowModalWithin(Window& window) const;
  // In the middle of the window, blocking the whole program:
  bool ShowModal(Window& window) const;
};

}  // namespace parlemo
