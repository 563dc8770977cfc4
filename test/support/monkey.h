// A user who does anything at all: clicks, drags, keys, pastes, resizes, text sizes, help and message boxes,
// in an order that a seed repeats. The windows wait by the monkey's own clock, which moves on only as the
// monkey pauses between deeds, so that a seed repeats the same run in a fast build and a slow one.
#pragma once

#include <set>

#include "platform/wait.h"
#include "support/driver.h"

namespace parlemo {

class Monkey {
public:
  explicit Monkey(std::uint64_t seed);

  void act();
  Driver& app() { return app_; }
  // The screens that a user can reach and the monkey has not yet.
  const std::set<Screen>& screensMissed() const { return missed_; }

private:
  Point anyPoint();
  Modifier anyModifier();
  void clickOneOf(const Window& window, const std::function<bool(const Control&)>& fits);

  void clickAnywhere();
  void clickText();
  void clickControl();
  void clickButton();
  void drag();
  void pressKey();
  void typeAnswer();
  void enterOddText();
  void navigate();
  void startExercise();
  void useHelp();
  void resize();
  void changeTextSize();
  void restart();
  void pause();

  StoppedClock clock_;  // before the program, whose waits go by it
  Random random_;
  Driver app_;
  std::set<Screen> missed_;
};

}  // namespace parlemo
