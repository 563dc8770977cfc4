#include "crossword/searching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace parlemo {
namespace {

constexpr int kSide = 10;

// The first two lie on the same cells.
XWords smallSearch() {
  return {.cells = CellGrid<PuzzleCell>(kSide),
          .hiddenWords = {{{{0, 0}, Bearing::Right, 4}},
                          {{{3, 0}, Bearing::Left, 4}},
                          {{{5, 5}, Bearing::DownRight, 4}},
                          {{{9, 9}, Bearing::Up, 3}}}};
}

std::vector<GridPos> marked(const XWords& puzzle, char32_t mark) {
  std::vector<GridPos> cells = puzzle.cells.positions();
  std::erase_if(cells, [&](GridPos at) { return puzzle.cells[at].LetterTyped != mark; });
  return cells;
}

// In the order that `marked` lists them.
std::vector<GridPos> cellsOf(const Clue& word) {
  std::vector<GridPos> cells = word.cells();
  std::ranges::sort(cells, {}, [](GridPos at) { return std::pair(at.Row, at.Col); });
  return cells;
}

std::string found(const XWords& puzzle) {
  std::string words;
  for (const Clue& word : puzzle.hiddenWords) words += word.ShowClue ? 'x' : '.';
  return words;
}

void drag(XWords& puzzle, GridPos from, GridPos to) {
  startDrag(puzzle, from);
  continueDrag(puzzle, to, {to.Col - from.Col, to.Row - from.Row});
  endDrag(puzzle);
}

TEST(Searching, TheLineTakesTheNearestBearingAndStopsAtTheEdge) {
  struct Case {
    GridPos under;
    Point offset;
    GridPos end;
    int cells;
  };
  const Case cases[] = {
      {{7, 7}, {100, 41}, {7, 5}, 6}, {{7, 7}, {100, 42}, {6, 9}, 5}, {{3, 1}, {20, -80}, {2, 1}, 5},
      {{0, 5}, {-900, 0}, {0, 5}, 3}, {{5, 3}, {60, -40}, {5, 2}, 4}, {{0, 0}, {-50, -100}, {0, 3}, 3},
      {{2, 5}, {0, 0}, {2, 5}, 1},
  };
  XWords puzzle = smallSearch();
  startDrag(puzzle, {2, 5});
  for (const auto& [under, offset, end, cells] : cases) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    continueDrag(puzzle, under, offset);
    EXPECT_EQ(puzzle.search.drag, (DragLine{{2, 5}, end}));
    EXPECT_EQ(std::ssize(marked(puzzle, kDragMark)), cells);
  }
  endDrag(puzzle);
  EXPECT_TRUE(marked(puzzle, kDragMark).empty());
}

TEST(Searching, ADragFindsTheFirstWordNotYetFoundBetweenItsEnds) {
  const std::tuple<GridPos, GridPos, const char*> drags[] = {
      {{0, 0}, {2, 0}, "...."}, {{0, 0}, {4, 0}, "...."}, {{3, 0}, {0, 0}, "x..."}, {{3, 0}, {0, 0}, "xx.."},
      {{5, 5}, {7, 7}, "xx.."}, {{5, 5}, {8, 7}, "xxx."}, {{9, 9}, {9, 7}, "xxxx"},
  };
  XWords puzzle = smallSearch();
  for (const auto& [from, to, expected] : drags) {
    drag(puzzle, from, to);
    EXPECT_EQ(found(puzzle), expected);
  }
}

// The pointer's bearing from the start tips to a row or a column in much of the cells beside a short word's
// end, and on a two-letter word two of them lie beside its first letter too.
TEST(Searching, ADiagonalLetGoAnywhereBesideItsLastLetterFindsTheWord) {
  constexpr int kCell = 30;
  constexpr int kInside = kCell / 2 - 1;
  const GridPos sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const Bearing bearing : {Bearing::UpRight, Bearing::DownRight, Bearing::UpLeft, Bearing::DownLeft}) {
    for (const int letters : {2, 3, 4}) {
      const Clue word{{{5, 5}, bearing, letters}};
      for (const GridPos side : sides) {
        const GridPos beside = word.last() + side;
        for (const Point inside : {Point{-kInside, -kInside},
                                   {kInside, -kInside},
                                   {-kInside, kInside},
                                   {kInside, kInside},
                                   {0, 0}}) {
          SCOPED_TRACE(testing::Message()
                       << static_cast<int>(bearing) << ", " << letters << " letters, " << beside.Col << ", "
                       << beside.Row << " + " << inside.x << ", " << inside.y);
          XWords puzzle{.cells = CellGrid<PuzzleCell>(kSide), .hiddenWords = {word}};
          startDrag(puzzle, word.first);
          const GridPos distance = beside - word.first;
          continueDrag(puzzle, beside, {distance.Col * kCell + inside.x, distance.Row * kCell + inside.y});
          EXPECT_EQ(marked(puzzle, kDragMark), cellsOf(word));
          endDrag(puzzle);
          EXPECT_EQ(found(puzzle), "x");
        }
      }
    }
  }
}

