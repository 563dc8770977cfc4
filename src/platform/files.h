// The user's folders, as the desktop names them.
#pragma once

#include "settings/settings_file.h"

namespace parlemo {

UserFolders userFolders();

}  // namespace parlemo
