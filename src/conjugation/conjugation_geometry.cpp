#include "conjugation/conjugation_geometry.h"

#include <algorithm>

#include "platform/lists.h"
#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr int kRowsInBlock = 1 + kPersonCount;
constexpr int kRowsInTitle = 2;
constexpr int kTensesInGroup = 4;  // the simple tenses, their compound tenses, and the rest
constexpr int kGroups = kFiniteTenseCount / kTensesInGroup;
constexpr int kTypesInGroup = 3;
constexpr int kGapsInWidth = 160;
constexpr int kGapsInHeight = 100;

// In multiples of the text size. A block has room for "nous aurions commencé".
constexpr double kBlockWidth = 13;
constexpr double kParticipleWidth = 9.1;
constexpr int kRuleWidth = 35;
constexpr int kRuleHeight = 12;

// Low rows are filled almost to their edges; taller ones can afford some air.
int textSizeForRow(int height) { return height * 7 / 10 + 3; }

// Margins are a little wider than the gaps that they surround.
int marginFor(int gap) { return gap + 2; }

// Each takes a strip off one side of `rest`, and a gap with it.
Rect takeTop(Rect& rest, int height, int gap = 0) {
  const Rect strip{rest.left, rest.top, rest.width, height};
  rest = {rest.left, strip.bottom() + gap, rest.width, rest.height - height - gap};
  return strip;
}

Rect takeBottom(Rect& rest, int height, int gap = 0) {
  rest.height -= height + gap;
  return {rest.left, rest.bottom() + gap, rest.width, height};
}

Rect takeLeft(Rect& rest, int width, int gap = 0) {
  const Rect strip{rest.left, rest.top, width, rest.height};
  rest = {strip.right() + gap, rest.top, rest.width - width - gap, rest.height};
  return strip;
}

Rect takeRight(Rect& rest, int width, int gap = 0) {
  rest.width -= width + gap;
  return {rest.right() + gap, rest.top, width, rest.height};
}

// Built upwards from the bottom of `rest`.
void takeFilter(SideBar& side, Rect& rest, int headHeight, int gap) {
  const int line = Graphics(side.textSize).TextHeight() + gap / 2;
  const int padding = marginFor(gap);
  const auto takeRow = [&](int height, int gapAbove) {
    return takeBottom(rest, height, gapAbove).inset(padding, 0);
  };
  const int bottom = rest.bottom();

  takeBottom(rest, padding);
  side.customLists = takeRow(line + gap, gap / 2);
  side.listChoices.back() = takeRow(line, gap);
  for (int i = std::ssize(side.verbTypes) - 1; i >= 0; --i) {
    side.verbTypes[i] = takeRow(line, i % kTypesInGroup == 0 ? gap - 1 : 0);
    takeLeft(side.verbTypes[i], side.textSize);  // indented under their radio button
  }
  side.listChoices.front() = takeRow(line, gap);
  const int top = takeBottom(rest, headHeight, gap).top;
  side.filterBox = {rest.left, top, rest.width, bottom - top};
}

SideBar takeSideBar(Rect& page, int textSize, int headHeight, int gap) {
  const Graphics g(textSize - 1);
  const int padding = std::max(g.TextSize, 2 * marginFor(gap));
  Rect rest = takeLeft(page, whole(g.StringWidth(kFilterTitle)) + padding, marginFor(gap));

  SideBar side{.textSize = g.TextSize};
  side.hint = takeBottom(rest, g.TextHeight(), gap / 2);
  side.legend = takeBottom(rest, 2 * (g.TextHeight() + gap / 2), gap);
  takeFilter(side, rest, headHeight, gap);

  // The list shows whole rows, and the search field keeps to it; what the rows leave lies below them both.
  const Size clear = buttonSize(g, "Clear");
  const int searchHeight = clear.height + 2;
  const int rowHeight = Listbox::rowHeightFor(textSize);
  const int rows = (rest.height - gap - searchHeight - Listbox::trim(textSize).height) / rowHeight;
  side.list = takeTop(rest, rows * rowHeight + Listbox::trim(textSize).height, gap);
  side.searchField = takeTop(rest, searchHeight);
  side.searchLabel = takeLeft(side.searchField, whole(g.StringWidth(kSearchLabel)) + 1, gap);
  side.clearButton = takeRight(side.searchField, clear.width - g.TextSize / 2, gap);
  return side;
}

