#include "verbtests/one_verb_geometry.h"

#include <algorithm>
#include <tuple>

#include "shell/spacing.h"
#include "text/keyboard.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kOneMarkWidth = 60;
constexpr int kTwoMarksWidth = 100;
constexpr int kLeastAnswerHeight = 34;  // the label and the digit of the score, one above the other

// In the smallest window. A larger one adds to them, up to a limit.
constexpr int kQuestionWidth = 480;
constexpr int kSideWidth = 240;
constexpr int kQuickAddHeight = 90;
constexpr int kButtonBoxHeight = 100;
constexpr int kFirstVerbsHeight = 130;
constexpr int kLinkedButtonBoxHeight = 90;

struct Columns {
  Rect question;
  Rect side;
};

Columns columnsOf(const PageMetrics& page) {
  constexpr int kLargestShare = 100;
  const auto [width, height] = page.size;
  const int share = std::clamp((width - kSmallestWindow.width) / 5, 0, kLargestShare);
  const int questionWidth = kQuestionWidth + 3 * share;
  const int sideWidth = kSideWidth + 2 * share;
  const TwoColumns lefts = spreadColumns({0, 0, width, height}, questionWidth, sideWidth);
  return {{lefts.first, 0, questionWidth, height}, {lefts.second, 0, sideWidth, height}};
}

// Boxes one above the other, with gaps between them of up to `widestGap`.
struct Stack {
  int boxes;
  int heightOfAll;
  int widestGap;

  int gap(int room) const { return std::min((room - heightOfAll) / (boxes + 1), widestGap); }
  int extent(int room) const { return heightOfAll + (boxes - 1) * gap(room); }
  int centeredTop(int room) const { return (room - extent(room)) / 2; }
};

std::pair<Rect, Rect> splitAt(Rect area, int leftWidth) {
  return {{area.left, area.top, leftWidth, area.height},
          {area.left + leftWidth, area.top, area.width - leftWidth, area.height}};
}

AnswerCell answerCell(Rect cell, int marksWidth) {
  const Rect inside{cell.left + 1, cell.top + 1, cell.width - 1, cell.height - 1};
  const auto [field, marks] = splitAt(inside, inside.width - marksWidth);
  return {cell, field, marks};
}

struct VerbSizes {
  int rowHeight, quickAddHeight, buttonsHeight;
  Stack stack;
};

VerbSizes verbSizes(const PageMetrics& page, const VerbQuestion& question) {
  constexpr int kTitleRows = 2;
  constexpr int kLeastRowHeight = 34;
  constexpr int kTallestRow = 40;
  constexpr int kGrowsFromHeight = 530;
  constexpr int kLargestShare = 40;
  constexpr int kWidestGap = 10;
  // Seven shares of the extra height go to the nine lines of a whole tense, and two to each box below.
  const int share = std::clamp((page.size.height - kGrowsFromHeight) / 11, 0, kLargestShare);
  const int rowHeight = std::min(kLeastRowHeight + 7 * share / 9, kTallestRow);
  const int blockHeight = page.HeadHeight + (kTitleRows + question.rows) * rowHeight;
  const int quickAddHeight = question.hasQuickAdd ? kQuickAddHeight + 2 * share : 0;
  const int buttonsHeight = kButtonBoxHeight + 2 * share;
  return {rowHeight,
          quickAddHeight,
          buttonsHeight,
          {question.hasQuickAdd ? 3 : 2, blockHeight + quickAddHeight + buttonsHeight, kWidestGap}};
}

struct LinkedSizes {
  int rowHeight, answerHeight, answerBoxHeight, firstVerbsHeight, buttonsHeight;
  Stack stack;
};

LinkedSizes linkedSizes(const PageMetrics& page) {
  constexpr int kRowPadding = 12;
  constexpr int kLeastGaps = 30;
  constexpr int kMostGrowth = 20;
  constexpr int kWidestGap = 40;
  const int rowHeight = page.lineHeight() + kRowPadding;
  const int halfRow = rowHeight / 2;
  const int answerHeight = std::max(rowHeight, kLeastAnswerHeight);
  const int answerBoxHeight = page.HeadHeight + answerHeight + rowHeight + halfRow;
  const int questionHeight = 2 * (rowHeight + halfRow) + answerBoxHeight;
  const int spare =
      page.size.height - kFirstVerbsHeight - questionHeight - kLinkedButtonBoxHeight - kLeastGaps;
  const int growth = std::clamp(spare / 2, 0, kMostGrowth);
  const int firstVerbsHeight = std::max(kFirstVerbsHeight + growth, 7 * page.lineHeight());
  const int buttonsHeight = std::max(kLinkedButtonBoxHeight + growth, 5 * page.lineHeight());
  return {rowHeight,       answerHeight,
          answerBoxHeight, firstVerbsHeight,
          buttonsHeight,   {3, firstVerbsHeight + questionHeight + buttonsHeight, kWidestGap}};
}

struct SideSizes {
  int scoreHeight, keysHeight, accentsHeight, buttonsHeight;
  Stack stack;
};

