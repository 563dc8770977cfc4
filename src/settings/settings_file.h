// Where the settings are kept between runs, and what happens when that goes wrong. The file is the user's
// work: a damaged one gives back what is whole in it and is kept aside, and a failed write leaves the old
// file and says why.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
  std::filesystem::path copy;  // the file as it was found; empty if it could not be kept
  std::string reason;          // why it could not, in the system's words
};

class SettingsFile {
public:
  // Replaces a file whole or not at all. If it cannot, it says why, in the system's words.
  using Replace =
      std::function<std::optional<std::string>(const std::filesystem::path& path, std::string_view bytes)>;

  // An existing file is used where it is. A new one goes into library/preferences in the home folder if those
  // folders exist, in any case of letters, and otherwise into the configuration folder.
  explicit SettingsFile(const UserFolders& folders);

  const std::filesystem::path& path() const { return path_; }

  // Without a file whose window frame can be read: the defaults for this screen, with EnterOptions set. What
  // a damaged file holds whole is kept, and the rest is taken from the defaults. A damaged file is first
  // copied under its name plus ".unread", or ".unread-2" and so on beside earlier copies, unless one of them
  // holds it already.
  Preferences ReadPreferences(ScreenArea screen);
  // Of the last read, for the user to be told: none if no copy was made.
  const std::optional<Damage>& damage() const { return damage_; }

  // Writes nothing before ProgramOK. A damaged file is never written over before it has been kept aside. The
  // program may be open twice, so the lists that the other has saved or deleted meanwhile stay so. Returns
  // why the file could not be written, in which case it is as it was.
  [[nodiscard]] std::optional<std::string> WritePreferences(const Preferences& preferences,
                                                            const Replace& replace);

private:
  std::filesystem::path path_;
  ListsByName ownLists_;  // as this program last read or wrote them
  std::optional<Damage> damage_;
  std::optional<std::string> keptAside_;  // the damaged bytes that the copy holds
};

}  // namespace parlemo
