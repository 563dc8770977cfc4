// What a power cut would leave of a write at any moment of it: only the bytes that a file's sync made safe,
// and only the names that a sync of their folder made safe. Everything that stood before the write counts
// as safe. A name made, replaced or removed since the folder's last sync may or may not outlast the cut, so
// both are asked: the names as they were at that sync, and the names as they are.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlemo::abuse {

namespace fs = std::filesystem;

// NAME.unread, NAME.unread-2, ...: a copy aside of the file NAME, and not one still being made.
bool isCopyAsideOf(const fs::path& entry, const fs::path& file);

class PowerCut {
public:
  // A write begins that puts a new version of `file` in place, beside which the copies aside of `named`
  // lie, in these folders.
  void begin(const fs::path& file, const fs::path& named, const std::vector<fs::path>& folders);
  void end() { watching_ = false; }

  void wrote(int descriptor, const void* bytes, ssize_t count);
  void synced(int descriptor);
  void folderSynced(int descriptor);

  // What is wrong with what a cut now would leave; `when` says at which call.
  std::vector<std::string> check(const std::string& when) const;
  // The file's bytes that a cut now would leave, with the names as the folders' syncs left them; nothing if
  // it would leave no file.
  std::optional<std::string> safeBytes() const;

private:
  using Inode = std::pair<dev_t, ino_t>;
  struct Cut {
    std::string names;  // which names the cut keeps, for the message
    std::map<fs::path, Inode> entries;
  };
  // Nothing if the cut leaves no file there.
  const std::string* bytesOf(const Cut& cut, const fs::path& path) const;
  std::map<fs::path, Inode> standing() const;
  bool isCopyAside(const fs::path& path) const;

  bool watching_ = false;
  fs::path file_;
  fs::path named_;
  std::vector<fs::path> folders_;
  std::optional<std::string> old_;  // the file before the write
  bool oldIsDamaged_ = false;
  std::map<fs::path, Inode> safeNames_;  // as the last sync of their folder left them
  std::map<Inode, std::string> safeBytes_;
  std::map<Inode, std::string> before_;   // of the files that stood before the write
  std::map<Inode, std::string> written_;  // what the write gave each new file, in order
};

}  // namespace parlemo::abuse
