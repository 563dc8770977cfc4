#include "platform/control.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/qt.h"

namespace parlemo {
namespace {

std::optional<char32_t> editingKeyCode(int key) {
  switch (key) {
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Delete: return Key::Delete;
    default: return std::nullopt;
  }
}

std::optional<Key> keyOf(const QKeyEvent& event) {
  // Some systems report AltGr as Ctrl and Alt together.
  const bool command = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  if (const auto code = editingKeyCode(event.key())) return Key{*code, command};
  if (command && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return Key{static_cast<char32_t>(U'a' + event.key() - Qt::Key_A), true};
  }
  const auto characters = event.text().toStdU32String();
  if (characters.empty() || characters.front() < U' ') return std::nullopt;
  return Key{characters.front(), command};
}

// Leaves in the event only the characters that the handler lets through.
void offerCommittedText(QInputMethodEvent& event, const Event<bool(Key)>& keyDown) {
  std::u32string allowed;
  for (const char32_t character :
       event.commitString().normalized(QString::NormalizationForm_C).toStdU32String()) {
    if (!keyDown({character})) allowed += character;
  }
  event.setCommitString(QString::fromStdU32String(allowed), event.replacementStart(),
                        event.replacementLength());
}

}  // namespace

Control::Control() = default;

Control::~Control() {
  if (!widget_) return;
  // The derived control is gone, so nothing that the dying widget reports may reach it.
  widget_->blockSignals(true);
  for (QObject* child : widget_->children()) widget_->removeEventFilter(child);
}

void PageWidgets::make() {
  if (std::exchange(made_, true)) return;
  for (Control* control : std::exchange(waiting_, {})) control->build();
}

void Control::Create(Container parent, Rect frame, std::string_view caption) {
  parent_ = parent.widget;
  page_ = parent.page;
  parent.controls->push_back(this);
  SetFrame(frame);
  SetCaption(caption);
  if (page_ && !page_->made_) {
    page_->waiting_.push_back(this);
  } else {
    build();
  }
}

// Gives the widget what was set before it was made.
void Control::build() {
  widget_ = makeWidget(parent_);
  widget_->setGeometry(toQt(frame_));
  if (!caption_.empty()) captionChanged();
  // Not the application's font, which a desktop theme may replace with one in another face and size.
  widget_->setFont(fontOf(textSize_));
  // Qt shows a new widget with its parent, but not in a parent that is already shown.
  if (!visible_ || parent_->isVisible()) widget_->setVisible(visible_);
  for (const auto& change : std::exchange(changes_, {})) change(*widget_);
}

QWidget& Control::widget() const {
  if (!widget_) page_->make();
  return *widget_;
}

void Control::whenMade(std::function<void(QWidget&)> change) {
  if (widget_) {
    change(*widget_);
  } else {
    changes_.push_back(std::move(change));
  }
}

void Control::SetFrame(Rect frame) {
  frame_ = {frame.left, frame.top, std::max(frame.width, 0), std::max(frame.height, 0)};
  if (widget_) widget_->setGeometry(toQt(frame_));
}

void Control::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible && widget_) widget_->setVisible(visible);
}

bool Control::IsShown() const { return widget_ && widget_->isVisible(); }

bool Control::Enabled() const { return widget().isEnabled(); }

void Control::SetEnabled(bool enabled) { widget().setEnabled(enabled); }

void Control::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (widget_) captionChanged();
}

void Control::SetTextSize(int size) {
  if (std::exchange(textSize_, size) != size && widget_) widget_->setFont(fontOf(size));
}

void Control::SetFocus() { widget().setFocus(); }

bool Control::HasFocus() const { return IsShown() && widget_->window()->focusWidget() == widget_.get(); }

void Control::AllowTabFocus() {
  whenMade([](QWidget& widget) {
    if (widget.focusPolicy() == Qt::NoFocus) widget.setFocusPolicy(Qt::TabFocus);
  });
}

void Control::offerKeysTo(QWidget& widget, const Event<bool(Key)>& keyDown) {
  watchEvents(widget, [&keyDown](QEvent& event) {
    if (event.type() == QEvent::InputMethod)
      offerCommittedText(static_cast<QInputMethodEvent&>(event), keyDown);
    if (event.type() != QEvent::KeyPress) return false;
    const auto key = keyOf(static_cast<QKeyEvent&>(event));
    return key && keyDown(*key);
  });
}

void SetTabOrder(const std::vector<Control*>& controls) {
  for (Control* control : controls) control->AllowTabFocus();
  const auto order = [controls] {
    for (size_t i = 1; i < controls.size(); ++i) {
      QWidget& before = controls[i - 1]->widget();
      QWidget& after = controls[i]->widget();
      if (before.nextInFocusChain() != &after) QWidget::setTabOrder(&before, &after);
    }
  };
  // The widgets of a page not yet shown are made later, and then the last of them to be made sets the order.
  const auto waiting = std::make_shared<std::ptrdiff_t>(
      std::ranges::count_if(controls, [](const Control* control) { return !control->widget_; }));
  if (*waiting == 0) return order();
  for (Control* control : controls) {
    if (!control->widget_)
      control->whenMade([waiting, order](QWidget&) {
        if (--*waiting == 0) order();
      });
  }
}

}  // namespace parlemo
