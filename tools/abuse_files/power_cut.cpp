#include "power_cut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "layout.h"

namespace parlemo::abuse {
namespace {

// The copies of a damaged file of 5 MB, and a few more.
constexpr off_t kLargest = 64 << 20;

std::optional<std::string> readWhole(int descriptor) {
  struct stat found {};
  if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode) || found.st_size > kLargest)
    return std::nullopt;
  std::string bytes(static_cast<size_t>(found.st_size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = ::pread(descriptor, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (read <= 0) break;
    got += read;
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> readPath(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  auto bytes = readWhole(descriptor);
  ::close(descriptor);
  return bytes;
}

const std::string kNothingSynced;

std::string shown(const std::string* bytes) {
  if (!bytes) return "no file";
  return "a file of " + std::to_string(bytes->size()) + " bytes";
}

}  // namespace

bool isCopyAsideOf(const fs::path& entry, const fs::path& file) {
  const std::string name = entry.filename().string();
  const std::string copy = file.filename().string() + ".unread";
  if (!name.starts_with(copy)) return false;
  const std::string number = name.substr(copy.size());
  return number.empty() || (number.size() > 1 && number[0] == '-' &&
                            number.find_first_not_of("0123456789", 1) == std::string::npos);
}

std::map<fs::path, PowerCut::Inode> PowerCut::standing() const {
  std::map<fs::path, Inode> entries;
  for (const fs::path& folder : folders_) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
      struct stat found {};
      if (::lstat(entry->path().c_str(), &found) == 0) entries[entry->path()] = {found.st_dev, found.st_ino};
    }
  }
  return entries;
}

void PowerCut::begin(const fs::path& file, const fs::path& named, const std::vector<fs::path>& folders) {
  watching_ = true;
  file_ = file;
  named_ = named;
  folders_ = folders;
  safeNames_ = standing();
  safeBytes_.clear();
  written_.clear();
  for (const auto& [path, inode] : safeNames_) {
    if (auto bytes = readPath(path)) safeBytes_[inode] = std::move(*bytes);
  }
  before_ = safeBytes_;
  const std::string* old = bytesOf({"", safeNames_}, file_);
  old_ = old ? std::optional(*old) : std::nullopt;
  const auto oldLayout = old_ ? readLayout(*old_) : std::nullopt;
  oldIsDamaged_ = old_ && !old_->empty() && (!oldLayout || !oldLayout->whole);
}

void PowerCut::wrote(int descriptor, const void* bytes, ssize_t count) {
  struct stat found {};
  if (!watching_ || count <= 0 || ::fstat(descriptor, &found) != 0) return;
  written_[{found.st_dev, found.st_ino}].append(static_cast<const char*>(bytes), count);
}

void PowerCut::synced(int descriptor) {
  struct stat found {};
  if (!watching_ || ::fstat(descriptor, &found) != 0) return;
  // The descriptor may be open for writing only.
  const int reading = ::open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC);
  if (reading < 0) return;
  if (auto bytes = readWhole(reading)) safeBytes_[{found.st_dev, found.st_ino}] = std::move(*bytes);
  ::close(reading);
}

void PowerCut::folderSynced(int descriptor) {
  if (!watching_) return;
  std::error_code error;
  const fs::path folder = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
  if (error) return;
  std::erase_if(safeNames_, [&](const auto& entry) { return entry.first.parent_path() == folder; });
  for (const auto& [path, inode] : standing()) {
    if (path.parent_path() == folder) safeNames_[path] = inode;
  }
}

const std::string* PowerCut::bytesOf(const Cut& cut, const fs::path& path) const {
  const auto entry = cut.entries.find(path);
  if (entry == cut.entries.end()) return nullptr;
  const auto bytes = safeBytes_.find(entry->second);
  // A file made by the write whose bytes were never synced comes back empty.
  return bytes == safeBytes_.end() ? &kNothingSynced : &bytes->second;
}

bool PowerCut::isCopyAside(const fs::path& path) const {
  return isCopyAsideOf(path, named_) || isCopyAsideOf(path, file_);
}

std::optional<std::string> PowerCut::safeBytes() const {
  const std::string* bytes = bytesOf({"", safeNames_}, file_);
  return bytes ? std::optional(*bytes) : std::nullopt;
}

std::vector<std::string> PowerCut::check(const std::string& when) const {
  std::vector<std::string> faults;
  if (!watching_) return faults;
  const Cut cuts[] = {{"the names as last synced", safeNames_}, {"the names as they stand", standing()}};
  for (const Cut& cut : cuts) {
    const std::string at = "a power cut " + when + ", keeping " + cut.names + ", leaves ";
    const std::string* left = bytesOf(cut, file_);
    const std::string* old = old_ ? &*old_ : nullptr;
    const bool isOld = left == old || (left && old && *left == *old);
    bool isNew = false;
    if (!isOld) {
      for (const auto& [inode, bytes] : written_) isNew |= left && *left == bytes;
      const auto layout = left ? readLayout(*left) : std::nullopt;
      if (!isNew || !layout || !layout->whole) {
        faults.push_back(at + shown(left) + " where the file was " + shown(old) +
                         ", neither the old file nor a new one whole");
        continue;
      }
    }
    // A damaged file is replaced only once a copy of it is safe under its own name.
    bool copied = false;
    for (const auto& [path, inode] : cut.entries) {
      if (!isCopyAside(path)) continue;
      const std::string* kept = bytesOf(cut, path);
      if (kept && old && *kept == *old) copied = true;
      // A copy aside is named only once it is whole: the same bytes as a file that stood before the write.
      bool isWhole = false;
      for (const auto& [before, bytes] : before_) isWhole |= kept && *kept == bytes;
      if (!isWhole)
        faults.push_back(at + path.filename().string() + " as " + shown(kept) +
                         ", a copy aside that is not whole");
    }
    if (isNew && oldIsDamaged_ && !copied)
      faults.push_back(at + "the new file in place of a damaged one of " + std::to_string(old_->size()) +
                       " bytes, of which no copy aside is safe");
  }
  return faults;
}

}  // namespace parlemo::abuse
