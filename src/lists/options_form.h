// The four boxes that the options page and the first-run set-up have in common: tense groups, window size,
// text size, and the overview at start-up. Each page brings its own controls.
#pragma once

#include <span>

#include "layout/wnd_main.h"

namespace parlemo {

struct OptionsForm {
  std::span<CheckBox> tenseGroups;
  std::span<RadioButton> windowSizes;  // the window's resize handling selects among them
  CheckBox& showOverview;
  Spin textSize;
  std::string_view sizeTitle;
  std::string_view sizeNote;
};

// Sizes the controls and gives them the stored values.
void setUpOptionsForm(wndMain& window, const OptionsForm& form, bool shown);
// Draws the boxes over the whole height of `area`, and places the controls.
void paintOptionsForm(wndMain& window, const OptionsForm& form, Graphics& g, Rect area);

}  // namespace parlemo
