#include "settings/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace parlemo {
namespace {

namespace fs = std::filesystem;

DiskFault faultOf(const fs::path& file) { return {file, errno}; }

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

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
  bool close(const DiskCalls& calls) { return calls.close(std::exchange(value_, -1)) == 0; }
  std::shared_ptr<const int> share() {
    return {new int(std::exchange(value_, -1)), [](const int* value) {
              ::close(*value);
              delete value;
            }};
  }

private:
  int value_;
};

bool writeAll(int to, std::string_view bytes, const DiskCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t wrote = calls.write(to, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    bytes.remove_prefix(wrote);
  }
  return true;
}

// Written, synced and closed; what cannot be written whole is removed.
std::optional<DiskFault> fill(Descriptor& file, Draft& made, std::string_view bytes, const DiskCalls& calls,
                              const fs::path& toldAs) {
  if (!writeAll(file, bytes, calls) || calls.syncFile(file) != 0 || !file.close(calls))
    return made.fail(faultOf(toldAs));
  return std::nullopt;
}

constexpr std::string_view kLeftoverMark = ".new-";

// No earlier run can have left this name, not even one that had the same process number.
fs::path temporaryBeside(const fs::path& file) {
  thread_local std::mt19937_64 drawn{std::random_device()()};
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(drawn()));
  return fs::path(file) += std::string(kLeftoverMark) + name;
}

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

fs::file_type typeOf(mode_t mode) {
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::regular;
}

std::optional<DiskFault> notRegular(const fs::path& path, const struct stat& named) {
  if (S_ISREG(named.st_mode)) return std::nullopt;
  return DiskFault{path, 0, typeOf(named.st_mode)};
}

// Up to `count` bytes from `offset`; fewer only at the end of the file.
std::optional<std::string> readAt(int file, off_t offset, size_t count) {
  std::string bytes(count, '\0');
  size_t got = 0;
  while (got < count) {
    const ssize_t read = ::pread(file, bytes.data() + got, count - got, offset + static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return bytes;
}

constexpr size_t kChunk = 1 << 16;

// Byte by byte, from the file that was read, where the file system refuses a second name for it.
std::optional<DiskFault> copyBytes(int from, const fs::path& name, Draft& made, const DiskCalls& calls,
                                   const fs::path& toldAs) {
  struct stat read {};
  if (::fstat(from, &read) != 0) return faultOf(toldAs);
  Descriptor written(name, O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (!written.opened()) return faultOf(toldAs);
  made = Draft(name);
  if (calls.setMode(written, read.st_mode & 07777) != 0) return made.fail(faultOf(toldAs));
  for (off_t offset = 0;; offset += kChunk) {
    const auto bytes = readAt(from, offset, kChunk);
    if (!bytes || !writeAll(written, *bytes, calls)) return made.fail(faultOf(toldAs));
    if (bytes->size() < kChunk) break;
  }
  return fill(written, made, "", calls, toldAs);
}

// An earlier copy is never written over.
std::optional<DiskFault> takenOrUnreachable(const fs::path& name) {
  struct stat taken {};
  if (::lstat(name.c_str(), &taken) == 0) return DiskFault{name, EEXIST};
  if (errno != ENOENT) return faultOf(name);
  return std::nullopt;
}

}  // namespace

Draft& Draft::operator=(Draft&& other) noexcept {
  std::swap(name_, other.name_);
  return *this;
}

DiskFault Draft::fail(DiskFault fault) {
  if (!name_.empty() && ::unlink(name_.c_str()) != 0 && errno != ENOENT) {
    fault.leftBehind = name_;
    fault.leftBehindError = errno;
  }
  name_.clear();
  return fault;
}

std::string DiskFault::reason() const {
  switch (type) {
    case fs::file_type::regular: break;
    case fs::file_type::directory: return "it is a folder";
    case fs::file_type::fifo: return "it is a named pipe";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device";
    case fs::file_type::socket: return "it is a socket";
    default: return "it is not a regular file";
  }
  return std::generic_category().message(error);
}

std::variant<fs::path, DiskFault> followLinks(const fs::path& path) {
  // As many links as the system itself follows.
  constexpr int kLongestChain = 40;
  const auto isMissing = [](const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory;
  };
  fs::path file = path;
  for (int link = 0; link <= kLongestChain; ++link) {
    std::error_code error;
    const fs::path folder = fs::canonical(folderOf(file), error);
    // A folder that is not there holds no link either; the write will say what is missing.
    if (isMissing(error)) return file;
    if (error) return DiskFault{folderOf(file), error.value()};
    file = folder / file.filename();
    const fs::file_status named = fs::symlink_status(file, error);
    if (error && !isMissing(error)) return DiskFault{file, error.value()};
    if (!fs::is_symlink(named)) return file;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return DiskFault{file, error.value()};
    file = folder / target;
  }
  return DiskFault{path, ELOOP};
}

std::optional<DiskFault> whatStandsAt(const fs::path& path) {
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0) return notRegular(path, named);
  // Nothing there, or a link that leads to nothing yet.
  if (errno == ENOENT) return std::nullopt;
  return faultOf(path);
}

FileRead readUpTo(const fs::path& path, size_t limit) {
  if (auto fault = whatStandsAt(path)) return {true, {}, fault, {}};
  // Without waiting, should a pipe take the file's place meanwhile.
  Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.opened()) {
    if (errno == ENOENT) return {};
    return {true, {}, faultOf(path), {}};
  }
  struct stat opened {};
  if (::fstat(file, &opened) != 0) return {true, {}, faultOf(path), {}};
  if (auto fault = notRegular(path, opened)) return {true, {}, fault, {}};
  auto bytes = readAt(file, 0, limit + 1);
  if (!bytes) return {true, {}, faultOf(path), {}};
  return {true, std::move(*bytes), std::nullopt, file.share()};
}

