#include "crossword/puzzle_geometry.h"

#include <algorithm>
#include <numeric>

#include "crossword/button_row.h"

namespace parlemo {
namespace {

constexpr int kBandMargin = 5;
constexpr int kLeastDetailsHeight = 30;
constexpr int kRowGaps = 5;  // with the margins above and below
constexpr int kLeastRowGap = 5;
constexpr int kMostRowGap = 20;

constexpr int kColumnGaps = 3;  // before, between and after the grid and the lists
constexpr int kLeastColumnGap = 7;
constexpr int kMostColumnGap = 40;
constexpr double kMostShare = 10;

// Where the grid and the lists compete for the width, the lists shrink to the comfortable size, then the
// grid to its least part of the page, then the lists to the smallest size. After that only the few clues
// that are still too long are drawn smaller.
constexpr int kComfortableClueSize = 12;
constexpr int kSmallestClueSize = 11;
constexpr double kLeastGridPart = 0.48;
constexpr double kMostGridPart = 0.625;

struct ListColumn {
  std::string widest;
  int shares;  // of the spare width
};

std::vector<ListColumn> listColumns(const XWords& puzzle, const std::array<std::string, 2>& MaxText) {
  const ListColumn narrow{"44x", 1};
  if (puzzle.isWordSearch()) return {{MaxText[0] + "xx", 2}, {MaxText[1] + "xx", 3}, narrow};
  return {narrow, {MaxText[0] + "xx", 4}, narrow, {MaxText[1] + "xx", 4}};
}

double widthOf(const std::vector<ListColumn>& columns, int textSize) {
  double width = 0;
  for (const ListColumn& column : columns) width += Graphics(textSize).StringWidth(column.widest);
  return width;
}

int roomAcross(const PuzzleMetrics& metrics) { return metrics.page.width - kColumnGaps * kLeastColumnGap; }

int widestGrid(const std::vector<ListColumn>& columns, const PuzzleMetrics& metrics) {
  const auto besideLists = [&](int textSize) { return roomAcross(metrics) - widthOf(columns, textSize); };
  const int width = metrics.page.width;
  const double squeezed =
      std::clamp(besideLists(kComfortableClueSize), kLeastGridPart * width, kMostGridPart * width);
  return whole(std::max(besideLists(metrics.textSize), squeezed));
}

int clueTextSize(const std::vector<ListColumn>& columns, int largest, Size line) {
  const auto fits = [&](int size) {
    return widthOf(columns, size) <= line.width && Graphics(size).TextHeight() <= line.height;
  };
  int size = largest;
  while (size > kSmallestClueSize && !fits(size)) --size;
  return size;
}

std::vector<int> columnWidths(const std::vector<ListColumn>& columns, int textSize, int room) {
  const double needed = widthOf(columns, textSize);
  int shares = 1;  // one is left to the gaps
  for (const ListColumn& column : columns) shares += column.shares;
  const double share = std::clamp((room - needed) / shares, 0.0, kMostShare);
  const double squeeze = std::min(room / needed, 1.0);

  std::vector<int> widths(columns.size());
  std::ranges::transform(columns, widths.begin(), [&](const ListColumn& column) {
    return whole(Graphics(textSize).StringWidth(column.widest) * squeeze + column.shares * share);
  });
  return widths;
}

Point nearestPlace(const Grid& grid, Point point) {
  const Rect area = grid.area;
  const Point inside{std::clamp(point.x, area.left, area.right() - 1),
                     std::clamp(point.y, area.top, area.bottom() - 1)};
  return grid.cellAt(inside).value_or(Point{});
}

}  // namespace

PuzzleGeometry::PuzzleGeometry(const XWords& puzzle, const PuzzleMetrics& metrics) {
  const auto [width, height] = metrics.page;
  const int cells = puzzle.ThisGridSize();
  const int lines = puzzle.nClueLines();
  const auto lists = listColumns(puzzle, metrics.MaxText);

  const int detailsHeight = std::max(kLeastDetailsHeight, metrics.HeadHeight + kBandMargin);
  const int buttonsHeight = buttonRowHeight(metrics.textSize);
  const int roomDown = height - metrics.HeadHeight - detailsHeight - buttonsHeight;
  const int largestSide = std::min(roomDown - kRowGaps * kLeastRowGap, widestGrid(lists, metrics));
  const int side = largestSide / cells * cells;

  const int rowGap = std::min((roomDown - side) / kRowGaps, kMostRowGap);
  const int topMargin = (roomDown - side - (kRowGaps - 2) * rowGap) / 2;
  instructions = {kBandMargin, topMargin, width - 2 * kBandMargin, metrics.HeadHeight};
  const int top = instructions.bottom() + rowGap;
  details = {0, top + side + rowGap, width, detailsHeight};
  buttons = {0, details.bottom() + rowGap, width, buttonsHeight};

  const int headerHeight = puzzle.isWordSearch() ? 0 : metrics.HeadHeight;
  const Size listRoom{roomAcross(metrics) - side, side - headerHeight};
  CWClueFont = clueTextSize(lists, metrics.textSize, {listRoom.width, listRoom.height / lines});
  const auto widths = columnWidths(lists, CWClueFont, listRoom.width);

  const int spare = width - side - std::accumulate(widths.begin(), widths.end(), 0);
  const int columnGap = std::min(spare / kColumnGaps, kMostColumnGap);
  grid = {{(spare - columnGap) / 2, top, side, side}, cells, cells};
  int left = grid.area.right() + columnGap;
  for (const int columnWidth : widths) {
    if (headerHeight > 0) headers.push_back({left, top, columnWidth, headerHeight});
    columns.push_back({{left, top + headerHeight, columnWidth, listRoom.height}, 1, lines});
    left += columnWidth;
  }
}

std::optional<GridPos> PuzzleGeometry::cellAt(Point point) const {
  if (!withClosingLines(grid.area).contains(point)) return std::nullopt;
  return nearestCell(point);
}

std::optional<ListPlace> PuzzleGeometry::listPlaceAt(Point point) const {
  // From the right, since the line between two columns belongs to the right-hand one.
  for (int column = static_cast<int>(columns.size()) - 1; column >= 0; --column) {
    if (withClosingLines(columns[column].area).contains(point))
      return ListPlace{column, nearestPlace(columns[column], point).y};
  }
  return std::nullopt;
}

GridPos PuzzleGeometry::nearestCell(Point point) const {
  const Point place = nearestPlace(grid, point);
  return {place.x, place.y};
}

}  // namespace parlemo
