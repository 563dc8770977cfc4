#include "settings/settings_file.h"

#include <algorithm>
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
  if (path.empty()) return false;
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

// A symbolic link counts as there, whether or not its file is.
fs::path locate(const UserFolders& folders) {
  std::vector<fs::path> places;
  if (!folders.home.empty()) {
    for (const fs::path& library : foldersNamed(folders.home, "library")) {
      for (const fs::path& folder : foldersNamed(library, "preferences"))
        places.push_back(folder / kFileName);
    }
  }
  if (!folders.config.empty()) places.push_back(folders.config / kFileName);
  const auto existing = std::ranges::find_if(places, isThere);
  if (existing != places.end()) return *existing;
  return places.empty() ? fs::path() : places.front();
}

// NAME.unread, then NAME.unread-2, NAME.unread-3, ...: an earlier copy is never written over.
fs::path unreadName(const fs::path& path, int copy) {
  fs::path name = fs::path(path) += ".unread";
  return copy == 1 ? name : name += "-" + std::to_string(copy);
}

std::optional<WriteFault> faultOf(const FileLock& lock, const fs::path& path) {
  if (lock.busy()) return WriteFault{WriteFault::Kind::InUse, {path, EWOULDBLOCK}, {}};
  if (!lock.fault()) return std::nullopt;
  // There is no lock file: the folder refused one.
  if (lock.fault()->file != path) return WriteFault{WriteFault::Kind::NoNewFile, *lock.fault(), {}};
  return WriteFault{WriteFault::Kind::LockNotTaken, *lock.fault(), {}};
}

