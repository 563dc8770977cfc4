#include "verbtests/one_verb_geometry.h"

#include <algorithm>
#include <tuple>

#include "text/keyboard.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kOneMarkWidth = 60;
constexpr int kTwoMarksWidth = 100;
constexpr int kLeastAnswerHeight = 34;  // the label and the digit of the score, one above the other

// Hands out the rectangles of a column from the top down.
struct Stack {
  Rect next(int height) {
    top += height;
    return {left, top - height, width, height};
  }
  void skip(int height) { top += height; }

  int left;
  int width;
  int top = 0;
};

struct Columns {
  Stack question;
  Stack side;
};

Columns columnsOf(const PageMetrics& page) {
  const int growth = std::clamp((page.size.width - 800) / 5, 0, 100);
  const int questionWidth = 480 + 3 * growth;
  const int sideWidth = 240 + 2 * growth;
  const int margin = (page.size.width - questionWidth - sideWidth) / 3;
  return {{margin, questionWidth}, {2 * margin + questionWidth, sideWidth}};
}

// Moves the stack to where its boxes stand in the middle of the page, and returns the gap between them.
int centerBoxes(Stack& stack, const PageMetrics& page, int boxes, int heightOfAll, int widestGap) {
  const int spare = page.size.height - heightOfAll;
  const int gap = std::min(spare / (boxes + 1), widestGap);
  stack.top = (spare - (boxes - 1) * gap) / 2;
  return gap;
}

std::pair<Rect, Rect> splitAt(Rect area, int leftWidth) {
  return {{area.left, area.top, leftWidth, area.height},
          {area.left + leftWidth, area.top, area.width - leftWidth, area.height}};
}

AnswerCell answerCell(Rect cell, int marksWidth) {
  const Rect inside{cell.left + 1, cell.top + 1, cell.width - 1, cell.height - 1};
  const auto [field, marks] = splitAt(inside, inside.width - marksWidth);
  return {cell, field, marks};
}

}  // namespace

VerbColumn verbColumn(const PageMetrics& page, const VerbQuestion& question) {
  constexpr int kTitleRows = 2;
  const int growth = std::clamp((page.size.height - 530) / 11, 0, 40);
  const int rowHeight = std::min((310 + 7 * growth) / 9, 40);
  const int blockHeight = page.headHeight + (kTitleRows + question.rows) * rowHeight;
  const int quickAddHeight = question.hasQuickAdd ? 90 + 2 * growth : 0;
  const int buttonsHeight = 100 + 2 * growth;

  Stack stack = columnsOf(page).question;
  const int boxes = question.hasQuickAdd ? 3 : 2;
  const int gap = centerBoxes(stack, page, boxes, blockHeight + quickAddHeight + buttonsHeight, 10);

  VerbColumn column;
  column.instruction = stack.next(page.headHeight);
  column.titles = {stack.next(kTitleRows * rowHeight), 1, kTitleRows};
  const int labelWidth = page.widthOf(question.widestLabel) + page.widthOf("xxxxxx");
  const auto [labels, forms] = splitAt(stack.next(question.rows * rowHeight), labelWidth);
  column.labels = {labels, 1, question.rows};
  column.forms = {forms, 1, question.rows};
  column.answer = answerCell(column.forms.cell(0, question.askedRow), kOneMarkWidth);
  stack.skip(gap);

  if (question.hasQuickAdd) {
    column.quickAddBox = Stack(stack).next(quickAddHeight);
    stack.skip(page.headHeight);
    column.quickAddButtons = stack.next(quickAddHeight - page.headHeight);
    stack.skip(gap);
  }
  column.buttonBox = stack.next(buttonsHeight);
  return column;
}

LinkedColumn linkedColumn(const PageMetrics& page) {
  const int rowHeight = page.lineHeight() + 12;
  const int halfRow = rowHeight / 2;
  const int answerHeight = std::max(rowHeight, kLeastAnswerHeight);
  const int answerBoxHeight = page.headHeight + answerHeight + rowHeight + halfRow;
  const int questionHeight = 2 * (rowHeight + halfRow) + answerBoxHeight;
  const int growth = std::clamp((page.size.height - questionHeight - 250) / 2, 0, 20);
  const int firstVerbsHeight = std::max(130 + growth, 7 * page.lineHeight());
  const int buttonsHeight = std::max(90 + growth, 5 * page.lineHeight());

  Stack stack = columnsOf(page).question;
  const int gap = centerBoxes(stack, page, 3, firstVerbsHeight + questionHeight + buttonsHeight, 40);

  LinkedColumn column;
  column.firstVerbs = {stack.next(firstVerbsHeight), 2, 5};
  stack.skip(gap);

  const int labelWidth = page.widthOf("Definition :   ");
  std::tie(column.definitionLabel, column.definition) = splitAt(stack.next(rowHeight), labelWidth);
  stack.skip(halfRow);
  std::tie(column.translateLabel, column.translation) = splitAt(stack.next(rowHeight), labelWidth);
  stack.skip(halfRow);

  column.answerBox = Stack(stack).next(answerBoxHeight);
  stack.skip(page.headHeight);
  Rect answerRow = stack.next(answerHeight);
  --answerRow.width;  // a cell's right line lies outside it, a box's inside
  const auto [pronoun, answer] = splitAt(answerRow, page.widthOf(" xxnousxx "));
  column.pronoun = pronoun;
  column.answer = answerCell(answer, kTwoMarksWidth);
  column.addButtons = stack.next(rowHeight + halfRow);
  stack.skip(gap);
  column.buttonBox = stack.next(buttonsHeight);
  return column;
}

SideColumn sideColumn(const PageMetrics& page) {
  const int line = page.lineHeight();
  const int scoreHeight = 3 * line;
  const int keysHeight = 8 * line;
  const int accentsHeight = 8 * line;
  const int buttonsHeight = 5 * line;
  const int heightOfAll = scoreHeight + page.headHeight + keysHeight + accentsHeight + buttonsHeight;

  Stack stack = columnsOf(page).side;
  const int gap = centerBoxes(stack, page, 4, heightOfAll, 30);

  SideColumn column;
  column.scoreTitle = stack.next(page.headHeight);
  column.score = stack.next(scoreHeight - page.headHeight);
  stack.skip(gap);
  column.keyboardTitle = stack.next(page.headHeight);
  column.keyboard = {stack.next(keysHeight), text::kKeyColumns, text::kKeyRows};
  stack.skip(gap);
  column.accentsTitle = stack.next(page.headHeight);
  column.accents = stack.next(accentsHeight - page.headHeight);
  stack.skip(gap);
  column.buttonBox = stack.next(buttonsHeight);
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
