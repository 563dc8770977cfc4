#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/window_frame.h"
#include "support/disk_room.h"
#include "support/tour.h"

namespace parlemo {
namespace {

constexpr Rect kSmallScreen{0, 22, 1024, 746};

TEST(StartUp, AFirstRunOpensCentredOnTheOverviewAndSavesNothingBeforeItIsLeft) {
  Driver app({.firstRun = true, .screen = kSmallScreen});
  EXPECT_EQ(app->Frame(), (Rect{12, 56, 1000, 678}));
  EXPECT_EQ(app->ThisScreen, Screen::Overview);
  EXPECT_TRUE(app.shows("Parlemo program - Overview"));
  EXPECT_FALSE(app.shows("Verb Tests"));
  EXPECT_TRUE(app->ovrb[2].Value());
  EXPECT_EQ(app->Controls().size() + 1, 277U) << "with the page panel";

  app.restart();
  EXPECT_TRUE(std::filesystem::is_empty(app.home()));
}

TEST(StartUp, ASavedTextSizeIsKeptIfItFits) {
  for (const auto& [saved, expected] : {std::pair{14, 14}, {17, 17}, {22, 17}}) {
    Driver app({.size = {1000, 678}, .settings = [size = saved](Preferences& p) { p.MainFont = size; }});
    EXPECT_EQ(app->preferences.MainFont, expected);
    EXPECT_EQ(app->HeadHeight, Graphics(expected).TextHeight() + 5);
  }
}

Launch withAlphaAndMu() {
  return {.settings = [](Preferences& p) {
    p.CustomListNames = {"Alpha", "Mu"};
    p.CustomLists = {VerbSet(1), VerbSet(2)};
  }};
}

std::string damageToldOf(std::string_view kept) {
  return "The settings file could not be read whole. Parlemo kept " + std::string(kept) +
         " and every setting that could still be read; the others are as on a first start.";
}

TEST(StartUp, ADamagedFileIsToldOfOnceWithWhatWasKeptAndWhereTheCopyIs) {
  constexpr size_t kFirstVerbs = 75 + 6 + 3 + 99;
  constexpr size_t kFileSize = kFirstVerbs + kMaxCustomLists * kMaxVerbs;
  const std::tuple<size_t, std::string_view, Screen> cuts[] = {
      {7, "no custom list", Screen::Overview},
      {kFirstVerbs + kMaxVerbs + 300, "1 custom list", Screen::VerbTestSelection},
      {kFileSize - 1, "2 custom lists", Screen::VerbTestSelection},
  };
  for (const auto& [size, kept, screen] : cuts) {
    Driver app(withAlphaAndMu());
    const std::filesystem::path path = app->settingsFile.path();
    const std::string damaged = readFile(path).substr(0, size);
    ASSERT_EQ(damaged.size(), size);
    app.restart([&] { writeFile(path, damaged); });
    EXPECT_EQ(app->ThisScreen, screen);
    ASSERT_EQ(app.messages.size(), 1U) << kept;
    EXPECT_EQ(app.messages[0].message, "Error - Damaged settings file");
    EXPECT_EQ(app.messages[0].explanation,
              damageToldOf(kept) + "\r\rThe damaged file is kept as " + path.string() + ".unread.");
    EXPECT_TRUE(readFile(path.string() + ".unread") == damaged);

    app.restart();
    EXPECT_EQ(app.messages.size(), 1U) << "only once, also after a close on the first pages";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".unread-2"));
  }
}

TEST(StartUp, AListFoundWithoutVerbsIsDamageAndKeepsItsName) {
  constexpr size_t kMusVerb = 75 + 6 + 3 + 99 + kMaxVerbs + 1;
  Driver app(withAlphaAndMu());
  const std::filesystem::path path = app->settingsFile.path();
  std::string zeroed = readFile(path);
  ASSERT_EQ(zeroed.at(kMusVerb), 1);
  zeroed[kMusVerb] = 0;
  app.restart([&] { writeFile(path, zeroed); });
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].explanation,
            damageToldOf("2 custom lists") +
                " The verbs of the list \"Mu\" could not be read: it is kept without them, so that you can "
                "choose them again.\r\rThe damaged file is kept as " +
                path.string() + ".unread.");
  EXPECT_EQ(app->preferences.CustomListNames[1], "Mu");
  EXPECT_TRUE(app->preferences.CustomLists[1].none());
}

