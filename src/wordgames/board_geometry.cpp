#include "wordgames/board_geometry.h"

#include <algorithm>

namespace parlemo {
namespace {

constexpr int kButtonClearance = 2;
constexpr int kPadding = 5;
constexpr int kGridGap = 10;
constexpr int kListGap = 20;
constexpr int kMostColumnGrowth = 100;

// What a letter's cell grows to when there is room.
Size fullCell(const GameMetrics& metrics) { return {metrics.textSize * 5 / 2, metrics.textSize * 7 / 3}; }

// A cell is never narrower than its text size; the English gives way first.
int cellWidthIn(int room, int columns, const GameMetrics& metrics) {
  return std::clamp(room / columns, metrics.textSize + 1, fullCell(metrics).width);
}

// Wider than that, a cell looks too wide for its letter.
int widestCell(int height) { return height * 5 / 4; }

int MaxLen(const auto& rows) {
  size_t longest = 0;
  for (const auto& row : rows) longest = std::max(longest, row.Answer.size());
  return static_cast<int>(longest);
}

int englishLineWidth(const GameMetrics& metrics) {
  return std::max(metrics.englishWidth + metrics.detailsWidth, metrics.showEnglishWidth);
}

EnglishLine englishLine(Rect line, const GameMetrics& metrics) {
  const int textWidth = line.width - metrics.detailsWidth;
  return {.showEnglish = {line.left, line.top, metrics.showEnglishWidth, line.height},
          .text = {line.left, line.top, textWidth - kButtonClearance, line.height - 1},
          .details = {line.left + textWidth + 1, line.top, metrics.detailsWidth, line.height}};
}

Grid letterRow(Point topLeft, Size cell, const std::u32string& answer) {
  const int length = static_cast<int>(answer.size());
  return {{topLeft.x, topLeft.y, length * cell.width, cell.height}, length};
}

Point bottomLeft(const Grid& grid) { return {grid.area.left, grid.area.bottom()}; }

std::optional<Spot> spotIn(const Grid& cells, const Grid& tiles, Point point) {
  if (const auto place = tiles.cellInFrameAt(point)) return Spot::tile(place->y, place->x);
  if (const auto place = cells.cellInFrameAt(point)) return Spot::cell(place->y, place->x);
  return std::nullopt;
}

// "Show English" above a row of three buttons.
void addScrambledButtons(ScrambledGeometry& geometry, const GameMetrics& metrics) {
  ScrambledGeometry::Row& row = geometry.rows.back();
  const Rect side = row.sideBox.inset(kPadding, 0);
  const int height = metrics.buttonHeight;
  const int gap = (side.height - 2 * height) / 3;

  const Rect line{side.left, side.top + gap + 1, side.width, height};
  geometry.english.push_back(englishLine(line, metrics));
  geometry.english.back().showEnglish = line.centered({metrics.showEnglishWidth, height});

  row.fill = line.centered({metrics.checkWidth, height}).movedBy({0, height + gap});
  row.clue = row.fill.movedBy({-metrics.checkWidth - kPadding, 0});
  row.check = row.fill.movedBy({metrics.checkWidth + kPadding, 0});
}

struct CodedWordHeights {
  int RowPitch;
  int letters, codes, english;
};

// Six words of three lines each are a tight fit. What keeps them readable is the gap between the words, so
// the English line is made lower than a button for its sake. No gap follows the last word.
CodedWordHeights codedWordHeights(int BoardHeight, int count, const GameMetrics& metrics) {
  const int gap = BoardHeight / count / 6;
  const int RowPitch = (BoardHeight + gap) / count;
  const int english = std::min((RowPitch - gap) / 3 + 1, metrics.buttonHeight);
  const int grids = RowPitch - gap - english - kButtonClearance;
  const int letters = grids * 3 / 5;
  return {RowPitch, letters, grids - letters, english};
}

// The keyboard above the legend, which is narrower by a key on each side.
void layOutCodeGrids(CodeGeometry& geometry, Rect side, const GameMetrics& metrics) {
  const int keyHeight = side.height * 3 / 8 / text::kKeyRows;
  geometry.keyboard = {
      {side.left, side.top, side.width, keyHeight * text::kKeyRows}, text::kKeyColumns, text::kKeyRows};

  const int rows = (geometry.nCodes + 1) / 2;
  const int top = geometry.keyboard.area.bottom() + metrics.textSize;
  const int rowHeight = std::min((side.bottom() - top) / rows, keyHeight);
  const Rect band{side.left, top, side.width, rows * rowHeight};
  geometry.legend = {band.inset(side.width / text::kKeyColumns, 0), CodeGeometry::kLegendColumns, rows};
}

}  // namespace

ScrambledGeometry geometryOf(const ScrambledWordsBoard& board, const GameMetrics& metrics) {
  const int count = static_cast<int>(board.rows.size());
  ScrambledGeometry geometry{gameFrame(metrics, count * 2 * (fullCell(metrics).height + kPadding))};
  const Rect room = geometry.frame.board;

  const int columns = MaxLen(board.rows);
  const int wantedSide = std::max(4 * metrics.checkWidth, englishLineWidth(metrics) + 2 * kPadding);
  const Size cell{cellWidthIn(room.width - wantedSide - 2 * kPadding, columns, metrics),
                  room.height / count / 2 - kPadding};
  const Size word{columns * cell.width + 2 * kPadding, 2 * (cell.height + kPadding)};
  const int SideWidth = std::min(wantedSide, room.width - word.width);
  const Rect table = room.centered({word.width + SideWidth, count * word.height});

  for (int index = 0; index < count; ++index) {
    const std::u32string& answer = board.rows[index].Answer;
    const Rect wordBox{table.left, table.top + index * word.height, word.width, word.height};
    const Grid cells = letterRow(wordBox.inset(kPadding, kPadding).topLeft(), cell, answer);
    geometry.rows.push_back({.wordBox = wordBox,
                             .sideBox = {wordBox.right(), wordBox.top, SideWidth, word.height},
                             .cells = cells,
                             .tiles = letterRow(bottomLeft(cells), cell, answer)});
    addScrambledButtons(geometry, metrics);
  }
  return geometry;
}

std::optional<Spot> ScrambledGeometry::spotAt(Point point) const {
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (const auto spot = spotIn(rows[index].cells, rows[index].tiles, point))
      return Spot{spot->kind, index, spot->col};
  }
  return std::nullopt;
}

