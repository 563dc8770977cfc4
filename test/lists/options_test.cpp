#include <gtest/gtest.h>

#include "support/driver.h"

namespace parlemo {
namespace {

TEST(Options, AGroupThatIsSwitchedOffAndOnKeepsItsTicksAndGainsNone) {
  Driver app;
  for (const bool on : {false, true}) {
    app.open(NavButton::Options);
    for (const CheckBox& group : app->op0cbTenseGroups) app.click(group);
    app.restart();
    for (const CheckBox& box : app->vt0cbTense) {
      EXPECT_EQ(box.IsShown(), on && box.Index != indexOf(Tense::Infinitif));
      EXPECT_EQ(box.Value(), box.Index == indexOf(Tense::Present));
    }
  }
  EXPECT_TRUE(app.messages.empty());
}

TEST(Options, SizesAndTheOverviewTakeEffectAtOnceAndAreRemembered) {
  Driver app;
  app.open(NavButton::Options);
  app.spin(app->Spinner[Spin::OptionsTextSize], 1);
  EXPECT_TRUE(app.shows("14")) << "no larger size fits";

  app.click(app->op0rbScreen[2]);
  EXPECT_EQ(app->Frame().size(), (Size{1000, 678}));
  for (const auto& [clicks, textSize] : {std::pair{-4, 14}, {5, 17}}) {
    app.spin(app->Spinner[Spin::OptionsTextSize], clicks);
    EXPECT_TRUE(app.shows(std::to_string(textSize)));
    EXPECT_EQ(app.find("Imparfait").value().size, textSize);
    EXPECT_EQ(app->op0cbOverview.TextSize(), textSize);
  }
  app.click(app->op0cbOverview);

  app.restart();
  app.click(app->ovbnContinue);
  EXPECT_EQ(app->vt0bnStart.TextSize(), 17);
  app.open(NavButton::Options);
  EXPECT_TRUE(app->op0rbScreen[2].Value());
  EXPECT_TRUE(app->op0cbOverview.Value());
}

TEST(Options, AreSetFromTheKeyboard) {
  Driver app;
  app.open(NavButton::Options);
  EXPECT_EQ(app.tabThrough(8),
            "Simple tenses, Compound tenses, Subjunctive tenses, Additional tenses, "
            "Screen size :   800 x 600, spinner, Show overview on startup, Simple tenses");
  app.key(U' ');
  EXPECT_FALSE(app->preferences.TenseGroups[TenseGroup::Simple]);
  EXPECT_EQ(app.tabThrough(3, Modifier::Shift),
            "Show overview on startup, spinner, Screen size :   800 x 600");
  app.key(Key::Down);
  app.key(Key::Right);
  EXPECT_EQ(app->Frame().size(), (Size{1000, 678}));
  EXPECT_TRUE(app->op0rbScreen[2].HasFocus());
  app.tabThrough(1);
  for (const char32_t key : {Key::Up, Key::Up, Key::Up, Key::Up, Key::Down}) app.key(key);
  EXPECT_EQ(app->preferences.MainFont, 16);
  EXPECT_TRUE(app.shows("16"));
  EXPECT_TRUE(app->SpinCanvas[Spin::OptionsTextSize].HasFocus());
  app.key(Key::Return);
  EXPECT_EQ(app->ThisScreen, Screen::Options) << "the page has no main button";
}

TEST(Options, BothPagesFitEveryWindow) {
  for (const Size size : {Size{800, 578}, {1000, 678}, {1140, 795}, {2000, 1200}}) {
    Driver app({.size = size, .settings = [](Preferences& p) { p.MainFont = kTextSizes.highest; }});
    for (const Screen screen : {Screen::Options, Screen::SearchForWords}) {
      app.run([&] { app->showScreen(screen); });
      EXPECT_EQ(app.layoutFaults(), "") << size.width;
    }
  }
}

TEST(SearchForWords, ClearEmptiesTheFieldAndReturnLeadsToTheOptions) {
  Driver app;
  app.run([&] { app->showScreen(Screen::SearchForWords); });
  EditField& field = app->vtEdit[Field::WordSearch];
  app.click(field);
  app.type("par");
  EXPECT_EQ(field.Text(), "par");
  app.click(app->op1bnClear);
  EXPECT_EQ(field.Text(), "");
  app.click(app->op1bnReturn);
  EXPECT_EQ(app->ThisScreen, Screen::Options);
}

}  // namespace
}  // namespace parlemo
