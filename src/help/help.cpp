#include "help/help.h"

#include "help/help_placement.h"
#include "layout/design.h"
#include "shell/window_frame.h"

namespace parlemo {

Help::Help(wndMain& main)
    : wndHints(Window::Kind::Drawer, main), wndHintsSmall(Window::Kind::Floating, main), main_(main) {
  connect(wndHints.Closed, this, &Help::Event_Close);
  connect(wndHintsSmall.Closed, this, &Help::Event_Close);
}

void Help::open() {
  if (!HintsShowing())
    before_ = {main_.Frame(), main_.NormalFrame(), main_.IsMaximized(), main_.preferences.MainFont};

  const Rect screen = main_.mainScreenArea();
  const auto place = placeDrawer(main_.Frame(), screen);
  if (!place) return show(wndHintsSmall, smallHelpFrame(main_.Frame(), screen), main_.ThisScreen);

  givenFrame_ = place->window;
  planResize(givenFrame_.size());
  main_.SetFrame(givenFrame_);
  show(wndHints, place->drawer, main_.ThisScreen);
}

void Help::fitToWindow() {
  // Below a window that the user has maximised, the drawer would be off the screen.
  if (wndHints.Visible() && main_.IsMaximized())
    show(wndHintsSmall, smallHelpFrame(main_.Frame(), main_.mainScreenArea()), wndHints.ThisHintsIdx);
  window().layOut(main_.preferences.MainFont);
}

void Help::show(HelpWindow& shown, Rect frame, Screen page) {
  (&shown == &wndHints ? wndHintsSmall : wndHints).Hide();
  shown.SetFrame(frame);
  shown.layOut(main_.preferences.MainFont);
  shown.GetHints(page);
  shown.Show();
}

// The left edge and the width stay the user's. A maximised window passes through its normal frame, or the
// window manager would later take it back to the shortened one.
void Help::Event_Close() {
  const Rect now = main_.NormalFrame();
  const Rect old = before_.normalFrame;
  const Rect normal = before_.maximized ? old : Rect{now.left, old.top, now.width, old.height};
  if (main_.IsMaximized() && normal == now) return;

  const bool maximize = before_.maximized || main_.IsMaximized();
  planResize(before_.maximized ? before_.frame.size() : normal.size());
  main_.SetFrame(normal);
  if (maximize) main_.Maximize();
}

void Help::planResize(Size size) {
  if (size != main_.Frame().size()) main_.plannedResize = {size, ownTextSize()};
}

Rect Help::ownFrame() const {
  Rect frame = main_.Frame();
  if (frame.top == givenFrame_.top) frame.top = before_.frame.top;
  if (frame.height == givenFrame_.height) frame.height = before_.frame.height;
  return frame;
}

int Help::ownTextSize() const {
  const int size = main_.preferences.MainFont;
  return size == std::min(before_.textSize, main_.FontMax) ? before_.textSize : size;
}

void wndMain::openHelp() {
  if (!help) help = std::make_shared<Help>(*this);
  help->open();
}

void wndMain::turnHelpToScreen() {
  if (help && help->HintsShowing()) help->window().GetHints(ThisScreen);
}

void wndMain::fitHelpToWindow() {
  if (help && help->HintsShowing()) help->fitToWindow();
}

void wndMain::storeFrameWithoutHelp() {
  if (!help || !help->HintsShowing()) return storeFrame(preferences, Frame());
  storeFrame(preferences, help->ownFrame());
  preferences.MainFont = help->ownTextSize();
}

}  // namespace parlemo