// Where the file system refuses a second name for the file, it is copied; with no room for its copy, the
// damaged file stays in its place and unwritten, so that a start with room gives back its lists.
TEST(StartUp, ADamagedFileOnAFullDiskIsNeitherMovedNorWrittenOver) {
  Driver app(withAlphaAndMu());
  const std::filesystem::path path = app->settingsFile.path();
  const std::string whole = readFile(path);
  const std::string damaged = whole.substr(0, whole.size() - 1);
  std::optional<DiskRoom> nearlyFull;
  DiskCalls withoutLinks;
  withoutLinks.link = [](const char*, const char*) { return errno = EPERM, -1; };
  app.restart(
      [&] {
        writeFile(path, damaged);
        nearlyFull.emplace(1000);
      },
      withoutLinks);
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(
      app.messages[0].explanation,
      damageToldOf("2 custom lists") + "\r\rIt could not be kept aside, as the copy " + path.string() +
          ".unread could not be written: File too large. The settings will not be saved over it until it can "
          "be.");

  app.restart([&] { nearlyFull.reset(); }, withoutLinks);
  ASSERT_EQ(app.messages.size(), 3U);
  EXPECT_EQ(app.messages[1].message, "Error - Settings not saved");
  EXPECT_EQ(
      app.messages[1].explanation,
      "The settings file " + path.string() + " is damaged, and could not be copied aside as " +
          path.string() +
          ".unread before being written over: File too large. It is left as it was.\r\rThe program closes "
          "without this run's changes to the settings. The lists that could be read are still in that file, "
          "and the next start reads them again.");
  EXPECT_EQ(app.messages[2].explanation,
            damageToldOf("2 custom lists") + "\r\rThe damaged file is kept as " + path.string() + ".unread.");
  EXPECT_TRUE(readFile(path.string() + ".unread") == damaged);
  EXPECT_EQ(app->preferences.nCustomLists, 2);

  app.restart();
  EXPECT_EQ(app.messages.size(), 3U) << "written whole";
  EXPECT_EQ(app->preferences.nCustomLists, 2);
}

