// measure-start-up [RUNS]: starts the program and a bare Qt window in turn on a virtual desktop, and prints
// the median time to the first drawn screen, the memory then in use, and the processor time of an idle
// second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "support/desktop.h"

namespace parlemo {
namespace {

using namespace std::chrono_literals;

struct Runs {
  std::filesystem::path program;
  Color drawnColor;
  double idleMilliseconds;
  std::vector<double> milliseconds, megabytes;
};

double statusField(const Process& process, const char* file, const std::string& label) {
  const std::string status = readFile("/proc/" + std::to_string(process.id()) + "/" + file);
  return std::stod(status.substr(status.find(label) + label.size()));
}

Color middleOf(const Desktop& desktop) { return desktop.pixel(Desktop::kScreen.center()); }

void startOnce(const Desktop& desktop, Runs& runs) {
  eventually([&] { return middleOf(desktop) == kBlack; });
  const auto start = std::chrono::steady_clock::now();
  const Process process(desktop.onDesktop({runs.program}));
  if (!eventually([&] { return middleOf(desktop) == runs.drawnColor; }))
    throw std::runtime_error("no window came");
  runs.milliseconds.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
  std::this_thread::sleep_for(200ms);
  runs.megabytes.push_back(statusField(process, "status", "VmRSS:") / 1024);
}

// Also warms the caches, and learns what the drawn window looks like.
Runs idleRun(const Desktop& desktop, const std::filesystem::path& program) {
  const Process process(desktop.onDesktop({program}));
  std::this_thread::sleep_for(2s);
  const double before = statusField(process, "schedstat", "");
  std::this_thread::sleep_for(1s);
  return {program, middleOf(desktop), (statusField(process, "schedstat", "") - before) / 1e6};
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
  const Desktop desktop;
  Runs bare = idleRun(desktop, folder / "bare-window");
  Runs program = idleRun(desktop, folder / "parlemo");
  for (int run = std::max(argc > 1 ? std::atoi(argv[1]) : 21, 1); run > 0; --run) {
    startOnce(desktop, bare);
    startOnce(desktop, program);
  }
  for (const Runs& runs : {bare, program}) {
    std::printf("%-12s %6.1f ms (x %.2f) %6.1f MB (x %.2f), idle %.2f ms a second\n",
                runs.program.filename().c_str(), median(runs.milliseconds),
                median(runs.milliseconds) / median(bare.milliseconds), median(runs.megabytes),
                median(runs.megabytes) / median(bare.megabytes), runs.idleMilliseconds);
  }
}
