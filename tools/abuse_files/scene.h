// The folders of one run of abuse-files, what stands in the settings file's place, and all that something
// outside the program does to them: damage, other files, folders, pipes, devices, links, a read-only folder
// and a full disk.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "layout.h"
#include "settings/random.h"
#include "settings/settings_file.h"

namespace parlemo::abuse {

namespace fs = std::filesystem;

inline constexpr ScreenArea kScreen{0, 22, 1024, 746};

// What a path names once the system has followed its links. Nothing but a regular file is ever opened, and
// that without waiting.
struct Standing {
  enum class Kind { Nothing, File, Folder, Pipe, Device, Unreachable };
  Kind kind = Kind::Nothing;
  bool isLink = false;
  std::string bytes;  // of a file
  mode_t mode = 0;

  bool operator==(const Standing&) const = default;
  std::optional<Layout> layout() const;
  // A file that the program could not have written so, which only a copy aside keeps whole.
  bool isDamaged() const;
  std::string told() const;  // "a pipe", "a file of 71987 bytes", ...
};
Standing look(const fs::path& path);

// Where the system ends up from this path, whether or not anything is there.
fs::path followedBySystem(const fs::path& path);

class Scene {
public:
  explicit Scene(Random& random);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const fs::path& root() const { return root_; }
  const UserFolders& folders() const { return folders_; }
  const fs::path& file() const { return file_; }
  // Beside the file that the links lead to.
  fs::path lock() const { return fs::path(followedBySystem(file_)) += ".lock"; }
  // The folder that holds the settings file, links followed.
  fs::path folder() const { return followedBySystem(file_.parent_path()); }
  // On a disk of its own, where the system allows that.
  bool hasOwnDisk() const { return ownDisk_; }

  // Does one thing to the file, its lock, its folder or the disk, and says what.
  std::string actOutside();
  // Undoes, a few events after it, what would keep every write from the file: a folder, a pipe or a device
  // in its place, a link as its lock, a read-only folder, a full disk. Says what, if it is time.
  std::optional<std::string> undoIfDue();

  // What the outside has done that a write may meet.
  bool isReadOnly() const { return readOnly_; }
  bool isFull() const { return full_; }
  bool isLockALink() const;
  // Counts the times that the outside removed the copies aside.
  int copiesRemoved() const { return copiesRemoved_; }
  // Every entry of the run's folders, links not followed.
  std::set<fs::path> everything() const;
  // Gives the disk back its room, and the folder its permissions, so that the folders can be removed.
  void mend();

private:
  std::string actOnce();
  std::string damage(std::string bytes, std::string_view& what);
  std::string anotherSettingsFile(bool& damaged);
  std::string replaceWithSettings();
  std::string replaceWith(std::string_view thing);
  std::string linkTo(bool dangling);
  std::string toggleReadOnly();
  std::string toggleFull();
  std::string damageInPlace();
  std::string changeMode();
  void lastsAWhile();

  Random& random_;
  fs::path root_;
  UserFolders folders_;
  fs::path file_;
  fs::path elsewhere_;  // outside files, link targets and devices
  bool ownDisk_ = false;
  bool readOnly_ = false;
  bool full_ = false;
  int made_ = 0;  // names outside files apart
  int copiesRemoved_ = 0;
  int undoIn_ = 0;  // events until the outside mends what it did; 0 if nothing is to be mended
  std::optional<Standing> lastFile_;  // the last regular file that stood in the file's place
};

}  // namespace parlemo::abuse
