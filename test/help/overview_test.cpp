#include <gtest/gtest.h>

#include "support/driver.h"

namespace parlemo {
namespace {

constexpr PerTense<bool> kSimpleTenses{{true, true, true, true}};

PerTense<bool> shownTicks(wndMain& window) {
  PerTense<bool> ticks{};
  for (const CheckBox& box : window.vt0cbTense) ticks[box.Index] = box.IsShown() && box.Value();
  return ticks;
}

TEST(FirstRun, LeadsThroughTheSetUpToATestAndIsRemembered) {
  Driver app({.firstRun = true});
  EXPECT_FALSE(app->ovcb.front().IsShown());
  app.click(app->ovbnContinue);
  EXPECT_TRUE(app.shows("Select all required parameters to be used throughout the program"));
  EXPECT_FALSE(app.shows("Linked verbs"));

  // Neither the ticked start-up box nor a group that was unticked again counts.
  app.click(app->ovcb[TenseGroup::Compound]);
  app.click(app->ovcb[TenseGroup::Compound]);
  app.click(app->ovbnContinue);
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "There are no verb tenses selected");
  EXPECT_EQ(app->ThisScreen, Screen::Overview);

  app.click(app->ovcb[TenseGroup::Simple]);
  app.click(app->ovrb[1]);
  app.spin(app->Spinner[Spin::SetUpTextSize], -1);
  app.click(app->ovbnContinue);
  EXPECT_EQ(shownTicks(app.window()), kSimpleTenses);
  app.click(app->vt0bnStart);
  EXPECT_EQ(app->ThisScreen, Screen::OneVerbTest);

  app.restart();
  EXPECT_EQ(app->Frame().size(), (Size{900, 628}));
  EXPECT_EQ(app->preferences.MainFont, 14);
  EXPECT_TRUE(app.shows("Parlemo program - Overview"));
  app.key(Key::Return);
  EXPECT_EQ(shownTicks(app.window()), kSimpleTenses);
}

TEST(FirstRun, TheSetUpIsDoneFromTheKeyboard) {
  Driver app({.firstRun = true});
  EXPECT_EQ(app.tabThrough(2), "Continue, Continue");
  app.key(Key::Return);
  // The window sizes are one stop, at the chosen size, and the arrows choose another.
  EXPECT_EQ(app.tabThrough(8),
            "Simple tenses, Compound tenses, Subjunctive tenses, Additional tenses, "
            "Screen size : 1000 x 700, spinner, Show overview on startup, Continue");
  app.key(Key::Return);
  EXPECT_EQ(app.messages.size(), 1U) << "no tense group is ticked yet";
  EXPECT_EQ(app.tabThrough(1), "Simple tenses");
  app.key(U' ');
  EXPECT_TRUE(app.tabThrough(4).ends_with("1000 x 700"));
  app.key(Key::Up);
  EXPECT_TRUE(app->ovrb[1].HasFocus());
  EXPECT_EQ(app.tabThrough(1), "spinner");
  const int textSize = app->preferences.MainFont;
  app.key(Key::Down);
  EXPECT_EQ(app->preferences.MainFont, textSize - 1);
  app.key(Key::Return);
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
  EXPECT_EQ(app->Frame().size(), (Size{900, 628}));
  EXPECT_EQ(shownTicks(app.window()), kSimpleTenses);
}

TEST(FirstRun, TheOverviewCanBeSwitchedOffInTheSetUp) {
  Driver app({.firstRun = true});
  app.click(app->ovbnContinue);
  app.click(app->ovcb[TenseGroup::Additional]);
  app.click(app->ovcb.back());
  app.click(app->ovbnContinue);
  app.restart();
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
}

TEST(Overview, ALaterRunGoesOnEvenWithoutATenseGroup) {
  Driver app({.settings = [](Preferences& p) {
    p.ShowOverview = true;
    p.TenseGroups = {};
  }});
  app.click(app->ovbnContinue);
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
}

// A narrow, tall window lets the set-up choose a text size that the options would not offer.
TEST(Overview, BothPagesAndTheSelectionFitAtTheLargestTextSize) {
  const std::pair<Size, int> windows[] = {
      {{800, 578}, 14}, {{1000, 678}, 17}, {{800, 1000}, 16}, {{2000, 1200}, 22}};
  for (const auto& [size, largest] : windows) {
    Driver app({.firstRun = true});
    app.resize(size);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
    app.click(app->ovbnContinue);
    app.spin(app->Spinner[Spin::SetUpTextSize], 8);
    EXPECT_EQ(app.find("Select font size").value().size, largest);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;

    app.click(app->ovcb[TenseGroup::Simple]);
    app.click(app->ovbnContinue);
    app.open(NavButton::Crosswords);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;

    app.restart();
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
    // A line that had to shrink by itself would stand out among the others.
    const std::vector<SeenText> texts = app.texts();
    const int textSize = app.find("Verb tests").value().size;
    for (const SeenText& seen : texts) {
      if (seen.color == kBlack && seen.box.top > app->Pages.Frame().top) {
        EXPECT_EQ(seen.size, textSize) << seen.text;
      }
    }
  }
}

}  // namespace
}  // namespace parlemo
