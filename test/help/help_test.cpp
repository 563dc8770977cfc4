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

// A window manager that keeps the window at its own frame from now on, as it answers each frame that the
// program asks for.
void keepFrame(Driver& app, Rect kept) {
  app.keepAt(app.window(), kept);
  app.awaitAnswers();
}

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

TEST(HelpDrawer, AMaximisedWindowMakesRoomAndIsMaximisedAgain) {
  Driver app({.screen = kScreenOf850});
  const Rect normal = app->Frame();
  app.run([&] { app->Maximize(); });
  HelpWindow& help = pressHelp(app);
  EXPECT_FALSE(app->IsMaximized());
  EXPECT_EQ(help.Top(), app->Frame().bottom());

  app.click(help.bnClose);
  EXPECT_TRUE(app->IsMaximized());
  EXPECT_EQ(app->NormalFrame(), normal);
  // The frame that the window manager gives a maximised window refuses nothing.
  app.awaitAnswers();
  EXPECT_FALSE(pressHelp(app).IsInside());
}

TEST(HelpDrawer, ItsBottomEdgeCanBeDragged) {
  Driver app;
  HelpWindow& help = pressHelp(app);
  app.press(help, {400, 197});
  app.moveTo(help, {400, 147});
  app.release(help, {400, 147});
  EXPECT_EQ(help.Frame(), (Rect{100, 678, 800, 150}));
}

// The user drags the window down, where the drawer does not fit below it on the screen, and the window
// manager keeps the drawer on the screen. The window stays where the user put it, and the next press of Help
// places both again.
TEST(HelpDrawer, FollowsTheUsersMoveAndIsPlacedAgainByTheNextPress) {
  Driver app(
      {.size = kLargePreset, .settings = [](Preferences& p) { p.FormTop = 60; }, .screen = kScreenOf1024});
  HelpWindow& help = pressHelp(app);
  ASSERT_EQ(help.Frame(), (Rect{100, 738, 1000, 200}));
  app.awaitAnswers();

  const Rect moved{100, 330, 1000, 678};
  app.manage(app.window(), moved);
  EXPECT_EQ(help.Frame(), (Rect{100, 1008, 1000, 200}));
  app.manage(help, {100, 1004, 1000, 200});
  app.awaitAnswers();
  EXPECT_FALSE(help.IsInside());
  EXPECT_EQ(app->Frame(), moved);

  pressHelp(app);
  EXPECT_EQ(app->Frame(), (Rect{100, 135, 1000, 678}));
  EXPECT_EQ(help.Frame(), (Rect{100, 813, 1000, 200}));
}

