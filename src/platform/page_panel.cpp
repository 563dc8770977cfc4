#include "platform/page_panel.h"

#include <QEvent>
#include <QWidget>

#include "platform/qt.h"

namespace parlemo {

void PagePanel::Create(Container window, Rect frame, int panelCount) {
  controls_ = window.controls;
  for (int page = 0; page < panelCount; ++page) {
    auto* widget = new QWidget(window.widget);
    widget->lower();
    if (page != value_) widget->hide();
    pages_.push_back(widget);
    PageWidgets& controls = *widgets_.emplace_back(std::make_unique<PageWidgets>());
    watchEvents(*widget, [&controls](QEvent& event) {
      if (event.type() == QEvent::Show) controls.make();
      return false;
    });
  }
  SetFrame(frame);
}

void PagePanel::SetValue(int page) {
  const HandlerScope scope;
  pages_[std::exchange(value_, page)]->hide();
  widgets_[value_]->make();
  // The window keeps the keyboard until the page gives it to a control. Qt would leave it with a hidden
  // control, or, once the window has no focus at all, give it to the first control that Tab reaches.
  pages_[value_]->window()->setFocus();
  Change();
  pages_[value_]->setVisible(visible_);
}

void PagePanel::SetVisible(bool visible) {
  visible_ = visible;
  pages_[value_]->setVisible(visible);
}

void PagePanel::SetFrame(Rect frame) {
  frame_ = frame;
  // From the window's corner, so that the controls on a page keep the window's coordinates.
  for (QWidget* page : pages_) page->setGeometry(0, 0, frame.right(), frame.bottom());
}

}  // namespace parlemo
