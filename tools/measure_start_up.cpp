// measure-start-up [RUNS]: starts a bare Qt window and the program in turn on a virtual desktop, the program
// once with the overview as its first screen and once with settings that skip it, and prints the median time
// from launch to the first screen drawn whole, the memory then in use, and the processor time of an idle
// second. Fails if the program is slower or larger than the aims allow against the bare window, or busy
// when idle.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "settings/settings_file.h"
#include "support/desktop.h"

namespace parlemo {
namespace {

using namespace std::chrono_literals;

constexpr double kTimeAim = 1.3;
constexpr double kMemoryAim = 1.5;
constexpr double kIdleAim = 0.1;  // milliseconds of processor time in an idle second
constexpr int kSpacing = 3;  // between the pixels compared, each way: quick, and still sees a page half drawn

struct Look {
  Rect area;  // the window's content
  std::vector<Color> pixels;
};

struct Runs {
  std::string name;
  CommandLine command;
  Look drawn;
  double idleMilliseconds = 0;
  std::vector<double> milliseconds, megabytes;
};

double statusField(const Process& process, const char* file, const std::string& label) {
  const std::string status = readFile("/proc/" + std::to_string(process.id()) + "/" + file);
  return std::stod(status.substr(status.find(label) + label.size()));
}

std::vector<Color> pixelsIn(const Desktop& desktop, Rect area) {
  std::vector<Color> pixels;
  for (int y = area.top; y < area.bottom(); y += kSpacing) {
    for (int x = area.left; x < area.right(); x += kSpacing) pixels.push_back(desktop.pixel({x, y}));
  }
  return pixels;
}

Rect contentOf(const Desktop& desktop, const Process& process) {
  const std::string window =
      desktop.run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(process.id())});
  const std::string first = window.substr(0, window.find('\n'));
  const std::string shell = desktop.run({"xdotool", "getwindowgeometry", "--shell", first});
  const auto field = [&](const std::string& name) {
    return std::stoi(shell.substr(shell.find(name + "=") + name.size() + 1));
  };
  return {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
}

bool isEmpty(const Desktop& desktop) {
  return std::ranges::all_of(pixelsIn(desktop, Desktop::kScreen.inset(200, 200)),
                             [](Color pixel) { return pixel == kBlack; });
}

// Every pixel compared must be as the settled window shows it, so a window that is only partly drawn, or
// drawn in its background colour alone, does not count.
void startOnce(const Desktop& desktop, Runs& runs) {
  if (!eventually([&] { return isEmpty(desktop); })) throw std::runtime_error("the screen did not clear");
  const auto start = std::chrono::steady_clock::now();
  const Process process(runs.command);
  if (!eventually([&] { return pixelsIn(desktop, runs.drawn.area) == runs.drawn.pixels; }))
    throw std::runtime_error(runs.name + " never looked as it does once settled");
  runs.milliseconds.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
  std::this_thread::sleep_for(200ms);
  runs.megabytes.push_back(statusField(process, "status", "VmRSS:") / 1024);
}

// Also warms the caches, and learns what the drawn window looks like.
void idleRun(const Desktop& desktop, Runs& runs) {
  const Process process(runs.command);
  std::this_thread::sleep_for(2s);
  const double before = statusField(process, "schedstat", "");
  std::this_thread::sleep_for(1s);
  runs.idleMilliseconds = (statusField(process, "schedstat", "") - before) / 1e6;
  runs.drawn.area = contentOf(desktop, process);
  runs.drawn.pixels = pixelsIn(desktop, runs.drawn.area);
}

// As a user finds them after the first-run set-up, with the overview turned off.
void writeSettingsWithoutOverview(const std::filesystem::path& home) {
  const Rect screen = Desktop::kScreen;
  Preferences settings;
  settings.Init({screen.left, screen.top, screen.width, screen.height});
  settings.ShowOverview = false;
  settings.TenseGroups[TenseGroup::Simple] = true;
  for (const Tense tense : tensesOf(TenseGroup::Simple)) settings.Tenses[tense] = true;
  settings.ProgramOK = true;
  if (SettingsFile({home, home / ".config"}).WritePreferences(settings)) std::exit(EXIT_FAILURE);
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace
}  // namespace parlemo

int main(int argc, char** argv) {
  using namespace parlemo;
  const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
  const int count = std::max(argc > 1 ? std::atoi(argv[1]) : 21, 1);
  const Desktop desktop;
  // The pointer would light whatever control it is over.
  desktop.run({"xdotool", "mousemove", "0", "0"});
  const TempFolder laterHome;
  writeSettingsWithoutOverview(laterHome.path());

  const CommandLine program = desktop.onDesktop({(folder / "parlemo").string()});
  CommandLine later = program;
  later.insert(later.end() - 1, "HOME=" + laterHome.path().string());
  std::vector<Runs> all = {{"bare window", desktop.onDesktop({(folder / "bare-window").string()})},
                           {"overview", program},
                           {"selection", later}};
  for (Runs& runs : all) idleRun(desktop, runs);
  for (int run = 0; run < count; ++run) {
    for (Runs& runs : all) startOnce(desktop, runs);
  }

  const Runs& bare = all.front();
  bool withinAims = true;
  std::printf("%d starts of each, medians; load average over the last minute %.1f\n", count,
              std::stod(readFile("/proc/loadavg")));
  for (const Runs& runs : all) {
    const double time = median(runs.milliseconds) / median(bare.milliseconds);
    const double memory = median(runs.megabytes) / median(bare.megabytes);
    std::printf("%-12s %6.1f ms (x %.2f) %6.1f MB (x %.2f), idle %.2f ms a second\n", runs.name.c_str(),
                median(runs.milliseconds), time, median(runs.megabytes), memory, runs.idleMilliseconds);
    withinAims = withinAims && time <= kTimeAim && memory <= kMemoryAim && runs.idleMilliseconds <= kIdleAim;
  }
  if (!withinAims)
    std::printf("over the aims: x %.2f the time, x %.2f the memory, %.2f ms idle\n", kTimeAim, kMemoryAim,
                kIdleAim);
  return withinAims ? 0 : 1;
}