// The manager's answer to the size that the user chose may come after the wait for it: the frame from
// before is read as a refusal, until the answer comes.
TEST(HelpDrawer, ALateAnswerOfTheWindowManagerEndsTheRefusal) {
  Driver app({.size = kLargePreset, .screen = kScreenOf1024});
  const Rect frame = app->Frame();
  app.open(NavButton::Options);
  app.click(app->op0rbScreen[1]);
  app.manage(app.window(), frame);
  app.awaitAnswers();
  ASSERT_TRUE(app->FrameRefused());

  const Rect chosen{frame.left, frame.top, 900, 628};
  app.manage(app.window(), chosen);
  EXPECT_FALSE(app->FrameRefused());
  HelpWindow& help = pressHelp(app);
  EXPECT_FALSE(help.IsInside());
  EXPECT_EQ(app->Frame(), chosen);
  EXPECT_TRUE(app->op0rbScreen[1].Value());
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
      app.click(help.bnClose);
      EXPECT_EQ(app->Frame(), expected) << screen.height;
      EXPECT_EQ(app->Pages.Frame().bottom(), expected.height);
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

// The window takes in the drawer's place, or makes room for help as high as the screen leaves.
TEST(HelpPlacement, InsideTheWindowTakesTheDrawersPlaceOrWhatTheScreenLeaves) {
  struct Case {
    Rect screen, window, withHelp;
    int helpHeight;
    bool placed = true;
  };
  const Case cases[] = {
      {{0, 22, 1440, 1000}, {30, 50, 900, 678}, {30, 50, 900, 878}, 200},
      {kScreenOf850, {30, 100, 900, 678}, {30, 44, 900, 817}, 200},
      {kShortScreen, {30, 100, 900, 678}, {30, 44, 900, 747}, 150},
      {{0, 0, 1366, 740}, {30, 100, 900, 578}, {30, 22, 900, 707}, 129},
      {{0, 0, 1024, 700}, {30, 100, 900, 578}, {30, 11, 900, 678}, 100},
      // A window whose place is unknown stays there and gives help its room, which is no lower than 100. It
      // grows only by what the page lacks of the smallest window's height, and never past the screen.
      {{0, 22, 1440, 1000}, {30, 50, 900, 678}, {30, 50, 900, 678}, 100, false},
      {{0, 22, 1440, 1000}, {30, 50, 900, 900}, {30, 50, 900, 900}, 200, false},
      {{0, 22, 1440, 1000}, {30, 50, 900, 720}, {30, 50, 900, 720}, 142, false},
      {kShortScreen, {30, 100, 900, 628}, {30, 100, 900, 678}, 100, false},
      {{0, 0, 1366, 740}, {30, 100, 900, 578}, {30, 100, 900, 678}, 100, false},
      {{0, 0, 1024, 690}, {30, 100, 900, 578}, {30, 100, 900, 668}, 100, false},
  };
  for (const Case& c : cases) {
    const Rect screen[] = {c.screen};
    const DrawerPlace place = placeInside(c.window, screen, c.placed);
    EXPECT_EQ(place.window, c.withHelp) << c.screen.height;
    EXPECT_EQ(place.drawer, (Rect{30, c.withHelp.bottom() - c.helpHeight, 900, c.helpHeight}))
        << c.screen.height;
  }
}

// Where the program may not say where its windows go, help shows below the page, inside the window, on
// every screen, and the page keeps at least the room of the smallest window.
TEST(HelpInside, CoversNoneOfThePageAndGivesItsRoomBack) {
  struct Case {
    Size size;
    Rect screen;
    int pageBottom, helpHeight;
    int preset = -1;  // the size chosen on the options page, if one is
  };
  const Case cases[] = {{kSmallestWindow, kShortScreen, 578, 100, 0},
                        {kLargePreset, kScreenOf850, 578, 100, 2},
                        {{900, 628}, kScreenOf850, 578, 100, 1},
                        {{1200, 900}, {0, 22, 1440, 1200}, 700, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.height) + " on " + std::to_string(c.screen.height));
    Driver app({.size = c.size,
                .settings = [](Preferences& p) { p.MainFont = 15; },
                .screen = c.screen,
                .placesWindows = false});
    const Rect frame = app->Frame();
    const int textSize = app->preferences.MainFont;
    for (const NavButton area : {NavButton::VerbTests, NavButton::Crosswords, NavButton::Options}) {
      app.open(area);
      HelpWindow& help = pressHelp(app);
      EXPECT_TRUE(help.IsInside());
      EXPECT_FALSE(app->help->wndHintsSmall.Visible());
      const Rect window = app->Frame();
      EXPECT_EQ(window.height, std::max(c.pageBottom + c.helpHeight, frame.height));
      EXPECT_EQ(help.Frame(), (Rect{frame.left, window.bottom() - c.helpHeight, frame.width, c.helpHeight}));
      EXPECT_EQ(app->Pages.Frame().bottom(), c.pageBottom);
      // Which also finds any control below the page.
      EXPECT_EQ(app.layoutFaults(), "");
      EXPECT_EQ(titleOf(help), GetHintText(app->ThisScreen).ThisCaption);
      for (int preset = 0; preset < 3; ++preset)
        EXPECT_EQ(app->op0rbScreen[preset].Value(), preset == c.preset);

      app.click(help.bnClose);
      EXPECT_FALSE(app->help->HintsShowing());
      EXPECT_EQ(app->Frame(), frame);
      EXPECT_EQ(app->Pages.Frame().bottom(), frame.height);
      EXPECT_EQ(app->preferences.MainFont, textSize);
    }
  }
}

// A drawer that the manager puts elsewhere goes inside the window while it is shown, and the window takes in
// its place. The next press places the window as it was before help, with help below it or inside it.
TEST(HelpInside, TakesInTheDrawersPlaceWhenTheManagerPutsTheDrawerElsewhere) {
  Driver app(
      {.size = kLargePreset, .settings = [](Preferences& p) { p.FormTop = 60; }, .screen = kScreenOf1024});
  const Rect frame = app->Frame();
  app.open(NavButton::Options);
  for (int press = 0; press < 2; ++press) {
    HelpWindow& help = pressHelp(app);
    app.manage(help, {0, 0, frame.width, 200});
    app.awaitAnswers();
    ASSERT_TRUE(help.IsInside()) << press;
    EXPECT_EQ(app->Frame(), (Rect{frame.left, frame.top, frame.width, frame.height + 200})) << press;
    EXPECT_EQ(app->Pages.Frame().bottom(), frame.height) << press;
    EXPECT_TRUE(app->op0rbScreen[2].Value()) << press;
  }
  // Where the manager leaves it this time, it stays below.
  HelpWindow& help = pressHelp(app);
  app.awaitAnswers();
  EXPECT_FALSE(help.IsInside());
  EXPECT_EQ(app->Frame(), frame);
  EXPECT_EQ(app->Pages.Frame().bottom(), frame.height);
  app.click(help.bnClose);
  EXPECT_EQ(app->Frame(), frame);
}

