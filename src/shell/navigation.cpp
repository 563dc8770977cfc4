// The strip across the top of the window: the navigation buttons, or the banner while the overview is shown.
#include "layout/wnd_main.h"
#include "shell/drawing.h"
#include "shell/pictures.h"

namespace parlemo {
namespace {

constexpr int kStripHeight = 60;
constexpr int kPlacesInStrip = 9;
constexpr int kPictureTop = 6;
constexpr int kLeastCaptionSize = 12;
constexpr int kCaptionMargin = 4;
constexpr int kCaptionBaseline = kStripHeight - 8;
constexpr Color kSelectedFrameColor{0x000080};

struct Area {
  std::string_view caption;
  const Picture& (*picture)();
  const Picture& (*selectedPicture)();
  Screen firstScreen;
  std::optional<ExerciseMode> mode;
};

// In the order of NavButton.
constexpr Area kAreas[] = {
    {"Verb Tests", TopVT, TopVTx, Screen::VerbTestSelection, ExerciseMode::VerbTests},
    {"Linked Verbs", TopLV, TopLVx, Screen::LinkedSelection, ExerciseMode::LinkVerbs},
    {"Conjugate", TopCJ, TopCJx, Screen::Conjugation},
    {"Crosswords", TopCW, TopCWx, Screen::CrosswordSelection, ExerciseMode::Crosswords},
    {"Word Games", TopWG, TopWGx, Screen::WordGameSelection, ExerciseMode::WordGames},
    {"Custom Lists", TopCL, TopCLx, Screen::CustomLists},
    {"Options", TopOP, TopOPx, Screen::Options},
};

// Captions grow with large text.
int captionSize(int textSize) { return grownWithText(kLeastCaptionSize, textSize); }

// A picture grows with the text as far as the room above the caption allows.
Picture navPicture(const Picture& usual, int textSize, int room) {
  const Picture grown = usual.grownFor(textSize);
  if (grown.Height() <= room) return grown;
  return usual.scaledTo({room * usual.Width() / usual.Height(), room});
}

// The caption in the graphics' text size, or smaller where it would not fit. So that both fit the strip, a
// grown picture takes half its growth from the margin above it, and a grown caption moves down by half its.
void drawNavButton(Graphics& g, std::string_view caption, const Picture& usualPicture, bool selected,
                   int textSize) {
  const int captionBaseline = kCaptionBaseline + (g.TextSize - kLeastCaptionSize) / 2;
  const int growth = usualPicture.grownFor(textSize).Height() - usualPicture.Height();
  const int pictureTop = kPictureTop - growth / 2;
  const Picture picture = navPicture(usualPicture, textSize, captionBaseline - g.TextAscent() - pictureTop);

  const Rect face = g.Bounds();
  g.ForeColor = selected ? kSelectionColor : kWhite;
  g.FillRect(face);
  g.ForeColor = selected ? kSelectedFrameColor : kBlack;
  g.DrawRect(selected ? face : Rect{0, face.bottom() - 1, face.width, 1});
  g.DrawPicture(picture, {face.centered(picture.size()).left, pictureTop});

  g.ForeColor = selected ? kWhite : kBlack;
  g.Bold = selected;
  g.TextSize = fittingTextSize(g, caption, face.width - 2 * kCaptionMargin);
  g.DrawString(caption, {whole((face.width - g.StringWidth(caption)) / 2), captionBaseline});
}

}  // namespace

void wndMain::ResizeTop() {
  const int width = Width() / kPlacesInStrip;
  for (Canvas& button : TopBtn) button.SetFrame({button.Index * width, 0, width, kStripHeight});
  Canvas& last = TopBtn.back();
  last.SetSize({Width() - last.Left() + 1, kStripHeight});

  Pages.SetFrame({0, kStripHeight, Width(), Height() - kStripHeight});
  TopCanvas.SetFrame({0, 0, Width(), kStripHeight + 1});
}

void wndMain::showNavigation() {
  TopCanvas.SetVisible(false);
  for (Canvas& button : TopBtn) button.SetVisible(true);
  preferences.ProgramOK = true;
  showScreen(Screen::VerbTestSelection);
}

void wndMain::TopBtn_Paint(Canvas& button, Graphics& g) {
  g.TextSize = captionSize(preferences.MainFont);
  const int textSize = preferences.MainFont;
  if (button.Index == indexOf(NavButton::Help)) return drawNavButton(g, "Help", TopHP(), false, textSize);

  const Area& area = kAreas[button.Index];
  const bool selected = button.Index == indexOf(ThisBtn);
  drawNavButton(g, area.caption, selected ? area.selectedPicture() : area.picture(), selected, textSize);
}

bool wndMain::TopBtn_MouseDown(Canvas& button, Point /*click*/) {
  if (hasUnsavedList() &&
      !OKCancelMessage("Confirmation : Move screen without saving changes ?",
                       "Press 'O.K.' to move to a different screen without saving the changes.\r\r"
                       "Press 'Cancel' to cancel the move screen request",
                       true)) {
    return false;
  }
  if (button.Index == indexOf(NavButton::Help)) {
    openHelp();
    return false;
  }

  TopBtn[ThisBtn].Refresh();
  ThisBtn = static_cast<NavButton>(button.Index);
  button.Refresh();
  const Area& area = kAreas[button.Index];
  mode = area.mode.value_or(mode);
  showScreen(area.firstScreen);
  return false;
}

void wndMain::TopCanvas_Paint(Graphics& g) {
  const Rect banner = g.Bounds();
  g.ForeColor = kBandColor;
  g.FillRect(banner);
  g.ForeColor = kBlack;
  g.TextSize = preferences.MainFont;
  if (OverviewNo == OverviewPage::Text) return drawText(g, "Parlemo program - Overview", banner);

  const int line = g.TextHeight();
  const double gap = (banner.height - 2 * line) / 3.0;
  drawText(g, "Select all required parameters to be used throughout the program",
           {0, whole(gap), banner.width, line});
  drawText(g, "These parameters can be modified at any time in the 'Options' screen.",
           {0, whole(2 * gap + line), banner.width, line});
}

}  // namespace parlemo
