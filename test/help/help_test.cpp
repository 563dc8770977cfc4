#include "help/help.h"

#include <gtest/gtest.h>

#include "help/help_placement.h"
#include "support/driver.h"

namespace parlemo {
namespace {

constexpr Rect kScreenOf850{0, 22, 1440, 850};
constexpr Rect kScreenOf1024{0, 0, 1280, 1024};
// Too short for the large window and even a low drawer.
constexpr Rect kShortScreen{0, 22, 1280, 780};
// The commonest laptop screen, with no panel.
constexpr Rect kLaptopScreen{0, 0, 1366, 768};
constexpr Size kLargePreset{1000, 678};
// A shorter screen to the right of a wide one, and the two the other way round.
const std::vector<Rect> kWideThenShort = {{0, 0, 1920, 1080}, {1920, 0, 1024, 768}};
const std::vector<Rect> kShortThenWide = {{0, 0, 1024, 768}, {1024, 0, 1920, 1080}};

HelpWindow& pressHelp(Driver& app) {
  app.open(NavButton::Help);
  return app->help->window();
}

std::string titleOf(const HelpWindow& help) { return help.edHead.graphics.DrawnTexts().at(0).text; }

TEST(HelpPlacement, TheWindowMakesRoomForAHighDrawerOrElseALowOne) {
  struct Case {
    int screenHeight, top, height, newTop, newHeight, drawerHeight;
  };
  const Case cases[] = {
      {1000, 50, 678, 50, 678, 200}, {1000, 300, 678, 133, 678, 200}, {1000, 120, 678, 133, 678, 200},
      {911, 100, 678, 44, 678, 200}, {850, 100, 678, 44, 617, 200},   {833, 100, 678, 44, 600, 200},
      {832, 100, 678, 44, 649, 150}, {800, 100, 578, 44, 617, 150},   {783, 100, 578, 44, 600, 150},
  };
  for (const Case& c : cases) {
    const Rect screen[] = {{0, 22, 1440, c.screenHeight}};
    const auto place = placeDrawer({30, c.top, 900, c.height}, screen).value_or(DrawerPlace{});
    EXPECT_EQ(place.window, (Rect{30, c.newTop, 900, c.newHeight})) << c.screenHeight;
    EXPECT_EQ(place.drawer, (Rect{30, c.newTop + c.newHeight, 900, c.drawerHeight})) << c.screenHeight;
  }
  const Rect tooShort[] = {{0, 22, 1440, 760}};
  EXPECT_FALSE(placeDrawer({30, 100, 900, 578}, tooShort));
}

// Help shortens no window below 600, but one that is shorter already keeps its height above a low drawer.
TEST(HelpPlacement, AWindowBelowTheLeastHeightKeepsItsOwnAboveALowDrawer) {
  struct Case {
    int screenTop, screenHeight, top, height;
    std::optional<Rect> window;  // nothing: the small window
    int drawerHeight = 0;
  };
  const Case cases[] = {
      {0, 768, 100, 578, Rect{30, 29, 800, 578}, 150},  // moved up, so that the drawer fits below
      {22, 782, 40, 578, Rect{30, 40, 800, 578}, 150},  // where it is
      {0, 768, 100, 585, Rect{30, 22, 800, 585}, 150},  // filling the screen exactly
      {0, 768, 100, 586, {}},                           // a pixel too high
      {0, 760, 100, 578, {}},
      {0, 768, 100, 628, {}},  // would have to be shortened below 600
      {0, 782, 100, 600, {}},
      {0, 783, 100, 600, Rect{30, 22, 800, 600}, 150},
      {0, 783, 100, 628, Rect{30, 22, 800, 600}, 150},  // shortened to 600 exactly
      {0, 850, 100, 628, Rect{30, 22, 800, 617}, 200},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.height) + " on " + std::to_string(c.screenHeight);
    const Rect screen[] = {{0, c.screenTop, 1366, c.screenHeight}};
    const auto place = placeDrawer({30, c.top, 800, c.height}, screen);
    ASSERT_EQ(place.has_value(), c.window.has_value()) << where;
    if (!place) continue;
    EXPECT_EQ(place->window, c.window) << where;
    EXPECT_EQ(place->drawer, (Rect{30, c.window->bottom(), 800, c.drawerHeight})) << where;
  }
}

TEST(HelpPlacement, GoesByTheScreenThatHoldsMostOfTheWindow) {
  const std::vector<Rect> wideAboveTall = {{0, 0, 1920, 1080}, {0, 1080, 1280, 1024}};
  struct Case {
    const std::vector<Rect>& screens;
    Rect window;
    std::optional<DrawerPlace> drawer;
    Rect small;
  };
  const Case cases[] = {
      {kWideThenShort, {1930, 50, 1000, 678}, {}, {1935, 568, 990, 200}},
      {kWideThenShort, {1500, 100, 1000, 678}, {}, {1505, 568, 990, 200}},
      {kWideThenShort, {100, 300, 1000, 678}, {{{100, 191, 1000, 678}, {100, 869, 1000, 200}}}},
      {kShortThenWide, {1034, 50, 1000, 678}, {{{1034, 50, 1000, 678}, {1034, 728, 1000, 200}}}},
      {kShortThenWide, {700, 50, 1000, 678}, {{{700, 50, 1000, 678}, {700, 728, 1000, 200}}}},
      {kShortThenWide, {400, 50, 1000, 678}, {}, {405, 568, 990, 200}},
      {wideAboveTall, {100, 1140, 1000, 900}, {{{100, 1102, 1000, 791}, {100, 1893, 1000, 200}}}},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.window.left) + ", " + std::to_string(c.window.top);
    const auto place = placeDrawer(c.window, c.screens);
    if (!c.drawer) {
      EXPECT_FALSE(place) << where;
      EXPECT_EQ(smallHelpFrame(c.window, c.screens), c.small) << where;
      continue;
    }
    ASSERT_TRUE(place) << where;
    EXPECT_EQ(place->window, c.drawer->window) << where;
    EXPECT_EQ(place->drawer, c.drawer->drawer) << where;
  }
}

