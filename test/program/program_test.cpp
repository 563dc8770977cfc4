// The built program itself, on a real X server under a window manager, worked with xdotool. A twin off screen
// is given the same input: it tells where the controls are, and what the real window should look like.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

#include "help/help.h"
#include "support/desktop.h"
#include "support/driver.h"
#include "text/text.h"

namespace parlemo {
namespace {

class Program : public testing::Test {
protected:
  explicit Program(Desktop::Manager manager = Desktop::Manager::Stacking,
                   Launch twinLaunch = {.firstRun = true, .screen = Desktop::kScreen})
      : desktop(manager), twin(std::move(twinLaunch)) {}

  void start() {
    process.emplace(desktop.onDesktop({PARLEMO_PROGRAM}));
    ASSERT_TRUE(looksLikeTwin()) << "the first screen";
  }

  void click(const Control& control) { click(control, twin.window()); }

  // A control of this window of the twin's.
  void click(const Control& control, const Window& window) {
    const Point point = control.Frame().movedBy(window.Frame().topLeft()).center();
    // Then out of the way, so that no control is lit by the pointer.
    xdotool(
        {"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1", "mousemove", "0", "0"});
    twin.click(control);
  }

  void type(const std::string& text) {
    xdotool({"type", text});
    twin.type(text);
  }

  void xdotool(CommandLine arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    desktop.run(arguments);
  }

  // Waits until it does. Letters may be smoothed differently and a caret blinks, so small areas are compared
  // by their brightness, and a few may differ.
  // The whole window, help at its foot included.
  testing::AssertionResult looksLikeTwin() {
    constexpr int kBlock = 4;
    const std::vector<Color> expected = twin.pixels(twin.window());
    const Rect whole = twin->WindowFrame();
    const auto differs = [&](Point corner) {
      int difference = 0;
      for (int i = 0; i < kBlock * kBlock; ++i) {
        const Point p{corner.x + i % kBlock, corner.y + i / kBlock};
        difference += brightness(desktop.pixel({whole.left + p.x, whole.top + p.y})) -
                      brightness(expected[p.y * whole.width + p.x]);
      }
      return std::abs(difference) > 40 * kBlock * kBlock;
    };
    int differing = 0;
    const bool alike = eventually([&] {
      differing = 0;
      for (int y = 0; y + kBlock <= whole.height; y += kBlock) {
        for (int x = 0; x + kBlock <= whole.width; x += kBlock) {
          if (Desktop::kScreen.contains({whole.left + x, whole.top + y, kBlock, kBlock}))
            differing += differs({x, y});
        }
      }
      return differing <= 8;
    });
    return testing::AssertionResult(alike) << differing << " areas differ";
  }

  // The content areas of the program's shown windows with this title.
  std::vector<Rect> windowsNamed(const std::string& title) const {
    std::vector<Rect> areas;
    const std::string found =
        desktop.run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
    for (const std::string& window : text::split(text::trim(found), "\n")) {
      // Without one, it would wait for a click on a window.
      if (window.empty()) continue;
      const std::string info = desktop.run({"xwininfo", "-id", window});
      if (info.find("Width:") == std::string::npos) continue;  // gone meanwhile
      const auto field = [&](const std::string& name) {
        return std::stoi(info.substr(info.find(name) + name.size()));
      };
      areas.push_back({field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
                       field("Height:")});
    }
    return areas;
  }

  static int brightness(Color color) {
    return static_cast<int>((color.rgb >> 16) + (color.rgb >> 8 & 0xFF) + (color.rgb & 0xFF)) / 3;
  }

  void passSetUp() {
    click(twin->ovbnContinue);
    ASSERT_TRUE(looksLikeTwin()) << "the set-up page";
    click(twin->ovcb[TenseGroup::Simple]);
    click(twin->ovbnContinue);
    ASSERT_EQ(twin->ThisScreen, Screen::VerbTestSelection);
    ASSERT_TRUE(looksLikeTwin()) << "the selection page";
  }

  Preferences savedSettings() const {
    return SettingsFile({desktop.home(), desktop.home() / ".config"}).ReadPreferences({});
  }

