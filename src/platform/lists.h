// Rows to choose from. SetRows leaves no row selected and raises nothing; after that, Change comes at once
// whenever ListIndex changes, by the user or by code.
#pragma once

#include "platform/control.h"

namespace parlemo {

inline constexpr int kNoRow = -1;

struct ListRow {
  std::vector<std::string> cells;
  int tag = 0;  // for the owner: what the row stands for
};

class Listbox : public Control {
public:
  // Of every scroll bar, also a text area's: it grows with text larger than the usual sizes.
  static constexpr int scrollBarWidth(int textSize) { return grownWithText(14, textSize); }
  // What the frame takes of the height, and the frame and the scroll bar of the width.
  static constexpr Size trim(int textSize) { return {scrollBarWidth(textSize) + 2, 2}; }

  struct Look {
    std::vector<int> columnWidths;  // of all but the last column, which takes the rest
    int rowHeight = 0;              // 0 follows the text size
    bool gridLines = false;
    bool centered = false;
  };

  Event<void()> Change;
  // From a click, Tab or SetFocus.
  Event<void()> GotFocus;
  Event<bool(Key)> KeyDown;

  const std::vector<ListRow>& Rows() const { return rows_; }
  void SetRows(std::vector<ListRow> rows);
  int ListCount() const { return static_cast<int>(rows_.size()); }

  // The first selected row, or kNoRow.
  int ListIndex() const { return listIndex_; }
  // Selects this row alone and scrolls it into view; a row that does not exist selects nothing.
  void SetListIndex(int row);
  std::vector<int> SelectedRows() const;
  // The top row in view.
  int ScrollPosition() const;
  void SetScrollPosition(int row);

  int RowHeight() const;
  // A row's height where the look follows the text size.
  static int rowHeightFor(int textSize);
  void SetLook(Look look);
  void AllowSeveralRows();
  // The user cannot leave the list without a selected row.
  void RequireSelection() { requiresSelection_ = true; }

  void SetFocus() override;

private:
  class Model;
  class RowPainter;
  class View;

  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
  void selectionChanged();

  std::vector<ListRow> rows_;
  Look look_;
  int listIndex_ = kNoRow;
  bool requiresSelection_ = false;
};

class PopupMenu : public Control {
public:
  Event<void()> Change;

  void SetRows(const std::vector<std::string>& rows);
  int ListCount() const;
  int ListIndex() const;
  void SetListIndex(int row);

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
};

}  // namespace parlemo
