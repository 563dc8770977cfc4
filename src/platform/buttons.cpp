#include "platform/buttons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "platform/button_widget.h"
#include "platform/qt.h"
#include "platform/style.h"

namespace parlemo {
namespace {

// The focus frame begins this far before the caption.
constexpr int kFocusGap = 4;

template <typename Base>
class ChoiceWidget : public Base {
public:
  using Base::Base;

private:
  bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    paintChoiceMark(painter, option, std::is_same_v<Base, QRadioButton>);
    // Captions line up, whether or not they begin with a blank.
    const int markWidth = CheckBox::markWidth(textSizeOf(this->font()));
    const QRect captionArea = this->rect().adjusted(markWidth, 0, 1, 0);
    if (this->hasFocus())
      paintFocusBackground(painter, this->rect().adjusted(markWidth - kFocusGap, 0, 0, 0));
    paintCaption(painter, captionArea, Qt::AlignLeft, this->text().trimmed());
  }
};

class RadioWidget : public ChoiceWidget<QRadioButton> {
public:
  RadioWidget(QWidget* parent, std::function<void(int)> step, std::function<bool()> isTabStop)
      : ChoiceWidget(parent), step_(std::move(step)), isTabStop_(std::move(isTabStop)) {}

private:
  void focusInEvent(QFocusEvent* event) override {
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && !isTabStop_()) {
      focusNextPrevChild(event->reason() == Qt::TabFocusReason);
      return;
    }
    ChoiceWidget::focusInEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: return step_(-1);
      case Qt::Key_Down:
      case Qt::Key_Right: return step_(1);
      default: return ChoiceWidget::keyPressEvent(event);
    }
  }

  std::function<void(int)> step_;
  std::function<bool()> isTabStop_;
};

class ArrowWidget : public QPushButton {
public:
  explicit ArrowWidget(bool up) : up_(up) {
    setAutoRepeat(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }

private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Each draws its half of one face.
    option.rect.adjust(0, up_ ? 0 : -height(), 0, up_ ? height() : 0);
    paintButtonFace(painter, option);

    paintArrow(painter, rect(), up_ ? Qt::UpArrow : Qt::DownArrow, palette().buttonText().color(),
               width() / kDrawnArrowWidth);
  }

  bool up_;
};

bool reachable(const Control& control) { return control.IsShown() && control.Enabled(); }

void onClick(QAbstractButton& button, std::function<void()> action) {
  button.setFocusPolicy(Qt::NoFocus);
  QObject::connect(&button, &QAbstractButton::clicked, std::move(action));
}

}  // namespace

void Button::captionChanged() { widgetAs<QAbstractButton>().setText(toQt(Caption())); }

std::unique_ptr<QWidget> PushButton::makeWidget(QWidget* parent) {
  auto button = std::make_unique<ButtonWidget>(parent);
  onClick(*button, [this] { Action(); });
  return button;
}

void PushButton::MakeDefault() {
  whenMade([](QWidget& button) { static_cast<ButtonWidget&>(button).setDefault(true); });
}

void BevelButton::SetIcon(const Picture& icon, IconPlace place) {
  whenMade([=](QWidget& widget) {
    auto& button = static_cast<ButtonWidget&>(widget);
    button.picture = icon;
    button.picturePlace = place;
    button.update();
  });
}

std::unique_ptr<QWidget> CheckBox::makeWidget(QWidget* parent) {
  auto box = std::make_unique<ChoiceWidget<QCheckBox>>(parent);
  onClick(*box, [this] { Action(); });
  return box;
}

bool CheckBox::Value() const { return widgetAs<QCheckBox>().isChecked(); }

void CheckBox::SetValue(bool value) { widgetAs<QCheckBox>().setChecked(value); }

std::unique_ptr<QWidget> RadioButton::makeWidget(QWidget* parent) {
  auto button = std::make_unique<RadioWidget>(
      parent, [this](int step) { chooseNext(step); }, [this] { return tabStop() == this; });
  button->setAutoExclusive(false);
  onClick(*button, [this] { choose(); });
  return button;
}

bool RadioButton::Value() const { return widgetAs<QRadioButton>().isChecked(); }

void RadioButton::SetValue(bool value) {
  whenMade([value](QWidget& button) { static_cast<QRadioButton&>(button).setChecked(value); });
  if (!value) return;
  for (RadioButton& other : group_) {
    if (&other != this) other.SetValue(false);
  }
}

void RadioButton::choose() {
  SetValue(true);
  Action();
}

void RadioButton::chooseNext(int step) {
  const auto count = static_cast<int>(group_.size());
  for (int distance = 1; distance < count; ++distance) {
    RadioButton& next = group_[(Index + step * distance + count) % count];
    if (!reachable(next)) continue;
    next.choose();
    return next.SetFocus();
  }
}

const RadioButton* RadioButton::tabStop() const {
  for (const RadioButton& button : group_) {
    if (button.Value() && reachable(button)) return &button;
  }
  const auto first = std::ranges::find_if(group_, reachable);
  return first == group_.end() ? nullptr : &*first;
}

std::unique_ptr<QWidget> UpDownArrows::makeWidget(QWidget* parent) {
  auto arrows = std::make_unique<QWidget>(parent);
  auto* column = new QVBoxLayout(arrows.get());
  column->setContentsMargins({});
  column->setSpacing(0);
  for (const bool up : {true, false}) {
    auto* arrow = new ArrowWidget(up);
    onClick(*arrow, [this, up] { up ? Up() : Down(); });
    column->addWidget(arrow);
  }
  return arrows;
}

}  // namespace parlemo
