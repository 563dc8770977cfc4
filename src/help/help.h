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
  void fitToWindow();
  // Before the main window grows to keep the page its room beside help inside it. What the user has of the
  // window until then comes back when help closes.
  void windowGrows(Rect grown);
  // The height of help shown inside the main window, below the page; 0 if it is not. As the window gets
  // shorter, help gives up height for the page, down to its least.
  int insideHeight() const { return insideHeight_ == 0 ? 0 : insideHeightIn(main_.Height(), insideHeight_); }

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
  void show(HelpWindow& shown, Rect frame, Screen page);
  // Gives help inside the window the height that the window leaves it. True if that changed it.
  bool fitInside();
  // Where the drawer cannot stand below the window: the platform gives programs no say in where windows
  // go, or the window manager keeps the window at a frame of its own. A drawer refused its place goes inside
  // for as long as it is shown.
  bool staysInside() const { return !main_.environment.placesWindows || main_.FrameRefused(); }
  void showInside(const DrawerPlace& place);
  // Gives the main window back what it gave up for the drawer. True if that changes its size, and so lays
  // out the page.
  bool restoreFrame(const Frames& own);
  // Of either window.
  void Event_Close();
  // Of the main window and of the drawer.
  void Event_Refused();
  // Of the main window, whose help is active with it.
  void Event_Activate();
  // True if the size is new.
  bool planResize(Size size, int textSize);

  wndMain& main_;
  // The main window as the user had it when the drawer last made room.
  Frames before_;
  // The frame that the drawer gave the main window, until help is closed.
  std::optional<Rect> given_;
  int insideHeight_ = 0;
};

}  // namespace parlemo
