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
}

// The small window lies over the main one and changes nothing of its frame. A maximised window keeps its
// size, and its page gives the drawer its room.
void Help::open() {
  const std::vector<Rect> screens = main_.environment.screens();
  const Rect window = main_.Frame();
  const auto place = placeDrawer(window, screens);
  if (!place) return show(wndHintsSmall, smallHelpFrame(window, screens), main_.ThisScreen);

  before_ = own();
  given_.reset();
  wanted_ = place->drawer.height;
  if (main_.IsMaximized()) {
    const Rect whole = main_.WindowFrame();
    const int height = drawerHeightWithin(whole.height, wanted_);
    if (height == 0) return show(wndHintsSmall, smallHelpFrame(window, screens), main_.ThisScreen);
    planResize({whole.width, whole.height - height}, before_.textSize);
    return show(wndHints, {whole.left, whole.bottom() - height, whole.width, height}, main_.ThisScreen);
  }
  given_ = place->window;
  planResize(given_->size(), before_.textSize);
  main_.SetFrame(*given_);
  show(wndHints, place->drawer, main_.ThisScreen);
}

// Where the window manager keeps the window's height, as a maximised or tiled window's, the drawer takes
// from the page's room, which stays no lower than the smallest window's. Below that, help goes to the small
// window and the page has the whole window, until the drawer fits again.
bool Help::fitToWindow() {
  const bool inDrawer = wndHints.Visible();
  if (wanted_ == 0 || (!inDrawer && !wndHintsSmall.Visible())) return false;
  if (inDrawer && main_.Height() >= kSmallestWindow.height) return false;
  const Rect whole = main_.WindowFrame();
  const int height = drawerHeightWithin(whole.height, wanted_);
  if (height == 0 && !inDrawer) return false;

  const Screen page = window().ThisHintsIdx;
  wndHints.FitWithin(height);
  if (height > 0) {
    wndHintsSmall.Hide();
  } else {
    wndHintsSmall.SetFrame(smallHelpFrame(whole, main_.environment.screens()));
    wndHintsSmall.Show();
  }
  window().layOut(main_.preferences.MainFont);
  window().GetHints(page);
  return true;
}

void Help::show(HelpWindow& shown, Rect frame, Screen page) {
  (&shown == &wndHints ? wndHintsSmall : wndHints).Hide();
  shown.SetFrame(frame);
  shown.layOut(main_.preferences.MainFont);
  shown.GetHints(page);
  shown.Show();
}

int Help::textSizeBack() const {
  const int textSize = main_.preferences.MainFont;
  return textSize == std::min(before_.textSize, main_.FontMax) ? before_.textSize : textSize;
}

// A maximised window would give the page the drawer's room back.
Help::Frames Help::current() const {
  const bool maximized = main_.IsMaximized();
  return {maximized ? main_.WindowFrame() : main_.Frame(), main_.NormalFrame(), maximized,
          main_.preferences.MainFont};
}

// A size that the user has chosen since the drawer made room is kept, and so is a place that the user has
// moved the window to; the rest goes back. The left edge and the width are always the user's.
Help::Frames Help::own() const {
  Frames own = current();
  const bool resized = given_ && own.normalFrame.size() != given_->size();
  if (!resized) own.textSize = textSizeBack();
  if (!given_) return own;
  const bool moved = own.normalFrame.top != given_->top;

  Rect& normal = own.normalFrame;
  if (!moved) normal.top = before_.normalFrame.top;
  if (!resized) normal.height = before_.normalFrame.height;
  // The user's half and the old half may not fit on the screen together.
  if (resized != moved) normal = frameOnScreen(normal, main_.environment.screens());
  if (!own.maximized) own.frame = normal;
  return own;
}

// A maximised window passes through its normal frame, or the window manager would later take it back to the
// shortened one.
void Help::Event_Close() {
  const Frames own = this->own();
  before_ = {};
  given_.reset();
  wanted_ = 0;
  // In a maximised window the page takes the drawer's room back.
  planResize(own.frame.size(), own.textSize);
  wndHints.Hide();
  restoreFrame(own);
}

void Help::restoreFrame(const Frames& own) {
  if (own.normalFrame == main_.NormalFrame() && own.maximized == main_.IsMaximized()) return;
  planResize(own.frame.size(), own.textSize);
  main_.SetFrame(own.normalFrame);
  if (own.maximized) main_.Maximize();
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

bool wndMain::fitHelpToWindow() { return help && help->fitToWindow(); }

void wndMain::fitHelpText() {
  if (help && help->HintsShowing()) help->fitText();
}

void wndMain::storeFrameWithoutHelp(Preferences& kept) const {
  const bool showing = help && help->HintsShowing();
  storeFrame(kept, showing ? help->ownFrame() : Frame());
  if (showing) kept.MainFont = help->ownTextSize();
}

}  // namespace parlemo
