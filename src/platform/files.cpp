#include "platform/files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <system_error>

#include "settings/disk.h"

namespace parlemo {

UserFolders userFolders() {
  const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  return {QDir::home().filesystemPath(), config.filesystemPath()};
}

std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error.message();
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  // Some versions of Qt commit a file whose last buffer could not be written, hence the flush of our own.
  errno = 0;
  if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush() || !file.commit()) {
    // Qt calls a failed write an unknown error, but the system's reason is still at hand.
    return errno != 0 ? std::generic_category().message(errno) : file.errorString().toStdString();
  }
  // The commit syncs the file but not the rename.
  return syncFolder(path.parent_path());
}

}  // namespace parlemo
