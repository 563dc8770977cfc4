// Where the settings are kept between runs, and what happens when that goes wrong. The file is the user's
// work: a damaged one gives back what is whole in it and is kept aside, a failed write leaves the old file
// and says why, and two copies of the program that write at once keep each other's changes.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/custom_lists.h"
#include "settings/disk.h"
#include "settings/preferences.h"

namespace parlemo {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path config;
};

// Why a write left the file as it was.
struct WriteFault {
  enum class Kind {
    NotWritten,        // the system refused a call on `disk.file`
    NotRead,           // the file could not be read, and nothing is written over what was not read
    NotKeptAside,      // the file is damaged, and nothing writes over it before a copy is kept
    LockNotTaken,      // the lock file could not be opened or locked
    InUse,             // another copy of the program held the lock file for all of kLockPatience
    OtherCopysChange,  // the other copy's change meanwhile stands in the way of this one
  };
  Kind kind;
  DiskFault disk;         // which file, and the system's reason, for all but the last
  ListConflict conflict;  // for the last

  bool operator==(const WriteFault&) const = default;
};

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
  // An existing file is used where it is. A new one goes into library/preferences in the home folder if those
  // folders exist, in any case of letters, and otherwise into the configuration folder.
  explicit SettingsFile(const UserFolders& folders, std::chrono::milliseconds lockPatience = kLockPatience);

  const std::filesystem::path& path() const { return path_; }

  // Without a file whose window frame can be read: the defaults for this screen, with EnterOptions set. What
  // a damaged file holds whole is kept, and the rest is taken from the defaults. A damaged file is copied
  // under its name plus ".unread", or ".unread-2" and so on beside earlier copies, unless one of them holds
  // it already or shows the same damage; it stays in its place all the same.
  Preferences ReadPreferences(ScreenArea screen, const DiskCalls& calls = {});
  // Of the last read, for the user to be told: set if it found the file damaged and not yet kept aside,
  // whether or not it could keep it aside now.
  const std::optional<Damage>& damage() const { return damage_; }
  // Of the last read: why a file that is there could not be read at all.
  const std::optional<DiskFault>& unreadable() const { return unreadable_; }
  std::filesystem::path lockPath() const;

  // Writes nothing before ProgramOK. A damaged file is never written over before it has been kept aside,
  // nor a file that cannot be read. The program may be open twice: the lists that the other has saved or
  // deleted meanwhile stay so (see mergeLists), and the other's write waits for this one to end. After a
  // write, or a refusal for the other copy's change, `preferences` hold the lists as the file does.
  [[nodiscard]] std::optional<WriteFault> WritePreferences(Preferences& preferences,
                                                           const DiskCalls& calls = {});

private:
  struct OnDisk;

  OnDisk read(const Preferences& defaults) const;
  std::optional<WriteFault> writeUnderLock(Preferences& preferences, const DiskCalls& calls, bool& lockLost);
  ListsByName theirLists(const OnDisk& onDisk) const;
  bool isKeptAside(const OnDisk& onDisk);
  std::optional<WriteFault> keepDamageAside(const OnDisk& onDisk, const DiskCalls& calls);
  std::variant<std::filesystem::path, WriteFault> copyAside(const OnDisk& onDisk, const DiskCalls& calls);

  std::filesystem::path path_;
  std::chrono::milliseconds lockPatience_;
  ListsByName ownLists_;  // as this program last read or wrote them
  std::optional<Damage> damage_;
  std::optional<DiskFault> unreadable_;
  std::string keptAside_;  // damaged bytes that a copy holds or shows the damage of
  std::string written_;    // the bytes of this program's last write
};

}  // namespace parlemo
