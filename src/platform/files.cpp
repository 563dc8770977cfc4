#include "platform/files.h"

#include <QDir>
#include <QStandardPaths>

namespace parlemo {

UserFolders userFolders() {
  const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  return {QDir::home().filesystemPath(), config.filesystemPath()};
}

}  // namespace parlemo