// What stands in the file's place is told of once, at the start, and left as it is by the close; a file
// that cannot be read is told of as that, with its own advice.
TEST(StartUp, AFileThatCannotBeUsedIsToldOfOnceWithItsOwnAdvice) {
  const auto pipe = [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
  const auto folder = [](const std::filesystem::path& path) { std::filesystem::create_directory(path); };
  const auto loop = [](const std::filesystem::path& path) { std::filesystem::create_symlink(path, path); };
  const std::tuple<std::function<void(const std::filesystem::path&)>, std::string_view, bool> places[] = {
      {pipe,
       " is not a file that Parlemo can use: it is a named pipe. Parlemo starts as on a first start, and "
       "neither reads nor writes it.\r\rWhen a settings file, or nothing, stands in its place, start Parlemo "
       "again to keep its settings.",
       false},
      {folder,
       " is not a file that Parlemo can use: it is a folder. Parlemo starts as on a first start, and neither "
       "reads nor writes it.\r\rWhen a settings file, or nothing, stands in its place, start Parlemo again "
       "to "
       "keep its settings.",
       false},
      {loop,
       " could not be read: Too many levels of symbolic links. Parlemo starts as on a first start, and "
       "writes nothing over that file until it can be read.\r\rWhen the fault is mended, start Parlemo again "
       "to have its settings and lists back.",
       true},
  };
  for (const auto& [make, told, toldAtTheClose] : places) {
    Driver app;
    const std::filesystem::path path = app->settingsFile.path();
    app.restart([&] {
      std::filesystem::remove(path);
      make(path);
    });
    ASSERT_EQ(app.messages.size(), 1U) << told;
    EXPECT_EQ(app.messages[0].message, "Error - Settings file not read");
    EXPECT_EQ(app.messages[0].explanation, "The settings file " + path.string() + std::string(told));
    app->preferences.ProgramOK = true;
    app.requestClose(app.window());
    EXPECT_EQ(app.messages.size(), toldAtTheClose ? 2U : 1U) << told;
  }
}

TEST(Closing, SavesTheChoicesAndTheFrameOfAWindowThatWasOnlyMoved) {
  Driver app;
  app->preferences.nFreeWords = 19;
  app.run([&] { app->SetFrame({300, 200, 800, 578}); });
  app.restart();
  EXPECT_EQ(app->Frame(), (Rect{300, 200, 800, 578}));
  EXPECT_EQ(app->preferences.nFreeWords, 19);
}

TEST(Closing, AWriteThatFailsSaysSoBeforeTheEndAndLeavesTheOldFileWhole) {
  for (const rlim_t room : {1000, 71'986}) {
    Driver app;
    const std::string before = readFile(app->settingsFile.path());
    app->preferences.nFreeWords = 19;
    {
      const DiskRoom nearlyFull(room);
      app.requestClose(app.window());
    }
    EXPECT_FALSE(app->Visible());
    EXPECT_TRUE(readFile(app->settingsFile.path()) == before) << room;
    ASSERT_EQ(app.messages.size(), 1U);
    EXPECT_EQ(app.messages[0].message, "Error - Settings not saved");
    EXPECT_EQ(
        app.messages[0].explanation,
        "The settings file " + app->settingsFile.path().string() +
            " could not be written: File too large.\r\rThe program closes without this run's changes to "
            "the settings. The file keeps the settings as they were last written.");
  }
}

// Where there is no file, the close does not say that the file keeps anything.
// The start read the file, so it told of nothing: the close tells what stands in its place now.
TEST(Closing, WhatIsPutInTheFilesPlaceDuringTheRunIsTold) {
  const auto folder = [](const std::filesystem::path& path) { std::filesystem::create_directory(path); };
  const auto socket = [](const std::filesystem::path& path) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(listening);
  };
  const std::pair<std::function<void(const std::filesystem::path&)>, std::string_view> places[] = {
      {folder, "a folder"}, {socket, "a socket"}};
  for (const auto& [make, what] : places) {
    Driver app;
    const std::filesystem::path path = app->settingsFile.path();
    std::filesystem::remove(path);
    make(path);
    app.requestClose(app.window());
    ASSERT_EQ(app.messages.size(), 1U) << what;
    EXPECT_EQ(app.messages[0].message, "Error - Settings not saved");
    EXPECT_EQ(
        app.messages[0].explanation,
        "The settings file " + path.string() + " is not a file that Parlemo can use: it is " +
            std::string(what) +
            ". Nothing is written to it.\r\rThe program closes without this run's changes to the settings. "
            "What stands there is left as it is.");
  }
}

// Something other than the program damaged the file during the run: the write keeps it aside and tells of
// it, naming the copy, as a start does.
TEST(Closing, DamageThatAWriteFindsIsToldWithItsCopy) {
  Driver app(withAlphaAndMu());
  const std::filesystem::path path = app->settingsFile.path();
  const std::string damaged = readFile(path).substr(0, 1000);
  ASSERT_FALSE(writeFile(path, damaged));
  app.requestClose(app.window());
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error - Damaged settings file");
  EXPECT_EQ(
      app.messages[0].explanation,
      "The settings file " + path.string() +
          " was damaged by something other than Parlemo since it was read. This run's settings and lists "
          "are written in its place.\r\rThe damaged file is kept as " +
          path.string() + ".unread.");
  EXPECT_TRUE(readFile(path.string() + ".unread") == damaged);
  app.restart();
  EXPECT_EQ(app->preferences.nCustomLists, 2);
  EXPECT_EQ(app.messages.size(), 1U) << "once";
}

TEST(Closing, AFirstRunWhoseWriteFailsSaysThatTheNextStartIsAFirstStart) {
  Driver app({.firstRun = true});
  app->preferences.ProgramOK = true;
  {
    const DiskRoom nearlyFull(1000);
    app.requestClose(app.window());
  }
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(
      app.messages[0].explanation,
      "The settings file " + app->settingsFile.path().string() +
          " could not be written: File too large.\r\rThe program closes without this run's changes to the "
          "settings. There is no settings file, so the next start is a first start.");
}

TEST(Closing, UnsavedListChangesAreAskedAboutAlsoByTheNavigationBar) {
  Driver app;
  app.run([&] { app->showScreen(Screen::ListEditor); });
  app->preferences.CustomChanges = true;
  app.answers = {false, false, true};

  app.requestClose(app.window());
  EXPECT_TRUE(app->Visible());
  app.open(NavButton::Options);
  EXPECT_EQ(app->ThisScreen, Screen::ListEditor);
  app.open(NavButton::Options);
  EXPECT_EQ(app->ThisScreen, Screen::Options);
  app.requestClose(app.window());
  EXPECT_FALSE(app->Visible());

  ASSERT_EQ(app.messages.size(), 3U);
  EXPECT_EQ(app.messages[0].message, "Confirmation : Exit program without saving changes ?");
  EXPECT_EQ(app.messages[1].message, "Confirmation : Move screen without saving changes ?");
}

TEST(Navigation, EachButtonOpensItsAreaAndOnlyTheExerciseButtonsChangeTheMode) {
  const std::tuple<NavButton, Screen, ExerciseMode> steps[] = {
      {NavButton::LinkedVerbs, Screen::LinkedSelection, ExerciseMode::LinkVerbs},
      {NavButton::Conjugate, Screen::Conjugation, ExerciseMode::LinkVerbs},
      {NavButton::Crosswords, Screen::CrosswordSelection, ExerciseMode::Crosswords},
      {NavButton::CustomLists, Screen::CustomLists, ExerciseMode::Crosswords},
      {NavButton::WordGames, Screen::WordGameSelection, ExerciseMode::WordGames},
      {NavButton::Options, Screen::Options, ExerciseMode::WordGames},
      {NavButton::VerbTests, Screen::VerbTestSelection, ExerciseMode::VerbTests},
  };
  Driver app;
  EXPECT_EQ(app->TopBtn.back().Frame(), (Rect{704, 0, 97, 60}));
  for (const auto& [button, screen, mode] : steps) {
    const NavButton before = app->ThisBtn;
    app.open(button);
    EXPECT_EQ(app->ThisScreen, screen);
    EXPECT_EQ(app->mode, mode);
    EXPECT_EQ(app->vt0bnStart.IsShown(), iPage(screen) == Page::Selection);
    EXPECT_EQ(app.pixel({app->TopBtn[button].Left() + 3, 3}), kSelectionColor);
    EXPECT_EQ(app.pixel({app->TopBtn[before].Left() + 3, 3}), kWhite);
  }
}

TEST(Navigation, AControlOfAHiddenPageGetsNoKeys) {
  Driver app;
  app.open(NavButton::Conjugate);
  app.open(NavButton::Options);
  app.key(Key::Down);
  EXPECT_EQ(app->cn0lbVerbs.ListIndex(), 0);
}

// A second screen stands to the right of the main one, higher and taller.
TEST(WindowFrame, StaysWithinReach) {
  const std::vector<Rect> screens = {kSmallScreen, {1024, 0, 1920, 1080}};
  const std::pair<Rect, Rect> cases[] = {
      {{-50, 10, 700, 500}, {0, 44, 800, 578}},
      {{20, 100, 1200, 900}, {20, 44, 1024, 724}},
      {{20, 100, 800, 650}, {20, 118, 800, 650}},
      {{20, 100, 800, 630}, {20, 100, 800, 630}},
      {{1500, 100, 800, 578}, {1500, 100, 800, 578}},
      {{5000, 100, 800, 578}, {112, 100, 800, 578}},
      // Across both screens, whole or with a corner below the main one.
      {{600, 100, 800, 578}, {600, 100, 800, 578}},
      {{600, 300, 800, 578}, {1024, 300, 800, 578}},
      // Past the far edge, below the main screen, larger than the second.
      {{2500, 100, 800, 578}, {2144, 100, 800, 578}},
      {{1500, 400, 800, 578}, {1500, 400, 800, 578}},
      {{1200, 100, 2000, 1200}, {1024, 22, 1920, 1058}},
  };
  for (const auto& [wanted, expected] : cases)
    EXPECT_EQ(frameOnScreen(wanted, screens), expected) << wanted.left << ", " << wanted.top;

  const std::vector<Rect> tooSmall = {{0, 0, 640, 480}};
  EXPECT_EQ(frameOnScreen({0, 0, 800, 578}, tooSmall), (Rect{0, 22, 800, 578}));

  // A new size keeps to its screen even where the other would take the rest.
  EXPECT_EQ(resizedOnItsScreen({140, 100, 800, 578}, {1000, 678}, screens), (Rect{24, 90, 1000, 678}));
  EXPECT_EQ(resizedOnItsScreen({2100, 100, 800, 578}, {1000, 678}, screens), (Rect{1944, 100, 1000, 678}));
}

TEST(Resizing, TheTextSizeAndThePresetButtonsFollowTheWindow) {
  Driver app;
  const std::tuple<Size, int, int, int> steps[] = {
      {{900, 628}, 15, 15, 1}, {{2000, 1200}, 22, 16, -1}, {{1000, 678}, 17, 16, 2}, {{800, 578}, 14, 14, 0}};
  for (const auto& [size, fontMax, mainFont, preset] : steps) {
    app.resize(size);
    EXPECT_EQ(app->Pages.Frame(), (Rect{0, 60, size.width, size.height - 60}));
    EXPECT_EQ(app->FontMax, fontMax);
    EXPECT_EQ(app->preferences.MainFont, mainFont);
    for (const RadioButton& button : app->op0rbScreen) EXPECT_EQ(button.Value(), button.Index == preset);
  }
  EXPECT_EQ(textSizeAfterResize(18, 20), 18);
  EXPECT_EQ(textSizeAfterResize(20, 18), 18);
}

// The rows of the picture above a caption on the navigation bar, and the blank rows between them.
struct NavPicture {
  int height = 0;
  int gapToCaption = 0;
};

NavPicture navPictureAbove(Driver& app, std::string_view caption) {
  const Rect letters = app.find(caption).value().box;
  const std::vector<Color> pixels = app.pixels(app.window());
  const auto inked = [&](int y) {
    for (int x = letters.left; x < letters.right(); ++x) {
      if (pixels[y * app->Width() + x] != kWhite) return true;
    }
    return false;
  };
  // Letters taller than the capitals reach above their box.
  int top = letters.top;
  while (inked(top - 1)) --top;
  int last = top - 1;
  while (last >= 0 && !inked(last)) --last;
  int first = last;
  while (first > 0 && inked(first - 1)) --first;
  return {last - first + 1, top - 1 - last};
}

// Chosen on the options page, while the window keeps its size.
TEST(Resizing, NavigationCaptionsAndPicturesAndSpinnersGrowOnlyWithLargeText) {
  const std::tuple<Size, int, int, int, Size> cases[] = {{{800, 578}, 14, 12, 29, {15, 23}},
                                                         {{1000, 678}, 16, 12, 29, {15, 23}},
                                                         {{1920, 1058}, 22, 16, 36, {20, 31}}};
  for (const auto& [size, textSize, captionSize, pictureHeight, arrows] : cases) {
    Driver app({.size = size, .settings = [](Preferences& p) { p.MainFont = kTextSizes.lowest; }});
    app.open(NavButton::Options);
    const UpDownArrows& spinner = app->Spinner[Spin::OptionsTextSize];
    while (app->preferences.MainFont < textSize) app.spin(spinner, 1);
    EXPECT_EQ(app.find("Custom Lists").value().size, captionSize) << size.width;
    const NavPicture picture = navPictureAbove(app, "Custom Lists");
    EXPECT_EQ(picture.height, pictureHeight) << size.width;
    EXPECT_GE(picture.gapToCaption, 3) << size.width;
    EXPECT_EQ(spinner.Frame().size(), arrows) << size.width;
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
  }
}

// The set-up page allows larger text in a narrow window than a resize does.
TEST(Resizing, EveryScreenFitsWindowsWhoseTextIsOutOfProportion) {
  for (const auto& [size, textSize] : {std::pair{Size{2000, 1376}, 14}, {{821, 672}, 17}}) {
    Driver app({.size = size, .settings = tourSettings});
    app->setMainFont(textSize);
    for (const auto& [name, screen] : tourStops()) {
      visit(app, screen);
      EXPECT_EQ(app.layoutFaults(), "") << name << " at text size " << textSize;
    }
  }
}

TEST(Resizing, APresetMovesTheWindowInToShowItWhole) {
  Driver app({.screen = {0, 0, 1024, 768}});
  app.run([&] { app->SetFrame({140, 100, 800, 578}); });
  app.open(NavButton::Options);
  app.click(app->op0rbScreen[2]);
  EXPECT_EQ(app->Frame(), (Rect{24, 90, 1000, 678}));
  EXPECT_TRUE(app->op0rbScreen[2].Value());
}

TEST(Resizing, APresetLargerThanTheScreenEndsAtWhatFits) {
  Driver app({.screen = {0, 0, 950, 640}});
  for (int attempt = 0; attempt < 2; ++attempt) {
    app.run([&] { app->ovrb.Select(2); });
    app.resize({1000, 678});
    EXPECT_EQ(app->Frame().size(), (Size{950, 618}));
    EXPECT_EQ(app->Pages.Width(), 950);
    EXPECT_FALSE(app->ovrb[2].Value());
  }
}

}  // namespace
}  // namespace parlemo