SideSizes sideSizes(const PageMetrics& page) {
  constexpr int kWidestGap = 30;
  const int line = page.lineHeight();
  SideSizes sizes{3 * line, 8 * line, 8 * line, 5 * line, {}};
  const int heightOfAll =
      sizes.scoreHeight + page.HeadHeight + sizes.keysHeight + sizes.accentsHeight + sizes.buttonsHeight;
  sizes.stack = {4, heightOfAll, kWidestGap};
  return sizes;
}

// Where the columns stand: both where the taller one would stand in the middle of the page. The question is
// measured at its tallest, so that it keeps its place from one item to the next. Both columns fill the band,
// the shorter one with wider gaps, so that they also end level.
Rect columnsBand(const PageMetrics& page, bool linked) {
  const int height = page.size.height;
  const Stack question =
      linked ? linkedSizes(page).stack : verbSizes(page, {.rows = kPersonCount, .hasQuickAdd = true}).stack;
  const Stack side = sideSizes(page).stack;
  const int top = std::min(question.centeredTop(height), side.centeredTop(height));
  return {0, top, 0, std::max(question.extent(height), side.extent(height))};
}

// One share is the gap between two boxes.
Bands boxesIn(Rect column, const PageMetrics& page, bool linked, const Stack& stack) {
  const Rect band = columnsBand(page, linked);
  return Bands({column.left, band.top, column.width, band.height}, stack.heightOfAll, stack.boxes - 1);
}

}  // namespace

VerbColumn verbColumn(const PageMetrics& page, const VerbQuestion& question) {
  constexpr int kTitleRows = 2;
  const auto [rowHeight, quickAddHeight, buttonsHeight, stack] = verbSizes(page, question);
  Bands bands = boxesIn(columnsOf(page).question, page, false, stack);

  VerbColumn column;
  column.instruction = bands.take(page.HeadHeight);
  column.titles = {bands.take(kTitleRows * rowHeight), 1, kTitleRows};
  const int labelWidth = page.widthOf(question.widestLabel) + page.widthOf("xxxxxx");
  const auto [labels, forms] = splitAt(bands.take(question.rows * rowHeight), labelWidth);
  column.labels = {labels, 1, question.rows};
  column.forms = {forms, 1, question.rows};
  column.answer = answerCell(column.forms.cell(0, question.askedRow), kOneMarkWidth);
  bands.skip(1);

  if (question.hasQuickAdd) {
    column.quickAddBox = bands.take(quickAddHeight);
    column.quickAddButtons = bodyOf(column.quickAddBox, page.HeadHeight);
    bands.skip(1);
  }
  column.buttonBox = bands.take(buttonsHeight);
  return column;
}

LinkedColumn linkedColumn(const PageMetrics& page) {
  const auto [rowHeight, answerHeight, answerBoxHeight, firstVerbsHeight, buttonsHeight, stack] =
      linkedSizes(page);
  const int halfRow = rowHeight / 2;
  Bands bands = boxesIn(columnsOf(page).question, page, true, stack);

  LinkedColumn column;
  column.firstVerbs = {bands.take(firstVerbsHeight), 2, 5};
  bands.skip(1);

  const int labelWidth = page.widthOf("Definition :   ");
  std::tie(column.definitionLabel, column.definition) = splitAt(bands.take(rowHeight), labelWidth);
  bands.take(halfRow);
  std::tie(column.translateLabel, column.translation) = splitAt(bands.take(rowHeight), labelWidth);
  bands.take(halfRow);

  column.answerBox = bands.take(answerBoxHeight);
  Bands inBox(bodyOf(column.answerBox, page.HeadHeight));
  Rect answerRow = inBox.take(answerHeight);
  --answerRow.width;  // a cell's right line lies outside it, a box's inside
  const auto [pronoun, answer] = splitAt(answerRow, page.widthOf(" xxnousxx "));
  column.pronoun = pronoun;
  column.answer = answerCell(answer, kTwoMarksWidth);
  column.addButtons = inBox.take(rowHeight + halfRow);
  bands.skip(1);
  column.buttonBox = bands.take(buttonsHeight);
  return column;
}

SideColumn sideColumn(const PageMetrics& page, bool linked) {
  const auto [scoreHeight, keysHeight, accentsHeight, buttonsHeight, stack] = sideSizes(page);
  Bands bands = boxesIn(columnsOf(page).side, page, linked, stack);

  SideColumn column;
  column.scoreTitle = bands.take(page.HeadHeight);
  column.score = bands.take(scoreHeight - page.HeadHeight);
  bands.skip(1);
  column.keyboardTitle = bands.take(page.HeadHeight);
  column.keyboard = {bands.take(keysHeight), text::kKeyColumns, text::kKeyRows};
  bands.skip(1);
  column.accentsTitle = bands.take(page.HeadHeight);
  column.accents = bands.take(accentsHeight - page.HeadHeight);
  bands.skip(1);
  column.buttonBox = bands.take(buttonsHeight);
  return column;
}

std::string keyboardLetter(Point key) { return text::encode(text::kKeys[text::keyIndex(key.y, key.x)]); }

Rect spreadOut(const Grid& grid, Size item, Point place) {
  const auto offset = [](int room, int length, int count, int index) {
    return (room - count * length) * (index + 1) / (count + 1) + index * length;
  };
  return {grid.area.left + offset(grid.area.width, item.width, grid.cols, place.x),
          grid.area.top + offset(grid.area.height, item.height, grid.rows, place.y), item.width, item.height};
}

}  // namespace parlemo
