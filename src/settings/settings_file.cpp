#include "settings/settings_file.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <string>
#include <vector>

#include "settings/disk.h"
#include "settings/settings_format.h"
#include "text/text.h"

namespace parlemo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "com.Dorove.brevander.preferences";
constexpr size_t kLargestFile = 100'000;

bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::vector<fs::path> foldersNamed(const fs::path& parent, std::string_view name) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator entry(parent, error); entry != fs::directory_iterator();
       entry.increment(error)) {
    if (text::lowercase(entry->path().filename().string()) == name && entry->is_directory(error)) {
      folders.push_back(entry->path());
    }
  }
  std::ranges::sort(folders);
  return folders;
}

fs::path locate(const UserFolders& folders) {
  std::vector<fs::path> places;
  for (const fs::path& library : foldersNamed(folders.home, "library")) {
    for (const fs::path& folder : foldersNamed(library, "preferences")) places.push_back(folder / kFileName);
  }
  places.push_back(folders.config / kFileName);
  const auto existing = std::ranges::find_if(places, isThere);
  return existing != places.end() ? *existing : places.front();
}

// NAME.unread, then NAME.unread-2, NAME.unread-3, ...: an earlier copy is never written over.
fs::path unreadName(const fs::path& path, int copy) {
  fs::path name = fs::path(path) += ".unread";
  return copy == 1 ? name : name += "-" + std::to_string(copy);
}

fs::path freeUnreadName(const fs::path& path) {
  int copy = 1;
  while (isThere(unreadName(path, copy))) ++copy;
  return unreadName(path, copy);
}

std::string readBytes(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  std::string bytes(kLargestFile, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(bytes.data(), std::ssize(bytes));
  bytes.resize(file.gcount());
  return bytes;
}

// An earlier start that got no further than the first pages may have kept it already.
bool isKeptAside(const fs::path& path, std::string_view bytes) {
  for (int copy = 1; isThere(unreadName(path, copy)); ++copy) {
    if (readBytes(unreadName(path, copy)) == bytes) return true;
  }
  return false;
}

// A copy, synced before the file that it copies can be written over, that leaves the file in its place.
// Returns why it could not be kept.
std::optional<std::string> copyAside(const fs::path& path, const fs::path& copy) {
  auto fault = copyToNewFile(path, copy);
  return fault ? fault : syncFolder(copy.parent_path());
}

fs::path lockName(const fs::path& path) { return fs::path(path) += ".lock"; }

}  // namespace

// The file as a write found it.
struct SettingsFile::OnDisk {
  std::string bytes;
  std::optional<DecodedSettings> decoded;

  bool isDamaged() const { return !decoded || !decoded->whole; }
};

SettingsFile::SettingsFile(const UserFolders& folders, std::chrono::milliseconds lockPatience)
    : path_(locate(folders)), lockPatience_(lockPatience) {}

Preferences SettingsFile::ReadPreferences(ScreenArea screen) {
  Preferences defaults;
  defaults.Init(screen);
  const std::string bytes = readBytes(path_);
  const auto stored = decodeSettings(bytes, defaults);
  damage_.reset();
  if ((!stored || !stored->whole) && isThere(path_)) {
    if (isKeptAside(path_, bytes)) {
      keptAside_ = bytes;
    } else {
      const fs::path copy = freeUnreadName(path_);
      const auto fault = copyAside(path_, copy);
      if (!fault) keptAside_ = bytes;
      damage_ = Damage{stored ? stored->settings.nCustomLists : 0,
                       stored ? stored->listsWithoutVerbs : std::vector<std::string>(),
                       fault ? fs::path() : copy, fault.value_or("")};
    }
  }
  if (!stored) {
    defaults.EnterOptions = true;
    return defaults;
  }
  ownLists_ = listsByName(stored->settings);
  return stored->settings;
}

std::optional<WriteFault> SettingsFile::WritePreferences(const Preferences& preferences,
                                                         const Replace& replace) {
  if (!preferences.ProgramOK) return std::nullopt;

  // From the read to the replace, so that another copy's write neither comes between nor is written over.
  const FileLock lock(lockName(path_), lockPatience_);
  if (lock.busy()) return WriteFault{WriteFault::Kind::InUse, {}};
  if (lock.fault()) return WriteFault{WriteFault::Kind::NotWritten, *lock.fault()};

  const OnDisk onDisk = read();
  if (isNameTakenMeanwhile(preferences, onDisk)) return WriteFault{WriteFault::Kind::NameTaken, {}};
  const Preferences merged = mergedWithOtherChanges(preferences, onDisk);
  if (auto fault = keepDamageAside(onDisk)) return fault;
  if (auto fault = replace(path_, encodeSettings(merged)))
    return WriteFault{WriteFault::Kind::NotWritten, *fault};
  // Only now, since after a failed write the file's old lists must not pass for newer ones.
  ownLists_ = listsByName(preferences);
  return std::nullopt;
}

SettingsFile::OnDisk SettingsFile::read() const {
  std::string bytes = readBytes(path_);
  auto decoded = decodeSettings(bytes, Preferences());
  return {std::move(bytes), std::move(decoded)};
}

// As one copy refuses a second list of a name, whatever its case.
bool SettingsFile::isNameTakenMeanwhile(const Preferences& preferences, const OnDisk& onDisk) const {
  if (!onDisk.decoded) return false;
  const auto isNew = [&](const auto& list) { return !ownLists_.contains(list.first); };
  const ListsByName theirs = listsByName(onDisk.decoded->settings);
  return std::ranges::any_of(listsByName(preferences) | std::views::filter(isNew), [&](const auto& ours) {
    return std::ranges::any_of(theirs | std::views::filter(isNew), [&](const auto& their) {
      return text::equalIgnoringCase(ours.first, their.first);
    });
  });
}

Preferences SettingsFile::mergedWithOtherChanges(const Preferences& preferences, const OnDisk& onDisk) const {
  Preferences merged = preferences;
  if (!onDisk.decoded) return merged;
  ListsByName after = listsByName(onDisk.decoded->settings);
  // A list that a damaged file lacks was not deleted, and one that it holds without verbs was not emptied.
  if (!onDisk.decoded->whole) {
    for (const std::string& name : onDisk.decoded->listsWithoutVerbs) {
      if (ownLists_.contains(name)) after[name] = ownLists_.at(name);
    }
    after.merge(ListsByName(ownLists_));
  }
  adoptOtherChanges(merged, ownLists_, after);
  return merged;
}

// A damaged file may hold lists that can still be rescued, so it is never written over unkept.
std::optional<WriteFault> SettingsFile::keepDamageAside(const OnDisk& onDisk) {
  if (!onDisk.isDamaged() || !isThere(path_) || keptAside_ == onDisk.bytes) return std::nullopt;
  if (auto fault = copyAside(path_, freeUnreadName(path_)))
    return WriteFault{WriteFault::Kind::NotKeptAside, *fault};
  keptAside_ = onDisk.bytes;
  return std::nullopt;
}

}  // namespace parlemo