  Desktop desktop;
  Driver twin;
  std::optional<Process> process;
};

// The twin stands for a window that the manager keeps at the size of its tile: a screen that reaches a title
// bar's height beyond the tile lets the twin's frame be the tile's.
class ProgramTiled : public Program {
protected:
  ProgramTiled()
      : Program(Desktop::Manager::Tiling,
                {.size = Desktop::kTile.size(),
                 .settings =
                     [](Preferences& p) {
                       p.FormLeft = Desktop::kTile.left, p.FormTop = Desktop::kTile.top, p.MainFont = 16;
                     },
                 .screen = {0, Desktop::kTile.top - kTitleBarHeight, Desktop::kScreen.width,
                            Desktop::kTile.height + 2 * kTitleBarHeight}}) {
    std::filesystem::copy(twin.home(), desktop.home(), std::filesystem::copy_options::recursive);
    twin.keepAt(twin.window(), Desktop::kTile);
  }
};

class ProgramOnWayland : public Program {
protected:
  ProgramOnWayland() : Program(Desktop::Manager::None, {.size = kLargePreset, .screen = Desktop::kScreen}) {
    std::filesystem::copy(twin.home(), desktop.home(), std::filesystem::copy_options::recursive);
  }

  static constexpr Size kLargePreset{1000, 678};
};

// Under a desktop's manager, which gives the window a title bar to drag and to double-click.
class ProgramOnADesktop : public Program {
protected:
  ProgramOnADesktop()
      : Program(Desktop::Manager::Desktop, {.size = kLargePreset,
                                            .settings = [](Preferences& p) { p.FormTop = 60; },
                                            .screen = Desktop::kScreen}) {
    std::filesystem::copy(twin.home(), desktop.home(), std::filesystem::copy_options::recursive);
  }

  // Waits until the real window is as `done` asks and has settled there, then gives the twin its frame.
  testing::AssertionResult follow(const std::function<bool(Rect)>& done) {
    std::optional<Rect> shown;
    const bool reached = eventually([&] {
      const std::vector<Rect> windows = windowsNamed("Parlemo");
      const std::optional<Rect> before = std::exchange(shown, std::nullopt);
      if (windows.size() == 1 && done(windows.front())) shown = windows.front();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return shown && shown == before;
    });
    if (!reached) return testing::AssertionFailure() << "the window is not as it should be";
    twin.manage(twin.window(), *shown);
    return testing::AssertionSuccess();
  }

  void dragTitleBar(int by) {
    const Point grip{twin->Left() + twin->Width() / 3, twin->Top() - kTitleBarHeight / 2};
    CommandLine moves = {"mousemove", std::to_string(grip.x), std::to_string(grip.y), "mousedown", "1"};
    for (int step = 1; step <= 10; ++step) {
      moves.insert(moves.end(), {"sleep", "0.05", "mousemove", std::to_string(grip.x),
                                 std::to_string(grip.y + by * step / 10)});
    }
    moves.insert(moves.end(), {"sleep", "0.1", "mouseup", "1", "mousemove", "0", "0"});
    xdotool(moves);
  }

  void doubleClickTitleBar() {
    const Point bar{twin->Left() + twin->Width() / 3, twin->Top() - kTitleBarHeight / 2};
    xdotool({"mousemove", std::to_string(bar.x), std::to_string(bar.y), "click", "--repeat", "2", "--delay",
             "100", "1", "mousemove", "0", "0"});
  }

  static constexpr Size kLargePreset{1000, 678};
};

TEST_F(Program, LeadsANewUserThroughEveryAreaAndKeepsTheirList) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(passSetUp());

  // The two draw different verbs, so their test pages differ; the clipboard tells what the field holds.
  click(twin->vt0bnStart);
  type("mang/e ");
  xdotool({"key", "dead_circumflex", "e", "ctrl+a", "ctrl+c"});
  ASSERT_TRUE(eventually([&] {
    return desktop.run({"xclip", "-out", "-selection", "clipboard"}) == "mangé ê";
  }));

  for (const Canvas& button : std::span(twin->TopBtn).first(indexOf(NavButton::Options) + 1)) {
    click(button);
    ASSERT_TRUE(looksLikeTwin()) << "area " << button.Index;
  }

