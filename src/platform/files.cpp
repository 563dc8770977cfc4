#include "platform/files.h"

#include <cstdlib>

namespace parlemo {
namespace {

// A folder named by the environment, which counts only by its full path: a relative one would move with
// the folder that the program is started from.
std::filesystem::path folderIn(const char* variable) {
  const char* value = std::getenv(variable);
  const std::filesystem::path folder = value ? value : "";
  return folder.is_absolute() ? folder : std::filesystem::path();
}

}  // namespace

UserFolders userFolders() {
  const std::filesystem::path home = folderIn("HOME");
  const std::filesystem::path config = folderIn("XDG_CONFIG_HOME");
  if (!config.empty() || home.empty()) return {home, config};
  return {home, home / ".config"};
}

}  // namespace parlemo
