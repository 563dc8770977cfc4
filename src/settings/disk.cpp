#include "settings/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

namespace parlemo {
namespace {

std::string systemReason() { return std::generic_category().message(errno); }

// Closes the file whatever happens.
class Descriptor {
public:
  Descriptor(const std::filesystem::path& path, int flags)
      : value_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) ::close(value_);
  }
  bool opened() const { return value_ >= 0; }
  operator int() const { return value_; }

private:
  int value_;
};

bool copyAll(int from, int to) {
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    for (ssize_t put = 0; put < got;) {
      const ssize_t wrote = ::write(to, buffer.data() + put, got - put);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return false;
      put += wrote;
    }
  }
}

}  // namespace

std::optional<std::string> copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const Descriptor source(from, O_RDONLY);
  if (!source.opened()) return systemReason();
  std::optional<std::string> fault;
  {
    const Descriptor copy(to, O_WRONLY | O_CREAT | O_EXCL);
    if (!copy.opened()) return systemReason();
    if (!copyAll(source, copy) || ::fsync(copy) != 0) fault = systemReason();
  }
  if (fault) ::unlink(to.c_str());
  return fault;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
  const Descriptor opened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (!opened.opened() || ::fsync(opened) != 0) return systemReason();
  return std::nullopt;
}

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    fault_ = error.message();
    return;
  }
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) {
    fault_ = systemReason();
    return;
  }
  // A short hold, the usual kind, costs little more than itself, and a long one is asked after every few
  // milliseconds.
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::chrono::milliseconds pause = 1ms;
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      fault_ = systemReason();
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      busy_ = true;
      return;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, 4ms);
  }
}

FileLock::~FileLock() {
  // Closing lets go of the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace parlemo
