// The connection to the window system, and the event loop. One must exist before any window.
#pragma once

#include <memory>
#include <string_view>

#include "platform/window.h"

class QApplication;
class QSocketNotifier;

namespace parlemo {

class Application {
public:
  // Without a display to connect to, says so in one line and ends the program with status 1.
  explicit Application(std::string_view iconSvg);
  ~Application();

  // Runs until Quit. A log-out, SIGTERM, SIGINT or SIGHUP raises the window's Closed event without asking,
  // also one that came before the loop ran, and ends the program: every message then goes unshown, and
  // one that waits for its answer is put away, also one of the start-up.
  int Run(Window& mainWindow);

private:
  void end();

  int endingSignals_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QSocketNotifier> endingSignal_;
  Window* mainWindow_ = nullptr;
};

void Quit();
// Since a log-out or an ending signal: no message is shown.
bool isToldToEnd();
// The busy cursor over every window of the program, while a handler waits.
void showBusy(bool busy);

}  // namespace parlemo
