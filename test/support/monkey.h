// A user who does anything at all: clicks, drags, keys, pastes, resizes, text sizes, help and message boxes,
// in an order that a seed repeats.
#pragma once

#include <set>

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

  Random random_;
  Driver app_;
  std::set<Screen> missed_;
};

}  // namespace parlemo
