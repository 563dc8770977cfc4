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
#include "settings/preferences.h"

namespace parlemo {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path config;
};

// What start-up found of a file that could not be read whole.
struct Damage {
  int listsKept = 0;
  std::vector<std::string> listsWithoutVerbs;  // kept by name, for their verbs to be chosen again
  std::filesystem::path copy;                  // the file as it was found; empty if it could not be kept
  std::string reason;                          // why it could not, in the system's words
};

// Why a write left the file as it was.
struct WriteFault {
  enum class Kind {
    NotWritten,
    NotKeptAside,  // the file is damaged, and nothing writes over it before a copy is kept
    InUse,         // another copy of the program held the lock for all of kLockPatience
    NameTaken,     // another copy has meanwhile saved a list of a name that this write adds
  };
  Kind kind;
  std::string reason;  // in the system's words, for the first two

  bool operator==(const WriteFault&) const = default;
};

// How long a write waits for another copy's write to end.
inline constexpr std::chrono::seconds kLockPatience{10};

class SettingsFile {
public:
  // Replaces a file whole or not at all, in a way that outlasts a power cut. If it cannot, it says why, in
  // the system's words.
  using Replace =
      std::function<std::optional<std::string>(const std::filesystem::path& path, std::string_view bytes)>;

  // An existing file is used where it is. A new one goes into library/preferences in the home folder if those
  // folders exist, in any case of letters, and otherwise into the configuration folder.
  explicit SettingsFile(const UserFolders& folders, std::chrono::milliseconds lockPatience = kLockPatience);

  const std::filesystem::path& path() const { return path_; }

  // Without a file whose window frame can be read: the defaults for this screen, with EnterOptions set. What
  // a damaged file holds whole is kept, and the rest is taken from the defaults. A damaged file is copied
  // under its name plus ".unread", or ".unread-2" and so on beside earlier copies, unless one of them holds
  // it already; it stays in its place all the same.
  Preferences ReadPreferences(ScreenArea screen);
  // Of the last read, for the user to be told: set if it found the file damaged and not yet kept aside,
  // whether or not it could keep it aside now.
  const std::optional<Damage>& damage() const { return damage_; }

  // Writes nothing before ProgramOK. A damaged file is never written over before it has been kept aside. The
  // program may be open twice: the lists that the other has saved or deleted meanwhile stay so, and the
  // other's write waits for this one to end.
  [[nodiscard]] std::optional<WriteFault> WritePreferences(const Preferences& preferences,
                                                           const Replace& replace);

private:
  struct OnDisk;

  OnDisk read() const;
  bool isNameTakenMeanwhile(const Preferences& preferences, const OnDisk& onDisk) const;
  Preferences mergedWithOtherChanges(const Preferences& preferences, const OnDisk& onDisk) const;
  std::optional<WriteFault> keepDamageAside(const OnDisk& onDisk);

  std::filesystem::path path_;
  std::chrono::milliseconds lockPatience_;
  ListsByName ownLists_;  // as this program last read or wrote them
  std::optional<Damage> damage_;
  std::optional<std::string> keptAside_;  // the damaged bytes that a copy holds
};

}  // namespace parlemo