  click(twin->TopBtn[NavButton::CustomLists]);
  click(twin->cl0bnTop.front());
  click(twin->cl1bnMove.front());
  click(twin->vtEdit[Field::ListName]);
  type("/et/e");
  click(twin->cl1bnSave);
  ASSERT_TRUE(looksLikeTwin()) << "the saved list";

  xdotool({"key", "alt+F4"});
  ASSERT_EQ(process->wait(), 0);
  EXPECT_EQ(savedSettings().CustomListNames.front(), "été");

  twin.restart();
  ASSERT_NO_FATAL_FAILURE(start());
  click(twin->ovbnContinue);
  click(twin->TopBtn[NavButton::CustomLists]);
  ASSERT_EQ(twin->cl0lbLists.ListCount(), 1);
  EXPECT_TRUE(looksLikeTwin()) << "the list after a restart";
}

TEST_F(Program, SavesItsSettingsWhenItIsToldToEnd) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(passSetUp());
  EXPECT_EQ(process->stop(SIGTERM), 0);
  EXPECT_TRUE(savedSettings().TenseGroups[TenseGroup::Simple]);
}

// No one may be there to answer: told to end, the program writes once without asking, shows nothing, and
// ends, also while a message waits for its answer.
TEST_F(Program, ToldToEndItEndsWithoutAMessageAlsoWhileOneWaits) {
  // The lock beside the settings file is a link, so every write is refused.
  std::filesystem::create_directories(desktop.home() / ".config");
  std::filesystem::create_symlink("missing/lock",
                                  desktop.home() / ".config" / "com.Dorove.brevander.preferences.lock");
  const auto windowsShown = [&] {
    const std::string found = desktop.run({"xdotool", "search", "--onlyvisible", "--name", "^Parlemo$"});
    return std::ranges::count(found, '\n');
  };
  // The message of the start-up, on what stands in the file's place.
  const std::filesystem::path file = desktop.home() / ".config" / "com.Dorove.brevander.preferences";
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  process.emplace(desktop.onDesktop({PARLEMO_PROGRAM}));
  ASSERT_TRUE(eventually([&] { return windowsShown() == 2; })) << "the window and its message";
  EXPECT_EQ(process->stop(SIGTERM), 0);
  std::filesystem::remove(file);

  for (const int signal : {SIGTERM, SIGHUP}) {
    for (const bool waits : {false, true}) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << (waits ? ", a message waits" : ""));
      twin.restart([&] { std::filesystem::remove_all(twin.home() / ".config"); });
      ASSERT_NO_FATAL_FAILURE(start());
      ASSERT_NO_FATAL_FAILURE(passSetUp());
      if (waits) {
        xdotool({"key", "alt+F4"});
        ASSERT_TRUE(eventually([&] { return windowsShown() == 2; })) << "the window and its message";
      }
      EXPECT_EQ(process->stop(signal), 0);
    }
  }
}

// Held back until the program can take it, the signal comes at the earliest moment that it can.
TEST_F(Program, EndsCleanlyWhenToldToDuringItsStartUp) {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigset_t usual;
  pthread_sigmask(SIG_BLOCK, &ending, &usual);
  process.emplace(desktop.onDesktop({PARLEMO_PROGRAM}));
  kill(process->id(), SIGTERM);
  pthread_sigmask(SIG_SETMASK, &usual, nullptr);
  EXPECT_EQ(process->wait(), 0);
}

// The manager keeps the window at its size, so the drawer takes its room from the page, which is laid out
// for the room that is left.
TEST_F(ProgramTiled, ShowsHelpBelowThePageInTheTile) {
  ASSERT_NO_FATAL_FAILURE(start());
  for (const NavButton area : {NavButton::VerbTests, NavButton::Crosswords}) {
    click(twin->TopBtn[area]);
    ASSERT_TRUE(looksLikeTwin()) << "area " << indexOf(area);
    click(twin->TopBtn.back());
    twin.manage(twin.window(), Desktop::kTile);
    ASSERT_EQ(twin->Height(), Desktop::kTile.height - twin->help->wndHints.Height());
    EXPECT_TRUE(looksLikeTwin()) << "help in area " << indexOf(area);
    EXPECT_EQ(desktop.run({"xdotool", "search", "--onlyvisible", "--name", "^Hints$"}), "");
    click(twin->help->wndHints.bnClose, twin->help->wndHints);
    twin.manage(twin.window(), Desktop::kTile);
    EXPECT_TRUE(looksLikeTwin()) << "help closed in area " << indexOf(area);
  }
}

