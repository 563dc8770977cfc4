// The five number spinners. Each is a canvas with a label and a framed value, and arrows at the frame's end.
// The up and down keys turn the one that has the focus as its arrows do.
#include <algorithm>

#include "layout/wnd_main.h"
#include "puzzles/grid_template.h"
#include "shell/drawing.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kArrowsInset = 3;
constexpr int kValuePadding = 6;
constexpr int kLabelGap = 4;
constexpr Size kUsualArrows{15, 23};
constexpr int kUsualFaceHeight = 30;

struct Dial {
  std::string_view label;
  int Preferences::*setting;
  Range range;
};

// In the order of Spin.
constexpr Dial kDials[] = {
    {"# Words ", &Preferences::nFreeWords, kFreeWordCounts},
    {"Grid Size ", &Preferences::GridSizeIdx, kGridSizeIndexes},
    {"# Words ", &Preferences::nSearchWords, kSearchWordCounts},
    {"Font Size ", &Preferences::MainFont, kTextSizes},
    {"Font Size ", &Preferences::MainFont, kTextSizes},
};

bool setsTextSize(Spin spin) { return spin == Spin::OptionsTextSize || spin == Spin::SetUpTextSize; }

std::string valueText(Spin spin, int value) {
  if (spin != Spin::GridSize) return std::to_string(value);
  const std::string side = std::to_string(kTemplateSides[value - kGridSizeIndexes.lowest]);
  return side + " x " + side;
}

// Digits are all equally wide, so the frame keeps its width as the value changes.
int frameWidth(const Graphics& g, Spin spin, const UpDownArrows& arrows) {
  const std::string widest = valueText(spin, kDials[indexOf(spin)].range.highest);
  return whole(g.StringWidth(widest)) + 2 * kValuePadding + arrows.Width() + kArrowsInset;
}

int labelWidth(const Graphics& g, Spin spin) {
  return whole(g.StringWidth(kDials[indexOf(spin)].label)) + kLabelGap;
}

// Whoever changes a puzzle's size wants that puzzle. The two word searches share their spinner.
PuzzleType puzzleAfterSpin(Spin spin, PuzzleType chosen) {
  if (spin == Spin::FreeWords) return PuzzleType::FreeCrossword;
  if (spin == Spin::GridSize) return PuzzleType::StandardCrossword;
  return chosen == PuzzleType::SearchAllDirections ? chosen : PuzzleType::SearchForward;
}

void turn(wndMain& window, const UpDownArrows& arrows, int step) {
  Preferences& preferences = window.preferences;
  const auto spin = static_cast<Spin>(arrows.Index);
  const Dial& dial = kDials[arrows.Index];
  const int highest = setsTextSize(spin) ? window.FontMax : dial.range.highest;
  const int value = std::clamp(preferences.*dial.setting + step, dial.range.lowest, highest);

  if (setsTextSize(spin)) {
    window.setMainFont(value);
    window.UpdatePages();
  } else {
    preferences.*dial.setting = value;
    preferences.XWordIdx = puzzleAfterSpin(spin, preferences.XWordIdx);
    window.vt0rbXWord[preferences.XWordIdx].SetValue(true);
  }
  window.SpinCanvas[spin].Refresh();
}

}  // namespace

void wndMain::showSpinner(Spin spin, bool shown) {
  const Graphics g(preferences.MainFont);
  UpDownArrows& arrows = Spinner[spin];
  Canvas& face = SpinCanvas[spin];
  arrows.SetSize(
      {grownWithText(kUsualArrows.width, g.TextSize), grownWithText(kUsualArrows.height, g.TextSize)});
  face.SetSize(
      {labelWidth(g, spin) + frameWidth(g, spin, arrows), grownWithText(kUsualFaceHeight, g.TextSize)});
  face.SetVisible(shown);
  arrows.SetVisible(shown);
}

void wndMain::placeSpinner(Spin spin, Rect row, int left) {
  const Rect frame = inRow(row, left, SpinCanvas[spin].Frame().size());
  const Size arrows = Spinner[spin].Frame().size();
  placeOnPage(SpinCanvas[spin], frame);
  placeOnPage(Spinner[spin], inRow(frame, frame.right() - kArrowsInset - arrows.width, arrows));
}

void wndMain::SpinCanvas_Paint(Canvas& face, Graphics& g) {
  const auto spin = static_cast<Spin>(face.Index);
  const Dial& dial = kDials[face.Index];
  g.TextSize = preferences.MainFont;
  const Rect frame = rowFrom(g.Bounds(), labelWidth(g, spin));
  face.FocusFrame = frame;
  g.ForeColor = kWhite;
  g.FillRect(frame);
  g.ForeColor = kBlack;
  g.DrawRect(frame);

  const int baseline = g.CaptionBaseline(frame);
  g.DrawString(dial.label, {0, baseline});
  g.DrawString(valueText(spin, preferences.*dial.setting), {frame.left + kValuePadding, baseline});
}

void wndMain::Spinner_Up(UpDownArrows& arrows) { turn(*this, arrows, 1); }

void wndMain::Spinner_Down(UpDownArrows& arrows) { turn(*this, arrows, -1); }

bool wndMain::SpinCanvas_KeyDown(Canvas& face, Key key) {
  if (key.code == Key::Up) Spinner_Up(Spinner[face.Index]);
  if (key.code == Key::Down) Spinner_Down(Spinner[face.Index]);
  return key.code == Key::Up || key.code == Key::Down;
}

}  // namespace parlemo
