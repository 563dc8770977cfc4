#include "shell/window_frame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "layout/wnd_main.h"

namespace parlemo {
namespace {

constexpr int kLargestFollowingSize = 16;
constexpr int kLinesOnPage = 23;
constexpr int kLineSpacing = 6;
constexpr int kPageMargin = 20;
constexpr int kHeadPadding = 5;
constexpr int kLeastHeadHeight = 20;

Rect storedFrame(const Preferences& preferences) {
  return {preferences.FormLeft, preferences.FormTop, preferences.FormWidth, preferences.FormHeight};
}

// What is left of `piece` outside `screen`, in up to four bands.
void cutAway(Rect piece, Rect screen, std::vector<Rect>& rest) {
  if (!piece.intersects(screen)) return rest.push_back(piece);
  const int top = std::max(piece.top, screen.top);
  const int bottom = std::min(piece.bottom(), screen.bottom());
  const Rect bands[] = {{piece.left, piece.top, piece.width, top - piece.top},
                        {piece.left, bottom, piece.width, piece.bottom() - bottom},
                        {piece.left, top, screen.left - piece.left, bottom - top},
                        {screen.right(), top, piece.right() - screen.right(), bottom - top}};
  for (const Rect band : bands) {
    if (band.width > 0 && band.height > 0) rest.push_back(band);
  }
}

// Whether every part of the frame lies on one screen or another.
bool wholeOnScreens(Rect frame, std::span<const Rect> screens) {
  std::vector<Rect> uncovered{frame};
  for (const Rect screen : screens) {
    std::vector<Rect> rest;
    for (const Rect piece : uncovered) cutAway(piece, screen, rest);
    uncovered = std::move(rest);
  }
  return uncovered.empty();
}

Rect withTitleBar(Rect frame) {
  return {frame.left, frame.top - kTitleBarHeight, frame.width, frame.height + kTitleBarHeight};
}

}  // namespace

Rect screenHolding(Rect frame, std::span<const Rect> screens) {
  const auto overlap = [frame](Rect screen) {
    const int width = std::min(frame.right(), screen.right()) - std::max(frame.left, screen.left);
    const int height = std::min(frame.bottom(), screen.bottom()) - std::max(frame.top, screen.top);
    return width > 0 && height > 0 ? std::int64_t{width} * height : 0;
  };
  const auto holding = std::ranges::max_element(screens, {}, overlap);
  return overlap(*holding) > 0 ? *holding : screens.front();
}

Rect frameWithin(Rect wanted, Rect screen) {
  const int highest = screen.top + kTitleBarHeight;
  Rect frame{wanted.left, std::max(wanted.top, highest),
             std::clamp(std::min(wanted.width, screen.width), kSmallestWindow.width, kLargestWindow.width),
             std::clamp(std::min(wanted.height, screen.bottom() - highest), kSmallestWindow.height,
                        kLargestWindow.height)};
  if (frame.bottom() + kTitleBarHeight > screen.bottom())
    frame.top = std::max(screen.bottom() - frame.height, highest);
  frame.left = std::max(std::min(frame.left, screen.right() - frame.width), screen.left);
  return frame;
}

Rect frameOnScreen(Rect wanted, std::span<const Rect> screens) {
  const Rect holding = screenHolding(wanted, screens);
  Rect frame = frameWithin(wanted, holding);
  if (!wanted.intersects(holding)) {
    frame.left = std::max(holding.centered(frame.size()).left, holding.left);
    return frame;
  }
  // Across to a neighbouring screen, where the user may have put it.
  const Rect reaching{wanted.left, frame.top, frame.width, frame.height};
  if (wholeOnScreens(withTitleBar(reaching), screens)) frame.left = wanted.left;
  return frame;
}

Rect resizedOnItsScreen(Rect window, Size size, std::span<const Rect> screens) {
  return frameWithin({window.left, window.top, size.width, size.height}, screenHolding(window, screens));
}

int textSizeAfterResize(int size, int largest) {
  return std::min(std::max(size, kLargestFollowingSize), largest);
}

void storeFrame(Preferences& preferences, Rect frame) {
  preferences.FormLeft = frame.left;
  preferences.FormTop = frame.top;
  preferences.FormWidth = frame.width;
  preferences.FormHeight = frame.height;
}

void wndMain::CheckResize() {
  // The place of a maximised window is the window manager's business.
  if (IsMaximized()) return;
  SetFrame(frameOnScreen(storedFrame(preferences), environment.screens()));
}

void wndMain::Event_Resized() {
  // The page is laid out at the resize that follows.
  if (fitHelpToWindow()) return;
  const bool planned = plannedResize && plannedResize->size == Frame().size();
  storeFrame(preferences, Frame());
  if (!planned) CheckResize();
  // A corrected size raises this event once more, and the page is laid out then.
  if (Frame().size() != storedFrame(preferences).size()) return;

  ResizeTop();
  markWindowPreset();
  FontMax = largestTextSize(kMeasuringText);
  setMainFont(planned ? std::min(plannedResize->textSize, FontMax)
                      : textSizeAfterResize(preferences.MainFont, FontMax));
  if (planned) plannedResize.reset();

  Pages.SetVisible(false);
  UpdatePages();
  if (iPage(ThisScreen) == Page::Puzzle) CreateCWBack();
  Pages.SetVisible(true);
  SetTheFocus();
}

void wndMain::markWindowPreset() {
  const Size size = Frame().size();
  const auto preset = std::ranges::find_if(kWindowPresets, [size](WindowPreset candidate) {
    return size == Size{candidate.width, candidate.height};
  });
  const int index = static_cast<int>(preset - kWindowPresets.begin());
  op0rbScreen.Select(index);
  ovrb.Select(index);
}

int wndMain::largestTextSize(std::string_view measuringText) {
  Graphics& g = opFontCanvas.graphics;
  const int halfWidth = Width() / 2;
  for (g.TextSize = kTextSizes.highest; g.TextSize > kTextSizes.lowest; --g.TextSize) {
    const int linesHeight = (g.TextHeight() + kLineSpacing) * kLinesOnPage + kPageMargin;
    if (linesHeight < Pages.Height() && g.StringWidth(measuringText) < halfWidth) break;
  }
  return g.TextSize;
}

void wndMain::setMainFont(int size) {
  preferences.MainFont = size;
  HeadHeight = std::max(Graphics(size).TextHeight() + kHeadPadding, kLeastHeadHeight);
  TopCanvas.Refresh();
  for (Canvas& button : TopBtn) button.Refresh();
  fitHelpText();
}

}  // namespace parlemo
