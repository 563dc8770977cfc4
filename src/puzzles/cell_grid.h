// The geometry that all puzzles share: a square of cells, and the straight runs of cells that words take.
#pragma once

#include <array>
#include <cassert>
#include <vector>

#include "text/enum_array.h"

namespace parlemo {

// Counted from the top left.
struct GridPos {
  int Col = 0;
  int Row = 0;

  bool operator==(const GridPos&) const = default;
  constexpr GridPos operator+(GridPos other) const { return {Col + other.Col, Row + other.Row}; }
  constexpr GridPos operator-(GridPos other) const { return {Col - other.Col, Row - other.Row}; }
  constexpr GridPos operator*(int times) const { return {Col * times, Row * times}; }
};

// The two ways of a crossword, and its two lists of clues.
enum class Direction { Across, Down };
inline constexpr auto kDirections = allOf<Direction, 2>();
template <typename Value>
using PerDirection = EnumArray<Direction, Value, kDirections.size()>;

constexpr Direction turned(Direction direction) {
  return direction == Direction::Across ? Direction::Down : Direction::Across;
}

// The eight ways of a word search. The first four read forwards.
enum class Bearing { Down, Right, UpRight, DownRight, Up, Left, UpLeft, DownLeft };
inline constexpr int kForwardBearingCount = 4;
inline constexpr int kBearingCount = 8;

// From one letter to the next.
inline constexpr EnumArray<Bearing, GridPos, kBearingCount> kBearingSteps = {
    {{{0, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}}}};

constexpr bool isDiagonal(GridPos step) { return step.Col != 0 && step.Row != 0; }

constexpr Bearing bearingOf(Direction direction) {
  return direction == Direction::Across ? Bearing::Right : Bearing::Down;
}

constexpr GridPos stepOf(Direction direction) { return kBearingSteps[bearingOf(direction)]; }

// The cells of one word.
struct WordRun {
  GridPos first;
  Bearing AnsDir = Bearing::Right;
  int nCharsAns = 0;

  bool operator==(const WordRun&) const = default;

  GridPos step() const { return kBearingSteps[AnsDir]; }
  // Also for places before and after the word.
  GridPos cell(int letter) const { return first + step() * letter; }
  GridPos last() const { return cell(nCharsAns - 1); }
  std::vector<GridPos> cells() const {
    std::vector<GridPos> all(nCharsAns);
    for (int i = 0; i < nCharsAns; ++i) all[i] = cell(i);
    return all;
  }
  // For a word of a crossword.
  Direction direction() const { return AnsDir == Bearing::Right ? Direction::Across : Direction::Down; }
};

// `line` is the row of an across word and the column of a down word; `start` counts along it.
constexpr WordRun runAlong(Direction direction, int line, int start, int length) {
  return {stepOf(direction) * start + stepOf(turned(direction)) * line, bearingOf(direction), length};
}

// Rows from the top, cells from the left, and in one cell across before down.
inline bool inReadingOrder(const WordRun& a, const WordRun& b) {
  const auto key = [](const WordRun& run) {
    return std::array{run.first.Row, run.first.Col, indexOf(run.direction())};
  };
  return key(a) < key(b);
}

template <typename Value>
class CellGrid {
public:
  CellGrid() = default;
  explicit CellGrid(int side, const Value& value = {}) : side_(side), cells_(side * side, value) {}

  bool operator==(const CellGrid&) const = default;

  int side() const { return side_; }
  bool contains(GridPos at) const { return at.Col >= 0 && at.Col < side_ && at.Row >= 0 && at.Row < side_; }
  Value& operator[](GridPos at) { return cells_[offsetOf(at)]; }
  const Value& operator[](GridPos at) const { return cells_[offsetOf(at)]; }

  // All of these are in reading order.
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }
  std::vector<GridPos> positions() const {
    std::vector<GridPos> all(cells_.size());
    for (int i = 0; i < side_ * side_; ++i) all[i] = {i % side_, i / side_};
    return all;
  }

private:
  int offsetOf(GridPos at) const {
    assert(contains(at));
    return at.Row * side_ + at.Col;
  }

  int side_ = 0;
  std::vector<Value> cells_;
};

}  // namespace parlemo