bool includes(const std::vector<std::string>& names, const std::vector<std::string>& some) {
  return std::ranges::all_of(
      some, [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
}

}  // namespace

// The file as a read found it.
struct SettingsFile::OnDisk {
  FileRead file;
  std::optional<DecodedSettings> decoded;

  bool isDamaged() const { return file.isThere && !file.fault && (!decoded || !decoded->whole); }
  // As this program writes it, though with lists whose verbs could not be read before.
  bool isOwnWriting() const {
    return decoded && (decoded->whole || encodeSettings(decoded->settings) == file.bytes);
  }
  // All of it is in `bytes`.
  bool isReadWhole() const { return file.bytes.size() <= kLargestFile; }
};

SettingsFile::SettingsFile(const UserFolders& folders, std::chrono::milliseconds lockPatience)
    : path_(locate(folders)), lockPatience_(lockPatience) {}

fs::path SettingsFile::lockPath() const { return fs::path(path_) += ".lock"; }

Preferences SettingsFile::ReadPreferences(ScreenArea screen, const DiskCalls& calls) {
  Preferences defaults;
  defaults.Init(screen);
  OnDisk onDisk = read(defaults);
  damage_.reset();
  unreadable_ = onDisk.file.fault;
  settingsRead_ = !unreadable_;
  if (onDisk.isDamaged() && !isKeptAside(onDisk)) {
    // Under the lock, as another copy that starts at the same moment may be keeping it aside too.
    const FileLock lock(lockPath(), lockPatience_, calls);
    auto fault = faultOf(lock, lockPath());
    fs::path copy;
    if (!fault) {
      auto kept = copyAside(onDisk, calls);
      if (const auto* name = std::get_if<fs::path>(&kept))
        copy = *name;
      else
        fault = std::get<WriteFault>(kept);
    }
    const auto& stored = onDisk.decoded;
    damage_ = Damage{stored ? stored->settings.nCustomLists : 0,
                     stored ? stored->listsWithoutVerbs : std::vector<std::string>(), copy, fault};
  }
  if (!onDisk.decoded) {
    defaults.EnterOptions = true;
    return defaults;
  }
  ownLists_ = listsByName(onDisk.decoded->settings);
  return std::move(onDisk.decoded->settings);
}

std::optional<WriteFault> SettingsFile::WritePreferences(Preferences& preferences, const DiskCalls& calls,
                                                         const std::string& savedList) {
  if (!preferences.ProgramOK) return std::nullopt;
  if (path_.empty()) return WriteFault{WriteFault::Kind::NoFolder, {}, {}};
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  if (error) return WriteFault{WriteFault::Kind::FolderNotMade, {path_.parent_path(), error.value()}, {}};

  // A lock whose file was removed or replaced while it was held may no longer keep another copy out, so
  // the write begins again under the lock of the new file.
  const auto deadline = std::chrono::steady_clock::now() + lockPatience_;
  bool lockLost = false;
  auto fault = writeUnderLock(preferences, calls, savedList, lockLost);
  while (lockLost) {
    if (std::chrono::steady_clock::now() >= deadline)
      return WriteFault{WriteFault::Kind::InUse, {lockPath(), EWOULDBLOCK}, {}};
    fault = writeUnderLock(preferences, calls, savedList, lockLost);
  }
  return fault;
}

bool SettingsFile::catchUp(Preferences& preferences) {
  if (path_.empty()) return false;
  const OnDisk onDisk = read(preferences);
  if (onDisk.file.fault || onDisk.isDamaged()) return false;
  auto lists = merged(onDisk, preferences);
  if (!std::holds_alternative<ListsByName>(lists)) return false;
  ownLists_ = theirLists(onDisk);
  replaceLists(preferences, std::get<ListsByName>(lists));
  return true;
}

// From the read to the replace, so that another copy's write neither comes between nor is written over.
std::optional<WriteFault> SettingsFile::writeUnderLock(Preferences& preferences, const DiskCalls& calls,
                                                       const std::string& savedList, bool& lockLost) {
  lockLost = false;
  const FileLock lock(lockPath(), lockPatience_, calls);
  if (auto fault = faultOf(lock, lockPath())) return fault;
  const OnDisk onDisk = read(preferences);
  if (onDisk.file.fault) return WriteFault{WriteFault::Kind::NotRead, *onDisk.file.fault, {}};
  const auto followed = followLinks(path_);
  if (const auto* fault = std::get_if<DiskFault>(&followed))
    return WriteFault{WriteFault::Kind::NotRead, *fault, {}};
  const fs::path& target = std::get<fs::path>(followed);
  removeLeftoversOf(target);

  auto lists = merged(onDisk, preferences, savedList);
  if (const auto* conflict = std::get_if<ListConflict>(&lists)) {
    // Lists that a damaged file may have lost stay this copy's, however many, and the refused change goes.
    const ListsByName theirs = theirLists(onDisk);
    if (std::ssize(theirs) <= kMaxCustomLists) ownLists_ = theirs;
    replaceLists(preferences, ownLists_);
    return WriteFault{WriteFault::Kind::OtherCopysChange, {}, *conflict};
  }
  if (auto fault = keepDamageAside(onDisk, calls)) return fault;

  ListsByName& written = std::get<ListsByName>(lists);
  // The start told that the settings of a file that it could not read come back once it can be.
  Preferences settings = settingsRead_ || !onDisk.decoded ? preferences : onDisk.decoded->settings;
  if (written != listsByName(settings)) replaceLists(settings, written);
  std::string bytes = encodeSettings(settings);
  NewVersion version(target, bytes, calls);
  if (const auto& fault = version.fault()) {
    const bool made = fault->file == target;
    return WriteFault{made ? WriteFault::Kind::NotWritten : WriteFault::Kind::NoNewFile, *fault, {}};
  }
  if (!lock.isStillNamed()) {
    lockLost = true;
    return std::nullopt;
  }
  if (auto fault = version.putInPlace()) return WriteFault{WriteFault::Kind::NotWritten, *fault, {}};
  // Only now, since after a failed write the file's old lists must not pass for newer ones.
  if (written != listsByName(preferences)) replaceLists(preferences, written);
  ownLists_ = std::move(written);
  written_ = std::move(bytes);
  if (auto fault = syncFolder(target.parent_path(), calls))
    return WriteFault{WriteFault::Kind::NotSynced, *fault, {}};
  return std::nullopt;
}

SettingsFile::OnDisk SettingsFile::read(const Preferences& defaults) const {
  FileRead file = readUpTo(path_, kLargestFile);
  auto decoded = file.fault || !file.isThere ? std::nullopt : decodeSettings(file.bytes, defaults);
  return {std::move(file), std::move(decoded)};
}

// What the other copy has made of the lists. The program writes no list without verbs and no file that
// lacks a list, so where a file shows that, it was damaged, and neither a delete nor an emptying.
ListsByName SettingsFile::theirLists(const OnDisk& onDisk) const {
  if (!onDisk.decoded) return ownLists_;
  ListsByName theirs = listsByName(onDisk.decoded->settings);
  for (const std::string& name : onDisk.decoded->listsWithoutVerbs) {
    if (ownLists_.contains(name)) theirs[name] = ownLists_.at(name);
  }
  if (!onDisk.decoded->listsLost) return theirs;
  // As one copy keeps no two names that differ only in case.
  for (const auto& [name, verbs] : ownLists_) {
    const auto sameName = [&](const auto& list) { return text::equalIgnoringCase(list.first, name); };
    if (std::ranges::none_of(theirs, sameName)) theirs.emplace(name, verbs);
  }
  return theirs;
}

std::variant<ListsByName, ListConflict> SettingsFile::merged(const OnDisk& onDisk,
                                                             const Preferences& preferences,
                                                             const std::string& savedList) const {
  const ListsByName ours = listsByName(preferences);
  ListsByName asRead = ownLists_;
  // The user has just seen it, so it is this copy's change even where it holds the verbs that were read.
  if (asRead.contains(savedList) && ours.contains(savedList)) asRead.at(savedList).flip();
  return mergeLists(asRead, ours, theirLists(onDisk));
}

// A copy with the same bytes holds it, if it is still there. A file that this program wrote after it found
// lists without verbs is damaged no more than a copy that shows those lists without verbs.
bool SettingsFile::isKeptAside(const OnDisk& onDisk) {
  const std::string& bytes = onDisk.file.bytes;
  if (onDisk.isReadWhole() && bytes == written_) return true;
  const bool ownWriting = onDisk.isOwnWriting();
  for (int copy = 1;; ++copy) {
    const fs::path name = unreadName(path_, copy);
    if (!isThere(name)) return false;
    const auto shown =
        ownWriting ? decodeSettings(readUpTo(name, kLargestFile).bytes, Preferences()) : std::nullopt;
    if (holdsTheSame(name, onDisk.file) ||
        (shown && includes(shown->listsWithoutVerbs, onDisk.decoded->listsWithoutVerbs))) {
      return true;
    }
  }
}

// A damaged file may hold lists that can still be rescued, so it is never written over unkept.
std::optional<WriteFault> SettingsFile::keepDamageAside(const OnDisk& onDisk, const DiskCalls& calls) {
  if (!onDisk.isDamaged() || isKeptAside(onDisk)) return std::nullopt;
  auto kept = copyAside(onDisk, calls);
  if (auto* fault = std::get_if<WriteFault>(&kept)) return *fault;
  return std::nullopt;
}

// The file that was read, under the first free name; a copy that holds it already counts as kept. The file
// stays in its place.
std::variant<fs::path, WriteFault> SettingsFile::copyAside(const OnDisk& onDisk, const DiskCalls& calls) {
  for (int number = 1;; ++number) {
    const fs::path copy = unreadName(path_, number);
    auto fault = keepWholeCopy(onDisk.file, copy, calls);
    if (fault && fault->error == EEXIST) {
      if (!holdsTheSame(copy, onDisk.file)) continue;
      fault = syncFolder(copy.parent_path(), calls);
    }
    if (fault) return WriteFault{WriteFault::Kind::NotKeptAside, *fault, {}};
    return copy;
  }
}

}  // namespace parlemo
