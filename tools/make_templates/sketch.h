// A pattern in the making. Its slots are right in number and length and lie symmetrically, but may still
// collide or stand apart. Cells are kept as sets of bits, since a search judges millions of sketches.
#pragma once

#include <bitset>
#include <vector>

#include "crossing_risks.h"
#include "puzzles/grid_template.h"

namespace parlemo::templates {

// A spare column parts each row from the next.
inline constexpr int kRowStride = kTemplateSides.back() + 1;
using CellSet = std::bitset<kRowStride * kTemplateSides.back()>;

struct Verdict {
  int faults;  // a usable pattern has none
  int blemishes;
  int crossings;
};

class Sketch {
public:
  explicit Sketch(int side);

  // A slot and its image under the half turn make a pair. A slot centred on the grid is its own image.
  int pairCount() const { return static_cast<int>(pairs_.size()); }
  const WordRun& slot(int pair) const { return pairs_[pair].slot; }
  void add(const WordRun& slot) { pairs_.push_back(pairOf(slot)); }
  void replace(int pair, const WordRun& slot) { pairs_[pair] = pairOf(slot); }

  WordRun imageOf(const WordRun& slot) const;
  std::vector<WordRun> slots() const;

  // The verdict leaves out the risk and the islands, which take longer to find.
  Verdict judge() const;
  int risk(const CrossingRisks& risks) const;
  int islandCount() const;

private:
  struct Pair {
    WordRun slot;
    CellSet cells;
    CellSet imageCells;
    int count;  // 1 or 2 slots
  };

  Pair pairOf(const WordRun& slot) const;
  int countCollisions(const CellSet& white, const CellSet& taken, Direction direction) const;
  int countBlemishes(const CellSet& white, const CellSet& crossings) const;

  int side_;
  CellSet square_;
  PerDirection<CellSet> edges_;  // the top row and the left column
  std::vector<Pair> pairs_;
};

}  // namespace parlemo::templates
