#include "selection/selection_geometry.h"

#include <algorithm>
#include <numeric>

#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kColumnGap = 10;
constexpr int kLeastUpperHeight = 370;
constexpr int kLeastLowerHeight = 130;
constexpr int kLeastRowGaps = 20;
constexpr int kMostGrowth = 300;
constexpr int kFrameGap = 4;
constexpr int kWidestRowGap = 15;

int sum(const std::vector<int>& counts) { return std::reduce(counts.begin(), counts.end()); }

Block blockOf(Rect frame, int rowCount, int rowHeight) {
  return {frame, spreadRows(frame, rowCount, rowHeight)};
}

}  // namespace

std::array<Rect, 4> stepBoxes(Rect page) {
  const int leftWidth = (page.width + kColumnGap) / 2;
  const int rightWidth = page.width - leftWidth - 3 * kColumnGap;
  const int right = leftWidth + 2 * kColumnGap;

  // The upper row takes three quarters of the extra height.
  const int spare = page.height - kLeastUpperHeight - kLeastLowerHeight - kLeastRowGaps;
  const double growth = std::clamp<double>(spare / 4.0, 0, kMostGrowth);
  const int upperHeight = whole(kLeastUpperHeight + 3 * growth);
  const int lowerHeight = whole(kLeastLowerHeight + growth);
  const int gap = (page.height - upperHeight - lowerHeight) / 3;
  const int lower = gap + upperHeight + gap;

  return {{{kColumnGap, gap, leftWidth, upperHeight},
           {kColumnGap, lower, leftWidth, lowerHeight},
           {right, gap, rightWidth, upperHeight},
           {right, lower, rightWidth, lowerHeight}}};
}

std::vector<Block> stackedBlocks(Rect body, const std::vector<int>& rowCounts, int rowHeight) {
  // The rows move apart first, up to a row's height, and then the blocks.
  const int blockGaps = static_cast<int>(rowCounts.size()) + 1;
  const int rowGaps = sum(rowCounts) + blockGaps - 1;
  const int rowsHeight = sum(rowCounts) * rowHeight;
  const double spare = body.height - rowsHeight - blockGaps * kFrameGap;
  const double rowGap = std::min<double>(spare / rowGaps, std::max(rowHeight, kWidestRowGap));

  Bands bands(body.inset(kFrameGap, 0), whole(rowsHeight + rowGaps * rowGap), blockGaps);
  std::vector<Block> blocks;
  for (const int count : rowCounts) {
    bands.skip(1);
    const int height = whole(count * rowHeight + (count + 1) * rowGap + 0.5);
    blocks.push_back(blockOf(bands.take(height), count, rowHeight));
  }
  return blocks;
}

std::vector<Block> blocksSideBySide(Rect body, const std::vector<int>& rowCounts, int rowHeight) {
  Rect frame = body.inset(kFrameGap, kFrameGap);
  frame.width = (frame.width + kFrameGap) / static_cast<int>(rowCounts.size()) - kFrameGap;
  // All blocks share the rows of the fullest, so that their rows line up.
  const std::vector<Rect> rows = spreadRows(frame, std::ranges::max(rowCounts), rowHeight);
  std::vector<Block> blocks;
  for (const int count : rowCounts) {
    Block& block = blocks.emplace_back(Block{frame, {rows.begin(), rows.begin() + count}});
    for (Rect& row : block.rows) row.left = frame.left;
    frame.left = frame.right() + kFrameGap;
  }
  return blocks;
}

VerbSourceGeometry verbSourceGeometry(Rect body, const std::vector<int>& rowCounts, int rowHeight,
                                      int menuHeight) {
  constexpr int kRadioShares = 2;
  constexpr int kMenuShares = 3;
  const int groupCount = static_cast<int>(rowCounts.size());
  const int content = (sum(rowCounts) + 2) * rowHeight + menuHeight + (groupCount + 1) * kFrameGap;
  const int shares = sum(rowCounts) + groupCount + 2 * kRadioShares + kMenuShares;
  Bands bands(body.inset(kFrameGap, 0), content, shares);

  VerbSourceGeometry geometry;
  geometry.groupsRow = bands.take(rowHeight, kRadioShares);
  for (const int count : rowCounts) {
    geometry.groups.push_back(blockOf(bands.take(count * rowHeight, count + 1), count, rowHeight));
    bands.take(kFrameGap);
  }
  geometry.listRow = bands.take(rowHeight, kRadioShares);
  geometry.listFrame = bands.take(menuHeight, kMenuShares);
  return geometry;
}

PuzzleFrames puzzleFrames(Rect body) {
  const Rect inner = body.inset(kFrameGap, kFrameGap);
  const int height = (inner.height - 4 * kFrameGap) / 4;
  const Rect first{inner.left, inner.top, inner.width, height};
  const Rect second = first.movedBy({0, height + kFrameGap});
  // A wider gap sets the word searches apart from the crosswords.
  const int searchTop = second.bottom() + 2 * kFrameGap;
  return {first, second, {inner.left, searchTop, inner.width, inner.bottom() - searchTop}};
}

}  // namespace parlemo
