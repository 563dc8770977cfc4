// Where the settings are kept between runs, and what happens when that goes wrong. Failures are silent: a
// failed read is a first run, and a failed write leaves the old file.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "settings/custom_lists.h"
#include "settings/preferences.h"

namespace parlemo {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path config;
};

class SettingsFile {
public:
  // Replaces a file whole or not at all.
  using Replace = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;

  // An existing file is used where it is. A new one goes into library/preferences in the home folder if those
  // folders exist, in any case of letters, and otherwise into the configuration folder.
  explicit SettingsFile(const UserFolders& folders);

  const std::filesystem::path& path() const { return path_; }

  // Without a usable file: the defaults for this screen, with EnterOptions set.
  Preferences ReadPreferences(ScreenArea screen);
  // Writes nothing before ProgramOK. A file that could not be read is first kept under its name plus
  // ".unread", or ".unread-2" and so on beside earlier ones. The program may be open twice, so lists that the
  // other has saved meanwhile are kept.
  void WritePreferences(const Preferences& preferences, const Replace& replace);

private:
  std::filesystem::path path_;
  ListsByName ownLists_;  // as this program last read or wrote them
};

}  // namespace parlemo
