#include "platform/event.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace parlemo {
namespace {

int handlersRunning = 0;
std::vector<Deferred*> waiting;

}  // namespace

void Deferred::request() {
  if (std::ranges::find(waiting, this) != waiting.end()) return;
  waiting.push_back(this);
  if (!HandlerScope::active()) QTimer::singleShot(0, runAll);
}

void Deferred::cancel() { std::erase(waiting, this); }

void Deferred::runAll() {
  ++handlersRunning;
  while (!waiting.empty()) {
    Deferred* next = *std::ranges::min_element(waiting, {}, &Deferred::stage_);
    next->cancel();
    next->work_();
  }
  --handlersRunning;
}

HandlerScope::HandlerScope() { ++handlersRunning; }

HandlerScope::~HandlerScope() {
  if (--handlersRunning == 0) Deferred::runAll();
}

bool HandlerScope::active() { return handlersRunning > 0; }

}  // namespace parlemo
