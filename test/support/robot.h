// A user's hands and eyes. Clicks and keys enter where the window system's would, so they meet the real
// stacking order and focus, and everything they cause has happened when a call returns.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

class QDialog;
class QFont;
class QObject;

namespace parlemo {

struct ShownMessage {
  std::string message;
  std::string explanation;
  bool offeredCancel = false;
};

enum class Modifier { None, Shift, Command };

class Robot {
public:
  // Starts the one Application, off screen, unless it is running.
  Robot();
  ~Robot();

  // Points are in the window's coordinates.
  void press(Window& window, Point point, Modifier modifier = Modifier::None);
  void moveTo(Window& window, Point point);
  void release(Window& window, Point point, Modifier modifier = Modifier::None);
  // Turns the wheel under the pointer that many notches towards the user, which scrolls down; a negative
  // count turns it away.
  void wheel(Window& window, Point point, int notches);
  // In the middle of the control, in whichever window it is.
  void clickControl(const Control& control);
  void key(Window& window, char32_t code, Modifier modifier = Modifier::None);
  // What a dead key, Compose or an input method would send.
  void commitText(Window& window, std::string_view text);
  void paste(Window& window, std::string_view text);
  void requestClose(Window& window);
  // As the window system does when the user turns to the window from another program's.
  void activate(Window& window);
  // Lets the event loop run until it has nothing left to do.
  void settle();
  // As a window manager does, in answer to a frame that the program asks for or of its own accord, such as
  // when the user drags the window: gives the window this frame, and tells the program.
  void manage(Window& window, Rect frame);
  // As a window manager does when the user puts a maximised window back.
  void restore(Window& window);
  // As a tiling window manager does: keeps the window at this frame from now on, whatever the program asks.
  void keepAt(Window& window, Rect frame);
  // By the system's clock, or by the windows' own where that is stopped, and handles what comes of it.
  void letTimePass(std::chrono::milliseconds time);

  Color pixel(Window& window, Point point);
  // The busy cursor is over every window of the program.
  static bool showsBusy();
  // Row by row.
  std::vector<Color> pixels(Window& window);
  void screenshot(Window& window, const std::filesystem::path& png);

  // Every message box is noted, then answered with the next of `answers` (true for "O.K.") or with "O.K.".
  std::vector<ShownMessage> messages;
  std::deque<bool> answers;
  // If set, each dialog's picture is saved there, the print dialog's too.
  std::filesystem::path dialogPicture;
  // The print dialog is told to print to this PDF file, or cancelled if there is none.
  std::filesystem::path printTo;

private:
  void answer(QDialog& dialog);

  std::unique_ptr<QObject> watcher_;
};

// What `draw` leaves on a white surface of `size` at a scale factor, pixel by pixel of the device, row by
// row.
std::vector<Color> drawnAt(double scale, Size size, const std::function<void(Graphics&)>& draw);

// Gives the application a font of the desktop's for as long as it lives. Themes give theirs in points, and
// such a font has no size in pixels until it is matched to a screen.
class DesktopFont {
public:
  enum class Unit { Points, Pixels };

  DesktopFont(int size, Unit unit);
  DesktopFont(const DesktopFont&) = delete;
  DesktopFont& operator=(const DesktopFont&) = delete;
  ~DesktopFont();

private:
  std::unique_ptr<QFont> usual_;
};

}  // namespace parlemo
