#include "scene.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

#include "settings/custom_lists.h"

namespace parlemo::abuse {
namespace {

constexpr size_t kLargestLooked = 8'000'000;
constexpr size_t kHugeFile = 5'000'000;
constexpr mode_t kModes[] = {0644, 0600};

// In a mount namespace of its own, the disk goes when the process ends, however it ends.
bool mountOwnDisk(const fs::path& root) {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", root.c_str(), "tmpfs", 0, "size=64m,mode=0700") == 0;
}

std::string systemSays() { return std::strerror(errno); }

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(wrote);
  }
  return true;
}

std::string readAll(int descriptor) {
  std::string bytes;
  char buffer[65'536];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || bytes.size() > kLargestLooked) return bytes;
    bytes.append(buffer, got);
  }
}

// Writes over a file where it stands, as an editor or a tool would.
std::optional<std::string> writeOver(const fs::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return systemSays();
  const bool wrote = writeAll(file, bytes);
  const std::string reason = systemSays();
  ::close(file);
  return wrote ? std::nullopt : std::optional(reason);
}

// Through a new name beside it, as another program replaces a file whole.
std::optional<std::string> put(const fs::path& at, std::string_view bytes, mode_t mode, int number) {
  const fs::path temporary = at.parent_path() / ("outside-" + std::to_string(number));
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return systemSays();
  bool done = ::fchmod(file, mode) == 0 && writeAll(file, bytes);
  std::string reason = systemSays();
  done = ::close(file) == 0 && done;
  if (done && ::rename(temporary.c_str(), at.c_str()) == 0) return std::nullopt;
  if (done) reason = systemSays();
  ::unlink(temporary.c_str());
  return reason;
}

void removeAll(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace

std::optional<Layout> Standing::layout() const {
  if (kind != Kind::File) return std::nullopt;
  return readLayout(bytes);
}

bool Standing::isDamaged() const {
  if (kind != Kind::File || bytes.empty()) return false;
  const auto read = layout();
  return !read || !read->whole;
}

std::string Standing::told() const {
  const std::string link = isLink ? "a link to " : "";
  switch (kind) {
    case Kind::Nothing: return isLink ? "a dangling link" : "nothing";
    case Kind::File: return link + "a file of " + std::to_string(bytes.size()) + " bytes";
    case Kind::Folder: return link + "a folder";
    case Kind::Pipe: return link + "a pipe";
    case Kind::Device: return link + "a device";
    case Kind::Unreachable: break;
  }
  return link + "something that cannot be reached";
}

Standing look(const fs::path& path) {
  Standing found;
  struct stat named {};
  found.isLink = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
  struct stat followed {};
  if (::stat(path.c_str(), &followed) != 0) {
    found.kind = errno == ENOENT ? Standing::Kind::Nothing : Standing::Kind::Unreachable;
    return found;
  }
  found.mode = followed.st_mode & 07777;
  if (S_ISDIR(followed.st_mode)) found.kind = Standing::Kind::Folder;
  if (S_ISFIFO(followed.st_mode)) found.kind = Standing::Kind::Pipe;
  if (S_ISCHR(followed.st_mode) || S_ISBLK(followed.st_mode)) found.kind = Standing::Kind::Device;
  if (!S_ISREG(followed.st_mode)) {
    if (found.kind == Standing::Kind::Nothing) found.kind = Standing::Kind::Unreachable;
    return found;
  }
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  found.kind = file < 0 ? Standing::Kind::Unreachable : Standing::Kind::File;
  if (file >= 0) {
    found.bytes = readAll(file);
    ::close(file);
  }
  return found;
}

fs::path followedBySystem(const fs::path& path) {
  // As many links as the system follows; each is taken from the real folder that holds it.
  constexpr int kLongestChain = 40;
  std::error_code error;
  const auto inRealFolder = [&](const fs::path& name) {
    return fs::weakly_canonical(name.parent_path(), error) / name.filename();
  };
  fs::path followed = inRealFolder(path);
  for (int link = 0; link < kLongestChain && fs::is_symlink(fs::symlink_status(followed, error)); ++link) {
    const fs::path target = fs::read_symlink(followed, error);
    if (error) break;
    followed = inRealFolder(target.is_absolute() ? target : followed.parent_path() / target);
  }
  return followed;
}

Scene::Scene(Random& random) : random_(random) {
  std::string pattern = fs::temp_directory_path() / "abuse-files-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  root_ = pattern;
  ownDisk_ = mountOwnDisk(root_);
  const fs::path home = root_ / "home";
  elsewhere_ = root_ / "elsewhere";
  fs::create_directories(elsewhere_);
  // Half the runs keep the settings folder in a link, as dotfiles set-ups do.
  if (random_.below(2) == 0) {
    fs::create_directories(home / "dotfiles" / "config");
    fs::create_directory_symlink("dotfiles/config", home / ".config");
  } else {
    fs::create_directories(home / ".config");
  }
  folders_ = {home, home / ".config"};
  file_ = SettingsFile(folders_).path();
}

Scene::~Scene() {
  mend();
  if (ownDisk_) ::umount2(root_.c_str(), MNT_DETACH);
  removeAll(root_);
}

void Scene::mend() {
  if (readOnly_) toggleReadOnly();
  if (full_) toggleFull();
}

std::set<fs::path> Scene::everything() const {
  std::set<fs::path> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root_, fs::directory_options::skip_permission_denied, error);
       entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->path().filename() != "filler") entries.insert(entry->path());
  }
  return entries;
}