MatchGeometry geometryOf(const MatchWordsBoard& board, const GameMetrics& metrics) {
  const int count = static_cast<int>(board.Answer.size());
  const GameFrame frame = gameFrame(metrics, count * (metrics.buttonHeight + metrics.textSize / 2));

  const int needed = metrics.englishWidth + 2 * metrics.answerWidth + kListGap;
  const int growth = std::min((frame.board.width - needed) / 3, kMostColumnGrowth);
  const Rect table = frame.board.centered({needed + 3 * growth, frame.board.height / count * count});

  const Rect english{table.left, table.top, metrics.englishWidth + growth, table.height};
  const Rect slots{english.right(), table.top, metrics.answerWidth + growth, table.height};
  const Rect tiles = slots.movedBy({slots.width + kListGap, 0});
  return {frame, {english, 1, count}, {slots, 1, count}, {tiles, 1, count}};
}

std::optional<Spot> MatchGeometry::spotAt(Point point) const { return spotIn(slots, tiles, point); }

std::optional<int> MatchGeometry::englishRowAt(Point point) const {
  const auto place = english.cellInFrameAt(point);
  return place && !spotAt(point) ? std::optional(place->y) : std::nullopt;
}

CodeGeometry geometryOf(const CodeWordsBoard& board, const GameMetrics& metrics) {
  const int count = static_cast<int>(board.rows.size());
  CodeGeometry geometry{.frame = gameFrame(metrics, count * 4 * metrics.buttonHeight),
                        .nCodes = board.nCodes()};
  const Rect room = geometry.frame.board;

  const CodedWordHeights heights = codedWordHeights(room.height, count, metrics);
  const int columns = MaxLen(board.rows);
  const int SideWidth = text::kKeyColumns * (metrics.textSize * 9 / 4);
  const int wordRoom = room.width - SideWidth - kListGap;
  const int CellWidth = std::min(cellWidthIn(wordRoom, columns, metrics), widestCell(heights.letters));
  const int WordWidth = std::max(columns * CellWidth, std::min(englishLineWidth(metrics), wordRoom));
  const int gap = std::clamp((metrics.page.width - WordWidth - SideWidth) / 3, kListGap, 4 * CellWidth);
  const Rect both = room.centered({WordWidth + gap + SideWidth, room.height});

  for (int index = 0; index < count; ++index) {
    const std::u32string& answer = board.rows[index].Answer;
    const Grid cells =
        letterRow({both.left, both.top + index * heights.RowPitch}, {CellWidth, heights.letters}, answer);
    const Grid codes = letterRow(bottomLeft(cells), {CellWidth, heights.codes}, answer);
    const Rect line{both.left, codes.area.bottom() + kButtonClearance, WordWidth, heights.english};
    geometry.rows.push_back({cells, codes});
    geometry.english.push_back(englishLine(line, metrics));
  }
  layOutCodeGrids(geometry, {both.right() - SideWidth, both.top, SideWidth, both.height}, metrics);
  return geometry;
}

