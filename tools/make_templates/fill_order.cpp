// A dead end undoes every step since the slot's last letter was written. So a good order takes the slot with
// the most letters first, and among equals the one whose letter is the newest; chance settles the rest.
#include "fill_order.h"

#include <algorithm>

#include "crossing_risks.h"

namespace parlemo::templates {
namespace {

bool cross(const WordRun& a, const WordRun& b) {
  if (a.direction() == b.direction()) return false;
  return (a.direction() == Direction::Across ? crossingOf(a, b) : crossingOf(b, a)).has_value();
}

struct Waiting {
  WordRun slot;
  int letters = 0;
  size_t newestStep = 0;

  auto urgency() const { return std::pair{letters, newestStep}; }
};

}  // namespace

std::vector<WordRun> randomFillOrder(std::vector<WordRun> slots, Random& random) {
  random.shuffle(slots);
  std::vector<Waiting> waiting;
  waiting.reserve(slots.size());
  for (const WordRun& slot : slots) waiting.push_back({slot});

  std::vector<WordRun> order;
  while (!waiting.empty()) {
    const auto next = std::ranges::max_element(waiting, {}, &Waiting::urgency);
    order.push_back(next->slot);
    waiting.erase(next);
    for (Waiting& other : waiting) {
      if (cross(other.slot, order.back())) other = {other.slot, other.letters + 1, order.size()};
    }
  }
  return order;
}

}  // namespace parlemo::templates