bool holdsTheSame(const fs::path& file, const FileRead& read) {
  if (!read.opened) return false;
  struct stat copy {};
  struct stat original {};
  if (::stat(file.c_str(), &copy) != 0 || ::fstat(*read.opened, &original) != 0) return false;
  if (isSameFile(copy, original)) return true;
  if (!S_ISREG(copy.st_mode) || copy.st_size != original.st_size) return false;
  const Descriptor kept(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!kept.opened()) return false;
  for (off_t offset = 0; offset < original.st_size; offset += kChunk) {
    const auto ours = readAt(*read.opened, offset, kChunk);
    const auto theirs = readAt(kept, offset, kChunk);
    if (!ours || !theirs || *ours != *theirs) return false;
  }
  return true;
}

std::optional<DiskFault> keepWholeCopy(const FileRead& read, const fs::path& copy, const DiskCalls& calls) {
  if (!read.opened) return DiskFault{copy, EBADF};
  if (auto taken = takenOrUnreachable(copy)) return taken;
  // Until it is whole and synced, under a name that only passes for a leftover.
  const fs::path temporary = temporaryBeside(copy);
  Draft whole;
  const std::string opened = "/proc/self/fd/" + std::to_string(*read.opened);
  if (calls.link(opened.c_str(), temporary.c_str()) == 0) {
    // A second name for the file that was read is whole at once, and keeps its permissions.
    whole = Draft(temporary);
    if (calls.syncFile(*read.opened) != 0) return whole.fail(faultOf(copy));
  } else if (auto fault = copyBytes(*read.opened, temporary, whole, calls, copy)) {
    return fault;
  }
  if (auto taken = takenOrUnreachable(copy)) return whole.fail(*taken);
  if (calls.rename(temporary.c_str(), copy.c_str()) != 0) return whole.fail(faultOf(copy));
  whole.keep();
  // A name that a power cut may undo must not pass for a copy kept.
  Draft named(copy);
  if (auto fault = syncFolder(folderOf(copy), calls)) return named.fail(*fault);
  named.keep();
  return std::nullopt;
}

NewVersion::NewVersion(const fs::path& file, std::string_view bytes, const DiskCalls& calls)
    : file_(file), calls_(calls) {
  struct stat old {};
  const bool replaces = ::stat(file.c_str(), &old) == 0;
  // A name that another writer has just taken is passed by.
  constexpr int kTries = 10;
  std::optional<Descriptor> written;
  fs::path name;
  for (int attempt = 0; attempt < kTries && !(written && written->opened()); ++attempt) {
    name = temporaryBeside(file);
    written.emplace(name, O_WRONLY | O_CREAT | O_EXCL);
    if (!written->opened() && errno != EEXIST) break;
  }
  if (!written->opened()) {
    fault_ = faultOf(folderOf(file));
    return;
  }
  temporary_ = Draft(name);
  // The new file keeps the old one's permissions.
  if (replaces && calls.setMode(*written, old.st_mode & 07777) != 0) {
    fault_ = temporary_.fail(faultOf(file));
  } else {
    fault_ = fill(*written, temporary_, bytes, calls, file);
  }
}