// The manager may refuse the window's first frame, before help is there to hear it. Help then never floats
// over the page, and where the manager keeps the window too short for the page and the drawer, help gives up
// height, down to its least, for the page to keep the room of the smallest window.
TEST(HelpInside, FollowsEveryRefusalOfTheWindowManager) {
  for (const int tileHeight : {678, 640}) {
    Driver app({.size = {1000, tileHeight}, .screen = kShortScreen});
    const Rect tile = app->Frame();
    keepFrame(app, tile);
    app.run([&] { app->SetFrame({tile.left, tile.top, tile.width, 700}); });
    app.awaitAnswers();
    HelpWindow& help = pressHelp(app);
    app.awaitAnswers();
    EXPECT_TRUE(help.IsInside());
    EXPECT_FALSE(app->help->wndHintsSmall.Visible());
    EXPECT_EQ(help.Frame(), (Rect{tile.left, tile.bottom() - 100, tile.width, 100}));
    EXPECT_EQ(app->Pages.Frame().bottom(), tile.height - 100);
    // Below the smallest window's room a page has no layout.
    if (tile.height - 100 >= kSmallestWindow.height) {
      EXPECT_EQ(app.layoutFaults(), "");
    }
  }
  {
    Driver app({.size = kLargePreset, .screen = kScreenOf850});
    const Rect tile = app->Frame();
    HelpWindow& help = pressHelp(app);
    ASSERT_FALSE(help.IsInside());
    keepFrame(app, tile);
    app.awaitAnswers();
    EXPECT_TRUE(help.IsInside());
    EXPECT_EQ(help.Frame().height, tile.height - kSmallestWindow.height);
    EXPECT_EQ(app->Pages.Frame().bottom(), kSmallestWindow.height);
    EXPECT_EQ(app.layoutFaults(), "");

    app.click(help.bnClose);
    EXPECT_EQ(app->Frame(), tile);
    EXPECT_EQ(app->Pages.Frame().bottom(), tile.height);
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

// As the user makes the window shorter, help inside it gives up height for the page, down to its least; below
// that the window keeps the page the room of the smallest window.
TEST(HelpInside, GivesUpHeightAsTheWindowIsMadeShorter) {
  Driver app({.size = {1000, 900}, .screen = {0, 22, 1440, 1000}, .placesWindows = false});
  HelpWindow& help = pressHelp(app);
  ASSERT_EQ(help.Frame().height, 200);
  struct Case {
    std::optional<int> preset;  // or a height of the user's, 1000 wide
    int height, windowHeight, helpHeight;
  };
  const Case cases[] = {{{}, 740, 740, 162}, {2, 678, 678, 100}, {1, 628, 678, 100}, {0, 578, 678, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    app.open(NavButton::Options);
    if (c.preset) {
      app.click(app->op0rbScreen[*c.preset]);
    } else {
      app.resize({1000, c.height});
    }
    const Rect window = app->Frame();
    EXPECT_EQ(window.height, c.windowHeight);
    EXPECT_EQ(help.Frame(), (Rect{window.left, window.bottom() - c.helpHeight, window.width, c.helpHeight}));
    EXPECT_EQ(app->Pages.Frame().bottom(), window.height - c.helpHeight);
    for (const NavButton area : {NavButton::Options, NavButton::LinkedVerbs, NavButton::CustomLists}) {
      app.open(area);
      EXPECT_EQ(app.layoutFaults(), "");
    }
  }
}

// The height that the window gains for help inside it is help's, and goes with it; the size that the user
// chose stays the user's, and the options page marks it all along. So does the place that the user gave the
// window, where help has moved it up to take in the drawer's place.
TEST(HelpInside, GivesBackTheHeightThatTheWindowGainedForItWhenItCloses) {
  struct Case {
    std::optional<int> preset;  // or a height of the user's, 1000 wide
    Size chosen;
  };
  const Case cases[] = {{0, kSmallestWindow}, {1, {900, 628}}, {{}, {1000, 600}}};
  for (const bool placesWindows : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.chosen.height) + (placesWindows ? ", drawer put elsewhere" : ""));
      const auto choose = [&c](Driver& app) {
        app.open(NavButton::Options);
        if (c.preset) {
          app.click(app->op0rbScreen[*c.preset]);
        } else {
          app.resize(c.chosen);
        }
      };
      const auto marked = [&c](Driver& app) {
        for (int preset = 0; preset < 3; ++preset)
          EXPECT_EQ(app->op0rbScreen[preset].Value(), preset == c.preset) << preset;
      };
      const Launch launch{.size = kLargePreset,
                          .settings = [](Preferences& p) { p.FormTop = 200; },
                          .screen = kScreenOf1024,
                          .placesWindows = placesWindows};
      Driver app(launch);
      HelpWindow& help = pressHelp(app);
      if (placesWindows) {
        ASSERT_LT(app->Top(), 200);
        app.manage(help, {0, 0, kLargePreset.width, 200});
        app.awaitAnswers();
      }
      choose(app);
      ASSERT_TRUE(help.IsInside());
      EXPECT_EQ(app->Frame().height, kSmallestWindow.height + 100);
      EXPECT_EQ(app->Pages.Frame().bottom(), kSmallestWindow.height);
      marked(app);

      app.click(help.bnClose);
      Driver withoutHelp(launch);
      choose(withoutHelp);
      EXPECT_EQ(app->Frame().size(), c.chosen);
      EXPECT_EQ(app->Frame(), withoutHelp->Frame());
      EXPECT_EQ(app->Pages.Frame().bottom(), c.chosen.height);
      EXPECT_EQ(app->preferences.MainFont, withoutHelp->preferences.MainFont);
      marked(app);
    }
  }
}

}  // namespace
}  // namespace parlemo
