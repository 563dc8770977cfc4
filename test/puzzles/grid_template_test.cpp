// The stored templates: the fill trusts them, so every rule that it relies on is checked here.
#include "puzzles/grid_template.h"

#include <gtest/gtest.h>

#include "../tools/make_templates/slot_counts.h"
#include "support/puzzle_checker.h"
#include "text/embedded.h"

namespace parlemo {
namespace {

using Codes = std::vector<std::string>;

XWords blackAndWhite(const Codes& codes, int side) {
  XWords puzzle{.cells = CellGrid<PuzzleCell>(side)};
  for (int i = 0; PuzzleCell & cell : puzzle.cells) {
    if (codes.at(i++) == "B") cell.GridColor = CellColor::Black;
  }
  return puzzle;
}

// The codes that these cells and this fill order call for.
Codes expectedCodes(const XWords& puzzle, const std::vector<WordRun>& order) {
  Codes codes;
  int number = 0;
  for (const GridPos at : puzzle.cells.positions()) {
    std::string steps;
    for (const Direction direction : kDirections) {
      const auto cells = checker::wordFrom(puzzle, at, direction);
      if (cells.empty()) continue;
      const auto slot = std::ranges::find(order, cells, &WordRun::cells);
      steps += (direction == Direction::Across ? "A" : "D") + std::to_string(slot - order.begin() + 1);
    }
    codes.push_back(puzzle.cells[at].isBlack() ? "B"
                    : steps.empty()            ? "W"
                                               : "W" + std::to_string(++number) + steps);
  }
  return codes;
}

void expectCrosswordShape(const XWords& puzzle) {
  std::vector<bool> black;
  for (const PuzzleCell& cell : puzzle.cells) black.push_back(cell.isBlack());
  EXPECT_TRUE(std::equal(black.begin(), black.end(), black.rbegin()));
  EXPECT_GE(100 * std::ranges::count(black, false), 45 * std::ssize(black));
  EXPECT_EQ(checker::countWhiteAreas(puzzle), 1);
}

void expectFillableOrder(const GridTemplate& grid, templates::SlotCount count) {
  CellGrid<int> words(grid.side);
  for (const WordRun& slot : grid.FillOrder) {
    EXPECT_TRUE(slot.nCharsAns >= 3 && slot.nCharsAns <= 11);
    int crossings = 0;
    for (const GridPos at : slot.cells()) crossings += words[at]++;
    EXPECT_TRUE(crossings > 0 || slot == grid.FillOrder.front());
  }
  EXPECT_EQ(std::ranges::count(grid.FillOrder, Bearing::Right, &WordRun::AnsDir), count.across);
  EXPECT_EQ(std::ranges::count(grid.FillOrder, Bearing::Down, &WordRun::AnsDir), count.down);
}

TEST(GridTemplates, AllKeepTheRules) {
  const auto lines = text::lines(embeddedFile("puzzles/templates.txt"));
  ASSERT_EQ(lines.size(), 75);
  EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 74);
  for (int line = 0; line < 75; ++line) {
    SCOPED_TRACE("line " + std::to_string(line + 1));
    const int sizeIndex = line / 15;
    const GridTemplate grid = GetGridFromStr(sizeIndex, line % 15);
    const Codes codes = text::split(lines[line].substr(1), ",");
    const XWords puzzle = blackAndWhite(codes, 11 + 2 * sizeIndex);
    EXPECT_EQ(codes, expectedCodes(puzzle, grid.FillOrder));
    expectCrosswordShape(puzzle);
    expectFillableOrder(grid, templates::kSlotCounts[sizeIndex][line % 15]);
  }
}

}  // namespace
}  // namespace parlemo
