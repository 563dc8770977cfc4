// The connection to the window system, and the event loop. One must exist before any window.
#pragma once

#include <memory>
#include <string_view>

#include "platform/window.h"

class QApplication;

namespace parlemo {

class Application {
public:
  explicit Application(std::string_view iconSvg);
  ~Application();

  // Runs until Quit. A log-out, SIGTERM, SIGINT or SIGHUP raises the window's Closed event without asking.
  int Run(Window& mainWindow);

private:
  std::unique_ptr<QApplication> application_;
};

void Quit();

}  // namespace parlemo
