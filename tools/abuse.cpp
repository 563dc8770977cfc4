// abuse EVENTS SEED: lets a monkey loose on the program, best in the sanitizer build. Fails if a page is laid
// out badly at any time, or if a screen was never reached.
#include <cstdio>

#include "support/monkey.h"

int main(int argc, char** argv) {
  using namespace parlemo;
  if (argc != 3) {
    std::fputs("usage: abuse EVENTS SEED\n", stderr);
    return 2;
  }
  const long events = std::atol(argv[1]);
  Monkey monkey(std::strtoull(argv[2], nullptr, 10));
  Driver& app = monkey.app();
  long faultyLayouts = 0;
  for (long event = 1; event <= events; ++event) {
    monkey.act();
    const std::string faults = app.layoutFaults();
    if (faults.empty()) continue;
    ++faultyLayouts;
    std::printf("event %ld, screen %d, %d x %d, text size %d: %s", event, indexOf(app->ThisScreen),
                app->Width(), app->Height(), app->preferences.MainFont, faults.c_str());
  }
  for (const Screen screen : monkey.screensMissed())
    std::printf("screen %d was never reached\n", indexOf(screen));
  std::printf("%ld events, %zu message boxes, %ld faulty layouts\n", events, app.messages.size(),
              faultyLayouts);
  return faultyLayouts == 0 && monkey.screensMissed().empty() ? 0 : 1;
}
