#include "shell/window_frame.h"

#include <algorithm>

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

}  // namespace

Rect frameOnScreen(Rect wanted, std::span<const Rect> screens) {
  const Rect main = screens.front();
  const int highest = main.top + kTitleBarHeight;

  Rect frame{std::max(wanted.left, main.left), std::max(wanted.top, highest),
             std::clamp(std::min(wanted.width, main.width), kSmallestWindow.width, kLargestWindow.width),
             std::clamp(std::min(wanted.height, main.bottom() - highest), kSmallestWindow.height,
                        kLargestWindow.height)};
  if (frame.bottom() + kTitleBarHeight > main.bottom())
    frame.top = std::max(main.bottom() - frame.height, highest);

  if (std::ranges::none_of(screens, [&](Rect screen) { return screen.intersects(frame); })) {
    frame.left = std::max(main.centered(frame.size()).left, main.left);
  }
  return frame;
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
  if (!IsMaximized()) SetFrame(frameOnScreen(storedFrame(preferences), environment.screens()));
}

void wndMain::Event_Resized() {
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
  const auto preset = std::ranges::find_if(kWindowPresets, [this](WindowPreset candidate) {
    return Frame().size() == Size{candidate.width, candidate.height};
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
  fitHelpToWindow();
}

}  // namespace parlemo
