#include "support/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "text/text.h"

namespace parlemo {
namespace {

constexpr size_t kBytesPerPixel = 4;

}  // namespace

Process::Process(const CommandLine& command, const std::filesystem::path& output) {
  CommandLine words = {"env"};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  const int error = posix_spawnp(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + text::join(command, " "));
}

Process::~Process() {
  if (id_ != 0) stop(SIGTERM);
}

int Process::wait() {
  int status = 0;
  if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
    kill(id_, SIGKILL);
    waitpid(id_, &status, 0);
  }
  id_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::stop(int signal) {
  kill(id_, signal);
  return wait();
}

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + 60s;
  while (!condition()) {
    if (steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(500us);
  }
  return true;
}

Desktop::Desktop(Manager manager) {
  const auto displayFile = files_.path() / "display";
  const std::string screen = std::to_string(kScreen.width) + "x" + std::to_string(kScreen.height) + "x24";
  server_.emplace(CommandLine{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", files_.path(),
                              "-nocursor", "-noreset"},
                  displayFile);
  if (!eventually([&] { return readFile(displayFile).ends_with('\n'); }))
    throw std::runtime_error("Xvfb did not start");
  display_ = ":" + text::trim(readFile(displayFile));
  mapScreen();
  // A keyboard with dead keys. For a key that the keyboard lacks, xdotool would race the program.
  run({"setxkbmap", "-layout", "us", "-variant", "intl"});

  if (manager == Manager::None) return;
  const auto ready = files_.path() / "ready";
  const std::string home = "HOME=" + files_.path().string();
  if (manager == Manager::Stacking) {
    windowManager_.emplace(onDesktop({home, "openbox", "--startup", "touch " + ready.string()}), "/dev/null");
  } else if (manager == Manager::Desktop) {
    windowManager_.emplace(onDesktop({home, "mutter", "--x11"}), "/dev/null");
    // Ready once it has named itself the screen's manager.
    const auto named = [&] {
      return run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") != std::string::npos;
    };
    if (eventually(named)) writeFile(ready, "");
  } else {
    const auto config = files_.path() / "i3.config";
    writeFile(config, "# i3 config file (v4)\nfont pango:monospace 8\ndefault_border none\ngaps outer " +
                          std::to_string(kTile.left) + "\nexec touch " + ready.string() + "\n");
    windowManager_.emplace(onDesktop({home, "i3", "-c", config.string()}), "/dev/null");
  }
  if (!eventually([&] { return std::filesystem::exists(ready); }))
    throw std::runtime_error("the window manager did not start");
}

Desktop::~Desktop() { munmap(screenFile_.data(), screenFile_.size()); }

// The server keeps its screen in a file, whose end is the pixels, row by row.
void Desktop::mapScreen() {
  const auto path = files_.path() / "Xvfb_screen0";
  const size_t size = std::filesystem::file_size(path);
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
  close(file);
  if (bytes == MAP_FAILED) throw std::runtime_error("cannot read the screen");
  screenFile_ = {static_cast<unsigned char*>(bytes), size};
}

Color Desktop::pixel(Point point) const {
  const auto pixels = screenFile_.last(kScreen.width * kScreen.height * kBytesPerPixel);
  const auto bgr = pixels.subspan((point.y * kScreen.width + point.x) * kBytesPerPixel);
  return {static_cast<std::uint32_t>(bgr[2] << 16 | bgr[1] << 8 | bgr[0])};
}

CommandLine Desktop::onDesktop(const CommandLine& command) const {
  CommandLine words = {"-u",
                       "XDG_CONFIG_HOME",
                       "-u",
                       "SESSION_MANAGER",
                       "DISPLAY=" + display_,
                       "QT_QPA_PLATFORM=xcb",
                       "LC_ALL=C.UTF-8",
                       "HOME=" + home().string(),
                       "XDG_RUNTIME_DIR=" + files_.path().string()};
  words.insert(words.end(), command.begin(), command.end());
  return words;
}

std::string Desktop::run(const CommandLine& tool) const {
  const auto output = files_.path() / "output";
  Process(onDesktop(tool), output).wait();
  return readFile(output);
}

}  // namespace parlemo