NewVersion::~NewVersion() = default;

std::optional<DiskFault> NewVersion::putInPlace() {
  if (fault_) return fault_;
  if (calls_.rename(temporary_.name().c_str(), file_.c_str()) != 0) return temporary_.fail(faultOf(file_));
  temporary_.keep();
  return std::nullopt;
}

void removeLeftoversOf(const fs::path& file) {
  const std::string name = file.filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(folderOf(file), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string entryName = entry->path().filename().string();
    const bool isLeftover = entryName.starts_with(name) &&
                            entryName.find(kLeftoverMark, name.size()) != std::string::npos &&
                            entry->symlink_status(error).type() == fs::file_type::regular;
    // One that cannot be removed harms no later write, which never takes a name that a run has used.
    if (isLeftover) (void)::unlink(entry->path().c_str());
  }
}

std::optional<DiskFault> syncFolder(const fs::path& folder, const DiskCalls& calls) {
  const fs::path name = folder.empty() ? "." : folder;
  Descriptor opened(name, O_RDONLY | O_DIRECTORY);
  if (!opened.opened() || calls.syncFolder(opened) != 0) return faultOf(name);
  return std::nullopt;
}

FileLock::FileLock(const fs::path& path, std::chrono::milliseconds patience, const DiskCalls& calls)
    : path_(path) {
  // A short hold, the usual kind, costs little more than itself, and a long one is asked after every few
  // milliseconds.
  using namespace std::chrono_literals;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + patience;
  std::chrono::milliseconds pause = 1ms;
  bool told = false;
  while (open()) {
    const int locked = calls.lock(descriptor_, LOCK_EX | LOCK_NB);
    if (locked == 0 && isStillNamed()) break;
    if (locked != 0 && errno != EWOULDBLOCK && errno != EINTR) {
      fault_ = faultOf(path);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      busy_ = true;
      break;
    }
    if (locked == 0 || errno == EINTR) {
      // Removed or replaced while this waited: the lock that counts is that of the file named now.
      ::close(std::exchange(descriptor_, -1));
      continue;
    }
    // Past a moment, the user is shown that the program waits.
    if (!told && now - start >= 100ms) calls.waiting(told = true);
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, 4ms);
  }
  if (told) calls.waiting(false);
}

// Kept open from one try to the next, so that the wait is for this file.
bool FileLock::open() {
  if (descriptor_ >= 0) return true;
  struct stat named {};
  if (::lstat(path_.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
    fault_ = S_ISLNK(named.st_mode) ? DiskFault{path_, ELOOP} : DiskFault{path_, 0, typeOf(named.st_mode)};
    return false;
  }
  // Without waiting, should a pipe take its place meanwhile.
  constexpr int kAsAFile = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | kAsAFile, 0644);
  if (descriptor_ < 0 && errno != ELOOP) {
    // Left by another user, say: a descriptor for reading holds a lock too.
    const int refused = errno;
    descriptor_ = ::open(path_.c_str(), O_RDONLY | kAsAFile);
    // Without a lock file, it is the folder that refused to hold one.
    if (descriptor_ < 0) fault_ = errno == ENOENT ? DiskFault{folderOf(path_), refused} : faultOf(path_);
  } else if (descriptor_ < 0) {
    fault_ = faultOf(path_);
  }
  struct stat opened {};
  if (!fault_ && ::fstat(descriptor_, &opened) != 0) fault_ = faultOf(path_);
  if (!fault_) fault_ = notRegular(path_, opened);
  return !fault_;
}

FileLock::~FileLock() {
  // Closing lets go of the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FileLock::isStillNamed() const {
  struct stat named {};
  struct stat held {};
  return ::lstat(path_.c_str(), &named) == 0 && ::fstat(descriptor_, &held) == 0 && isSameFile(named, held);
}

}  // namespace parlemo
