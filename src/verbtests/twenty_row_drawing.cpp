// Draws the twenty-row page and puts its fields and buttons in place.
#include "layout/wnd_main.h"
#include "shell/pictures.h"
#include "verbtests/buttons.h"
#include "verbtests/scoring.h"
#include "verbtests/twenty_row_geometry.h"

namespace parlemo {
namespace {

void drawHeader(Graphics& g, const TableColumn& column, const std::string& text) {
  if (!hasArrow(column.column)) return drawCell(g, column.header, text, kHeaderColor);

  const Picture& arrow = ArrowDown();
  DrawAll(g, {column.header}, {.cells = {{text}}, .cellColor = kHeaderColor, .xOffset = arrow.Width() / 2});
  const Size both{arrow.Width() + whole(g.StringWidth(text)), arrow.Height() - 1};
  g.DrawPicture(arrow, column.header.centered(both).topLeft());
}

// The digit is the score, while the mark judges the text as it now stands.
TableCell scoreCell(const Item& item, const EditField& field) {
  if (!isScored(item.Score)) return {" "};
  return {.text = std::to_string(indexOf(item.Score)),
          .mark = isRight(item, field.Text()) ? TableCell::Mark::Tick : TableCell::Mark::Cross};
}

TableCell bodyCell(const TestTable& table, Column column, const EditField& field) {
  const Item& item = table.items[field.Index];
  if (column == Column::Score) return scoreCell(item, field);
  const bool secret = column == Column::Answer || (column == Column::Verb && !item.verbShown);
  return {secret ? " " : table.entry(column, item)};
}

void drawBody(Graphics& g, const TableColumn& column, const TestTable& table,
              std::span<const EditField> fields) {
  Table body;
  for (const EditField& field : fields) {
    body.cells.push_back(bodyCell(table, column.column, field));
    body.GridColors.push_back(field.BackColor());
  }
  DrawAll(g, column.rows, body);
}

void placeFields(const wndMain& window, std::span<EditField> fields, const Grid& rows, int textSize) {
  for (EditField& field : fields) {
    const Rect cell = rows.cell(0, field.Index);
    field.SetTextSize(textSize);
    window.placeOnPage(field, {cell.left + 1, cell.top + 1, cell.width - 1, cell.height - 1});
  }
}

// Two groups, each in the middle of its share of the row: what acts on the table, and what leaves it.
void placeButtons(wndMain& window, Rect row, int textSize) {
  constexpr int kGap = 12;
  const auto sizeOf = [&](const PushButton& button) {
    const bool first = button.Index < indexOf(TableButton::ChangeOptions);
    const PushButton& longest = window.vt2bn[first ? TableButton::ShowVerbs : TableButton::ChangeOptions];
    return buttonSize(Graphics(textSize), longest.Caption());
  };
  int spare = row.width + kGap;
  for (const PushButton& button : window.vt2bn) {
    if (button.Visible()) spare -= sizeOf(button).width + kGap;
  }

  int left = row.left + spare / 4;
  for (PushButton& button : window.vt2bn) {
    if (!button.Visible()) continue;
    if (button.Index == indexOf(TableButton::ChangeOptions)) left += spare / 2;
    button.SetTextSize(textSize);
    window.placeOnPage(button, {left, row.top, sizeOf(button).width, row.height});
    left += button.Width() + kGap;
  }
}

}  // namespace

void wndMain::vt2Canvas_Paint(Graphics& g) {
  coverPage(vt2Canvas);
  const TestTable table{testData.exercise.items, verbs};
  const TableGeometry geometry = tableGeometry(measurePage(*this), table);
  const auto fields = std::span(vtEdit).first<kAnswerRows>();

  g.TextSize = geometry.instructionSize;
  drawCell(g, geometry.instruction, table.instruction(), kBandColor);
  g.TextSize = geometry.CalcFont;
  for (const TableColumn& column : geometry.columns) {
    drawHeader(g, column, table.header(column.column));
    drawBody(g, column, table, fields);
    if (column.column == Column::Answer) placeFields(*this, fields, column.rows, geometry.CalcFont);
  }
  placeButtons(*this, geometry.buttonRow, geometry.buttonTextSize);
}

}  // namespace parlemo