// The manager moves, maximises and puts back one window, and help stays below the page all along, where a
// window of its own would be kept on the screen, over the page.
TEST_F(ProgramOnADesktop, MovesAndMaximisesHelpWithThePageAsOneWindow) {
  process.emplace(desktop.onDesktop({PARLEMO_PROGRAM}));
  ASSERT_TRUE(follow([](Rect) { return true; }));
  ASSERT_TRUE(looksLikeTwin()) << "the first screen";
  click(twin->TopBtn.back());
  const int drawer = twin->help->wndHints.Height();
  ASSERT_TRUE(follow([&](Rect shown) { return shown.height == kLargePreset.height + drawer; }));
  EXPECT_TRUE(windowsNamed("Hints").empty());
  EXPECT_TRUE(looksLikeTwin()) << "help";

  const Rect normal = twin->WindowFrame();
  for (const int by : {250, -250}) {
    const int from = twin->Top();
    dragTitleBar(by);
    ASSERT_TRUE(follow([&](Rect shown) { return shown.top != from && shown.size() == normal.size(); }));
    EXPECT_TRUE(looksLikeTwin()) << "moved by " << by;
  }
  doubleClickTitleBar();
  ASSERT_TRUE(follow([&](Rect shown) { return shown.height > normal.height; }));
  EXPECT_EQ(twin->Height(), twin->WindowFrame().height - drawer);
  // Under a compositing manager and load, the screen file that the server keeps may go on holding the
  // window's first picture after the server shows the maximised one, so only the drawer's top edge is looked
  // for, across the window at the page's foot.
  const int edge = brightness(twin.pixel({twin->Width() / 2, twin->Height()}));
  const auto edgeAtFoot = [&] {
    int seen = 0;
    for (int x = 0; x < twin->Width(); x += 8)
      seen += std::abs(brightness(desktop.pixel({twin->Left() + x, twin->Frame().bottom()})) - edge) < 16;
    return seen * 8 > twin->Width() * 9 / 10;
  };
  EXPECT_TRUE(eventually(edgeAtFoot)) << "maximised";
  doubleClickTitleBar();
  ASSERT_TRUE(follow([&](Rect shown) { return shown.size() == normal.size(); }));
  EXPECT_TRUE(looksLikeTwin()) << "put back";

  click(twin->help->wndHints.bnClose, twin->help->wndHints);
  ASSERT_TRUE(follow([&](Rect shown) { return shown.height == kLargePreset.height; }));
  EXPECT_TRUE(looksLikeTwin()) << "help closed";
}

