// What the settings file needs of the disk beyond the standard library: files and renames that outlast a
// power cut, and a lock that keeps the writes of two copies of the program apart.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace parlemo {

// Each of these returns why it could not, in the system's words.

// Into a new file, synced; where the copy cannot be made whole, no new file is left.
std::optional<std::string> copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);
// For the names in it: a file made, renamed or removed there is lost in a power cut until this is done.
std::optional<std::string> syncFolder(const std::filesystem::path& folder);

// An exclusive lock on a file of its own, made with its folder if need be, held for as long as this object
// lasts. The system lets go of it when its holder ends, however that ends, so a killed copy of the program
// never keeps another waiting.
class FileLock {
public:
  FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Another holder kept it for all the patience.
  bool busy() const { return busy_; }
  // Why it could not even be waited for, in the system's words.
  const std::optional<std::string>& fault() const { return fault_; }

private:
  int descriptor_ = -1;
  bool busy_ = false;
  std::optional<std::string> fault_;
};

}  // namespace parlemo
