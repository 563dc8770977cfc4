// The options page. Each choice takes effect as it is made.
#include "layout/wnd_main.h"
#include "lists/options_form.h"
#include "shell/drawing.h"
#include "shell/window_frame.h"

namespace parlemo {
namespace {

constexpr int kMargin = 20;

OptionsForm optionsFormOf(wndMain& window) {
  return {.tenseGroups = window.op0cbTenseGroups,
          .windowSizes = window.op0rbScreen,
          .showOverview = window.op0cbOverview,
          .textSize = Spin::OptionsTextSize,
          .sizeTitle = "Select program screen size",
          .sizeNote = "Or resize the window as required"};
}

}  // namespace

void wndMain::UpdateOPScreen() { setUpOptionsForm(*this, optionsFormOf(*this), true); }

void wndMain::op0Canvas_Paint(Graphics& g) {
  const Rect page = coverPage(op0Canvas);
  g.ForeColor = kBehindBoxesColor;
  g.FillRect(page);
  g.TextSize = preferences.MainFont;
  paintOptionsForm(*this, optionsFormOf(*this), g, page.inset(0, kMargin));
}

void wndMain::op0cbTenseGroups_Action(CheckBox& box) { preferences.TenseGroups[box.Index] = box.Value(); }

// Event_Resized does the rest, as after a drag.
void wndMain::op0rbScreen_Action(RadioButton& button) {
  const WindowPreset& preset = kWindowPresets[button.Index];
  SetFrame(resizedOnItsScreen(Frame(), {preset.width, preset.height}, environment.screens()));
}

void wndMain::op0cbOverview_Action() { preferences.ShowOverview = op0cbOverview.Value(); }

}  // namespace parlemo