TEST(HelpDrawer, ClosingGivesBackTheFrameFromBeforeTheFirstPress) {
  Driver app({.size = kLargePreset, .screen = kScreenOf850});
  // Also a place from which a resize by the user would have moved the window.
  for (const int top : {100, 180}) {
    const Rect frame{100, top, 1000, 678};
    app.run([&] { app->SetFrame(frame); });
    pressHelp(app);
    HelpWindow& help = pressHelp(app);
    EXPECT_EQ(app->Frame(), (Rect{100, 44, 1000, 617}));
    EXPECT_EQ(app->Pages.Frame().bottom(), 617);
    EXPECT_EQ(help.Frame(), (Rect{100, 661, 1000, 200}));

    app.click(help.bnClose);
    EXPECT_FALSE(app->help->HintsShowing());
    EXPECT_EQ(app->Frame(), frame);
    EXPECT_EQ(app->Pages.Frame().bottom(), 678);
  }
}

TEST(HelpDrawer, TheTextSizeComesBackUnlessTheUserHasChosenAnother) {
  struct Case {
    int before, whileOpen, chosen, after;
  };
  for (const Case c : {Case{14, 14, 14, 14}, {17, 15, 15, 17}, {17, 15, 14, 14}}) {
    Driver app({.size = kLargePreset,
                .settings = [&](Preferences& p) { p.MainFont = c.before; },
                .screen = kScreenOf850});
    HelpWindow& help = pressHelp(app);
    EXPECT_EQ(help.edHints.TextSize(), c.whileOpen);
    app.run([&] { app->setMainFont(c.chosen); });
    EXPECT_EQ(help.edHints.TextSize(), c.chosen);
    app.click(help.bnClose);
    EXPECT_EQ(app->preferences.MainFont, c.after);
  }
}

