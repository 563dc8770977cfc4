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

std::optional<WriteFault> faultOf(const FileLock& lock, const fs::path& path,
                                  std::chrono::milliseconds patience) {
  if (lock.busy()) return faults::InUse{path, patience};
  if (!lock.fault()) return std::nullopt;
  // There is no lock file: the folder refused one.
  if (lock.fault()->file != path) return faults::NoNewFile{*lock.fault()};
  return faults::LockNotTaken{*lock.fault()};
}

fs::path lockBeside(const fs::path& file) { return fs::path(file) += ".lock"; }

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

fs::path SettingsFile::lockPath() const { return lockBeside(target()); }

// Where a chain of links cannot be followed, the file cannot be read either, and nothing is written.
fs::path SettingsFile::target() const {
  const auto followed = followLinks(path_);
  const auto* file = std::get_if<fs::path>(&followed);
  return file ? *file : path_;
}

Preferences SettingsFile::ReadPreferences(ScreenArea screen, const DiskCalls& calls) {
  Preferences defaults;
  defaults.Init(screen);
  OnDisk onDisk = read(defaults);
  damage_.reset();
  unreadable_ = onDisk.file.fault;
  settingsRead_ = !unreadable_;
  const fs::path file = target();
  if (onDisk.isDamaged() && !keptAs(onDisk, file)) {
    // Under the lock, as another copy that starts at the same moment may be keeping it aside too.
    const FileLock lock(lockBeside(file), lockPatience_, calls);
    auto fault = faultOf(lock, lockBeside(file), lockPatience_);
    fs::path copy;
    if (!fault) {
      auto kept = copyAside(onDisk, file, calls);
      if (const auto* name = std::get_if<fs::path>(&kept))
        copy = *name;
      else
        fault = std::get<WriteFault>(kept);
    }
    damage_ = damageOf(onDisk, copy, fault);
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
  damage_.reset();
  if (!preferences.ProgramOK) return std::nullopt;
  if (path_.empty()) return faults::NoFolder{};
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  if (error) return faults::FolderNotMade{{path_.parent_path(), error.value()}};

  // A lock whose file was removed or replaced while it was held may no longer keep another copy out, so
  // the write begins again under the lock of the new file.
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + lockPatience_;
  for (;;) {
    // Nothing is made beside what is no settings file, such as a device that a link leads to.
    if (auto fault = whatStandsAt(path_)) return faults::NotRead{*fault};
    const auto followed = followLinks(path_);
    if (const auto* fault = std::get_if<DiskFault>(&followed)) return faults::NotRead{*fault};
    const fs::path& target = std::get<fs::path>(followed);
    const fs::path lockFile = lockBeside(target);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    const FileLock lock(lockFile, std::max(left, std::chrono::milliseconds(0)), calls);
    if (auto fault = faultOf(lock, lockFile, lockPatience_)) return fault;
    if (auto outcome = writeUnderLock(lock, target, preferences, calls, savedList)) return *outcome;
    if (steady_clock::now() >= deadline) return faults::InUse{lockFile, lockPatience_};
  }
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
// Nothing if the lock stopped being the named one before the write landed: nothing was written then, and
// no other copy's temporary file was removed.
std::optional<SettingsFile::Outcome> SettingsFile::writeUnderLock(const FileLock& lock,
                                                                  const fs::path& target,
                                                                  Preferences& preferences,
                                                                  const DiskCalls& calls,
                                                                  const std::string& savedList) {
  const OnDisk onDisk = read(preferences);
  if (onDisk.file.fault) return faults::NotRead{*onDisk.file.fault};
  if (!lock.isStillNamed()) return std::nullopt;
  removeLeftoversOf(target);

  auto lists = merged(onDisk, preferences, savedList);
  if (const auto* conflict = std::get_if<ListConflict>(&lists)) {
    // Lists that a damaged file may have lost stay this copy's, however many, and the refused change goes.
    const ListsByName theirs = theirLists(onDisk);
    if (std::ssize(theirs) <= kMaxCustomLists) ownLists_ = theirs;
    replaceLists(preferences, ownLists_);
    return faults::OtherCopysChange{*conflict};
  }
  if (auto fault = keepDamageAside(onDisk, target, calls)) return fault;

  ListsByName& written = std::get<ListsByName>(lists);
  // The start told that the settings of a file that it could not read come back once it can be.
  Preferences settings = settingsRead_ || !onDisk.decoded ? preferences : onDisk.decoded->settings;
  if (written != listsByName(settings)) replaceLists(settings, written);
  std::string bytes = encodeSettings(settings);
  // What this copy last wrote is still in the file, synced: a close told to end during a save ends at once.
  if (bytes != written_ || onDisk.file.bytes != bytes) {
    NewVersion version(target, bytes, calls);
    if (const auto& fault = version.fault()) {
      if (fault->file == target) return faults::NotWritten{*fault};
      return faults::NoNewFile{*fault};
    }
    if (!lock.isStillNamed()) return std::nullopt;
    if (auto fault = version.putInPlace()) return faults::NotWritten{*fault};
  }
  // Only now, since after a failed write the file's old lists must not pass for newer ones.
  if (written != listsByName(preferences)) replaceLists(preferences, written);
  ownLists_ = std::move(written);
  written_ = std::move(bytes);
  if (auto fault = syncFolder(target.parent_path(), calls)) return faults::NotSynced{*fault};
  return Outcome();
}

SettingsFile::OnDisk SettingsFile::read(const Preferences& defaults) const {
  FileRead file = readUpTo(path_, kLargestFile);
  auto decoded = file.fault || !file.isThere ? std::nullopt : decodeSettings(file.bytes, defaults);
  return {std::move(file), std::move(decoded)};
}

Damage SettingsFile::damageOf(const OnDisk& onDisk, const fs::path& copy,
                              const std::optional<WriteFault>& fault) {
  const auto& stored = onDisk.decoded;
  return {stored ? stored->settings.nCustomLists : 0,
          stored ? stored->listsWithoutVerbs : std::vector<std::string>(), copy, fault};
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

// A copy with the same bytes holds it, if it is still there; it needs none if it is this program's own last
// write. A file that this program wrote after it found lists without verbs is damaged no more than a copy
// that shows those lists without verbs.
std::optional<fs::path> SettingsFile::keptAs(const OnDisk& onDisk, const fs::path& target) const {
  const std::string& bytes = onDisk.file.bytes;
  if (onDisk.isReadWhole() && bytes == written_) return fs::path();
  const bool ownWriting = onDisk.isOwnWriting();
  for (int copy = 1;; ++copy) {
    const fs::path name = unreadName(target, copy);
    if (!isThere(name)) return std::nullopt;
    const auto shown =
        ownWriting ? decodeSettings(readUpTo(name, kLargestFile).bytes, Preferences()) : std::nullopt;
    if (holdsTheSame(name, onDisk.file) ||
        (shown && includes(shown->listsWithoutVerbs, onDisk.decoded->listsWithoutVerbs))) {
      return name;
    }
  }
}

// A damaged file may hold lists that can still be rescued, so it is never written over unkept. A copy that
// this write makes is told of as a start tells of one.
std::optional<WriteFault> SettingsFile::keepDamageAside(const OnDisk& onDisk, const fs::path& target,
                                                        const DiskCalls& calls) {
  if (!onDisk.isDamaged()) return std::nullopt;
  if (const auto copy = keptAs(onDisk, target)) {
    // Its name may be one that a refused sync left, which a power cut would undo.
    if (copy->empty()) return std::nullopt;
    if (auto fault = syncFolder(target.parent_path(), calls)) return faults::NotKeptAside{*copy, *fault};
    return std::nullopt;
  }
  auto kept = copyAside(onDisk, target, calls);
  if (auto* fault = std::get_if<WriteFault>(&kept)) return *fault;
  damage_ = damageOf(onDisk, std::get<fs::path>(kept), std::nullopt);
  return std::nullopt;
}

// The file that was read, under the first free name; a copy that holds it already counts as kept. The file
// stays in its place.
std::variant<fs::path, WriteFault> SettingsFile::copyAside(const OnDisk& onDisk, const fs::path& target,
                                                           const DiskCalls& calls) {
  for (int number = 1;; ++number) {
    const fs::path copy = unreadName(target, number);
    auto fault = keepWholeCopy(onDisk.file, copy, calls);
    // A name that another file holds, not a refused call.
    if (fault && fault->error == EEXIST && isThere(copy)) {
      if (!holdsTheSame(copy, onDisk.file)) continue;
      fault = syncFolder(copy.parent_path(), calls);
    }
    if (fault) return faults::NotKeptAside{copy, *fault};
    return copy;
  }
}

}  // namespace parlemo
