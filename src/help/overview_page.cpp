// The start-up screen: the overview and, on a first run, the set-up that follows it.
#include <algorithm>

#include "help/overview_text.h"
#include "layout/wnd_main.h"
#include "lists/options_form.h"
#include "shell/controls.h"
#include "shell/drawing.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kMargin = 10;
constexpr int kContinuePadding = 60;
// The longest title of the selection page, with nothing to spare.
constexpr std::string_view kLongestTitle = "Step 2 - Select the pronouns to be included in the test";

OptionsForm setUpFormOf(wndMain& window) {
  return {.tenseGroups = std::span(window.ovcb).first<kTenseGroupCount>(),
          .windowSizes = window.ovrb,
          .showOverview = window.ovcb.back(),
          .textSize = Spin::SetUpTextSize,
          .sizeTitle = "Select screen size",
          .sizeNote = "Or resize the screen as required"};
}

}  // namespace

void wndMain::UpdateOVScreen() {
  coverPage(ovCanvas);  // now, or the first screen would be painted twice
  FontMax = largestTextSize(kLongestTitle);
  fitButton(ovbnContinue, preferences.MainFont, kContinuePadding);
  setUpOptionsForm(*this, setUpFormOf(*this), OverviewNo == OverviewPage::SetUp);
  ovCanvas.Refresh();
}

void wndMain::ovCanvas_Paint(Graphics& g) {
  const Rect page = coverPage(ovCanvas);
  if (OverviewNo == OverviewPage::SetUp) {
    g.ForeColor = kBehindBoxesColor;  // as behind the same boxes on the options page
    g.FillRect(page);
  }
  g.TextSize = preferences.MainFont;
  g.ForeColor = kBlack;
  // The banner covers the page's first row of pixels.
  g.DrawLine({0, 1}, {page.width, 1});

  Rect content = page.inset(0, kMargin);
  content.height -= ovbnContinue.Height() + kMargin;
  if (OverviewNo == OverviewPage::Text) {
    content = drawOverview(g, content.inset(kMargin, 0));
  } else {
    paintOptionsForm(*this, setUpFormOf(*this), g, bodyOf(content, kMargin));
  }
  centerIn(ovbnContinue, {0, content.bottom() + kMargin, page.width, ovbnContinue.Height()});
}

void wndMain::ovcb_Action(CheckBox& box) {
  if (&box == &ovcb.back()) {
    preferences.ShowOverview = box.Value();
    return;
  }
  const auto group = static_cast<TenseGroup>(box.Index);
  preferences.TenseGroups[group] = box.Value();
  // So that the first test can be started at once. The tenses of a group that is off do no harm.
  for (const Tense tense : tensesOf(group)) preferences.Tenses[tense] = true;
}

void wndMain::ovrb_Action(RadioButton& button) { op0rbScreen_Action(button); }

void wndMain::ovbnContinue_Action() {
  if (OverviewNo == OverviewPage::Text && preferences.EnterOptions) {
    OverviewNo = OverviewPage::SetUp;
    TopCanvas.Refresh();
    UpdateOVScreen();
  } else if (OverviewNo == OverviewPage::SetUp &&
             std::ranges::none_of(preferences.TenseGroups, std::identity())) {
    OKCancelModal(
        "There are no verb tenses selected",
        "Please select one or more of the verb tense groups on the left of the screen, depending on your "
        "current level of expertise",
        false);
  } else {
    showNavigation();
  }
}

}  // namespace parlemo
