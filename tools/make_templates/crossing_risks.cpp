// Works out the risk of every kind of crossing from the words themselves.
#include "crossing_risks.h"

namespace parlemo::templates {
namespace {

constexpr int kCertain = 100;

// One letter of a slot.
struct Place {
  int length;
  int position;

  int index() const { return length * kLongestSlot + position; }
};

std::vector<Place> allPlaces() {
  std::vector<Place> places;
  for (int length = kShortestSlot; length <= kLongestSlot; ++length) {
    for (int position = 0; position < length; ++position) places.push_back({length, position});
  }
  return places;
}

// A handful of answers is a risk too, since other slots and other crossings soon use them up.
int riskOfFollowing(Place first, Place second, const WordPool& pool) {
  const XWordList& words = pool.ofLength(first.length);
  if (words.nInList() == 0) return kCertain;
  int total = 0;
  for (const int entry : words.entries()) {
    const char32_t letter = words.XWordListFrench(entry)[first.position];
    total += kCertain / (1 + std::ssize(pool.ofLength(second.length).entriesWith(letter, second.position)));
  }
  return total / words.nInList();
}

}  // namespace

CrossingRisks::CrossingRisks(std::span<const WordPool> pools) : risks_(allPlaces().back().index() + 1) {
  for (const Place a : allPlaces()) {
    for (const Place b : allPlaces()) {
      int total = 0;
      for (const WordPool& pool : pools) total += riskOfFollowing(a, b, pool) + riskOfFollowing(b, a, pool);
      risks_[{a.index(), b.index()}] = total / (2 * std::ssize(pools));
    }
  }
}

int CrossingRisks::between(const WordRun& across, const WordRun& down) const {
  const auto at = crossingOf(across, down);
  if (!at) return 0;
  const Place inAcross{across.nCharsAns, at->Col - across.first.Col};
  const Place inDown{down.nCharsAns, at->Row - down.first.Row};
  return risks_[{inAcross.index(), inDown.index()}];
}

}  // namespace parlemo::templates