// Each group of tenses is a column if there are three columns, and a row if there are four.
TenseTable tableWithColumns(int cols, Rect area, int gap) {
  const int rows = kFiniteTenseCount / cols;
  const int rowHeight = (area.height - rows * gap) / (rows * kRowsInBlock + kRowsInTitle);
  const int blockWidth = (area.width + gap) / cols - gap;
  TenseTable table{.textSize = std::min(textSizeForRow(rowHeight), whole(blockWidth / kBlockWidth))};

  // What the rows leave over goes first to the title.
  const int spare = area.height - rows * (kRowsInBlock * rowHeight + gap) - kRowsInTitle * rowHeight;
  table.title = takeTop(area, kRowsInTitle * rowHeight + std::min(spare, rowHeight / 2));
  for (const Tense tense : {Tense::PartPasse, Tense::PartPresent})
    table.blocks[tense] = takeRight(table.title, whole(kParticipleWidth * table.textSize), gap);

  // Each cell has its gap above it and to its right.
  const Grid grid{{area.left, area.top, area.width + gap, area.height}, cols, rows};
  for (int i = 0; i < kFiniteTenseCount; ++i) {
    const int group = i / kTensesInGroup;
    const int place = i % kTensesInGroup;
    const Rect cell = cols == kGroups ? grid.cell(group, place) : grid.cell(place, group);
    table.blocks[kFiniteTenses[i]] = {cell.left, cell.top + gap, cell.width - gap, cell.height - gap};
  }
  return table;
}

TenseTable largestTable(Rect area, int gap) {
  return std::max(tableWithColumns(kGroups, area, gap), tableWithColumns(kTensesInGroup, area, gap),
                  [](const TenseTable& a, const TenseTable& b) { return a.textSize < b.textSize; });
}

RuleView ruleView(Rect page, const SideBar& side, const TenseTable& table, int gap) {
  RuleView rule;
  rule.box = takeBottom(page, page.bottom() - side.filterBox.top - gap, 2 * gap);
  rule.textSize = std::min(rule.box.width / kRuleWidth, rule.box.height / kRuleHeight);

  const Size close = buttonSize(Graphics(side.textSize + 1), "Close");
  rule.closeButton = {rule.box.right() - 2 * gap - close.width, rule.box.top + 2 * gap, close.width,
                      close.height};

  takeLeft(page, table.title.left - page.left);
  rule.title = takeTop(page, table.title.height, gap);
  const int rowHeight = page.height / kRowsInBlock;
  rule.exampleTextSize = std::min(textSizeForRow(rowHeight), whole(page.width / (2 * kBlockWidth)));
  rule.tenseExample = page;
  rule.participleExample = page.centered({page.width / 2, 3 * rowHeight});
  return rule;
}

}  // namespace

std::optional<Tense> TenseTable::tenseAt(Point point) const {
  for (const Tense tense : kTensesInTableOrder) {
    if (blocks[tense].contains(point)) return tense;
  }
  return std::nullopt;
}

ConjugationGeometry::ConjugationGeometry(Size page, int textSize, int headHeight) {
  const int gap = std::min(page.width / kGapsInWidth, page.height / kGapsInHeight);
  const Rect inner = Rect{0, 0, page.width, page.height}.inset(marginFor(gap), marginFor(gap));
  Rect rest = inner;
  side = takeSideBar(rest, textSize, headHeight, gap);
  table = largestTable(rest, gap);
  rule = ruleView(inner, side, table, gap);
}

}  // namespace parlemo
