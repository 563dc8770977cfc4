// The whole program, off screen, with a home folder, a screen and a seed of its own. The page tests, the
// benchmarks and the tools all use it.
#pragma once

#include "layout/wnd_main.h"
#include "support/robot.h"
#include "support/temp_folder.h"

namespace parlemo {

struct Launch {
  Size size = kSmallestWindow;
  // Changes the settings that the program finds: at first every tense group, the présent, and no overview.
  std::function<void(Preferences&)> settings;
  bool firstRun = false;  // there is no settings file, and the two above do not count
  Rect screen{0, 22, 2200, 1500};
  std::vector<Rect> otherScreens;  // beside the main one, which is `screen`
  std::uint64_t seed = 1;
};

// The settings file that a launch finds, in that home folder.
void writeSettings(const std::filesystem::path& home, const Launch& launch);

// A text on a shown canvas, with the box of its letters in the window's coordinates.
struct SeenText : DrawnText {
  Rect box;
};

class Driver : public Robot {
public:
  explicit Driver(Launch launch = {});

  wndMain& window() { return *window_; }
  wndMain* operator->() { return window_.get(); }
  const std::filesystem::path& home() const { return home_.path(); }

  // Closes the window as the user would, and starts the program again, once `whileClosed` has run, with
  // these disk calls.
  void restart(const std::function<void()>& whileClosed = {}, const DiskCalls& disk = {});
  // Calls into the window as a handler would.
  void run(const std::function<void()>& handler);
  void resize(Size size);
  void open(NavButton button);
  // Opens the selection's area and starts its exercise, without going through the check boxes.
  bool start(const Selection& selection);

  void click(Point point, Modifier modifier = Modifier::None);
  // In the middle of the control, in whichever window it is. Throws if it is not shown.
  void click(const Control& control);
  void clickRow(Listbox& list, int row, Modifier modifier = Modifier::None);
  // Clicks the upper arrow that often, or the lower one for a negative count, without moving the pointer.
  void spin(const UpDownArrows& arrows, int clicks);
  void drag(Point from, Point to);
  void key(char32_t code, Modifier modifier = Modifier::None) { Robot::key(*window_, code, modifier); }
  // Presses Tab that often, or Shift+Tab, and names each control that takes the focus: by its caption, or
  // as a "list", "field", "menu" or "spinner". "-" stands for no control.
  std::string tabThrough(int presses, Modifier modifier = Modifier::None);
  void type(std::string_view text);
  void commitText(std::string_view text) { Robot::commitText(*window_, text); }
  void paste(std::string_view text) { Robot::paste(*window_, text); }

  std::vector<SeenText> texts() const;
  // The first text that equals this one, blanks at its ends aside.
  std::optional<SeenText> find(std::string_view text) const;
  bool shows(std::string_view text) const { return find(text).has_value(); }
  Color pixel(Point point) { return Robot::pixel(*window_, point); }
  void screenshot(const std::filesystem::path& png) { Robot::screenshot(*window_, png); }
  // A line for each text or control that is cut off, overlaps another or is too small to read.
  std::string layoutFaults() const;

private:
  void launch(const DiskCalls& disk = {});

  Launch launch_;
  TempFolder home_;
  std::unique_ptr<wndMain> window_;
};

}  // namespace parlemo
