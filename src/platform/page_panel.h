// Pages of controls, one shown at a time. Its frame only tells the pages where they are to lie.
#pragma once

#include "platform/control.h"

namespace parlemo {

class PagePanel {
public:
  // At once, every time the page is set, also to the page already shown.
  Event<void()> Change;

  // The pages lie beneath the window's own controls.
  void Create(Container window, Rect frame, int panelCount);
  Container Page(int page) const { return {pages_[page], controls_, widgets_[page].get()}; }

  int Value() const { return value_; }
  void SetValue(int page);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  Rect Frame() const { return frame_; }
  int Width() const { return frame_.width; }
  int Height() const { return frame_.height; }
  void SetFrame(Rect frame);

private:
  std::vector<QWidget*> pages_;  // the window owns them
  std::vector<std::unique_ptr<PageWidgets>> widgets_;
  std::vector<Control*>* controls_ = nullptr;
  Rect frame_;
  int value_ = 0;
  bool visible_ = true;
};

}  // namespace parlemo
