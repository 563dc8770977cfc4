// Where the settings are kept between runs, and what happens when that goes wrong. The rules, all of them:
// - The file is NAME in library/preferences in the home folder, in any case of letters, or in the
//   configuration folder, which is XDG_CONFIG_HOME, else .config in the home folder: the first of these
//   that holds NAME, links and all, else the first of them, whose folder is made if it is missing. HOME and
//   XDG_CONFIG_HOME count only as full paths; without either there is no file. Links are followed as the
//   system follows them, and all that the program makes for the file goes beside the file they lead to.
// - It is the program's only if it is a regular file that can be read. Anything else in its place is read
//   as a first start, told at once, and never written over, opened in a way that can block, or copied, and
//   nothing is made beside it. A write tells what the start did not.
// - A file that is not read whole gives back all that is whole in it, and is kept aside as NAME.unread,
//   NAME.unread-2, ..., unless a copy holds it already: the whole file with its permissions, made under a
//   temporary name and given its own once it is synced, and that name synced too, before anything is
//   written over it. The start or the write that keeps it aside tells of it, naming the copy.
// - A write takes the lock NAME.lock, a regular file that is opened without blocking and never through a
//   link, and that locks also where it may only be read; it waits for another copy's write as long as its
//   patience, kLockPatience unless it is set shorter. A lock file that is removed or replaced no longer
//   counts: a lock is taken only on the file that is still named so, and a write that loses it before its
//   rename begins again. Under the lock, the write reads the file again, removes what killed writes left,
//   keeps the lists that the other copy has saved or deleted meanwhile (see mergeLists), and puts the new
//   bytes in place by one rename once they are synced beside it, with the old file's permissions; then it
//   syncs the folder. What this copy last wrote is not written again while the file holds it: only the folder
//   is synced again. A run that could not read the file at its start writes only its lists into it.
// - Every refused call of a write is told at once as a WriteFault, which names the file or folder at fault
//   and the system's reason, and what the write made and could not remove again; the file is then as it
//   was, except for NotSynced, where the new file stands. Only a leftover of an earlier write that cannot
//   be removed goes untold, as no later write takes its name.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/custom_lists.h"
#include "settings/disk.h"
#include "settings/preferences.h"

namespace parlemo {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path config;
};

// Why a write did not land, one kind each, with what its message needs. Each DiskFault names the file or
// folder at fault and the system's reason.
namespace faults {
struct NoFolder {  // neither XDG_CONFIG_HOME nor HOME is a full path, so there is no folder for the file
  bool operator==(const NoFolder&) const = default;
};
struct FolderNotMade {  // its folder could not be made
  DiskFault disk;
  bool operator==(const FolderNotMade&) const = default;
};
struct NoNewFile {  // no file could be made in the folder: neither the lock nor the new version
  DiskFault disk;
  bool operator==(const NoNewFile&) const = default;
};
struct NotWritten {  // the system refused a call on the new version or the file
  DiskFault disk;
  bool operator==(const NotWritten&) const = default;
};
struct NotSynced {  // written, but its folder could not be synced: a power cut may undo it
  DiskFault disk;
  bool operator==(const NotSynced&) const = default;
};
struct NotRead {  // the file could not be read or is not a regular one, and is left as it is
  DiskFault disk;
  bool operator==(const NotRead&) const = default;
};
struct NotKeptAside {  // the file is damaged, and nothing writes over it before it is kept as `copy`
  std::filesystem::path copy;
  DiskFault disk;  // the copy's, or its folder's that could not be synced
  bool operator==(const NotKeptAside&) const = default;
};
struct LockNotTaken {  // the lock file could not be opened or locked; ELOOP: it is a link
  DiskFault disk;
  bool operator==(const LockNotTaken&) const = default;
};
struct InUse {  // another copy of the program held the lock file for all of `waited`
  std::filesystem::path lock;
  std::chrono::milliseconds waited;
  bool operator==(const InUse&) const = default;
};
struct OtherCopysChange {  // the other copy's change meanwhile stands in the way of this one
  ListConflict conflict;
  bool operator==(const OtherCopysChange&) const = default;
};
}  // namespace faults

using WriteFault = std::variant<faults::NoFolder, faults::FolderNotMade, faults::NoNewFile,
                                faults::NotWritten, faults::NotSynced, faults::NotRead, faults::NotKeptAside,
                                faults::LockNotTaken, faults::InUse, faults::OtherCopysChange>;