// A Wayland compositor tells the program nothing of where its window is, and chooses where it goes; the
// window grows by the drawer's height below the page. The compositor draws its screen into a window of the
// X server.
TEST_F(ProgramOnWayland, ShowsHelpBelowThePage) {
  const std::string socket = "wayland-parlemo";
  // Below its screen is room for the pointer, which the compositor follows only once it has come in.
  constexpr int kCompositorHeight = Desktop::kScreen.height - 24;
  const Process compositor(
      desktop.onDesktop(
          {"weston", "--backend=x11-backend.so", "--width=" + std::to_string(Desktop::kScreen.width),
           "--height=" + std::to_string(kCompositorHeight), "--no-config", "--socket=" + socket}),
      "/dev/null");
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(desktop.runtimeFolder() / socket); }));
  process.emplace(
      desktop.onDesktop({"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + socket, PARLEMO_PROGRAM}));

  // The compositor chooses the place: the window's corner is that of the chosen area button, the only
  // control of that colour as wide and high as it is.
  const Size button = twin->TopBtn.front().Frame().size();
  const auto chosenAt = [&](Point p) {
    return desktop.pixel(p) == kSelectionColor &&
           desktop.pixel({p.x + button.width / 2, p.y}) == kSelectionColor &&
           desktop.pixel({p.x, p.y + button.height / 2}) == kSelectionColor;
  };
  std::optional<Point> corner;
  const auto findCorner = [&] {
    corner.reset();
    return eventually([&] {
      for (int y = 0; y + button.height < Desktop::kScreen.height && !corner; ++y) {
        for (int x = 0; x + button.width < Desktop::kScreen.width && !corner; ++x) {
          if (chosenAt({x, y})) corner = Point{x, y};
        }
      }
      return corner.has_value();
    });
  };
  ASSERT_TRUE(findCorner());
  // The pointer's moves and clicks are the compositor's, at its place as the compositor saw it come in.
  const auto fromBelow = [&](Point to) -> CommandLine {
    return {"mousemove",
            "0",
            std::to_string(Desktop::kScreen.height - 1),
            "sleep",
            "0.2",
            "mousemove",
            std::to_string(to.x),
            std::to_string(to.y),
            "sleep",
            "0.2"};
  };
  // Dragged by its title bar to the top, where the compositor leaves the window room to grow.
  const Point bar{corner->x + twin->Width() / 3, corner->y - 12};
  CommandLine drag = fromBelow(bar);
  drag.push_back("mousedown");
  drag.push_back("1");
  for (int y = bar.y - 20; y > 0; y -= 20) {
    drag.insert(drag.end(), {"sleep", "0.03", "mousemove", std::to_string(bar.x), std::to_string(y)});
  }
  drag.insert(drag.end(), {"sleep", "0.2", "mouseup", "1"});
  xdotool(drag);
  ASSERT_TRUE(eventually([&] { return findCorner() && corner->y < bar.y; }));

  CommandLine press = fromBelow(twin->TopBtn.back().Frame().movedBy(*corner).center());
  press.insert(press.end(), {"click", "1"});
  xdotool(press);
  twin.click(twin->TopBtn.back());
  const HelpWindow& hints = twin->help->wndHints;
  ASSERT_TRUE(hints.Visible());
  ASSERT_EQ(twin->Frame().size(), kLargePreset);
  // The white of help's text, below the page.
  const Rect text = hints.edHints.Frame().movedBy({hints.Left() - twin->Left(), hints.Top() - twin->Top()});
  ASSERT_EQ(hints.Height(), 200);
  EXPECT_GT(text.top, kLargePreset.height);
  const Point seen{corner->x + text.center().x, corner->y + text.center().y};
  ASSERT_LT(seen.y, kCompositorHeight);
  EXPECT_TRUE(eventually([&] { return desktop.pixel(seen) == kWhite; }));
  process.reset();
}

// Theme tools give the desktop's fonts in points, as this one does with its defaults. Continue gives a
// message while no tense is chosen, and its only button, O.K., shows its light caption.
TEST_F(Program, UnderAThemeWithFontsInPointsAMessageBoxShowsItsCaption) {
  process.emplace(desktop.onDesktop({"QT_QPA_PLATFORMTHEME=qt6ct", PARLEMO_PROGRAM}));
  ASSERT_TRUE(looksLikeTwin()) << "the first screen";
  click(twin->ovbnContinue);
  ASSERT_TRUE(looksLikeTwin()) << "the set-up page";
  click(twin->ovbnContinue);
  ASSERT_EQ(twin.messages.size(), 1U);

  const auto messageBox = [&]() -> std::optional<Rect> {
    for (const Rect area : windowsNamed("Parlemo")) {
      if (area.width < twin->Width()) return area;
    }
    return std::nullopt;
  };
  std::optional<Rect> shown;
  ASSERT_TRUE(eventually([&] { return (shown = messageBox()).has_value(); }));
  // Within the button's face, inside its focus frame.
  constexpr Size kButton{92, 28};
  constexpr int kMargin = 20, kInside = 5;
  const Rect face{shown->right() - kMargin - kButton.width + kInside,
                  shown->bottom() - kMargin - kButton.height + kInside, kButton.width - 2 * kInside,
                  kButton.height - 2 * kInside};
  int caption = 0;
  ASSERT_TRUE(eventually([&] { return desktop.pixel({face.left, face.top}) == kSelectionColor; }));
  for (int y = face.top; y < face.bottom(); ++y) {
    for (int x = face.left; x < face.right(); ++x) caption += (desktop.pixel({x, y}).rgb >> 16) >= 0x80;
  }
  EXPECT_GE(caption, 20) << "light pixels of \"O.K.\"";
  xdotool({"key", "Return"});
}

// At these scales the edges between some of the navigation buttons fall within a pixel. The buttons still
// meet there, with no column of another colour between them, and the line beneath them and the chosen one's
// frame are even.
TEST(ProgramAtAFractionalScale, DrawsTheNavigationButtonsEdgeToEdge) {
  constexpr int kPlace = 89;  // the width of a button: odd, so that both scales split pixels
  constexpr int kOptions = indexOf(NavButton::Options);
  constexpr Point kWindow{20, 40};
  constexpr int kLineBeneath = 59;
  for (const double scale : {1.25, 1.5}) {
    const Desktop desktop;
    writeSettings(desktop.home(), {.size = {9 * kPlace, 578}, .settings = [=](Preferences& settings) {
                                     settings.FormLeft = kWindow.x;
                                     settings.FormTop = kWindow.y;
                                   }});
    const Process program(desktop.onDesktop({"QT_SCALE_FACTOR=" + std::to_string(scale), PARLEMO_PROGRAM}));
    const auto onScreen = [&](Point point) -> Point {
      const auto pixel = [scale](int position) { return static_cast<int>(std::lround(position * scale)); };
      return {pixel(kWindow.x + point.x), pixel(kWindow.y + point.y)};
    };
    ASSERT_TRUE(eventually([&] {
      return desktop.pixel(onScreen({kPlace / 2, 3})) == kSelectionColor &&
             desktop.pixel(onScreen({kOptions * kPlace + kPlace / 2, 3})) == kWhite;
    })) << scale;

    // Across the buttons after the chosen one up to Options: a row above the pictures, and the line's. The
    // screen is read as the program draws it, so a seam must stay to count.
    const int left = onScreen({kPlace, 0}).x, right = onScreen({(kOptions + 1) * kPlace, 0}).x;
    std::vector<int> rows = {onScreen({0, 3}).y};
    for (int y = whole((kWindow.y + kLineBeneath) * scale); y < onScreen({0, kLineBeneath + 1}).y; ++y)
      rows.push_back(y);
    // The chosen button's frame, down its left side from corner to corner, where its upper and lower edges
    // cover the pixels of the corners in part.
    const Point corner = onScreen({0, 0});
    std::string seams;
    const bool even = eventually([&] {
      seams.clear();
      for (const int y : rows) {
        for (int x = left; x < right; ++x) {
          if (desktop.pixel({x, y}) != desktop.pixel({left, y}))
            seams += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
      if (desktop.pixel({left, rows.front()}) != kWhite) seams += " the buttons are not white";
      for (int y = corner.y; y < onScreen({0, kLineBeneath + 1}).y; ++y) {
        if (desktop.pixel({corner.x, y}) != desktop.pixel(corner))
          seams += " lighter at row " + std::to_string(y);
      }
      return seams.empty();
    });
    EXPECT_TRUE(even) << "at scale " << scale << ":" << seams;
  }
}

TEST(ProgramWithoutADisplay, SaysSoInOneLineAndEndsWithAnError) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Parlemo cannot open a display: none is set.\n"},
      {":9999", "Parlemo cannot open the display \":9999\".\n"},
  };
  for (const auto& [display, said] : cases) {
    const TempFolder home;
    const auto output = home.path() / "output";
    CommandLine command = {
        "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "HOME=" + home.path().string()};
    if (!display.empty()) command.push_back("DISPLAY=" + display);
    // Its error output, where the line goes, is what the test reads.
    command.insert(command.end(), {"sh", "-c", "exec \"$0\" 2>&1", PARLEMO_PROGRAM});
    Process program(command, output);
    EXPECT_EQ(program.wait(), 1) << display;
    EXPECT_EQ(readFile(output), said);
  }
}

}  // namespace
}  // namespace parlemo
