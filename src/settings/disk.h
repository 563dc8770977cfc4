// What the settings file needs of the disk beyond the standard library: files that are replaced whole and
// outlast a power cut, and a lock that keeps the writes of two copies of the program apart.
#pragma once

#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parlemo {

// The calls that decide whether written bytes last. Tests put refusals in their place.
struct DiskCalls {
  std::function<int(int descriptor)> syncFile = ::fdatasync;
  std::function<int(const char* from, const char* to)> rename = ::rename;
  std::function<int(int descriptor)> syncFolder = ::fsync;
  // Told true when a write starts to wait for another's lock, and false when the wait is over.
  std::function<void(bool)> waiting = [](bool) {};
};

// A call that the system refused: on which file, and its error number.
struct DiskFault {
  std::filesystem::path file;
  int error = 0;

  std::string reason() const;  // in the system's words
  bool operator==(const DiskFault&) const = default;
};

// The file that a chain of symbolic links ends in, whether or not it is there.
std::filesystem::path followLinks(const std::filesystem::path& path);

struct FileRead {
  bool isThere = false;
  std::string bytes;
  std::optional<DiskFault> fault;  // it is there, but could not be read
};
// Up to `limit` bytes; a longer file gives one more.
FileRead readUpTo(const std::filesystem::path& path, size_t limit);

// Into a new file of this name, synced with its name; a name already taken fails with EEXIST, and a file
// that cannot be written whole is removed.
std::optional<DiskFault> writeNewFile(const std::filesystem::path& path, std::string_view bytes,
                                      const DiskCalls& calls);

// The next contents of a file, written and synced beside it, and then put in its place by one rename, so
// that a kill or a full disk leaves the old file or the new one. Until then the old file is untouched;
// what is not put in place is removed.
class NewVersion {
public:
  NewVersion(const std::filesystem::path& file, std::string_view bytes, const DiskCalls& calls);
  NewVersion(const NewVersion&) = delete;
  NewVersion& operator=(const NewVersion&) = delete;
  ~NewVersion();

  // Why it could not be written.
  const std::optional<DiskFault>& fault() const { return fault_; }
  // Once this is done, the file holds the new bytes. Its folder is synced then, but a folder that cannot be
  // synced takes nothing back: the new name is the one that every reader finds.
  std::optional<DiskFault> putInPlace();

private:
  std::filesystem::path file_;
  std::filesystem::path temporary_;
  DiskCalls calls_;
  std::optional<DiskFault> fault_;
};

// For the names in it: a file made, renamed or removed there is lost in a power cut until this is done.
std::optional<DiskFault> syncFolder(const std::filesystem::path& folder, const DiskCalls& calls);

// An exclusive lock on a file of its own in an existing folder, held for as long as this object lasts. The
// system lets go of it when its holder ends, however that ends, so a killed copy of the program never keeps
// another waiting. A lock file that may only be read locks as well.
class FileLock {
public:
  FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience, const DiskCalls& calls);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Another holder kept it for all the patience.
  bool busy() const { return busy_; }
  // Why it could not even be waited for.
  const std::optional<DiskFault>& fault() const { return fault_; }
  // False once its file has been removed or replaced: another copy may then hold a lock of the same name.
  bool isStillNamed() const;

private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  bool busy_ = false;
  std::optional<DiskFault> fault_;
};

}  // namespace parlemo
