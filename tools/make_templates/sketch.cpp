// Judges a sketch: what makes it unusable, and what makes it look less like a crossword.
#include "sketch.h"

#include <algorithm>

namespace parlemo::templates {
namespace {

constexpr int kLeastWhitePercent = 45;

// The weights of the blemishes.
constexpr int kBlackTwoByTwo = 2;
constexpr int kBlackThreeByThree = 6;
constexpr int kThreeUncrossedCells = 1;
constexpr int kShortSlot = 3;  // for each letter that it lacks: short forms are few, and soon repeat
constexpr int kComfortableLength = 5;

constexpr PerDirection<int> kBitSteps = {{1, kRowStride}};

int count(const CellSet& cells) { return static_cast<int>(cells.count()); }

CellSet cellsOf(const WordRun& run) {
  CellSet cells;
  const int first = run.first.Row * kRowStride + run.first.Col;
  for (int i = 0; i < run.nCharsAns; ++i) cells[first + i * kBitSteps[run.direction()]] = true;
  return cells;
}

// The first cells of all stretches of `length` cells of the set.
CellSet stretches(CellSet cells, int length, Direction direction) {
  for (int i = 1; i < length; ++i) cells &= cells >> kBitSteps[direction];
  return cells;
}

int countSquares(const CellSet& cells, int side) {
  return count(stretches(stretches(cells, side, Direction::Across), side, Direction::Down));
}

}  // namespace

Sketch::Sketch(int side) : side_(side) {
  for (int row = 0; row < side; ++row) square_ |= cellsOf({{0, row}, Bearing::Right, side});
  for (const Direction direction : kDirections) edges_[direction] = cellsOf({{}, bearingOf(direction), side});
}

WordRun Sketch::imageOf(const WordRun& slot) const {
  return {GridPos{side_ - 1, side_ - 1} - slot.last(), slot.AnsDir, slot.nCharsAns};
}

std::vector<WordRun> Sketch::slots() const {
  std::vector<WordRun> all;
  for (const Pair& pair : pairs_) {
    all.push_back(pair.slot);
    if (pair.count == 2) all.push_back(imageOf(pair.slot));
  }
  return all;
}

Sketch::Pair Sketch::pairOf(const WordRun& slot) const {
  const WordRun image = imageOf(slot);
  return {slot, cellsOf(slot), cellsOf(image), image == slot ? 1 : 2};
}

Verdict Sketch::judge() const {
  PerDirection<CellSet> taken;
  for (const Pair& pair : pairs_) taken[pair.slot.direction()] |= pair.cells | pair.imageCells;
  const CellSet white = taken[Direction::Across] | taken[Direction::Down];
  const CellSet crossings = taken[Direction::Across] & taken[Direction::Down];

  const int leastWhite = (side_ * side_ * kLeastWhitePercent + 99) / 100;
  int faults = std::max(0, leastWhite - count(white)) + countSquares(white, 2);
  for (const Direction direction : kDirections) {
    faults += countCollisions(white, taken[direction], direction);
    if ((white & edges_[direction]).none()) ++faults;
  }
  return {faults, countBlemishes(white, crossings), count(crossings)};
}

// None when the runs of white cells in this direction are exactly the slots.
int Sketch::countCollisions(const CellSet& white, const CellSet& taken, Direction direction) const {
  int slotCells = 0;
  int slotJoints = 0;
  for (const Pair& pair : pairs_) {
    if (pair.slot.direction() != direction) continue;
    slotCells += pair.count * pair.slot.nCharsAns;
    slotJoints += pair.count * (pair.slot.nCharsAns - 1);
  }
  const int sharedCells = slotCells - count(taken);
  const int strayJoints = count(stretches(white, 2, direction)) + sharedCells - slotJoints;
  return sharedCells + std::abs(strayJoints);
}

int Sketch::countBlemishes(const CellSet& white, const CellSet& crossings) const {
  const CellSet black = square_ & ~white;
  int blemishes = kBlackTwoByTwo * countSquares(black, 2) + kBlackThreeByThree * countSquares(black, 3);
  for (const Direction direction : kDirections) {
    blemishes += kThreeUncrossedCells * count(stretches(white & ~crossings, 3, direction));
  }
  for (const Pair& pair : pairs_) {
    blemishes += kShortSlot * pair.count * std::max(0, kComfortableLength - pair.slot.nCharsAns);
  }
  return blemishes;
}

int Sketch::risk(const CrossingRisks& risks) const {
  PerDirection<std::vector<WordRun>> lists;
  for (const WordRun& slot : slots()) lists[slot.direction()].push_back(slot);
  int total = 0;
  for (const WordRun& across : lists[Direction::Across]) {
    for (const WordRun& down : lists[Direction::Down]) total += risks.between(across, down);
  }
  return total;
}

int Sketch::islandCount() const {
  std::vector<CellSet> islands;
  const auto addSlot = [&islands](const CellSet& slot) {
    CellSet joined = slot;
    std::erase_if(islands, [&](const CellSet& island) {
      const bool meets = (island & slot).any();
      if (meets) joined |= island;
      return meets;
    });
    islands.push_back(joined);
  };
  for (const Pair& pair : pairs_) {
    addSlot(pair.cells);
    addSlot(pair.imageCells);
  }
  return static_cast<int>(islands.size());
}

}  // namespace parlemo::templates
