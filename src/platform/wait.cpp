#include "platform/wait.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace parlemo {
namespace {

bool stopped = false;
Wait::Duration now{};
std::vector<Wait*> waitingOnStoppedClock;

}  // namespace

Wait::Wait(Duration length, std::function<void()> work)
    : length_(length), work_(std::move(work)), timer_(std::make_unique<QTimer>()) {
  timer_->setSingleShot(true);
  timer_->setInterval(length_);
  timer_->callOnTimeout([this] { work_(); });
}

Wait::~Wait() { stop(); }

void Wait::start() {
  stop();
  if (!stopped) return timer_->start();
  end_ = now + length_;
  waitingOnStoppedClock.push_back(this);
}

void Wait::stop() {
  timer_->stop();
  std::erase(waitingOnStoppedClock, this);
}

bool Wait::isActive() const {
  return timer_->isActive() || std::ranges::find(waitingOnStoppedClock, this) != waitingOnStoppedClock.end();
}

bool Wait::clockStopped() { return stopped; }

// A wait's work may start waits of its own, which end in the same pass if they are short enough. Between two
// ends the events are handled, as the event loop would.
void Wait::passTime(Duration time) {
  const Duration until = now + time;
  while (!waitingOnStoppedClock.empty()) {
    Wait* next = *std::ranges::min_element(waitingOnStoppedClock, {}, &Wait::end_);
    if (next->end_ > until) break;
    now = next->end_;
    next->stop();
    next->work_();
    Deferred::runAll();
    QCoreApplication::processEvents();
  }
  now = until;
}

StoppedClock::StoppedClock() { stopped = true; }

StoppedClock::~StoppedClock() {
  stopped = false;
  for (Wait* wait : std::exchange(waitingOnStoppedClock, {})) wait->timer_->start(wait->end_ - now);
}

}  // namespace parlemo
