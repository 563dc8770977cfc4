// abuse-files EVENTS SEED [LIE]: lets copies of the program, something outside and a failing disk loose on
// the settings file, best in the sanitizer build. Fails if anything crashes or waits for good, or if the file
// or what the copies were told goes against the rules of the settings file. A seed repeats its run; with
// ABUSE_FILES_TRACE set, every event is printed. With a LIE, the disk lies to the program in that one way,
// and the run shows what the monkey says of a program that makes that mistake.
#include <signal.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "file_monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace std::chrono_literals;

// Far beyond the longest write, even under the sanitizers.
constexpr auto kLongestEvent = 30s;
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

// What a crash of the current event prints. It is made before the event begins, as a crash can make nothing.
char lastWords[2048];
size_t lastWordsLength = 0;
pid_t monkeyProcess = 0;

void sayLastWords() {
  if (::getpid() == monkeyProcess) (void)!::write(STDOUT_FILENO, lastWords, lastWordsLength);
}

void onCrash(int signal) {
  sayLastWords();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Ends the run if an event takes far too long: the copy waits for something that never comes.
class Watchdog {
  using Clock = std::chrono::steady_clock;

public:
  Watchdog() : thread_([this] { watch(); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }

  // `message` is printed if the event that begins now does not end in time.
  void begin(std::string message) {
    const std::lock_guard lock(mutex_);
    message_ = std::move(message);
    deadline_ = Clock::now() + kLongestEvent;
    changed_.notify_one();
  }

private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!stopped_) {
      if (deadline_ == Clock::time_point::max()) {
        changed_.wait(lock);
      } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && !stopped_ &&
                 Clock::now() >= deadline_) {
        std::fputs(message_.c_str(), stdout);
        std::fflush(stdout);
        ::_exit(EXIT_FAILURE);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string message_;
  Clock::time_point deadline_ = Clock::time_point::max();
  bool stopped_ = false;
  std::thread thread_;
};

std::string lastLine(long events, long faults) {
  return std::to_string(events) + " events, " + std::to_string(faults) + " faults\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace parlemo::abuse;
  const std::map<std::string, FileMonkey::Lie> lies = {{"no-sync", FileMonkey::Lie::NoSync},
                                                       {"no-folder-sync", FileMonkey::Lie::NoFolderSync},
                                                       {"dropped-rename", FileMonkey::Lie::DroppedRename},
                                                       {"refused-rename", FileMonkey::Lie::RefusedRename},
                                                       {"no-lock", FileMonkey::Lie::NoLock},
                                                       {"early-unlock", FileMonkey::Lie::EarlyUnlock},
                                                       {"no-mode", FileMonkey::Lie::NoMode}};
  if ((argc != 3 && argc != 4) || (argc == 4 && !lies.contains(argv[3]))) {
    std::fputs("usage: abuse-files EVENTS SEED [LIE]\nLIE: one of", stderr);
    for (const auto& [name, lie] : lies) std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    return 2;
  }
  const long events = std::atol(argv[1]);
  const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
  const FileMonkey::Lie lie = argc == 4 ? lies.at(argv[3]) : FileMonkey::Lie::None;
  monkeyProcess = ::getpid();
  for (const int signal : kCrashes) ::signal(signal, onCrash);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(sayLastWords);
#endif
  // Made before any other thread, as a disk of its own needs a process that is alone.
  FileMonkey monkey(seed, lie);
  Watchdog watchdog;
  long faults = 0;
  std::set<std::string> told;
  const bool tracing = std::getenv("ABUSE_FILES_TRACE") != nullptr;
  for (long event = 1; event <= events; ++event) {
    const auto faultLine = [&](const std::string& what, const std::string& fault) {
      return "event " + std::to_string(event) + " (" + what + "), seed " + std::to_string(seed) + ": " +
             fault + "\n";
    };
    const auto happened = monkey.act([&](const std::string& what) {
      const std::string crash = faultLine(what, "crashed") + lastLine(event, faults + 1);
      lastWordsLength = crash.copy(lastWords, sizeof lastWords);
      watchdog.begin(faultLine(what, "waits for good") + lastLine(event, faults + 1));
    });
    if (tracing) std::fputs(faultLine(happened.what, "done").c_str(), stdout);
    // A fault told once is enough to find it again; it is counted each time.
    for (const std::string& fault : happened.faults) {
      if (told.insert(fault).second) std::fputs(faultLine(happened.what, fault).c_str(), stdout);
    }
    faults += static_cast<long>(happened.faults.size());
  }
  const auto& tally = monkey.tally();
  std::printf("%ld writes: %ld landed, %ld refused as planned, %ld refused otherwise\n", tally.writes,
              tally.landed, tally.refusedAsPlanned, tally.refusedOtherwise);
  std::printf("%ld planned refusals, kills and stops: %ld fired, %ld not fired\n", tally.planned, tally.fired,
              tally.planned - tally.fired);
  std::fputs(lastLine(events, faults).c_str(), stdout);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
