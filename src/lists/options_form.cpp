#include "lists/options_form.h"

#include <algorithm>

#include "engine/names.h"
#include "shell/controls.h"
#include "shell/drawing.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kWidestBox = 550;
// Each box of a wide window takes this share of its width. The boxes follow the window and not the text
// size, which would move the spinner from under the pointer.
constexpr double kLargeWindowShare = 0.4;
constexpr int kLeastMargins = 40;
constexpr int kHeightInGaps = 38;
// From the middle of its box, whatever the text size, so that the arrows stay under the pointer.
constexpr int kSpinnerEnd = 66;

struct FormBoxes {
  Rect tenses;
  Rect windowSize;
  Rect textSize;
  Rect overview;
};

FormBoxes formBoxes(Rect area) {
  const int widest = std::max(kWidestBox, whole(area.width * kLargeWindowShare));
  const int width = std::min((area.width - kLeastMargins) / 2, widest);
  const auto [left, right] = spreadColumns(area, width, width);
  const int gap = area.height / kHeightInGaps;
  // The right-hand boxes share their column as 4 : 3 : 2.
  Bands column({right, area.top, width, area.height}, 2 * gap, 9);
  FormBoxes boxes{{left, area.top, width, area.height}, column.take(0, 4)};
  column.take(gap);
  boxes.textSize = column.take(0, 3);
  column.take(gap);
  boxes.overview = column.take(0, 2);
  return boxes;
}

void paintTenseGroups(wndMain& window, std::span<CheckBox> boxes, Graphics& g, Rect body) {
  constexpr int kNames = kTenseCount - 1;
  // A group has two shares above its names and two below, and one between each two.
  constexpr int kExtraShares = 3;
  const int line = g.TextHeight();
  const auto [boxesLeft, namesLeft] = spreadColumns(body, boxes[indexOf(TenseGroup::Subjunctive)].Width(),
                                                    whole(g.StringWidth(kTenseNames[Tense::CondPasse])));
  Bands bands(body, kNames * line, kNames + kTenseGroupCount * kExtraShares);
  for (const TenseGroup group : kTenseGroups) {
    const std::span<const Tense> tenses = tensesOf(group);
    const int count = static_cast<int>(tenses.size());
    const Rect band = bands.take(count * line, count + kExtraShares);
    if (group != kTenseGroups.front()) g.DrawLine(band.topLeft(), {band.right() - 1, band.top});
    window.placeInRow(boxes[indexOf(group)], band, boxesLeft);

    const std::vector<Rect> rows = spreadRows(rowFrom(band, namesLeft), count, line, 2);
    for (int name = 0; name < count; ++name) drawText(g, kTenseNames[tenses[name]], rows[name], Align::Left);
  }
}

void paintWindowSizes(wndMain& window, const OptionsForm& form, Graphics& g, Rect body) {
  const Size size = form.windowSizes.front().Frame().size();
  const int radioCount = static_cast<int>(form.windowSizes.size());
  const std::vector<Rect> rows = spreadRows(body, radioCount + 1, size.height, 2);
  for (RadioButton& radio : form.windowSizes)
    window.placeInRow(radio, rows[radio.Index], body.centered(size).left);
  drawText(g, form.sizeNote, rows.back());
}

void paintTextSize(wndMain& window, Spin spin, Graphics& g, Rect body) {
  const Size size = window.SpinCanvas[spin].Frame().size();
  Bands bands(body, size.height + g.TextHeight(), 5);
  bands.skip(2);
  window.placeSpinner(spin, bands.take(size.height), body.center().x + kSpinnerEnd - size.width);
  bands.skip(1);
  drawText(g, "More font sizes available for larger window sizes", bands.take(g.TextHeight()));
}

}  // namespace

void setUpOptionsForm(wndMain& window, const OptionsForm& form, bool shown) {
  const Preferences& preferences = window.preferences;
  for (CheckBox& box : form.tenseGroups) {
    showChoice(box, shown, preferences.MainFont);
    box.SetValue(preferences.TenseGroups[box.Index]);
  }
  for (RadioButton& radio : form.windowSizes) showChoice(radio, shown, preferences.MainFont);
  window.showSpinner(form.textSize, shown);
  showChoice(form.showOverview, shown, preferences.MainFont);
  form.showOverview.SetValue(preferences.ShowOverview);
}

void paintOptionsForm(wndMain& window, const OptionsForm& form, Graphics& g, Rect area) {
  const auto titled = [&](Rect box, std::string_view title) {
    DrawBox(g, box, kBlack, ColorBox, title, window.HeadHeight);
    return bodyOf(box, window.HeadHeight);
  };
  const FormBoxes boxes = formBoxes(area);
  paintTenseGroups(window, form.tenseGroups, g,
                   titled(boxes.tenses, "Select the tenses to be included in the program"));
  paintWindowSizes(window, form, g, titled(boxes.windowSize, form.sizeTitle));
  paintTextSize(window, form.textSize, g, titled(boxes.textSize, "Select font size"));
  window.centerIn(form.showOverview, titled(boxes.overview, "Show overview screen on program startup"));
}

}  // namespace parlemo
