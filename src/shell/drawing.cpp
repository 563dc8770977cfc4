#include "shell/drawing.h"

#include <algorithm>
#include <utility>

#include "shell/pictures.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kCornerOval = 20;
constexpr int kCellPadding = 1;
constexpr int kFooterTextSize = 10;

int edge(int start, int length, int count, int index) { return start + length * index / count; }

void drawGridLines(Graphics& g, const Grid& grid) {
  const Rect area = grid.area;
  g.ForeColor = kBlack;
  for (int col = 0; col <= grid.cols; ++col) {
    const int x = edge(area.left, area.width, grid.cols, col);
    g.DrawLine({x, area.top}, {x, area.bottom()});
  }
  for (int row = 0; row <= grid.rows; ++row) {
    const int y = edge(area.top, area.height, grid.rows, row);
    g.DrawLine({area.left, y}, {area.right(), y});
  }
}

// The character and its picture, with three equal gaps across the cell.
void drawMarkedText(Graphics& g, const TableCell& cell, Rect area) {
  const Picture& mark = cell.mark == TableCell::Mark::Tick ? VTCorrectSmall() : VTWrongSmall();
  const double digitWidth = g.StringWidth("0");
  const int gap = whole((area.width - digitWidth - mark.Width()) / 3);
  g.DrawString(cell.text, {area.left + gap, baselineIn(g, area.top, area.height)});
  g.DrawPicture(mark, {whole(area.left + 2 * gap + digitWidth), area.centered(mark.size()).top + 1});
}

void drawCellText(Graphics& g, const TableCell& cell, Rect area, const Table& table) {
  g.ForeColor = cell.grey ? kGreyText : kBlack;
  g.Bold = cell.bold;
  if (cell.mark != TableCell::Mark::None) return drawMarkedText(g, cell, area.movedBy({table.xOffset, 0}));

  // The offset narrows the cell from one side, so that a shifted text still stays within it.
  const int indent =
      table.align == Align::Left ? table.xOffset + whole(g.StringWidth("X")) : 2 * table.xOffset;
  area.left += std::max(indent, 0);
  area.width -= std::abs(indent);
  const bool dash = table.dashEmpty && text::trim(cell.text).empty();
  drawText(g, dash ? "-" : cell.text, area.inset(kCellPadding, 0), table.align);
}

}  // namespace

int baselineIn(const Graphics& g, double top, double height) {
  const int descent = g.TextHeight() - g.TextAscent();
  const double centered = top + (height + g.TextHeight()) / 2 - std::max(2, descent - 1);
  // In a tight band the tails of the letters still stay inside.
  return whole(std::min(centered, top + height - descent));
}

void drawText(Graphics& g, std::string_view text, Rect area, Align align) {
  if (text.empty()) return;
  const int size = g.TextSize;
  g.TextSize = std::clamp(area.height, 1, size);
  g.TextSize = fittingTextSize(g, text, area.width);
  const double indent = align == Align::Center ? (area.width - g.StringWidth(text)) / 2 : 0;
  g.DrawString(text, {whole(area.left + indent + 0.5), baselineIn(g, area.top, area.height)});
  g.TextSize = size;
}

Rect Grid::cell(int col, int row) const {
  const int left = edge(area.left, area.width, cols, col);
  const int top = edge(area.top, area.height, rows, row);
  return {left, top, edge(area.left, area.width, cols, col + 1) - left,
          edge(area.top, area.height, rows, row + 1) - top};
}

std::optional<Point> Grid::cellAt(Point point) const {
  if (!area.contains(point)) return std::nullopt;
  Point place;
  while (cell(place.x, 0).right() <= point.x) ++place.x;
  while (cell(0, place.y).bottom() <= point.y) ++place.y;
  return place;
}

std::optional<Point> Grid::cellInFrameAt(Point point) const {
  if (point.x == area.right()) --point.x;
  if (point.y == area.bottom()) --point.y;
  return cellAt(point);
}

void DrawAll(Graphics& g, const Grid& grid, const Table& table) {
  const int count = static_cast<int>(table.cells.size());
  const auto areaOf = [&](int k) { return grid.cell(k / grid.rows, k % grid.rows); };

  for (int k = 0; k < count; ++k) {
    if (table.cells[k].text.empty()) continue;
    g.ForeColor = k < std::ssize(table.GridColors) ? table.GridColors[k] : table.cellColor;
    g.FillRect(areaOf(k));
  }
  if (!table.noGrid) drawGridLines(g, grid);

  const bool bold = g.Bold;
  for (int k = 0; k < count; ++k) drawCellText(g, table.cells[k], areaOf(k), table);
  g.Bold = bold;
  g.ForeColor = kBlack;
}

void drawCell(Graphics& g, Rect area, std::string_view text, Color fill) {
  DrawAll(g, {area}, {.cells = {{text.empty() ? " " : std::string(text)}}, .cellColor = fill});
}

void drawInstructions(Graphics& g, Rect box, const Instructions& lines) {
  drawCell(g, box, "", kBandColor);
  const Grid grid{box.inset(0, (box.height - 2 * g.TextHeight()) / 5), 1, 2};
  drawText(g, lines[0], grid.cell(0, 0));
  drawText(g, lines[1], grid.cell(0, 1));
}

void DrawBox(Graphics& g, Rect box, Color frame, std::optional<Color> fill, std::string_view title,
             int titleHeight) {
  if (fill) {
    g.ForeColor = *fill;
    g.FillRoundRect(box, kCornerOval);
  }
  if (!title.empty()) {
    const Rect band{box.left, box.top, box.width, titleHeight};
    g.ForeColor = kBandColor;
    g.FillRoundRect(band, kCornerOval);
    g.FillRect({band.left, band.bottom() - kCornerOval / 2, band.width, kCornerOval / 2});
    g.ForeColor = kBlack;
    g.DrawLine({band.left, band.bottom()}, {band.right() - 1, band.bottom()});
    drawText(g, title, band.inset(kCornerOval / 4, 0));
  }
  g.ForeColor = frame;
  g.DrawRoundRect(box, kCornerOval);
}

Size buttonSize(const Graphics& g, std::string_view caption) {
  return {whole(g.StringWidth(caption)) + 2 * g.TextSize, g.TextHeight() + g.TextSize / 2};
}

void drawFooter(Graphics& paper) {
  const int size = std::exchange(paper.TextSize, kFooterTextSize);
  const Rect sheet = paper.Bounds();
  paper.ForeColor = kBlack;
  drawText(paper, "Parlemo - practise your Dorove verbs",
           {0, sheet.bottom() - footerHeight(), sheet.width, footerHeight()});
  paper.TextSize = size;
}

int footerHeight() { return Graphics(kFooterTextSize).TextHeight(); }

}  // namespace parlemo
