// A real X server with a window manager, for running the built program as a user would.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "support/temp_folder.h"

namespace parlemo {

using CommandLine = std::vector<std::string>;

// A child process, which ends with this object at the latest.
class Process {
public:
  // The command may begin with NAME=VALUE settings. Its output goes to the file, if one is given.
  explicit Process(const CommandLine& command, const std::filesystem::path& output = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  // The exit status, or -1 if a signal ended the process or it had to be killed for not ending.
  int wait();
  int stop(int signal);

private:
  pid_t id_ = 0;
};

// Polls the condition. The limit is there for a program that hangs, not to judge its speed.
bool eventually(const std::function<bool()>& condition);

class Desktop {
public:
  static constexpr Rect kScreen{0, 0, 1280, 1024};

  // Where a tiling manager puts a window: all of the screen but a gap at its edges, which an off-screen
  // window needs too.
  static constexpr Rect kTile{2, 2, kScreen.width - 4, kScreen.height - 4};

  enum class Manager {
    Stacking,  // one that places windows where they ask to be
    Tiling,    // one that gives a window the tile, without a frame, and keeps it at that size
    Desktop,   // a desktop's own, mutter: a double click on a title bar maximises, and windows stay on the
               // screen
    None,      // for a program that brings the desktop of its own, such as a Wayland compositor
  };

  explicit Desktop(Manager manager = Manager::Stacking);
  ~Desktop();

  // The command with the settings that put it on this desktop, in a home folder that starts out empty.
  CommandLine onDesktop(const CommandLine& command) const;
  // Runs a tool to its end and returns what it printed.
  std::string run(const CommandLine& tool) const;
  const std::filesystem::path& home() const { return home_.path(); }
  // Where a Wayland compositor started on this desktop puts its socket.
  const std::filesystem::path& runtimeFolder() const { return files_.path(); }

  Color pixel(Point point) const;

private:
  void mapScreen();

  TempFolder home_;
  TempFolder files_;
  std::string display_;
  std::optional<Process> server_;
  std::optional<Process> windowManager_;
  std::span<unsigned char> screenFile_;
};

}  // namespace parlemo
