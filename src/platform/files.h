// The user's folders, and writing that a full disk or a kill cannot leave half done.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace parlemo {

UserFolders userFolders();

// Writes a neighbouring file, renames it and syncs both, making the folder if need be. On failure the old
// file stays, and the system's reason is returned.
std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace parlemo
