#include "help/help.h"

#include "help/help_placement.h"
#include "layout/design.h"
#include "shell/window_frame.h"

namespace parlemo {

Help::Help(wndMain& main)
    : wndHints(Window::Kind::Drawer, main), wndHintsSmall(Window::Kind::Floating, main), main_(main) {
  connect(wndHints.Closed, this, &Help::Event_Close);
  connect(wndHintsSmall.Closed, this, &Help::Event_Close);
  connect(main.Activated, this, &Help::Event_Activate);
  connect(main.Refused, this, &Help::Event_Refused);
  connect(wndHints.Refused, this, &Help::Event_Refused);
}

// The small window lies over the main one and changes nothing of its frame.
void Help::open() {
  const std::vector<Rect> screens = main_.environment.screens();
  // Help already inside is no part of the window that it is placed in.
  if (staysInside()) {
    before_ = own();
    return showInside(placeInside(before_.frame, screens, main_.environment.placesWindows));
  }
  const Rect window = insideHeight_ > 0 ? own().frame : main_.Frame();
  const auto place = placeDrawer(window, screens);
  if (!place) return show(wndHintsSmall, smallHelpFrame(window, screens), main_.ThisScreen);

  before_ = own();
  insideHeight_ = 0;
  // As a resize would have it: a maximised window's frame need not leave room for the title bar.
  given_ = frameOnScreen(place->window, screens);
  planResize(given_->size(), before_.textSize);
  main_.SetFrame(*given_);
  show(wndHints, {given_->left, given_->bottom(), given_->width, place->drawer.height}, main_.ThisScreen);
}

void Help::showInside(const DrawerPlace& place) {
  given_ = frameOnScreen(place.window, main_.environment.screens());
  insideHeight_ = place.drawer.height;
  wndHintsSmall.Hide();
  wndHints.ShowInside(insideHeight_);
  wndHints.layOut(main_.preferences.MainFont);
  wndHints.GetHints(main_.ThisScreen);
  // Or the resize lays the page out.
  if (!planResize(given_->size(), before_.textSize)) return main_.refitPages(before_.textSize);
  main_.SetFrame(*given_);
}

void Help::fitToWindow() {
  // Below a window that the user has maximised, the drawer would be off the screen.
  if (wndHints.Visible() && !wndHints.IsInside() && main_.IsMaximized())
    show(wndHintsSmall, smallHelpFrame(main_.Frame(), main_.environment.screens()), wndHints.ThisHintsIdx);
  fitInside();
  window().layOut(main_.preferences.MainFont);
}

bool Help::fitInside() {
  if (!wndHints.IsInside() || insideHeight() == insideHeight_) return false;
  insideHeight_ = insideHeight();
  wndHints.ShowInside(insideHeight_);
  return true;
}

void Help::show(HelpWindow& shown, Rect frame, Screen page) {
  (&shown == &wndHints ? wndHintsSmall : wndHints).Hide();
  shown.SetFrame(frame);
  shown.layOut(main_.preferences.MainFont);
  shown.GetHints(page);
  shown.Show();
}

// The page is not yet laid out for the user's new size, so its text size is still one that help has left it
// or the user has chosen.
void Help::windowGrows(Rect grown) {
  const int textSize = textSizeBack();
  before_ = own();
  before_.textSize = textSize;
  given_ = grown;
}

int Help::textSizeBack() const {
  const int textSize = main_.preferences.MainFont;
  return textSize == std::min(before_.textSize, main_.FontMax) ? before_.textSize : textSize;
}

Help::Frames Help::current() const {
  return {main_.Frame(), main_.NormalFrame(), main_.IsMaximized(), main_.preferences.MainFont};
}

// A size that the user has chosen since the drawer made room is kept, and so is a place that the user has
// moved the window to; the rest goes back. The left edge and the width are always the user's.
Help::Frames Help::own() const {
  Frames own = current();
  if (!given_) return own;
  const bool resized = own.normalFrame.size() != given_->size();
  const bool moved = own.normalFrame.top != given_->top;
  const int textSize = textSizeBack();
  if (!resized && before_.maximized) return {before_.frame, before_.normalFrame, true, textSize};

  Rect& normal = own.normalFrame;
  if (!moved) normal.top = before_.normalFrame.top;
  if (!resized) {
    normal.height = before_.normalFrame.height;
    own.textSize = textSize;
  }
  // The user's half and the old half may not fit on the screen together.
  if (resized != moved) normal = frameOnScreen(normal, main_.environment.screens());
  if (!own.maximized) own.frame = normal;
  return own;
}

// A maximised window passes through its normal frame, or the window manager would later take it back to the
// shortened one.
void Help::Event_Close() {
  const Frames own = this->own();
  given_.reset();
  const bool inside = std::exchange(insideHeight_, 0) != 0;
  if (!restoreFrame(own) && inside) main_.refitPages(own.textSize);
}

bool Help::restoreFrame(const Frames& own) {
  if (own.normalFrame == main_.NormalFrame() && own.maximized == main_.IsMaximized()) return false;
  const bool resized = planResize(own.frame.size(), own.textSize);
  main_.SetFrame(own.normalFrame);
  if (own.maximized) main_.Maximize();
  return resized;
}

// From now on help stays inside the window. A drawer below the window goes inside, and the window takes in
// its place, if the window manager lets it; where it does not, the page takes what the window has, and help
// gives up height for the page down to its least.
void Help::Event_Refused() {
  if (!wndHints.Visible() || !given_) return;
  if (!wndHints.IsInside()) {
    const Rect drawer = wndHints.Frame();
    return showInside({{given_->left, given_->top, given_->width, given_->height + drawer.height}, drawer});
  }
  given_ = main_.Frame();
  if (fitInside()) wndHints.layOut(main_.preferences.MainFont);
  main_.refitPages(before_.textSize);
}

void Help::Event_Activate() {
  if (HintsShowing()) window().GetHints(main_.ThisScreen);
}

bool Help::planResize(Size size, int textSize) {
  if (size == main_.Frame().size()) return false;
  main_.plannedResize = {size, textSize};
  return true;
}

void wndMain::openHelp() {
  if (!help) help = std::make_shared<Help>(*this);
  help->open();
}

void wndMain::turnHelpToScreen() {
  if (help && help->HintsShowing()) help->window().GetHints(ThisScreen);
}

int wndMain::helpInsideHeight() const { return help ? help->insideHeight() : 0; }

void wndMain::growForHelp(Rect grown) { help->windowGrows(grown); }

void wndMain::fitHelpToWindow() {
  if (help && help->HintsShowing()) help->fitToWindow();
}

Rect wndMain::frameWithoutHelp() const { return help && help->HintsShowing() ? help->ownFrame() : Frame(); }

void wndMain::storeFrameWithoutHelp(Preferences& kept) const {
  storeFrame(kept, frameWithoutHelp());
  if (help && help->HintsShowing()) kept.MainFont = help->ownTextSize();
}

}  // namespace parlemo
