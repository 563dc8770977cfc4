#include "platform/lists.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFocusEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

#include "platform/qt.h"
#include "platform/style.h"

namespace parlemo {

class Listbox::Model : public QAbstractListModel {
public:
  Model(Listbox& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_.ListCount(); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return toQt(list_.rows_[index.row()].cells.front());
  }

  void replaceRows(std::vector<ListRow> rows) {
    beginResetModel();
    list_.rows_ = std::move(rows);
    list_.listIndex_ = kNoRow;
    endResetModel();
  }

private:
  Listbox& list_;
};

class Listbox::RowPainter : public QAbstractItemDelegate {
public:
  RowPainter(const Listbox& list, QObject* parent) : QAbstractItemDelegate(parent), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
    return {0, list_.RowHeight()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    constexpr Color kRestingSelection{0xBFDFFF};
    constexpr Color kGridLine{0xE2E4E8};
    constexpr int kPadding = 4;

    const Look& look = list_.look_;
    const bool selected = option.state & QStyle::State_Selected;
    const bool lit = selected && list_.HasFocus();
    if (selected) painter->fillRect(option.rect, toQt(lit ? kSelectionColor : kRestingSelection));

    const std::vector<std::string>& cells = list_.rows_[index.row()].cells;
    QRect rest = option.rect;
    for (size_t column = 0; column < cells.size(); ++column) {
      QRect cell = rest;
      if (column + 1 < cells.size() && column < look.columnWidths.size())
        cell.setWidth(look.columnWidths[column]);
      rest.setLeft(cell.right() + 1);
      if (look.gridLines) painter->fillRect(cell.left(), cell.bottom(), cell.width(), 1, toQt(kGridLine));
      painter->setFont(option.font);
      painter->setPen(lit ? Qt::white : Qt::black);
      paintCaption(*painter, cell.adjusted(kPadding, 0, -kPadding, 0),
                   look.centered ? Qt::AlignHCenter : Qt::AlignLeft, toQt(cells[column]));
    }
  }

private:
  const Listbox& list_;
};

class Listbox::View : public QListView {
public:
  View(Listbox& list, QWidget* parent) : QListView(parent), list_(list) {
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new RowPainter(list, this));
    setModel(new Model(list, this));
  }

  using QListView::executeDelayedItemsLayout;

private:
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    QListView::selectionChanged(selected, deselected);
    if (!selected.isEmpty() || !deselected.isEmpty()) list_.selectionChanged();
  }

  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!list_.requiresSelection_) return QListView::selectionCommand(index, event);
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
  }

  // The focus is shown around the rows, so that it is seen also when the list is empty or no row is chosen.
  void paintEvent(QPaintEvent* event) override {
    QListView::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(viewport());
    paintFocusFrame(painter, viewport()->rect(), 0);
  }

  // Rows scrolled into view are painted alone, so the frame is painted again whole.
  void scrollContentsBy(int dx, int dy) override {
    QListView::scrollContentsBy(dx, dy);
    if (hasFocus()) viewport()->update();
  }

  void focusOutEvent(QFocusEvent* event) override {
    QListView::focusOutEvent(event);
    viewport()->update();
  }

  void focusInEvent(QFocusEvent* event) override {
    QListView::focusInEvent(event);
    viewport()->update();
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      list_.GotFocus();
    }
  }

  Listbox& list_;
};

std::unique_ptr<QWidget> Listbox::makeWidget(QWidget* parent) {
  auto view = std::make_unique<View>(*this, parent);
  offerKeysTo(*view, KeyDown);
  return view;
}

void Listbox::SetRows(std::vector<ListRow> rows) {
  static_cast<Model*>(widgetAs<View>().model())->replaceRows(std::move(rows));
  SetScrollPosition(0);
}

void Listbox::SetListIndex(int row) {
  auto& view = widgetAs<View>();
  const QModelIndex index = view.model()->index(row, 0);
  view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  if (index.isValid()) {
    view.scrollTo(index);
  } else {
    view.clearSelection();
  }
}

std::vector<int> Listbox::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : widgetAs<View>().selectionModel()->selectedIndexes())
    rows.push_back(index.row());
  std::ranges::sort(rows);
  return rows;
}

void Listbox::selectionChanged() {
  const std::vector<int> rows = SelectedRows();
  const int first = rows.empty() ? kNoRow : rows.front();
  if (std::exchange(listIndex_, first) != first) Change();
}

int Listbox::ScrollPosition() const { return widgetAs<View>().verticalScrollBar()->value(); }

void Listbox::SetScrollPosition(int row) {
  widgetAs<View>().executeDelayedItemsLayout();
  widgetAs<View>().verticalScrollBar()->setValue(row);
}

int Listbox::RowHeight() const { return look_.rowHeight > 0 ? look_.rowHeight : rowHeightFor(TextSize()); }

int Listbox::rowHeightFor(int textSize) { return Graphics(textSize).TextHeight() + 3; }

void Listbox::SetLook(Look look) {
  look_ = std::move(look);
  widgetAs<View>().doItemsLayout();
}

void Listbox::AllowSeveralRows() {
  whenMade([](QWidget& view) { static_cast<View&>(view).setSelectionMode(View::ExtendedSelection); });
}

void Listbox::SetFocus() {
  Control::SetFocus();
  GotFocus();
}

std::unique_ptr<QWidget> PopupMenu::makeWidget(QWidget* parent) {
  auto menu = std::make_unique<QComboBox>(parent);
  menu->setFocusPolicy(Qt::NoFocus);
  QObject::connect(menu.get(), &QComboBox::currentIndexChanged, [this] { Change(); });
  return menu;
}

void PopupMenu::SetRows(const std::vector<std::string>& rows) {
  auto& menu = widgetAs<QComboBox>();
  const QSignalBlocker silence(menu);
  menu.clear();
  for (const std::string& row : rows) menu.addItem(toQt(row));
  menu.setCurrentIndex(kNoRow);
}

int PopupMenu::ListCount() const { return widgetAs<QComboBox>().count(); }

int PopupMenu::ListIndex() const { return widgetAs<QComboBox>().currentIndex(); }

void PopupMenu::SetListIndex(int row) { widgetAs<QComboBox>().setCurrentIndex(row); }

}  // namespace parlemo
