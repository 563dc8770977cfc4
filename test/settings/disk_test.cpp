#include "settings/disk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include "support/disk_printing.h"
#include "support/temp_folder.h"

namespace parlemo {
namespace {

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
  NewVersion version(path, bytes, DiskCalls());
  (void)version.putInPlace();
}

TEST(ReplaceFile, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
  const std::string versions[] = {std::string(72'000, 'a'), std::string(71'000, 'b')};
  const TempFolder folder;
  const auto path = folder.path() / "settings";
  replaceFile(path, versions[0]);

  for (int moment = 0; moment < 100; ++moment) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int turn = 0;; turn = 1 - turn) replaceFile(path, versions[turn]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 * moment));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string left = readFile(path);
    ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
  }
}

// A folder on the way that is missing holds no link; one that cannot be looked into is the fault.
TEST(FollowLinks, TellsAFolderOnTheWayThatCannotBeLookedInto) {
  using Followed = std::variant<std::filesystem::path, DiskFault>;
  const TempFolder folder;
  const std::filesystem::path root = folder.path();
  ASSERT_FALSE(writeFile(root / "file", ""));
  std::filesystem::create_directory_symlink("loop", root / "loop");
  EXPECT_EQ(followLinks(root / "missing" / "settings"), Followed(root / "missing" / "settings"));
  EXPECT_EQ(followLinks(root / "file" / "settings"),
            Followed(DiskFault{root / "file" / "settings", ENOTDIR}));
  EXPECT_EQ(followLinks(root / "loop" / "settings"), Followed(DiskFault{root / "loop", ELOOP}));
}

// A wait of a moment goes unseen; a longer one is told as it begins and as it ends.
TEST(FileLock, TellsOfAWaitLongerThanAMoment) {
  using namespace std::chrono_literals;
  const TempFolder folder;
  const auto path = folder.path() / "lock";
  for (const auto hold : {0ms, 300ms}) {
    std::vector<bool> told;
    DiskCalls calls;
    calls.waiting = [&](bool waits) { told.push_back(waits); };
    std::optional<FileLock> other(std::in_place, path, 0ms, DiskCalls());
    std::jthread letGo([&] {
      std::this_thread::sleep_for(hold);
      other.reset();
    });
    if (hold == 0ms) letGo.join();
    const FileLock lock(path, 10s, calls);
    EXPECT_FALSE(lock.busy() || lock.fault());
    const std::vector<bool> expected = hold == 0ms ? std::vector<bool>() : std::vector{true, false};
    EXPECT_EQ(told, expected) << hold.count();
  }
}

}  // namespace
}  // namespace parlemo
