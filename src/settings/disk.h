// What the settings file needs of the disk beyond the standard library: files that are replaced whole and
// outlast a power cut, whole copies, and a lock that keeps the writes of two copies of the program apart.
#pragma once

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace parlemo {

// The calls that decide whether written bytes last. Tests put refusals in their place.
struct DiskCalls {
  std::function<ssize_t(int descriptor, const void* bytes, size_t count)> write = ::write;
  std::function<int(int descriptor)> syncFile = ::fdatasync;
  std::function<int(int descriptor)> close = ::close;
  std::function<int(const char* from, const char* to)> rename = ::rename;
  // A second name for a file, links followed; some file systems refuse it.
  std::function<int(const char* from, const char* to)> link = [](const char* from, const char* to) {
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
  };
  std::function<int(int descriptor)> syncFolder = ::fsync;
  // The lock of a lock file, and the permissions of a new file.
  std::function<int(int descriptor, int operation)> lock = ::flock;
  std::function<int(int descriptor, mode_t mode)> setMode = ::fchmod;
  // Told true when a write starts to wait for another's lock, and false when the wait is over.
  std::function<void(bool)> waiting = [](bool) {};
};

// A call that the system refused: on which file or folder, and its error number. A path that names
// something other than a regular file has no error number, but the type of what it names.
struct DiskFault {
  std::filesystem::path file;
  int error = 0;
  std::filesystem::file_type type = std::filesystem::file_type::regular;
  // What the refused write had made and could not remove again, and why: a later write removes it.
  std::filesystem::path leftBehind;
  int leftBehindError = 0;

  std::string reason() const;  // in the system's words, or what the path names
  bool operator==(const DiskFault&) const = default;
};

// The file that a chain of symbolic links ends in, whether or not it is there, as the system finds it: each
// link is read in the real folder that holds it. A folder on the way that is missing holds no link, and
// one that cannot be looked into is the fault.
std::variant<std::filesystem::path, DiskFault> followLinks(const std::filesystem::path& path);

// Why what the path names, links followed, is not a regular file or cannot be looked at; nothing if it is a
// regular file or if nothing is there. It is looked at, never opened.
std::optional<DiskFault> whatStandsAt(const std::filesystem::path& path);

struct FileRead {
  bool isThere = false;
  std::string bytes;
  std::optional<DiskFault> fault;     // it is there, but could not be read, or is not a regular file
  std::shared_ptr<const int> opened;  // the file read, for a whole copy of it
};
// Links followed, a regular file only, and up to `limit` bytes of it; a longer file gives one more. What is
// not a regular file is never opened, so neither a pipe nor a device is read.
FileRead readUpTo(const std::filesystem::path& path, size_t limit);

// Whether this file holds every byte that the read found.
bool holdsTheSame(const std::filesystem::path& file, const FileRead& read);

// Under a new name: the file that was read, whole and with its permissions. It is made under a temporary
// name and given its own only once it is whole and synced, and that name is synced too or removed again. A
// name already taken fails with EEXIST. Only a writer that holds the lock may call this.
std::optional<DiskFault> keepWholeCopy(const FileRead& read, const std::filesystem::path& copy,
                                       const DiskCalls& calls);

// A name that this program has made for a file that is not yet whole or not yet wanted: removed again
// unless it is kept. What cannot be removed is told with the fault, and a later write removes it.
class Draft {
public:
  Draft() = default;
  explicit Draft(std::filesystem::path name) : name_(std::move(name)) {}
  Draft(Draft&& other) noexcept : name_(std::exchange(other.name_, {})) {}
  Draft& operator=(Draft&& other) noexcept;
  ~Draft() { (void)fail({}); }

  const std::filesystem::path& name() const { return name_; }
  void keep() { name_.clear(); }
  // Removes it now, and adds to the fault what could not be removed.
  DiskFault fail(DiskFault fault);

private:
  std::filesystem::path name_;
};

// The next contents of a file, written and synced beside it, and then put in its place by one rename, so
// that a kill or a full disk leaves the old file or the new one. Until then the old file is untouched;
// what is not put in place is removed.
class NewVersion {
public:
  NewVersion(const std::filesystem::path& file, std::string_view bytes, const DiskCalls& calls);
  NewVersion(const NewVersion&) = delete;
  NewVersion& operator=(const NewVersion&) = delete;
  ~NewVersion();

  // Why it could not be written: its folder is named if no new file could be made there.
  const std::optional<DiskFault>& fault() const { return fault_; }
  // Once this is done, the file holds the new bytes.
  std::optional<DiskFault> putInPlace();

private:
  std::filesystem::path file_;
  Draft temporary_;
  DiskCalls calls_;
  std::optional<DiskFault> fault_;
};

// What a killed write may have left beside this file or its copies aside. Only a writer that holds the lock,
// while it is still the named one, may call this, as every writer holds it while its temporary files are
// there.
void removeLeftoversOf(const std::filesystem::path& file);

// For the names in it: a file made, renamed or removed there is lost in a power cut until this is done.
std::optional<DiskFault> syncFolder(const std::filesystem::path& folder, const DiskCalls& calls);

// An exclusive lock on a file of its own in an existing folder, held for as long as this object lasts. The
// system lets go of it when its holder ends, however that ends, so a killed copy of the program never keeps
// another waiting. A lock file that may only be read locks as well. Only a regular file is a lock file: it is
// opened without blocking, and one that is a link is never followed. A lock is taken only on the file that
// is still named so once it is locked, so that every holder holds the same one.
class FileLock {
public:
  FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience, const DiskCalls& calls);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Another holder kept it for all the patience.
  bool busy() const { return busy_; }
  // Why it could not even be waited for: the folder is named if there is no lock file and none can be
  // made there, a lock file that is a link fails with ELOOP, and one that is not a file has its type.
  const std::optional<DiskFault>& fault() const { return fault_; }
  // False once its file has been removed or replaced: another copy may then hold a lock of the same name.
  bool isStillNamed() const;

private:
  bool open();

  std::filesystem::path path_;
  int descriptor_ = -1;
  bool busy_ = false;
  std::optional<DiskFault> fault_;
};

}  // namespace parlemo