bool Scene::isLockALink() const {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(lock(), error));
}

// Soon enough that most writes reach the file.
void Scene::lastsAWhile() {
  if (undoIn_ == 0) undoIn_ = random_.InRange(1, 3);
}

std::optional<std::string> Scene::undoIfDue() {
  if (undoIn_ == 0 || --undoIn_ > 0) return std::nullopt;
  std::vector<std::string> done;
  if (readOnly_) done.push_back(toggleReadOnly());
  if (full_) done.push_back(toggleFull());
  if (isLockALink()) {
    removeAll(lock());
    done.push_back("the lock file's link is removed");
  }
  const Standing found = look(file_);
  if (found.kind != Standing::Kind::File && (found.kind != Standing::Kind::Nothing || found.isLink)) {
    removeAll(file_);
    std::optional<std::string> refused;
    if (lastFile_) refused = put(file_, lastFile_->bytes, lastFile_->mode, ++made_);
    done.push_back(std::string("what stood in the file's place is removed") +
                   (lastFile_ ? ", and the last file put back" : "") +
                   (refused ? ", which fails: " + *refused : ""));
  }
  if (done.empty()) return std::nullopt;
  std::string said = done.front();
  for (size_t i = 1; i < done.size(); ++i) said += ", and " + done[i];
  return said;
}

std::string Scene::actOutside() {
  if (const Standing found = look(file_); found.kind == Standing::Kind::File) lastFile_ = found;
  const std::string said = actOnce();
  const Standing found = look(file_);
  const bool inTheWay =
      found.kind != Standing::Kind::File && (found.kind != Standing::Kind::Nothing || found.isLink);
  if (readOnly_ || full_ || isLockALink() || inTheWay) lastsAWhile();
  return said;
}

std::string Scene::actOnce() {
  const int roll = random_.below(100);
  if (roll < 20) return damageInPlace();
  if (roll < 24) return changeMode();
  if (roll < 44) return replaceWithSettings();
  if (roll < 48) return replaceWith("a folder");
  if (roll < 52) return replaceWith("a pipe");
  if (roll < 56) return replaceWith("a device");
  if (roll < 60) return replaceWith("5 MB of bytes");
  if (roll < 66) return linkTo(false);
  if (roll < 70) return linkTo(true);
  if (roll < 77) {
    removeAll(file_);
    return "the file is removed";
  }
  if (roll < 81) {
    removeAll(lock());
    return "the lock file is removed";
  }
  if (roll < 84) {
    removeAll(lock());
    const fs::path target =
        random_.below(2) ? elsewhere_ / ("lock-" + std::to_string(++made_)) : elsewhere_ / "none" / "lock";
    std::error_code error;
    fs::create_symlink(target, lock(), error);
    return "the lock file is made a link to " + target.string() + (error ? ": " + error.message() : "");
  }
  if (roll < 89) return readOnly_ ? "the folder stays read-only" : toggleReadOnly();
  if (roll < 95) return full_ ? "the disk stays full" : toggleFull();
  std::error_code error;
  for (const fs::path& entry : everything()) {
    if (entry.filename().string().starts_with(file_.filename().string() + ".unread"))
      fs::remove(entry, error);
  }
  ++copiesRemoved_;
  return "the copies aside are removed";
}