TEST(HelpDrawer, EndingTheProgramSavesOnlyWhatTheUserDidToTheWindow) {
  Driver app(
      {.size = kLargePreset, .settings = [](Preferences& p) { p.MainFont = 17; }, .screen = kScreenOf850});
  pressHelp(app);
  app.restart();
  EXPECT_EQ(app->Frame(), (Rect{100, 100, 1000, 678}));
  EXPECT_EQ(app->preferences.MainFont, 17);

  pressHelp(app);
  app.run([&] { app->SetFrame({200, 60, 900, 628}); });
  app.restart();
  EXPECT_EQ(app->Frame(), (Rect{200, 60, 900, 628}));
}

// The window stays maximised, and the page gives the drawer its room. Put back, the window is the page's
// frame and the drawer again.
TEST(HelpDrawer, AMaximisedWindowKeepsItsSizeAndThePageMakesRoom) {
  for (const bool restoreWhileOpen : {false, true}) {
    Driver app({.screen = kScreenOf850});
    const Rect normal = app->Frame();
    app.run([&] { app->Maximize(); });
    const Rect whole = app->WindowFrame();
    HelpWindow& help = pressHelp(app);
    EXPECT_TRUE(app->IsMaximized());
    // The smallest window is wider than the test's screen.
    EXPECT_EQ(app->WindowFrame().height, whole.height);
    EXPECT_EQ(help.Frame(), (Rect{whole.left, whole.bottom() - 200, app->Width(), 200}));
    EXPECT_EQ(app->Pages.Frame().bottom(), whole.height - 200);
    EXPECT_EQ(app.layoutFaults(), "");

    if (restoreWhileOpen) {
      app.restore(app.window());
      EXPECT_EQ(app->Frame(), normal);
      EXPECT_EQ(help.Frame(), (Rect{normal.left, normal.bottom(), normal.width, 200}));
    }
    app.click(help.bnClose);
    EXPECT_EQ(app->IsMaximized(), !restoreWhileOpen);
    EXPECT_EQ(app->NormalFrame(), normal);
    EXPECT_EQ(app->Pages.Frame().bottom(), app->Height());
  }
}

TEST(HelpDrawer, ItsBottomEdgeCanBeDragged) {
  Driver app;
  HelpWindow& help = pressHelp(app);
  app.press(help, {400, 197});
  app.moveTo(help, {400, 147});
  app.release(help, {400, 147});
  EXPECT_EQ(help.Frame(), (Rect{100, 678, 800, 150}));
  EXPECT_EQ(app->WindowFrame(), (Rect{100, 100, 800, 728}));
}

// The user drags the window down, where the drawer does not fit below it on the screen: the drawer goes with
// it, and the window stays where the user put it. The next press places both again.
TEST(HelpDrawer, MovesWithTheWindowAndIsPlacedAgainByTheNextPress) {
  Driver app(
      {.size = kLargePreset, .settings = [](Preferences& p) { p.FormTop = 60; }, .screen = kScreenOf1024});
  HelpWindow& help = pressHelp(app);
  ASSERT_EQ(app->WindowFrame(), (Rect{100, 60, 1000, 878}));
  ASSERT_EQ(help.Frame(), (Rect{100, 738, 1000, 200}));

  app.manage(app.window(), {100, 310, 1000, 878});
  EXPECT_EQ(app->Frame(), (Rect{100, 310, 1000, 678}));
  EXPECT_EQ(help.Frame(), (Rect{100, 988, 1000, 200}));

  pressHelp(app);
  EXPECT_EQ(app->Frame(), (Rect{100, 135, 1000, 678}));
  EXPECT_EQ(help.Frame(), (Rect{100, 813, 1000, 200}));
  // Each press keeps the frame of its moment.
  app.click(help.bnClose);
  EXPECT_EQ(app->WindowFrame(), (Rect{100, 310, 1000, 678}));
}

