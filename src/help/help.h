// Opening and closing help: which of its two windows is shown, and giving the main window back what it gave
// up to make room.
#pragma once

#include "help/help_window.h"
#include "layout/wnd_main.h"

namespace parlemo {

class Help {
public:
  explicit Help(wndMain& main);

  HelpWindow wndHints;
  HelpWindow wndHintsSmall;

  bool HintsShowing() const { return wndHints.Visible() || wndHintsSmall.Visible(); }
  // The one that is shown, if either is.
  HelpWindow& window() { return wndHintsSmall.Visible() ? wndHintsSmall : wndHints; }

  void open();
  void fitToWindow();

  // The main window's frame and text size, with the changes undone that help has made and the user has not.
  Rect ownFrame() const;
  int ownTextSize() const;

private:
  // The main window as it was at the first press on "Help".
  struct Before {
    Rect frame;
    Rect normalFrame;  // another only if it was maximised
    bool maximized = false;
    int textSize = 0;
  };

  void show(HelpWindow& shown, Rect frame, Screen page);
  // Of either window.
  void Event_Close();
  void planResize(Size size);

  wndMain& main_;
  Before before_;
  Rect givenFrame_;
};

}  // namespace parlemo
