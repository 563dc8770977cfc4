// A surface that the program draws itself. Paint runs outside Qt's paint event, into an image, so its handler
// may move controls and resize the canvas; it then runs again for the new size. A canvas without a Paint
// handler is transparent to eye and mouse.
#pragma once

#include "platform/control.h"

namespace parlemo {

class Canvas : public Control {
public:
  // The surface starts out in the window's colour.
  Event<void(Graphics&)> Paint;
  // In the canvas's own coordinates. True claims the press, and only then do MouseDrag and MouseUp follow.
  Event<bool(Point)> MouseDown;
  Event<void(Point)> MouseDrag;
  Event<void(Point)> MouseUp;
  Event<bool(Key)> KeyDown;

  // The one that Paint is given; it measures text at any time.
  Graphics graphics;

  void Refresh() { repaint_.request(); }
  // Lets the canvas take the focus and so receive KeyDown, also for Tab.
  void AcceptFocus();
  // Only Tab gives it the focus, and then it receives KeyDown; a Tab that KeyDown leaves moves the focus on.
  void AllowTabFocus() override;
  // Where a focus frame shows that the canvas has the focus, in its own coordinates; empty for all of it.
  Rect FocusFrame;

private:
  class Widget;

  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
  void offerKeys();
  void paintImage();

  Deferred repaint_{Deferred::Stage::Paint, [this] { paintImage(); }};
  bool keysOffered_ = false;
};

}  // namespace parlemo
