#include "settings/settings_file.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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

// By a copy, so that the file also stays where it is until it is replaced; by moving it if there is no room
// for a copy.
Damage keepAside(const fs::path& path, int listsKept) {
  const fs::path copy = freeUnreadName(path);
  std::error_code copyError;
  if (fs::copy_file(path, copy, copyError)) return {listsKept, copy, {}};
  std::error_code ignored;
  fs::remove(copy, ignored);
  std::error_code moveError;
  fs::rename(path, copy, moveError);
  if (!moveError) return {listsKept, copy, {}};
  return {listsKept, {}, copyError.message()};
}

}  // namespace

SettingsFile::SettingsFile(const UserFolders& folders) : path_(locate(folders)) {}

Preferences SettingsFile::ReadPreferences(ScreenArea screen) {
  Preferences defaults;
  defaults.Init(screen);
  const std::string bytes = readBytes(path_);
  const auto stored = decodeSettings(bytes, defaults);
  damage_.reset();
  if ((!stored || !stored->whole) && isThere(path_)) {
    if (!isKeptAside(path_, bytes)) damage_ = keepAside(path_, stored ? stored->settings.nCustomLists : 0);
    if (isThere(path_) && (!damage_ || !damage_->copy.empty())) keptAside_ = bytes;
  }
  if (!stored) {
    defaults.EnterOptions = true;
    return defaults;
  }
  ownLists_ = listsByName(stored->settings);
  return stored->settings;
}

std::optional<std::string> SettingsFile::WritePreferences(const Preferences& preferences,
                                                          const Replace& replace) {
  if (!preferences.ProgramOK) return std::nullopt;

  const std::string onDisk = readBytes(path_);
  const auto stored = decodeSettings(onDisk, Preferences());
  Preferences merged = preferences;
  if (stored) {
    ListsByName after = listsByName(stored->settings);
    // A list that a damaged file lacks was not deleted.
    if (!stored->whole) after.merge(ListsByName(ownLists_));
    adoptOtherChanges(merged, ownLists_, after);
  }
  if ((!stored || !stored->whole) && isThere(path_) && keptAside_ != onDisk) {
    // It may hold lists that can still be rescued, so it is never written over.
    std::error_code error;
    fs::rename(path_, freeUnreadName(path_), error);
    if (error) return error.message();
  }
  if (auto fault = replace(path_, encodeSettings(merged))) return fault;
  // Only now, since after a failed write the file's old lists must not pass for newer ones.
  ownLists_ = listsByName(preferences);
  return std::nullopt;
}

}  // namespace parlemo