std::string Scene::damage(std::string bytes, std::string_view& what) {
  const int kind = bytes.empty() ? 2 : random_.below(3);
  if (kind == 0) {
    what = "cut";
    const int limit = random_.below(4) == 0 ? std::min<int>(bytes.size(), 300) : bytes.size();
    bytes.resize(random_.below(limit));
  } else if (kind == 1) {
    what = "flipped";
    for (int flip = random_.InRange(1, 3); flip > 0; --flip) {
      const int limit = random_.below(2) == 0 ? std::min<int>(bytes.size(), 300) : bytes.size();
      bytes[random_.below(limit)] ^= static_cast<char>(1 << random_.below(8));
    }
  } else {
    what = "added to";
    std::string added;
    for (int byte = random_.InRange(1, 3); byte > 0; --byte) added += static_cast<char>(random_.below(256));
    bytes.insert(random_.below(3) == 0 ? random_.below(bytes.size() + 1) : bytes.size(), added);
  }
  return bytes;
}

// Another copy of the program, or of another version of it, wrote this; some lists may be the same.
std::string Scene::anotherSettingsFile(bool& damaged) {
  Preferences settings;
  settings.Init(kScreen);
  settings.MainFont = random_.InRange(kTextSizes.lowest, kTextSizes.highest);
  settings.ShowOverview = random_.below(2) == 0;
  settings.nFreeWords = random_.InRange(kFreeWordCounts.lowest, kFreeWordCounts.highest);
  settings.PrintIdx = random_.InRange(kPrintTenseIndexes.lowest, kPrintTenseIndexes.highest);
  settings.CustomListSelected = random_.below(2) == 0;
  const int count = random_.pick(std::array{0, 1, 2, 3, 4, 5, 51, 60, 100, kMaxCustomLists});
  std::set<std::string> names;
  while (std::ssize(names) < count) {
    names.insert(count <= 5 && random_.below(2) ? std::string(1, static_cast<char>('a' + random_.below(8)))
                                                : "L" + std::to_string(random_.below(400)));
  }
  int slot = 0;
  for (const std::string& name : names) {
    settings.CustomListNames[slot] = name;
    for (int verb = random_.InRange(1, 3); verb > 0; --verb)
      settings.CustomLists[slot].set(random_.below(10));
    ++slot;
  }
  settings.CustomListNo = random_.InRange(kNoList, count - 1);
  SortCustomLists(settings);
  std::string bytes = fileOf(settings);
  damaged = random_.below(4) == 0;
  std::string_view how;
  return damaged ? damage(std::move(bytes), how) : bytes;
}

std::string Scene::replaceWithSettings() {
  bool damaged = false;
  const std::string bytes = anotherSettingsFile(damaged);
  removeAll(file_);
  const auto refused = put(file_, bytes, random_.pick(kModes), ++made_);
  return std::string("the file is replaced with another") + (damaged ? ", damaged," : "") + " settings file" +
         (refused ? ", which fails: " + *refused : "");
}

std::string Scene::replaceWith(std::string_view thing) {
  removeAll(file_);
  std::string said = "the file is replaced with " + std::string(thing);
  std::optional<std::string> refused;
  if (thing == "a folder") {
    std::error_code error;
    fs::create_directory(file_, error);
    if (error) refused = error.message();
  } else if (thing == "a pipe") {
    if (::mkfifo(file_.c_str(), 0644) != 0) refused = systemSays();
  } else if (thing == "a device") {
    // Made here, so that nothing the program does to it reaches the system's own.
    constexpr std::pair<const char*, int> kDevices[] = {{"null", 3}, {"zero", 5}, {"urandom", 9}};
    const auto& [name, minor] = random_.pick(kDevices);
    const bool linked = random_.below(2) == 0;
    const fs::path device = linked ? elsewhere_ / (name + std::to_string(++made_)) : file_;
    said += std::string(linked ? ", a link to " : ", ") + name;
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0) {
      refused = systemSays();
    } else if (linked) {
      std::error_code error;
      fs::create_symlink(device, file_, error);
      if (error) refused = error.message();
    }
  } else {
    bool damaged = false;
    std::string bytes = anotherSettingsFile(damaged);
    while (bytes.size() < kHugeFile) bytes += static_cast<char>(random_.below(256));
    refused = put(file_, bytes, random_.pick(kModes), ++made_);
  }
  return said + (refused ? ", which fails: " + *refused : "");
}