std::optional<Spot> CodeGeometry::spotAt(Point point) const {
  const auto spot = spotIn({legend.area, 2, legend.rows}, keyboard, point);
  if (!spot || !spot->isCell()) return spot;
  const int place = spot->col * legend.rows + spot->row;
  return place < nCodes ? std::optional(Spot::cell(place)) : std::nullopt;
}

SelectGeometry geometryOf(const SelectLettersBoard& board, const GameMetrics& metrics) {
  const int count = static_cast<int>(board.rows.size());
  SelectGeometry geometry{gameFrame(metrics, 2 * count * fullCell(metrics).width + kGridGap)};
  const Rect room = geometry.frame.board;

  // The English needs its room only once it is shown, so until then the cells take what it leaves, as far as
  // their shape allows. Each button stands where its row's English will start.
  const int columns = board.MaxLen();
  const int rowHeight = (room.height - kGridGap) / 2 / count;
  const int cellRoom = room.width - kGridGap - englishLineWidth(metrics);
  const int wideCell = std::min((cellRoom - 2 * kListGap) / columns, widestCell(rowHeight));
  const int CellWidth = std::max(cellWidthIn(cellRoom, columns, metrics), wideCell);
  const Size grid{columns * CellWidth, rowHeight * count};
  const int SideWidth = std::min(englishLineWidth(metrics), room.width - grid.width - kGridGap);
  const Rect both = room.centered({grid.width + kGridGap + SideWidth, 2 * grid.height + kGridGap});

  const Rect top{both.left, both.top, grid.width, grid.height};
  geometry.cells = {top, columns, count};
  geometry.tiles = {top.movedBy({0, grid.height + kGridGap}), columns, count};
  const Grid side{{top.right() + kGridGap, top.top + 1, SideWidth, top.height}, 1, count};
  for (int row = 0; row < count; ++row) {
    const Rect line = side.cell(0, row).centered({SideWidth, metrics.buttonHeight});
    geometry.english.push_back(englishLine(line, metrics));
  }
  return geometry;
}

std::optional<Spot> SelectGeometry::spotAt(Point point) const { return spotIn(cells, tiles, point); }

}  // namespace parlemo