// A tiling window manager keeps the window at the tile's size: the page takes what the drawer leaves it,
// down to the smallest window's height beside a low drawer, and below that help goes to the small window
// and the page has the tile.
TEST(HelpDrawer, InATileThePageTakesWhatTheDrawerLeavesOrTheSmallWindowHelps) {
  struct Case {
    int tileHeight, drawerHeight;  // 0: the small window
  };
  for (const Case c : {Case{1020, 200}, {777, 150}, {728, 150}, {727, 0}, {600, 0}}) {
    SCOPED_TRACE(c.tileHeight);
    const Rect tile{2, 2, 1276, c.tileHeight};
    // With room for a title bar above the tile, where the window may keep the tile's place.
    Driver app({.screen = {0, tile.top - kTitleBarHeight, 1280, 1064}});
    app.keepAt(app.window(), tile);
    app.open(NavButton::Options);
    const int textSize = app->preferences.MainFont;
    pressHelp(app);
    // The manager's answer.
    app.manage(app.window(), tile);
    EXPECT_EQ(app->WindowFrame(), tile);
    EXPECT_EQ(app->help->wndHints.Visible(), c.drawerHeight > 0);
    EXPECT_EQ(app->help->wndHintsSmall.Visible(), c.drawerHeight == 0);
    EXPECT_EQ(app->Pages.Frame().bottom(), tile.height - c.drawerHeight);
    if (c.drawerHeight > 0) {
      EXPECT_EQ(app->help->wndHints.Frame(), (Rect{2, tile.bottom() - c.drawerHeight, 1276, c.drawerHeight}));
    }
    EXPECT_EQ(app.layoutFaults(), "");

    app.click(app->help->window().bnClose);
    app.manage(app.window(), tile);
    EXPECT_EQ(app->Frame(), tile);
    EXPECT_EQ(app->Pages.Frame().bottom(), tile.height);
    EXPECT_EQ(app->preferences.MainFont, textSize);
  }
}

TEST(SmallHelp, FloatsOverTheFootOfAShortScreen) {
  Driver app({.size = kLargePreset, .screen = kShortScreen});
  const Rect frame = app->Frame();
  EXPECT_EQ(pressHelp(app).Frame(), (Rect{105, 602, 990, 200}));
  EXPECT_FALSE(app->help->wndHints.Visible());
  EXPECT_EQ(app->Frame(), frame);
}

TEST(HelpDrawer, FitsBelowTheSmallestWindowOnALaptopScreen) {
  Driver app({.settings = [](Preferences& p) { p.FormTop = 100; }, .screen = kLaptopScreen});
  const Rect frame = app->Frame();
  HelpWindow& help = pressHelp(app);
  EXPECT_FALSE(app->help->wndHintsSmall.Visible());
  EXPECT_EQ(app->Frame(), (Rect{frame.left, 29, 800, 578}));
  EXPECT_EQ(help.Frame(), (Rect{frame.left, 607, 800, 150}));

  app.click(help.bnClose);
  EXPECT_EQ(app->Frame(), frame);
}

// The drawer on the screen that holds the window, and the small window on the short one, in turn.
TEST(HelpWindows, OpenOnTheScreenThatHoldsTheWindow) {
  Driver app({.size = kLargePreset,
              .settings = [](Preferences& p) { p.FormLeft = 1034, p.FormTop = 50; },
              .screen = kShortThenWide.front(),
              .otherScreens = {kShortThenWide.back()}});
  EXPECT_EQ(pressHelp(app).Frame(), (Rect{1034, 728, 1000, 200}));
  EXPECT_EQ(app->Frame(), (Rect{1034, 50, 1000, 678}));

  app.click(app->help->wndHints.bnClose);
  app.run([&] { app->SetFrame({12, 50, 1000, 678}); });
  EXPECT_EQ(pressHelp(app).Frame(), (Rect{17, 568, 990, 200}));
  EXPECT_FALSE(app->help->wndHints.Visible());
}

