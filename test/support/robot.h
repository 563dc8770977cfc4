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
  // Lets the time pass in which the window system answers a new frame, and handles the answers.
  void awaitAnswers();
  // By the system's clock, or by the windows' own where that is stopped, and handles what comes of it.
  void letTimePass(std::chrono::milliseconds time);

  Color pixel(Window& window, Point point);
  // Row by row.
  std::vector<Color> pixels(Window& window);
  void screenshot(Window& window, const std::filesystem::path& png);

  // Every message box is noted, then answered with the next of `answers` (true for "O.K.") or with "O.K.".
  std::vector<ShownMessage> messages;
  std::deque<bool> answers;
  // If set, each message box's picture is saved there.
  std::filesystem::path messagePicture;
  // The print dialog is told to print to this PDF file, or cancelled if there is none.
  std::filesystem::path printTo;

private:
  void answer(QDialog& dialog);

  std::unique_ptr<QObject> watcher_;
};

// Gives the application a font in points, as desktop themes do, for as long as it lives. Such a font has no
// size in pixels until it is matched to a screen.
class DesktopFontInPoints {
public:
  explicit DesktopFontInPoints(int points);
  DesktopFontInPoints(const DesktopFontInPoints&) = delete;
  DesktopFontInPoints& operator=(const DesktopFontInPoints&) = delete;
  ~DesktopFontInPoints();

private:
  std::unique_ptr<QFont> usual_;
};

}  // namespace parlemo
