// The user's folders, as the environment names them: HOME, and XDG_CONFIG_HOME or else .config in HOME. A
// folder given by a relative path counts as none.
#pragma once

#include "settings/settings_file.h"

namespace parlemo {

UserFolders userFolders();

}  // namespace parlemo
