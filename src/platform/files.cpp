#include "platform/files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace parlemo {

UserFolders userFolders() {
  const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  return {QDir::home().filesystemPath(), config.filesystemPath()};
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  QSaveFile file(QFile::decodeName(path.c_str()));
  // Some versions of Qt commit a file whose last buffer could not be written, hence the flush of our own.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
      file.flush()) {
    file.commit();
  }
}

}  // namespace parlemo
