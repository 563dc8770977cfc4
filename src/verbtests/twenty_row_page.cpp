// The twenty-row test: all items at once, answered in any order, and shown, filled or checked by the row or
// as a whole.
#include "layout/wnd_main.h"
#include "platform/printer.h"
#include "text/text.h"
#include "verbtests/buttons.h"
#include "verbtests/scoring.h"
#include "verbtests/test_sheet.h"
#include "verbtests/twenty_row_geometry.h"

namespace parlemo {
namespace {

// What was typed is scored only if the caller has checked it first.
void fillRow(Item& item, EditField& field) {
  scoreOnce(item.Score, false);
  item.AnsShow = true;
  item.verbShown = true;
  field.SetText(item.wholeAnswer());
}

void clickArrowColumn(wndMain& window, Column column, int row) {
  Item& item = window.testData.exercise.items[row];
  EditField& field = window.vtEdit[row];
  window.vt2Canvas.Refresh();
  if (column == Column::Verb) {
    item.verbShown = true;
    return;
  }
  if (showVerbInstead(item, field.Text())) return;
  checkRow(item, field.Text());
  if (column == Column::Pronoun) {
    fillRow(item, field);
    if (row + 1 < kAnswerRows) window.focusRow(row + 1);
  }
}

}  // namespace

void wndMain::UpdateTest2Screen() {
  for (int row = 1; row < kAnswerRows; row += 2) vtEdit[row].SetBackColor(vtEdit[1].BackColor());
  vt2bn[TableButton::ShowVerbs].SetVisible(mode == ExerciseMode::VerbTests);
}

bool wndMain::vt2Canvas_MouseDown(Point click) {
  const TestTable table{testData.exercise.items, verbs};
  for (const TableColumn& column : tableGeometry(measurePage(*this), table).columns) {
    const auto cell = column.rows.cellInFrameAt(click);
    if (cell && hasArrow(column.column)) clickArrowColumn(*this, column.column, cell->y);
  }
  return false;
}

void wndMain::vt2bn_Action(PushButton& button) {
  std::vector<Item>& items = testData.exercise.items;
  switch (static_cast<TableButton>(button.Index)) {
    case TableButton::ShowVerbs:
      for (Item& item : items) item.verbShown = true;
      break;
    case TableButton::FillAll:
      for (int row = 0; row < kAnswerRows; ++row) fillRow(items[row], vtEdit[row]);
      focusRow(0);
      break;
    case TableButton::CheckAll:
      for (int row = 0; row < kAnswerRows; ++row) checkRow(items[row], vtEdit[row].Text());
      break;
    case TableButton::ChangeOptions: return returnToSelection();
    case TableButton::NewTest: startAnotherExercise(); return;
    case TableButton::Print: return PrintVT();
  }
  vt2Canvas.Refresh();
}

void wndMain::checkRowAndMoveOn(int row) {
  Item& item = testData.exercise.items[row];
  vt2Canvas.Refresh();
  if (showVerbInstead(item, vtEdit[row].Text())) return;
  checkRow(item, vtEdit[row].Text());
  focusRow((row + 1) % kAnswerRows);
}

void wndMain::focusRow(int row) {
  SelectedVTRow = row;
  vtEdit[row].SetFocus();
  vtEdit[row].SetSelStart(text::length(vtEdit[row].Text()));
}

void wndMain::PrintVT() {
  PrintPages(*this, "Parlemo test", 1,
             [this](Graphics& paper, int /*page*/) { drawTestSheet(paper, testData.exercise.items, verbs); });
}

}  // namespace parlemo
