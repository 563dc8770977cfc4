// The search for a pattern: scatter the slots, then move one at a time and keep every change that does not
// do much harm, allowing less and less harm. It is all whole numbers, so a seed repeats on any machine.
#include "pattern.h"

#include <algorithm>

#include "puzzles/word_pool.h"
#include "sketch.h"

namespace parlemo::templates {
namespace {

constexpr int kMovesPerSlot = 15'000;
constexpr int kFirstTolerance = 80;

// In the units of the blemishes.
constexpr int kFaultCost = 45;
constexpr int kCrossingCost = 12;  // for each one more or fewer than the brief asks

class Search {
public:
  Search(const Brief& brief, Random& random) : brief_(brief), random_(random), sketch_(brief.side) {
    for (const Direction direction : kDirections) {
      for (int i = 0; i < brief.slots[direction] / 2; ++i) sketch_.add(anySlot(direction));
      if (brief.slots[direction] % 2 == 1) sketch_.add(centredSlot(direction));
    }
  }

  std::optional<Pattern> run() {
    const int moves = kMovesPerSlot * (brief_.slots[Direction::Across] + brief_.slots[Direction::Down]);
    for (int left = moves; left > 0; --left) {
      const int ceiling = kFirstTolerance * left / moves;
      // Drawing twice makes small tolerances the rule and large ones the exception.
      tryMove(random_.InRange(0, random_.InRange(0, ceiling)));
    }
    return best_;
  }

private:
  void tryMove(int tolerance) {
    const int pair = random_.below(sketch_.pairCount());
    const WordRun old = sketch_.slot(pair);
    const WordRun changed = isCentred(old) ? centredSlot(old.direction()) : moved(old);
    if (!isAllowed(changed) || isCentred(changed) != isCentred(old)) return;
    sketch_.replace(pair, changed);
    if (!acceptWithin(cost_ + tolerance)) sketch_.replace(pair, old);
  }

  // Looks at the costly things last, since most moves fail before them.
  bool acceptWithin(int limit) {
    const Verdict verdict = sketch_.judge();
    int cost = kFaultCost * verdict.faults + verdict.blemishes +
               kCrossingCost * std::abs(verdict.crossings - brief_.crossings);
    if (cost > limit) return false;
    cost += sketch_.risk(brief_.risks) * brief_.caution / 100;
    if (cost > limit) return false;
    const int strayIslands = sketch_.islandCount() - 1;
    cost += kFaultCost * strayIslands;
    if (cost > limit) return false;

    cost_ = cost;
    if (verdict.faults == 0 && strayIslands == 0 && cost < bestCost_) {
      bestCost_ = cost;
      best_ = {sketch_.slots(), verdict.crossings, verdict.blemishes};
    }
    return true;
  }

  WordRun moved(WordRun slot) {
    enum class Move { Head, Tail, Along, Sideways, Anywhere };
    const int distance = random_.pick(std::array{-2, -1, 1, 2});
    switch (static_cast<Move>(random_.InRange(0, indexOf(Move::Anywhere)))) {
      case Move::Head: return {slot.cell(distance), slot.AnsDir, slot.nCharsAns - distance};
      case Move::Tail: return {slot.first, slot.AnsDir, slot.nCharsAns + distance};
      case Move::Along: return {slot.cell(distance), slot.AnsDir, slot.nCharsAns};
      case Move::Sideways:
        return {slot.first + stepOf(turned(slot.direction())) * distance, slot.AnsDir, slot.nCharsAns};
      case Move::Anywhere: break;
    }
    return anySlot(slot.direction());
  }

  WordRun anySlot(Direction direction) {
    while (true) {
      const int length = random_.InRange(brief_.shortestSlot, kLongestSlot);
      const int line = random_.below(brief_.side);
      const WordRun slot = runAlong(direction, line, random_.InRange(0, brief_.side - length), length);
      if (!isCentred(slot)) return slot;
    }
  }

  // An odd number of slots has one that is its own image.
  WordRun centredSlot(Direction direction) {
    const int middle = brief_.side / 2;
    const int arm = random_.InRange(brief_.shortestSlot / 2, kLongestSlot / 2);
    return runAlong(direction, middle, middle - arm, 2 * arm + 1);
  }

  bool isCentred(const WordRun& slot) const { return sketch_.imageOf(slot) == slot; }

  bool isAllowed(const WordRun& slot) const {
    return slot.nCharsAns >= brief_.shortestSlot && slot.nCharsAns <= kLongestSlot &&
           std::min(slot.first.Col, slot.first.Row) >= 0 &&
           std::max(slot.last().Col, slot.last().Row) < brief_.side;
  }

  static constexpr int kUnjudged = 1'000'000;

  const Brief& brief_;
  Random& random_;
  Sketch sketch_;
  int cost_ = kUnjudged;
  int bestCost_ = kUnjudged;
  std::optional<Pattern> best_;
};

}  // namespace

std::optional<Pattern> inventPattern(const Brief& brief, Random& random) {
  return Search(brief, random).run();
}

}  // namespace parlemo::templates
