// The way to every screen, for the screenshots and the benchmarks.
#pragma once

#include <span>

#include "support/driver.h"

namespace parlemo {

struct TourStop {
  std::string_view name;
  Screen screen;
};

// Every screen but the overview, which only comes at start-up.
std::span<const TourStop> tourStops();

// The four simple tenses, and a few custom lists.
void tourSettings(Preferences& settings);

// Shows the screen, with a new exercise if it needs one.
void visit(Driver& app, Screen screen);

}  // namespace parlemo
