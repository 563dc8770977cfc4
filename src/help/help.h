// Opening and closing help: which of its two windows is shown, and giving the main window back what it gave
// up to make room.
#pragma once

#include <optional>

#include "help/help_placement.h"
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
  // True if help has changed the room that it takes in the window, and so the page's.
  bool fitToWindow();
  void fitText() { window().layOut(main_.preferences.MainFont); }

  // The main window's frame and text size, with the changes undone that help has made and the user has not.
  Rect ownFrame() const { return own().frame; }
  int ownTextSize() const { return own().textSize; }

private:
  struct Frames {
    Rect frame;
    Rect normalFrame;  // another only if it is maximised
    bool maximized = false;
    int textSize = 0;
  };

  Frames current() const;
  Frames own() const;
  // The text size from before help, unless the user has chosen another.
  int textSizeBack() const;
  // The drawer's frame counts only for its height.
  void show(HelpWindow& shown, Rect frame, Screen page);
  // Gives the main window back what it gave up for the drawer.
  void restoreFrame(const Frames& own);
  // Of either window.
  void Event_Close();
  // Of the main window, whose help is active with it.
  void Event_Activate();
  // True if the size is new.
  bool planResize(Size size, int textSize);

  wndMain& main_;
  // The main window as the user had it when the drawer last made room.
  Frames before_;
  // The frame that the drawer gave the main window, until help is closed.
  std::optional<Rect> given_;
  // The drawer's height that the last press chose, until help is closed; 0 for the small window.
  int wanted_ = 0;
};

}  // namespace parlemo
