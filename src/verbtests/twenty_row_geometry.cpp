#include "verbtests/twenty_row_geometry.h"

#include <algorithm>

#include "shell/pictures.h"
#include "verbtests/scoring.h"

namespace parlemo {
namespace {

constexpr int kLeastMargins = 10;
constexpr int kMostExtraMargins = 20;
constexpr int kSmallestTextSize = 5;
constexpr int kLeastGap = 6;
constexpr int kWidestGap = 10;
constexpr int kTallestRow = 34;
constexpr int kBandPadding = 4;

struct ColumnWidth {
  Column column;
  std::string Longest;
  int width = 0;
};

// The two English columns get twice the share of spare width that the others do.
int sharesOf(Column column) { return column == Column::English || column == Column::Translation ? 2 : 1; }

std::string longestEntry(const Graphics& g, const TestTable& table, Column column) {
  std::pair<double, std::string> longest;
  for (const Item& item : table.items) {
    std::string entry = table.entry(column, item);
    const double width = g.StringWidth(entry);
    if (width > longest.first) longest = {width, std::move(entry)};
  }
  return longest.second;
}

int neededWidth(const Graphics& g, const TestTable& table, const ColumnWidth& column) {
  // The totals must not move the columns as they grow.
  const std::string header = column.column == Column::Score ? "20/20" : table.header(column.column);
  const double headerWidth = g.StringWidth(header) + (hasArrow(column.column) ? ArrowDown().Width() : 0);
  // An answer may be typed too long.
  const double padding = g.StringWidth(column.column == Column::Answer ? "xxxx" : "xx");
  return whole(std::max(headerWidth, g.StringWidth(column.Longest)) + padding);
}

int totalOf(const std::vector<ColumnWidth>& columns) {
  int total = 0;
  for (const ColumnWidth& column : columns) total += column.width;
  return total;
}

// Lowers the graphics' text size until the columns fit the room.
std::vector<ColumnWidth> fitColumns(Graphics& g, const TestTable& table, int room) {
  std::vector<ColumnWidth> columns;
  for (const Column column : table.columns()) columns.push_back({column, longestEntry(g, table, column)});
  for (;; --g.TextSize) {
    for (ColumnWidth& column : columns) column.width = neededWidth(g, table, column);
    if (totalOf(columns) <= room || g.TextSize <= kSmallestTextSize) return columns;
  }
}

// Shares out the spare room between the columns and the margins. Too little room is taken from each column
// by its width, so that none ends up with less than nothing.
void fillRoom(std::vector<ColumnWidth>& columns, int room) {
  const int total = totalOf(columns);
  int shares = 0;
  for (const ColumnWidth& column : columns) shares += sharesOf(column.column);
  const int margins = std::min((room - total) / (shares + 1), kMostExtraMargins);
  const int share = (room - total - margins) / shares;
  for (ColumnWidth& column : columns)
    column.width =
        total > room ? column.width * room / total : column.width + sharesOf(column.column) * share;
}

int instructionSize(const TestTable& table, Rect band) {
  Graphics g(band.height);
  while (g.TextSize > 1 && g.TextHeight() > band.height - kBandPadding) --g.TextSize;
  return fittingTextSize(g, std::string(table.instruction()) + "xx", band.width);
}

}  // namespace

std::vector<Column> TestTable::columns() const {
  using enum Column;
  if (isLinked()) return {English, Reflexive, Translation, Pronoun, Answer, Score};
  return {Verb, English, Tense, Reflexive, Translation, Pronoun, Answer, Score};
}

std::string_view TestTable::instruction() const {
  return isLinked() ? "Type within the Answer column.  Click within the 2 columns with arrows to "
                      "fill an answer / check an answer."
                    : "Type within the Answer column.  Click within the 3 columns with arrows to "
                      "show a verb / fill an answer / check an answer.";
}

std::string TestTable::header(Column column) const {
  switch (column) {
    case Column::Verb: return " Dorove";
    case Column::English: return isLinked() ? "English verb" : "English";
    case Column::Tense: return "Tense";
    case Column::Reflexive: return "R";
    case Column::Translation: return "English translation";
    case Column::Pronoun: return " Pronoun";
    case Column::Answer: return "Answer";
    case Column::Score: break;
  }
  const Tally totals = rowTotals(items);
  return " " + std::to_string(totals.points) + "/" + std::to_string(totals.outOf);
}

std::string TestTable::entry(Column column, const Item& item) const {
  const Verb& verb = verbs[item.Index];
  switch (column) {
    case Column::Verb: return verb.Infinitive;
    case Column::English: return verb.EngInfLong;
    case Column::Tense: return item.TenseStr;
    case Column::Reflexive: return verb.Reflexive ? "R" : " ";
    case Column::Translation: return item.EngTrans;
    case Column::Pronoun: return item.PronounStr;
    case Column::Answer: return item.wholeAnswer();
    case Column::Score: break;
  }
  return " ";
}

TableGeometry tableGeometry(const PageMetrics& page, const TestTable& table) {
  Graphics g(page.textSize);
  const int buttonHeight = buttonSize(g, "").height;
  std::vector<ColumnWidth> ColWidths = fitColumns(g, table, page.size.width - kLeastMargins);
  fillRoom(ColWidths, page.size.width - kLeastMargins);
  const int width = totalOf(ColWidths);
  const int left = (page.size.width - width) / 2;

  const int rows = static_cast<int>(table.items.size());
  const int roomForRows = page.size.height - 2 * page.HeadHeight - buttonHeight;
  const int bodyHeight = rows * std::min((roomForRows - 4 * kLeastGap) / rows, kTallestRow);
  const int spare = roomForRows - bodyHeight;
  const int gap = std::min(spare / 4, kWidestGap);

  TableGeometry geometry{.CalcFont = g.TextSize};
  geometry.instruction = {left, spare / 2 - gap, width, page.HeadHeight};
  geometry.instructionSize = instructionSize(table, geometry.instruction);
  geometry.buttonTextSize = std::min(geometry.instructionSize, page.textSize);

  Rect header{left, geometry.instruction.bottom() + gap, 0, page.HeadHeight};
  for (const ColumnWidth& column : ColWidths) {
    header = {header.right(), header.top, column.width, header.height};
    const Rect body{header.left, header.bottom(), header.width, bodyHeight};
    geometry.columns.push_back({column.column, header, {body, 1, rows}});
  }
  geometry.buttonRow = {left, header.bottom() + bodyHeight + gap + 1, width, buttonHeight};
  return geometry;
}

}  // namespace parlemo