std::string Scene::linkTo(bool dangling) {
  fs::path target;
  std::optional<std::string> refused;
  if (dangling) {
    const int kind = random_.below(3);
    target = kind == 0   ? elsewhere_ / ("missing-" + std::to_string(++made_))
             : kind == 1 ? fs::path("../gone-" + std::to_string(++made_))
                         : elsewhere_ / "none" / "missing";
  } else {
    // Relative to the folder that really holds the link, which may not be the one it was reached through.
    const bool relative = random_.below(2) == 0;
    target =
        relative ? fs::path("../parlemo.preferences") : elsewhere_ / ("settings-" + std::to_string(++made_));
    const fs::path real = relative ? folder().parent_path() / "parlemo.preferences" : target;
    bool damaged = false;
    const std::string bytes = anotherSettingsFile(damaged);
    removeAll(real);
    refused = put(real, bytes, random_.pick(kModes), ++made_);
  }
  const fs::path link = folder() / ("outside-" + std::to_string(++made_));
  std::error_code error;
  fs::create_symlink(target, link, error);
  if (!error) fs::rename(link, file_, error);
  if (error) {
    refused = error.message();
    fs::remove(link, error);
  }
  return std::string(dangling ? "the file is replaced with a dangling link to "
                              : "the file is replaced with a link to ") +
         target.string() + (refused ? ", which fails: " + *refused : "");
}

std::string Scene::toggleReadOnly() {
  const fs::path real = folder();
  if (readOnly_) {
    readOnly_ = false;
    if (ownDisk_) {
      ::umount2(real.c_str(), MNT_DETACH);
    } else {
      ::chmod(real.c_str(), 0755);
    }
    return "the folder may be written again";
  }
  // Root writes where permissions forbid it, but not on a read-only mount.
  const bool made =
      ownDisk_ ? ::mount(real.c_str(), real.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                     ::mount(nullptr, real.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
               : ::chmod(real.c_str(), 0555) == 0;
  readOnly_ = true;
  return made ? "the folder is made read-only" : "the folder is made read-only, which fails: " + systemSays();
}

std::string Scene::toggleFull() {
  const fs::path filler = root_ / "filler";
  if (full_) {
    full_ = false;
    removeAll(filler);
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    return "the disk has room again";
  }
  full_ = true;
  const size_t room = random_.pick(std::array{0, 4'096, 40'000, 90'000});
  if (!ownDisk_) {
    // No file of this process grows past the room; the system says "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{room, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return "no file may grow beyond " + std::to_string(room) + " bytes";
  }
  struct statvfs disk {};
  ::statvfs(root_.c_str(), &disk);
  const size_t free = disk.f_bavail * disk.f_frsize;
  const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const std::string block(1 << 20, '\0');
  for (size_t left = free > room ? free - room : 0; file >= 0 && left > 0;) {
    const size_t size = std::min(left, block.size());
    if (!writeAll(file, std::string_view(block).substr(0, size))) break;
    left -= size;
  }
  if (file >= 0) ::close(file);
  return "the disk is filled but for " + std::to_string(room) + " bytes";
}

std::string Scene::changeMode() {
  const fs::path target = followedBySystem(file_);
  const mode_t mode = random_.pick(std::array<mode_t, 4>{0600, 0640, 0644, 0664});
  if (look(target).kind != Standing::Kind::File)
    return "no permissions to change: the file is " + look(target).told();
  if (::chmod(target.c_str(), mode) != 0)
    return "the file's permissions are changed, which fails: " + systemSays();
  return "the file is made " + std::to_string(mode >> 6) + std::to_string(mode >> 3 & 7) +
         std::to_string(mode & 7);
}

std::string Scene::damageInPlace() {
  const Standing found = look(file_);
  if (found.kind != Standing::Kind::File) return "nothing to damage: the file is " + found.told();
  std::string_view how;
  const std::string bytes = damage(found.bytes, how);
  const auto refused = writeOver(file_, bytes);
  return "the file is " + std::string(how) + " in place" + (refused ? ", which fails: " + *refused : "");
}

}  // namespace parlemo::abuse