// The new settings are in the file, though perhaps not yet safe from a power cut.
inline bool isWritten(const std::optional<WriteFault>& fault) {
  return !fault || std::holds_alternative<faults::NotSynced>(*fault);
}

// What start-up found of a file that could not be read whole.
struct Damage {
  int listsKept = 0;
  std::vector<std::string> listsWithoutVerbs;  // kept by name, for their verbs to be chosen again
  std::filesystem::path copy;                  // the file as it was found; empty if it could not be kept
  std::optional<WriteFault> fault;             // why it could not
};

// How long a write waits for another copy's write to end.
inline constexpr std::chrono::seconds kLockPatience{10};

class SettingsFile {
public:
  explicit SettingsFile(const UserFolders& folders, std::chrono::milliseconds lockPatience = kLockPatience);

  // Empty without a folder for it.
  const std::filesystem::path& path() const { return path_; }
  // For how long a write waits for the other copy's, from now on.
  void setLockPatience(std::chrono::milliseconds patience) { lockPatience_ = patience; }

  // Without a file whose window frame can be read: the defaults for this screen, with EnterOptions set. What
  // a damaged file holds whole is kept, and the rest is taken from the defaults. A damaged file is kept
  // aside unless a copy holds it already or shows the same damage; it stays in its place all the same.
  Preferences ReadPreferences(ScreenArea screen, const DiskCalls& calls = {});
  // Of the last read or write, for the user to be told: set if it found the file damaged and not yet kept
  // aside. A read tells whether or not it could keep it aside now; a write tells only a copy that it made,
  // as one that it could not make refuses the write.
  const std::optional<Damage>& damage() const { return damage_; }
  // Of the last read: why a file that is there could not be read at all, or what stands in its place.
  const std::optional<DiskFault>& unreadable() const { return unreadable_; }
  std::filesystem::path lockPath() const;

  // Writes nothing before ProgramOK. The other copy's write waits for this one to end. After a write, or a
  // refusal for the other copy's change, `preferences` hold the lists as the file does. The list that the
  // user saves, if any, is written as shown, whatever the other copy has done to it meanwhile.
  [[nodiscard]] std::optional<WriteFault> WritePreferences(Preferences& preferences,
                                                           const DiskCalls& calls = {},
                                                           const std::string& savedList = {});
  // Takes into `preferences` what the other copy has saved or deleted since this one last read or wrote the
  // file, as a write would, without writing. False, with nothing changed, where a write would be refused.
  bool catchUp(Preferences& preferences);

private:
  struct OnDisk;
  // Of a write that held its lock to the end: nothing if it landed, or why not.
  using Outcome = std::optional<WriteFault>;

  std::filesystem::path target() const;
  OnDisk read(const Preferences& defaults) const;
  std::optional<Outcome> writeUnderLock(const FileLock& lock, const std::filesystem::path& target,
                                        Preferences& preferences, const DiskCalls& calls,
                                        const std::string& savedList);
  ListsByName theirLists(const OnDisk& onDisk) const;
  std::variant<ListsByName, ListConflict> merged(const OnDisk& onDisk, const Preferences& preferences,
                                                 const std::string& savedList = {}) const;
  static Damage damageOf(const OnDisk& onDisk, const std::filesystem::path& copy,
                         const std::optional<WriteFault>& fault);
  std::optional<std::filesystem::path> keptAs(const OnDisk& onDisk,
                                              const std::filesystem::path& target) const;
  std::optional<WriteFault> keepDamageAside(const OnDisk& onDisk, const std::filesystem::path& target,
                                            const DiskCalls& calls);
  std::variant<std::filesystem::path, WriteFault> copyAside(const OnDisk& onDisk,
                                                            const std::filesystem::path& target,
                                                            const DiskCalls& calls);

  std::filesystem::path path_;
  std::chrono::milliseconds lockPatience_;
  ListsByName ownLists_;      // as this program last read or wrote them
  bool settingsRead_ = true;  // false if the start could not read the file that was there
  std::optional<Damage> damage_;
  std::optional<DiskFault> unreadable_;
  std::string written_;  // the bytes of this program's last write
};

}  // namespace parlemo