TEST(HelpWindows, FollowTheScreenAndLeaveTheKeyboardWithTheAnswer) {
  for (const Rect screen : {kScreenOf850, kShortScreen}) {
    Driver app({.size = kLargePreset, .screen = screen});
    HelpWindow& help = pressHelp(app);
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Overview");
    app.click(help.bnPrevNext[Turn::Prev]);
    EXPECT_EQ(titleOf(help), "Parlemo - Typing accents");

    app.open(NavButton::Options);
    EXPECT_EQ(titleOf(help), "Parlemo - Options");
    EXPECT_TRUE(help.edHints.Text().starts_with(GetHintText(Screen::Options).Lines.front() + "  \r\r"));
    app.click(help.bnAccent);
    app.click(help.bnPrevNext[Turn::Next]);
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Overview");

    ASSERT_TRUE(app.start(Selection{}));
    app.click(help.edHints);
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Fill in verb endings");
    app.type("parl");
    app.click(help.bnClose);
    app.type("e");
    EXPECT_EQ(app->vtEdit[Field::OneVerbAnswer].Text(), "parle");

    app.open(NavButton::Conjugate);
    EXPECT_FALSE(app->help->HintsShowing());
  }
}

TEST(HelpWindows, ClosingKeepsWhatTheUserDidToTheWindowMeanwhile) {
  const std::pair<std::function<void(Driver&)>, Rect> changes[] = {
      {[](Driver& app) { app.click(app->op0rbScreen[1]); }, {100, 100, 900, 628}},
      {[](Driver& app) {
         app.resize({1100, 650});
       },
       {100, 100, 1100, 650}},
      {[](Driver& app) { app.run([&] {
                           app->SetFrame({150, 90, app->Width(), app->Height()});
                         }); },
       {150, 90, 1000, 678}},
  };
  for (const Rect screen : {kScreenOf850, kShortScreen}) {
    for (const auto& [change, expected] : changes) {
      Driver app({.size = kLargePreset, .screen = screen});
      app.open(NavButton::Options);
      HelpWindow& help = pressHelp(app);
      change(app);
      const bool preset = expected.size() == Size{900, 628};
      EXPECT_EQ(app->op0rbScreen[1].Value(), preset) << screen.height;
      app.click(help.bnClose);
      EXPECT_EQ(app->Frame(), expected) << screen.height;
      EXPECT_EQ(app->Pages.Frame().bottom(), expected.height);
      EXPECT_EQ(app->op0rbScreen[1].Value(), preset) << screen.height;
    }
  }
}

TEST(HelpWindows, TurnBackToTheScreensPageWhenTheProgramIsActiveAgain) {
  for (const Rect screen : {kScreenOf850, kShortScreen}) {
    Driver app({.size = kLargePreset, .screen = screen});
    HelpWindow& help = pressHelp(app);
    app.click(help.bnAccent);
    app.click(help.bnPrevNext[Turn::Next]);
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Overview");
    app.click(help.bnPrevNext[Turn::Next]);

    Window otherProgram;
    otherProgram.Show();
    app.activate(otherProgram);
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Fill in verb endings");
    app.activate(app.window());
    EXPECT_EQ(titleOf(help), "Parlemo - Verb Tests - Overview");
  }
}

TEST(HelpWindows, EveryTitleFitsBetweenTheButtonsAtFullSize) {
  for (const auto& [size, textSize] :
       {std::pair{kSmallestWindow, 14}, {kLargePreset, 17}, {{2000, 1200}, 22}}) {
    Driver app({.size = size, .settings = [wanted = textSize](Preferences& p) { p.MainFont = wanted; }});
    HelpWindow& help = pressHelp(app);
    do {
      EXPECT_EQ(help.edHead.graphics.DrawnTexts().at(0).size, textSize) << titleOf(help);
      app.click(help.bnPrevNext[Turn::Next]);
    } while (help.ThisHintsIdx != app->ThisScreen);
  }
}

}  // namespace
}  // namespace parlemo
