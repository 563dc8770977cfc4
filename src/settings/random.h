// The source of every random choice. The standard library's distributions differ from one implementation
// to the next, so ranges are drawn here and a seed gives the same exercise everywhere.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace parlemo {

class Random {
public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // Both ends included.
  int InRange(int lowest, int highest) {
    assert(lowest <= highest);
    const std::uint64_t count = static_cast<std::int64_t>(highest) - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % count));
  }

  // From 0 to count - 1.
  int below(int count) { return InRange(0, count - 1); }

  template <typename Items>
  const auto& pick(const Items& items) {
    return items[below(static_cast<int>(std::size(items)))];
  }

  template <typename Items>
  void shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[InRange(0, i)]);
  }

private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

}  // namespace parlemo
