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
fs::path freeUnreadName(const fs::path& path) {
  const fs::path first = fs::path(path) += ".unread";
  fs::path name = first;
  for (int copy = 2; isThere(name); ++copy) name = fs::path(first) += "-" + std::to_string(copy);
  return name;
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

}  // namespace

SettingsFile::SettingsFile(const UserFolders& folders) : path_(locate(folders)) {}

Preferences SettingsFile::ReadPreferences(ScreenArea screen) {
  Preferences defaults;
  defaults.Init(screen);
  if (const auto stored = decodeSettings(readBytes(path_), defaults)) {
    ownLists_ = listsByName(*stored);
    return *stored;
  }
  defaults.EnterOptions = true;
  return defaults;
}

void SettingsFile::WritePreferences(const Preferences& preferences, const Replace& replace) {
  if (!preferences.ProgramOK) return;

  Preferences merged = preferences;
  if (const auto stored = decodeSettings(readBytes(path_), preferences)) {
    adoptNewerLists(merged, ownLists_, listsByName(*stored));
  } else if (isThere(path_)) {
    // It may hold lists that can still be rescued, so it is never written over.
    std::error_code error;
    fs::rename(path_, freeUnreadName(path_), error);
    if (error) return;
  }
  const std::string bytes = encodeSettings(merged);
  replace(path_, bytes);
  // After a failed write, the file's old lists must not pass for newer ones.
  if (readBytes(path_) == bytes) ownLists_ = listsByName(preferences);
}

}  // namespace parlemo
