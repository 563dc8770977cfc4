// Waits of the windows, such as for a drag to settle. They go by the system's clock, or by one that stands
// still until it is told that time has passed, so that a run repeated from a seed meets each wait's end at
// the same step however fast the machine is.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace parlemo {

class Wait {
public:
  using Duration = std::chrono::milliseconds;

  // `work` is done once the wait has run its length without being started again.
  Wait(Duration length, std::function<void()> work);
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  ~Wait();

  // Starts the wait afresh, also while it runs.
  void start();
  void stop();
  bool isActive() const;

  static bool clockStopped();
  // Moves the clock that stands still on by `time`, and does the work of each wait that ends meanwhile, in
  // the order in which they end.
  static void passTime(Duration time);

private:
  friend class StoppedClock;

  Duration length_;
  std::function<void()> work_;
  std::unique_ptr<QTimer> timer_;
  Duration end_{};  // on the clock that stands still
};

// For as long as it lives, each wait that starts goes by the clock that stands still. When it ends, the
// waits that still run go on by the system's clock.
class StoppedClock {
public:
  StoppedClock();
  StoppedClock(const StoppedClock&) = delete;
  StoppedClock& operator=(const StoppedClock&) = delete;
  ~StoppedClock();
};

}  // namespace parlemo
