#include "settings/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace parlemo {
namespace {

namespace fs = std::filesystem;

DiskFault faultOf(const fs::path& file) { return {file, errno}; }

// Closes the file whatever happens.
class Descriptor {
public:
  Descriptor(const fs::path& path, int flags, mode_t mode = 0666)
      : value_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) ::close(value_);
  }
  bool opened() const { return value_ >= 0; }
  operator int() const { return value_; }
  // A close can be the first to hear that the bytes did not reach the disk.
  bool close() { return ::close(std::exchange(value_, -1)) == 0; }

private:
  int value_;
};

bool writeAll(int to, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(to, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    bytes.remove_prefix(wrote);
  }
  return true;
}

// Written, synced and closed; what cannot be written whole is removed.
std::optional<DiskFault> fill(Descriptor& file, const fs::path& path, std::string_view bytes,
                              const DiskCalls& calls, const fs::path& toldAs) {
  std::optional<DiskFault> fault;
  if (!writeAll(file, bytes) || calls.syncFile(file) != 0 || !file.close()) fault = faultOf(toldAs);
  if (fault) ::unlink(path.c_str());
  return fault;
}

// Unique among the copies of the program and the threads of each.
fs::path temporaryBeside(const fs::path& file) {
  static std::atomic<int> made = 0;
  return fs::path(file) += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
}

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

std::string DiskFault::reason() const { return std::generic_category().message(error); }

fs::path followLinks(const fs::path& path) {
  // As many links as the system itself follows.
  constexpr int kLongestChain = 40;
  fs::path file = path;
  std::error_code error;
  for (int link = 0; link < kLongestChain && fs::is_symlink(fs::symlink_status(file, error)); ++link) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = file.parent_path() / target;
  }
  return file.lexically_normal();
}

FileRead readUpTo(const fs::path& path, size_t limit) {
  const Descriptor file(path, O_RDONLY);
  if (!file.opened())
    return {errno != ENOENT, {}, errno != ENOENT ? faultOf(path) : std::optional<DiskFault>()};
  std::string bytes(limit + 1, '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = ::read(file, bytes.data() + got, bytes.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return {true, {}, faultOf(path)};
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return {true, std::move(bytes), std::nullopt};
}

std::optional<DiskFault> writeNewFile(const fs::path& path, std::string_view bytes, const DiskCalls& calls) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.opened()) return faultOf(path);
  return fill(file, path, bytes, calls, path);
}

NewVersion::NewVersion(const fs::path& file, std::string_view bytes, const DiskCalls& calls)
    : file_(file), calls_(calls) {
  struct stat old {};
  const bool replaces = ::stat(file.c_str(), &old) == 0;
  temporary_ = temporaryBeside(file);
  Descriptor written(temporary_, O_WRONLY | O_CREAT | O_EXCL);
  // The new file keeps the old one's permissions.
  if (!written.opened() || (replaces && ::fchmod(written, old.st_mode & 07777) != 0)) {
    fault_ = faultOf(file);
    if (written.opened()) ::unlink(temporary_.c_str());
  } else {
    fault_ = fill(written, temporary_, bytes, calls, file);
  }
  if (fault_) temporary_.clear();
}

NewVersion::~NewVersion() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

std::optional<DiskFault> NewVersion::putInPlace() {
  if (fault_) return fault_;
  if (calls_.rename(temporary_.c_str(), file_.c_str()) != 0) return faultOf(file_);
  temporary_.clear();
  // Ignored, as the rename cannot be undone: until a power cut the file holds the new bytes.
  (void)syncFolder(file_.parent_path(), calls_);
  return std::nullopt;
}

std::optional<DiskFault> syncFolder(const fs::path& folder, const DiskCalls& calls) {
  const fs::path name = folder.empty() ? "." : folder;
  const Descriptor opened(name, O_RDONLY | O_DIRECTORY);
  if (!opened.opened() || calls.syncFolder(opened) != 0) return faultOf(name);
  return std::nullopt;
}

FileLock::FileLock(const fs::path& path, std::chrono::milliseconds patience, const DiskCalls& calls)
    : path_(path) {
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) {
    // Left by another user, say, or a folder in its place: a descriptor for reading holds a lock too.
    const DiskFault unopened = faultOf(path);
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
      fault_ = errno == ENOENT ? unopened : faultOf(path);
      return;
    }
  }
  // A short hold, the usual kind, costs little more than itself, and a long one is asked after every few
  // milliseconds.
  using namespace std::chrono_literals;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + patience;
  std::chrono::milliseconds pause = 1ms;
  bool told = false;
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      fault_ = faultOf(path);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      busy_ = true;
      break;
    }
    // Past a moment, the user is shown that the program waits.
    if (!told && now - start >= 100ms) calls.waiting(told = true);
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, 4ms);
  }
  if (told) calls.waiting(false);
}

FileLock::~FileLock() {
  // Closing lets go of the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FileLock::isStillNamed() const {
  struct stat named {};
  struct stat held {};
  return ::stat(path_.c_str(), &named) == 0 && ::fstat(descriptor_, &held) == 0 && isSameFile(named, held);
}

}  // namespace parlemo