// A cell beside a diagonal's end may also be on the line that the pointer's bearing draws, or end one.
TEST(Searching, WhereTwoLinesMayEndTheWordStillToFindComesFirst) {
  XWords puzzle{.cells = CellGrid<PuzzleCell>(kSide),
                .hiddenWords = {{{{5, 5}, Bearing::Down, 3}},
                                {{{5, 5}, Bearing::DownRight, 3}},
                                {{{2, 2}, Bearing::Right, 2}},
                                {{{2, 2}, Bearing::DownRight, 2}}}};
  // The pointer's cell, its offset, the word whose cells the line covers, and the words found after it.
  const std::tuple<GridPos, GridPos, Point, int, const char*> drags[] = {
      {{5, 5}, {6, 7}, {16, 74}, 0, "x..."},  // the bearing is down: its line first
      {{5, 5}, {6, 7}, {16, 74}, 1, "xx.."},
      {{2, 2}, {3, 2}, {44, -10}, 2, "xxx."},  // on the row, and beside the diagonal's end
      {{2, 2}, {3, 2}, {44, -10}, 3, "xxxx"},
  };
  for (const auto& [from, under, offset, line, expected] : drags) {
    startDrag(puzzle, from);
    continueDrag(puzzle, under, offset);
    EXPECT_EQ(marked(puzzle, kDragMark), cellsOf(puzzle.hiddenWords[line]));
    endDrag(puzzle);
    EXPECT_EQ(found(puzzle), expected);
  }
}

TEST(Searching, BetweenTwoEndsAWordStillToFindComesFirst) {
  XWords puzzle = smallSearch();
  puzzle.hiddenWords.push_back({{{5, 5}, Bearing::DownRight, 5}});  // one letter longer than the third
  const std::tuple<GridPos, GridPos, int, const char*> drags[] = {
      {{5, 5}, {9, 8}, 5, "....x"},  // both are to find: the longer
      {{5, 5}, {9, 8}, 4, "..x.x"},
      {{5, 5}, {8, 9}, 5, "..x.x"},  // both found: the longer again
      {{4, 4}, {8, 7}, 5, "..x.x"},  // no word: the longer
  };
  for (const auto& [from, to, cells, expected] : drags) {
    startDrag(puzzle, from);
    continueDrag(puzzle, to, {to.Col - from.Col, to.Row - from.Row});
    EXPECT_EQ(std::ssize(marked(puzzle, kDragMark)), cells);
    endDrag(puzzle);
    EXPECT_EQ(found(puzzle), expected);
  }
}

TEST(Searching, TwoClicksInARowFindTheWordBetweenThem) {
  XWords puzzle = smallSearch();
  const auto click = [&](GridPos at) { drag(puzzle, at, at); };
  click({5, 5});
  click({9, 9});
  click({8, 8});
  EXPECT_EQ(found(puzzle), "....");
  EXPECT_TRUE(marked(puzzle, kDragMark).empty());
  EXPECT_EQ(puzzle.search.clicked, (GridPos{8, 8})) << "the one that waits for its second";
  click({5, 5});
  EXPECT_EQ(found(puzzle), "..x.");
  EXPECT_EQ(puzzle.search.clicked, std::nullopt);

  click({9, 9});
  startDrag(puzzle, {9, 7});
  continueDrag(puzzle, {9, 7}, {3, -2});
  EXPECT_EQ(puzzle.search.clicked, (GridPos{9, 9})) << "still a click";
  continueDrag(puzzle, {8, 7}, {-40, 0});
  EXPECT_EQ(puzzle.search.clicked, std::nullopt) << "a drag";
  continueDrag(puzzle, {9, 7}, {3, -2});
  endDrag(puzzle);
  EXPECT_EQ(found(puzzle), "..x.");
}

TEST(Searching, AHintIsAnyBlockInsideTheGridThatHoldsTheFirstLetter) {
  XWords puzzle = smallSearch();
  Random random;
  for (const auto& [line, blockCount] : {std::pair{0, 1}, {1, 3}, {2, 9}, {3, 1}}) {
    std::set<std::pair<int, int>> corners;
    for (int click = 0; click < 100; ++click) {
      clickWordList(puzzle, SearchColumn::Hint, line, random);
      const auto block = marked(puzzle, kHintMark);
      ASSERT_EQ(block.size(), 9U);
      ASSERT_EQ(block.back() - block.front(), (GridPos{2, 2}));
      ASSERT_EQ(puzzle.cells[puzzle.hiddenWords[line].first].LetterTyped, kHintMark);
      corners.emplace(block.front().Col, block.front().Row);
    }
    EXPECT_EQ(std::ssize(corners), blockCount) << line;
  }
}

}  // namespace
}  // namespace parlemo
