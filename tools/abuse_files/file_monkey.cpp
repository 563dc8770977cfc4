#include "file_monkey.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "text/text.h"

namespace parlemo::abuse {
namespace {

using namespace std::chrono_literals;

// Nothing holds the lock from one event to the next, so a copy never needs to wait long.
constexpr auto kPatience = 200ms;
// Long enough for a copy that is let go to end its write, even under the sanitizers.
constexpr auto kLongPatience = 5s;
constexpr int kLongestStop = 20'000;  // ms that a copy may take to reach its stop
// Few names, so that the copies meet on them, in both cases and with accents.
constexpr std::string_view kNames[] = {"a", "b", "c", "d", "e", "A", "B", "été", "Été"};
// What each call can meet on a failing disk, by Sabotage::Call. A link is refused by some file systems, and a
// write may be interrupted.
const std::vector<int> kErrors[] = {{EIO, ENOSPC, EINTR},  {EIO, ENOSPC},   {EIO},
                                    {EIO, ENOSPC, EEXIST}, {EPERM, EEXIST}, {EIO}};
constexpr std::string_view kCalls[] = {"a write", "the sync of a file",  "the close", "a rename",
                                       "a link",  "the sync of a folder"};

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string reasonOf(int error) { return DiskFault{{}, error}.reason(); }

std::string octal(mode_t mode) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04o", static_cast<unsigned>(mode));
  return digits;
}

long long now() {
  timespec time{};
  ::clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

// In the order of the kinds of WriteFault.
constexpr std::string_view kKinds[] = {
    "no folder", "folder not made", "no new file",    "not written", "not synced",
    "not read",  "not kept aside",  "lock not taken", "in use",      "changed by the other copy"};

// A name that the program gives a file beside this one for a while.
bool isTemporaryOf(const fs::path& entry, const fs::path& file) {
  const std::string name = entry.filename().string();
  const std::string stem = file.filename().string() + ".";
  if (!name.starts_with(stem)) return false;
  const std::string rest = name.substr(stem.size());
  return rest != "lock" && !isCopyAsideOf(entry, file);
}

bool hasCaseTwins(const ListsByName& lists) {
  std::set<std::string> seen;
  for (const auto& [name, verbs] : lists) {
    if (!seen.insert(text::lowercase(name)).second) return true;
  }
  return false;
}

std::string otherCase(const std::string& name) {
  const std::string upper = text::uppercase(name);
  return upper != name ? upper : text::lowercase(name);
}

bool isOneOf(int error, std::initializer_list<int> errors) {
  return std::ranges::find(errors, error) != errors.end();
}

fs::path real(const fs::path& path) {
  std::error_code error;
  const fs::path found = fs::weakly_canonical(path, error);
  return error ? path : found;
}

bool writeByte(int to) {
  const char byte = 1;
  return ::write(to, &byte, 1) == 1;
}

bool readByte(int from, int timeout) {
  pollfd wait{from, POLLIN, 0};
  if (::poll(&wait, 1, timeout) != 1) return false;
  char byte = 0;
  return ::read(from, &byte, 1) == 1;
}

}  // namespace

std::string FileMonkey::Sabotage::told() const {
  const std::string only = noLinks ? "on a disk without links" : "";
  const std::string links = noLinks ? only + ", " : "";
  if (kills) {
    return links + "killed " + (afterTheCall ? "after" : "before") + " its call " +
           std::to_string(occurrence) + " to the disk";
  }
  if (error == 0) return only;
  return links + std::string(kCalls[static_cast<int>(call)]) + " number " + std::to_string(occurrence) +
         " is refused with " + reasonOf(error);
}

FileMonkey::Told FileMonkey::toldOf(const std::optional<WriteFault>& fault) {
  Told told;
  if (!fault) return told;
  told.refused = true;
  told.kind = kKinds[fault->index()];
  std::visit(
      [&](const auto& kind) {
        if constexpr (requires { kind.disk; }) {
          told.file = kind.disk.file;
          told.error = kind.disk.error;
          told.type = kind.disk.type;
        }
      },
      *fault);
  // A lock held too long is told as the lock file, busy.
  if (const auto* inUse = std::get_if<faults::InUse>(&*fault)) {
    told.file = inUse->lock;
    told.error = EWOULDBLOCK;
  }
  constexpr std::string_view kConflicts[] = {"its name taken by ", "no room", "changed meanwhile: "};
  if (const auto* conflict = std::get_if<faults::OtherCopysChange>(&*fault))
    told.conflictList = conflict->conflict.list;
  if (const auto* conflict = std::get_if<faults::OtherCopysChange>(&*fault))
    told.conflict =
        std::string(kConflicts[static_cast<int>(conflict->conflict.kind)]) + conflict->conflict.list;
  return told;
}

std::string FileMonkey::Told::words() const {
  if (!refused) return "that all is well";
  if (!conflict.empty() || kind == "changed by the other copy") return "\"" + kind + ", " + conflict + "\"";
  return "\"" + kind + ": " + file.string() + ", " + DiskFault{file, error, type}.reason() + "\"";
}

std::string FileMonkey::Told::line() const {
  return std::to_string(refused) + '\x1f' + kind + '\x1f' + file.string() + '\x1f' + std::to_string(error) +
         '\x1f' + std::to_string(static_cast<int>(type)) + '\x1f' + conflict + '\x1f' + conflictList;
}

FileMonkey::Told FileMonkey::Told::parse(const std::string& line) {
  std::vector<std::string> parts(1);
  for (const char c : line) {
    if (c == '\x1f') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  parts.resize(7);
  Told told;
  told.refused = parts[0] == "1";
  told.kind = parts[1];
  told.file = parts[2];
  told.error = std::atoi(parts[3].c_str());
  told.type = static_cast<fs::file_type>(std::atoi(parts[4].c_str()));
  told.conflict = parts[5];
  told.conflictList = parts[6];
  return told;
}

FileMonkey::FileMonkey(std::uint64_t seed, Lie lie) : random_(seed), lie_(lie), scene_(random_) {
  copies_.resize(random_.InRange(2, 3));
  for (size_t copy = 0; copy < copies_.size(); ++copy) {
    copies_[copy].number = static_cast<int>(copy) + 1;
    start(copies_[copy], {}, nullptr);
  }
}

FileMonkey::Event FileMonkey::act(const std::function<void(const std::string&)>& beginning) {
  faults_.clear();
  told_.clear();
  const std::set<fs::path> entries = scene_.everything();
  const Standing fileBefore = look(scene_.file());
  const auto outside = [&](const std::string& what) {
    const Standing fileAfter = look(scene_.file());
    if (!(fileAfter == fileBefore)) learnFrom(fileAfter);
    if (scene_.copiesRemoved() != copiesRemoved_) {
      copiesRemoved_ = scene_.copiesRemoved();
      keptAside_.clear();
    }
    // A copy that is a second name for the file changes with it.
    struct stat file {};
    if (::stat(scene_.file().c_str(), &file) == 0) {
      for (auto& [path, kept] : keptAside_) {
        if (kept.inode == file.st_ino) kept = {look(path).bytes, look(path).mode, file.st_ino};
      }
    }
    checkKeptAside();
    return Event{what, faults_};
  };
  if (const auto undone = scene_.undoIfDue()) {
    beginning(*undone);
    return outside(*undone);
  }
  if (random_.below(10) < 3) {
    beginning("something outside acts");
    return outside(scene_.actOutside());
  }
  Copy& copy = copies_[random_.below(static_cast<int>(copies_.size()))];
  const Hindrances in = hindrances(fileBefore);
  const bool clear = !in.readOnly && !in.full && !in.lockIsALink;
  if (copies_.size() > 1 && clear && random_.below(100) < 12) {
    Copy& other =
        copies_[(copy.number + random_.below(static_cast<int>(copies_.size()) - 1)) % copies_.size()];
    Event event = writeAtOnce(copy, other, beginning);
    checkNewEntries(entries, fileBefore, false);
    checkKeptAside();
    event.faults = faults_;
    return event;
  }
  Change change = plan(copy);
  std::optional<Sabotage> sabotage = change.refusedByPage || !clear ? std::nullopt : anySabotage(fileBefore);
  if (sabotage) change.what += ", " + sabotage->told();
  beginning(change.what);
  if (change.refusedByPage) return {change.what, faults_};
  const bool planned = sabotage && (sabotage->kills || sabotage->error != 0);
  if (planned) ++tally_.planned;
  if (sabotage && sabotage->kills) {
    kill(copy, change, *sabotage);
  } else {
    Sabotage none;
    Sabotage& used = sabotage ? *sabotage : none;
    perform(copy, change, callsFor(used), sabotage ? &used : nullptr);
    if (planned && sabotage->delivered) ++tally_.fired;
  }
  checkNewEntries(entries, fileBefore, sabotage && sabotage->kills);
  checkKeptAside();
  return {change.what + (told_.empty() ? "" : "; told " + text::join(told_, ", then ")), faults_};
}

FileMonkey::Hindrances FileMonkey::hindrances(const Standing& file) const {
  Hindrances in;
  in.file = file;
  in.readOnly = scene_.isReadOnly();
  in.full = scene_.isFull();
  in.lockIsALink = scene_.isLockALink();
  return in;
}

// One write in four meets a refusal or a kill, at a call that a write makes.
std::optional<FileMonkey::Sabotage> FileMonkey::anySabotage(const Standing& file) {
  // Only a damaged file is linked, to keep it aside, and only then are a file and a folder synced twice.
  const bool damaged = file.isDamaged() && !hasWholeCopyOf(file);
  const int roll = random_.below(100);
  Sabotage sabotage;
  sabotage.noLinks = damaged && random_.below(3) == 0;
  if (roll >= 25) return sabotage.noLinks ? std::optional(sabotage) : std::nullopt;
  sabotage.kills = roll >= 15;
  if (sabotage.kills) {
    sabotage.occurrence = random_.InRange(1, callsOfAWrite_);
    sabotage.afterTheCall = random_.below(2) == 0;
    return sabotage;
  }
  std::vector<Sabotage::Call> calls = {Sabotage::Call::Write, Sabotage::Call::SyncFile, Sabotage::Call::Close,
                                       Sabotage::Call::Rename, Sabotage::Call::SyncFolder};
  if (damaged) calls.push_back(Sabotage::Call::Link);
  sabotage.call = random_.pick(calls);
  sabotage.occurrence = damaged && random_.below(3) == 0 ? 2 : 1;
  sabotage.error = random_.pick(kErrors[static_cast<int>(sabotage.call)]);
  return sabotage;
}

FileMonkey::Change FileMonkey::plan(Copy& copy) {
  Change change{"copy " + std::to_string(copy.number), copy.settings, copy.choices, {}};
  Preferences& next = change.next;
  const int roll = random_.below(100);
  if (roll < 15) {
    change.what += " closes and starts again";
    change.restarts = true;
    if (random_.below(2) == 0) changeAChoice(change);
    return change;
  }
  if (next.nCustomLists == 0 || roll < 45) {
    // As the editor does: the other copy may have made room meanwhile.
    if (!hasRoomFor(copy.settings, ListEditMode::New) && copy.file->catchUp(copy.settings))
      copy.seen = look(scene_.file()).bytes;
    next = copy.settings;
    const std::string name(random_.pick(kNames));
    const VerbSet verbs = anyVerbs();
    change.what += " saves a new list " + inQuotes(name);
    LoadCustomList(next, ListEditMode::New);
    if (const auto refused = findListFault(next, name, static_cast<int>(verbs.count()))) {
      change.refusedByPage = true;
      change.what += ", which its page refuses";
      if (*refused == ListFault::NoRoom) checkRoom();
      return change;
    }
    CommitCustomList(next, name, verbs);
    change.told[name] = verbs;
    change.savedList = name;
  } else {
    const int row = random_.below(next.nCustomLists);
    const std::string name = next.CustomListNames[row];
    next.CustomListNo = row;
    const VerbSet verbs = LoadCustomList(next, ListEditMode::Edit);
    if (roll < 70) {
      const VerbSet edited = anyVerbs();
      change.what += " edits the list " + inQuotes(name) + (edited == verbs ? ", changing nothing" : "");
      CommitCustomList(next, name, edited);
      change.told[name] = edited;
      change.savedList = name;
    } else if (roll < 82) {
      const std::string renamed = random_.below(2) == 0 ? otherCase(name) : std::string(random_.pick(kNames));
      change.what += " renames the list " + inQuotes(name) + " " + inQuotes(renamed) +
                     (renamed == name ? ", changing nothing" : "");
      if (findListFault(next, renamed, static_cast<int>(verbs.count()))) {
        change.refusedByPage = true;
        change.what += ", which its page refuses";
        return change;
      }
      CommitCustomList(next, renamed, verbs);
      change.told[name] = VerbSet();
      change.told[renamed] = verbs;
      change.savedList = renamed;
    } else {
      change.what += " deletes the list " + inQuotes(name);
      DeleteCustomList(next, row);
      change.told[name] = VerbSet();
    }
  }
  if (random_.below(100) < 30) changeAChoice(change);
  return change;
}

// As the selection and options pages do, each choice stored the moment it is made.
void FileMonkey::changeAChoice(Change& change) {
  const Choice& choice = anyChoice(random_);
  const int value = random_.InRange(choice.range.lowest, choice.range.highest);
  choice.set(change.next, value);
  if (change.choices) change.choices = withChoice(*change.choices, choice, value);
  change.what += ", with " + std::string(choice.name) + " " + std::to_string(value);
}

VerbSet FileMonkey::anyVerbs() {
  VerbSet verbs;
  for (int verb = random_.InRange(1, 3); verb > 0; --verb) verbs.set(random_.below(10));
  return verbs;
}

// The room for a new list is judged by the file as it stands.
void FileMonkey::checkRoom() {
  const auto read = look(scene_.file()).layout();
  if (read && read->whole && std::ssize(read->lists) < kMaxCustomLists) {
    fault("refused a new list for want of room, while the file holds " + std::to_string(read->lists.size()) +
          " lists");
  }
}

// Whether a copy of the program that tried the lock now would have to wait.
bool FileMonkey::isLockHeld() const {
  const int tried = ::open(scene_.lock().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (tried < 0) return false;
  const bool held = ::flock(tried, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // Closing lets go of it, if this took it.
  ::close(tried);
  return held;
}

void FileMonkey::watch() {
  const fs::path target = followedBySystem(scene_.file());
  powerCut_.begin(target, scene_.file(), {scene_.folder(), target.parent_path()});
  calls_ = 0;
}

void FileMonkey::crashCheck(const std::string& when) {
  for (std::string& found : powerCut_.check(when)) fault(std::move(found));
}

void FileMonkey::beforeCall(Sabotage::Call call) {
  ++calls_;
  const std::string what(kCalls[static_cast<int>(call)]);
  crashCheck("before " + what);
  if (hold_ && !hold_->done && hold_->call == call && ++hold_->seen == hold_->occurrence) {
    hold_->done = true;
    if (writeByte(hold_->reached)) readByte(hold_->go, -1);
  } else if (hold_ && hold_->done && hold_->slowly && call == Sabotage::Call::SyncFile) {
    // A slow disk, so that the other copy has time to meet the new version of a write that begins again.
    std::this_thread::sleep_for(10ms);
  }
}

// In a copy's own process: what it found goes to the monkey before it ends.
void FileMonkey::die() {
  if (reportTo_ >= 0) {
    std::string report = "K\n";
    for (const std::string& found : faults_) report += "F " + found + "\n";
    (void)!::write(reportTo_, report.data(), report.size());
  }
  ::_exit(0);
}

template <typename Real, typename Record>
auto FileMonkey::hooked(Sabotage& sabotage, Sabotage::Call call, Real real, Record record) {
  return [this, &sabotage, call, real, record](auto... arguments) {
    beforeCall(call);
    const int seen = ++sabotage.seen[static_cast<int>(call)];
    const bool killsHere = sabotage.kills && ++sabotage.seenAll == sabotage.occurrence;
    if (killsHere && !sabotage.afterTheCall) die();
    if (sabotage.noLinks && call == Sabotage::Call::Link) {
      errno = EPERM;
      return decltype(real(arguments...))(-1);
    }
    const bool refuses =
        !sabotage.kills && sabotage.error != 0 && call == sabotage.call && seen == sabotage.occurrence;
    using Result = decltype(real(arguments...));
    // A descriptor is closed even where the close reports an error.
    if (refuses && call != Sabotage::Call::Close) {
      sabotage.delivered = true;
      errno = sabotage.error;
      return Result(-1);
    }
    const Result result = real(arguments...);
    const int error = errno;
    record(result, arguments...);
    crashCheck("after " + std::string(kCalls[static_cast<int>(call)]));
    if (killsHere) die();
    errno = error;
    if (refuses) {
      sabotage.delivered = true;
      errno = sabotage.error;
      return Result(-1);
    }
    return result;
  };
}

DiskCalls FileMonkey::callsFor(Sabotage& sabotage) {
  const auto none = [](auto...) {};
  const auto done = [](auto...) { return 0; };
  const std::function<int(int)> syncFile = lie_ == Lie::NoSync ? done : std::function<int(int)>(::fdatasync);
  const std::function<int(int)> syncFolder =
      lie_ == Lie::NoFolderSync ? done : std::function<int(int)>(::fsync);
  std::function<int(const char*, const char*)> rename = ::rename;
  if (lie_ == Lie::DroppedRename) rename = done;
  if (lie_ == Lie::RefusedRename) rename = [](auto...) { return errno = EIO, -1; };
  // Another copy of the program that tried the lock now would have to wait.
  rename = [this, rename](const char* from, const char* to) {
    if (lie_ == Lie::EarlyUnlock) ::flock(locked_, LOCK_UN);
    if (!isLockHeld())
      fault("renamed " + fs::path(from).filename().string() + " to " + fs::path(to).filename().string() +
            " while no copy held the lock");
    return rename(from, to);
  };
  DiskCalls calls;
  calls.lock = [this](int descriptor, int operation) {
    locked_ = descriptor;
    return lie_ == Lie::NoLock ? 0 : ::flock(descriptor, operation);
  };
  calls.setMode = [this](int descriptor, mode_t mode) {
    return lie_ == Lie::NoMode ? 0 : ::fchmod(descriptor, mode);
  };
  calls.write = hooked(sabotage, Sabotage::Call::Write, ::write,
                       [this](ssize_t wrote, int descriptor, const void* bytes, size_t) {
                         powerCut_.wrote(descriptor, bytes, wrote);
                       });
  calls.syncFile = hooked(sabotage, Sabotage::Call::SyncFile, syncFile, [this](int synced, int descriptor) {
    if (synced == 0 && lie_ != Lie::NoSync) powerCut_.synced(descriptor);
  });
  calls.close = hooked(sabotage, Sabotage::Call::Close, ::close, none);
  calls.rename = hooked(sabotage, Sabotage::Call::Rename, rename, [this](int renamed, auto...) {
    if (renamed == 0) renamedAt_ = now();
  });
  calls.link = hooked(sabotage, Sabotage::Call::Link, calls.link, none);
  calls.syncFolder =
      hooked(sabotage, Sabotage::Call::SyncFolder, syncFolder, [this](int synced, int descriptor) {
        if (synced == 0 && lie_ != Lie::NoFolderSync) powerCut_.folderSynced(descriptor);
      });
  return calls;
}

void FileMonkey::perform(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage) {
  write(copy, change, calls, sabotage);
  if (change.restarts) start(copy, calls, sabotage);
}

void FileMonkey::write(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage) {
  const Standing before = look(scene_.file());
  const Hindrances in = hindrances(before);
  watch();
  const Told told = toldOf(copy.file->WritePreferences(change.next, calls, change.savedList));
  const Standing after = look(scene_.file());
  if (!told.refused) {
    // Told only once it outlasts a power cut.
    const auto safe = powerCut_.safeBytes();
    if (after.kind == Standing::Kind::File && safe != after.bytes)
      fault("told that all is well, but a power cut now leaves " +
            (safe ? "a file of " + std::to_string(safe->size()) + " bytes" : std::string("no file")) +
            " where the file is " + after.told());
    callsOfAWrite_ = std::max(calls_, 1);
  }
  powerCut_.end();
  judge(copy, change, told, before, after, in, sabotage);
}

void FileMonkey::judge(Copy& copy, Change& change, const Told& told, const Standing& before,
                       const Standing& after, const Hindrances& in, const Sabotage* sabotage) {
  ++tally_.writes;
  told_.push_back(told.words());
  if (sabotage && sabotage->delivered) {
    if (!told.refused && sabotage->mustBeTold()) {
      fault(sabotage->told() + ", and the copy was told that all is well");
    } else if (told.refused && told.conflict.empty() && told.error != sabotage->error &&
               sabotage->mustBeTold()) {
      fault("told " + told.words() + " where the disk said " + reasonOf(sabotage->error));
    } else if (told.refused && told.error == sabotage->error && !sabotage->mustBeTold()) {
      fault("told " + told.words() + ", though the call has another way or is to be tried again");
    }
  }
  if (told.landed()) {
    ++tally_.landed;
    checkWritten(before, after, copy, change, "told " + told.words());
    checkLedger(after, change.told, false);
    // A write that finds its bytes in the file writes nothing, and may find a folder that it cannot clean.
    if (!in.readOnly) removeLeftovers();
    copy.settings = change.next;
    copy.choices = change.choices;
    copy.seen = after.bytes;
    return;
  }
  checkRefused(told, before, after, change.next, change.told, copy.settings);
  const std::string cause = causeOf(told, in, sabotage, copy);
  if (cause.empty()) {
    ++tally_.refusedOtherwise;
    fault("told " + told.words() + ", though nothing that the monkey did explains it");
  } else if (told.is("changed by the other copy")) {
    ++tally_.refusedOtherwise;
  } else {
    ++tally_.refusedAsPlanned;
  }
  // As the list pages take it: only a refusal for the other copy's change shows the file's lists.
  if (told.is("changed by the other copy")) {
    replaceLists(copy.settings, listsByName(change.next));
    copy.seen = before.bytes;
  }
}

// What the monkey did that explains the refusal, where the refusal names it; empty if nothing does.
std::string FileMonkey::causeOf(const Told& refused, const Hindrances& in, const Sabotage* sabotage,
                                const Copy& copy) const {
  using Call = Sabotage::Call;
  const fs::path file = scene_.file();
  const fs::path target = followedBySystem(file);
  const bool namesTheFile = real(refused.file) == real(file) || real(refused.file) == real(target);
  const bool namesTheFolder =
      real(refused.file) == real(file.parent_path()) || real(refused.file) == real(target.parent_path());
  const bool namesTheLock = refused.file.filename().string().ends_with(".lock");
  const bool namesACopy =
      refused.file.filename().string().starts_with(file.filename().string() + ".unread") ||
      refused.file.filename().string().starts_with(target.filename().string() + ".unread");
  const auto refusedCall = [&](std::initializer_list<Call> calls) -> std::string {
    if (!sabotage || !sabotage->delivered || sabotage->error != refused.error) return "";
    for (const Call call : calls) {
      if (call == sabotage->call) return sabotage->told();
    }
    return "";
  };
  const std::string full =
      in.full && isOneOf(refused.error, {ENOSPC, EFBIG, EDQUOT}) ? "the disk is full" : "";
  const std::string readOnly =
      in.readOnly && isOneOf(refused.error, {EROFS, EACCES, EPERM}) ? "the folder is read-only" : "";
  const auto either = [](const std::string& one, const std::string& other) {
    return one.empty() ? other : one;
  };
  const Standing& was = in.file;
  if (refused.is("not written") && namesTheFile)
    return either(refusedCall({Call::Write, Call::SyncFile, Call::Close, Call::Rename}), full);
  if (refused.is("no new file") && namesTheFolder) {
    if (was.isLink && was.kind == Standing::Kind::Nothing && refused.error == ENOENT)
      return "the file is a link into a missing folder";
    return either(readOnly, full);
  }
  if (refused.is("not read") && namesTheFile) {
    const std::map<Standing::Kind, std::vector<fs::file_type>> types = {
        {Standing::Kind::Folder, {fs::file_type::directory}},
        {Standing::Kind::Pipe, {fs::file_type::fifo}},
        {Standing::Kind::Device, {fs::file_type::character, fs::file_type::block}},
        {Standing::Kind::Unreachable, {fs::file_type::regular}}};
    const auto type = types.find(was.kind);
    if (type != types.end() && std::ranges::find(type->second, refused.type) != type->second.end())
      return "the file is replaced with " + was.told();
    return "";
  }
  if (refused.is("not kept aside") && (namesACopy || namesTheFolder) && was.isDamaged())
    return either(
        refusedCall({Call::Link, Call::Write, Call::SyncFile, Call::Close, Call::Rename, Call::SyncFolder}),
        either(readOnly, full));
  if (refused.is("lock not taken") && namesTheLock && in.lockIsALink && refused.error == ELOOP)
    return "the lock file is a link";
  if (refused.is("in use") && namesTheLock && in.lockHeldElsewhere) return "another copy holds the lock";
  if (refused.is("changed by the other copy") && (in.anotherWrites || was.bytes != copy.seen))
    return "the file changed since this copy read it";
  // The lists that a damaged file may have lost stay the copy's, and may leave no room for the file's.
  if (refused.is("changed by the other copy") && was.isDamaged()) return "the file is damaged";
  return "";
}

void FileMonkey::checkWritten(const Standing& before, const Standing& after, const Copy& copy,
                              const Change& change, const std::string& told) {
  const auto now = after.layout();
  if (!now || !now->whole) fault(told + ", but the file is " + after.told() + ", not whole");
  // A run that could not read the file at its start writes only its lists into it, as the start promised
  // that the file's choices come back once it can be read.
  std::optional<std::string> expected = change.choices;
  if (copy.startedOnUnreadable && before.kind == Standing::Kind::File) {
    const auto was = before.layout();
    expected = was && was->whole ? std::optional(was->choices) : std::nullopt;
  }
  if (now) checkChoices(*now, expected, told);
  if (before.kind == Standing::Kind::File && after.kind == Standing::Kind::File && after.mode != before.mode)
    fault(told + ", but the file is now " + octal(after.mode) + " where it was " + octal(before.mode));
  if (before.kind != Standing::Kind::Nothing && before.kind != Standing::Kind::File)
    fault(told + " over " + before.told());
  if (before.isLink && !after.isLink) fault("the link is replaced with a file");
  if (before.isDamaged() && !hasWholeCopyOf(before))
    fault("wrote over a damaged file of " + std::to_string(before.bytes.size()) +
          " bytes, of which no whole copy is kept");
  if (now && hasCaseTwins(now->lists)) fault("wrote two lists whose names differ only in case");
}

void FileMonkey::checkChoices(const Layout& file, const std::optional<std::string>& expected,
                              const std::string& told) {
  if (!expected || file.choices == *expected) return;
  size_t at = 0;
  while (at < expected->size() && file.choices[at] == (*expected)[at]) ++at;
  fault(told + ", but the file's choices differ from the copy's at byte " + std::to_string(at) + ": " +
        std::to_string(static_cast<unsigned char>(file.choices[at])) + " where it chose " +
        std::to_string(static_cast<unsigned char>((*expected)[at])));
}

void FileMonkey::checkRefused(const Told& refused, const Standing& before, const Standing& after,
                              const Preferences& next, const ListsByName& asked, const Preferences& shown) {
  const std::string told = "told " + refused.words();
  if (!(after == before)) fault(told + ", but the file was " + before.told() + " and is " + after.told());
  std::error_code error;
  if (refused.file == scene_.lock() && !fs::exists(fs::symlink_status(scene_.lock(), error)))
    fault(told + ", but there is no lock file");
  if (!refused.is("changed by the other copy")) return;
  const auto read = before.layout();
  const ListsByName lists = read ? read->lists : ListsByName();
  if (!refused.conflictList.empty() && read && read->whole && !lists.contains(refused.conflictList))
    fault(told + ", but the file holds no list of that name");
  if (read && read->whole && !read->twoOfOneName && listsByName(next) != lists)
    fault(told + ", but the copy then shows other lists than the file holds");
  if (hasCaseTwins(listsByName(next))) fault(told + ", and the copy then shows two lists of one name");
  // The change is not made, so the copy must not show it, or a later write would make it after all.
  const ListsByName wasShown = listsByName(shown);
  const ListsByName isShown = listsByName(next);
  const auto holds = [](const ListsByName& some, const std::string& name, const VerbSet& verbs) {
    return verbs.none() ? !some.contains(name) : some.contains(name) && some.at(name) == verbs;
  };
  for (const auto& [name, verbs] : asked) {
    if (holds(isShown, name, verbs) && !holds(wasShown, name, verbs) && !holds(lists, name, verbs))
      fault(told + ", but the copy then shows the change of " + inQuotes(name) + " as made");
  }
}

void FileMonkey::checkLedger(const Standing& after, const ListsByName& told, bool doubtTold) {
  for (const auto& [name, verbs] : told) {
    if (doubtTold) {
      ledger_.doubt(name);
    } else {
      ledger_.told(name, verbs);
    }
  }
  const auto read = after.layout();
  if (!read) return ledger_.forget();
  for (std::string& disagreement : ledger_.disagreements(read->lists)) fault(std::move(disagreement));
  ledger_.learn(read->lists, read->whole);
}

void FileMonkey::learnFrom(const Standing& file) {
  const auto read = file.layout();
  if (!read) return ledger_.forget();
  ledger_.learn(read->lists, read->whole);
}

// Every writer holds the lock while its temporary file exists, so a write finds no leftover beside the file
// that it writes. Those beside a file that a link no longer leads to are for a write there.
void FileMonkey::removeLeftovers() {
  const fs::path target = followedBySystem(scene_.file());
  std::error_code error;
  for (const fs::path& entry : scene_.everything()) {
    if (entry.parent_path() == target.parent_path() && isTemporaryOf(entry, target)) {
      fault("left " + entry.string() + " behind");
      fs::remove(entry, error);
    }
  }
}

bool FileMonkey::hasWholeCopyOf(const Standing& file) const {
  for (const fs::path& entry : scene_.everything()) {
    if (!isCopyAsideOf(entry, scene_.file()) && !isCopyAsideOf(entry, followedBySystem(scene_.file())))
      continue;
    // Its permissions were the file's when it was made; the file's may have changed since.
    const Standing copy = look(entry);
    if (copy.kind == Standing::Kind::File && copy.bytes == file.bytes) return true;
  }
  return false;
}

void FileMonkey::checkKeptAside() {
  for (const auto& [path, kept] : keptAside_) {
    const Standing now = look(path);
    if (now.kind != Standing::Kind::File || now.bytes != kept.bytes || now.mode != kept.mode)
      fault("the copy aside " + path.string() + " of " + std::to_string(kept.bytes.size()) +
            " bytes is now " + now.told());
  }
}

void FileMonkey::start(Copy& copy, const DiskCalls& calls, Sabotage* sabotage) {
  const Standing found = look(scene_.file());
  const bool keptBefore = hasWholeCopyOf(found);
  const bool refusedBefore = sabotage && sabotage->delivered;
  watch();
  copy.file.emplace(scene_.folders(), kPatience);
  copy.settings = copy.file->ReadPreferences(kScreen, calls);
  powerCut_.end();
  copy.settings.ProgramOK = true;
  const bool refusedNow = sabotage && sabotage->delivered && !refusedBefore;
  const auto& unreadable = copy.file->unreadable();
  const auto& damage = copy.file->damage();
  copy.startedOnUnreadable = unreadable.has_value();
  copy.seen = found.bytes;

  if (!(look(scene_.file()) == found)) fault("the start changed the file");
  const auto read = found.layout();
  if (read && copy.settings.EnterOptions)
    fault("took " + found.told() + " that holds settings for a first start");
  const ListsByName lists = listsByName(copy.settings);
  if (read && read->whole && !read->twoOfOneName && lists != read->lists)
    fault("read other lists than " + found.told() + " holds");
  if (read && !read->whole) {
    for (const auto& [name, verbs] : lists) {
      if (!read->lists.contains(name) || (read->lists.at(name).any() && read->lists.at(name) != verbs))
        fault("read the list " + inQuotes(name) + " other than " + found.told() + " holds it");
    }
  }
  if (read && read->whole) {
    copy.choices = read->choices;
    checkChoices(*read, choicesOf(copy.settings), "read " + found.told());
  } else if (!read) {
    // A first start: the defaults for this screen.
    Preferences defaults;
    defaults.Init(kScreen);
    copy.choices = choicesOf(defaults);
    if (!copy.settings.EnterOptions) fault("took " + found.told() + " for settings");
    if (choicesOf(copy.settings) != *copy.choices) fault("a first start did not take the defaults");
  } else {
    copy.choices.reset();
  }
  if (unreadable && found.kind == Standing::Kind::File)
    fault("said that the file could not be read, but it can");
  if (!damage) {
    if (found.isDamaged() && !keptBefore)
      fault("found a damaged file of which no whole copy is kept, and told nothing");
    return;
  }
  if (found.kind != Standing::Kind::File || (read && read->whole)) fault("told of damage in " + found.told());
  if (damage->copy.empty()) {
    if (!damage->fault) fault("told neither where the damaged file is kept nor why it is not");
    return;
  }
  const Standing kept = look(damage->copy);
  const std::string told = "told that the damaged file is kept as " + damage->copy.string();
  if (kept.kind != Standing::Kind::File || kept.bytes != found.bytes)
    fault(told + ", which is " + kept.told() + " where the file is " + found.told());
  if (kept.mode != found.mode)
    fault(told + ", made " + octal(kept.mode) + " where the file is " + octal(found.mode));
  if (refusedNow && sabotage->mustBeTold()) fault(told + ", though " + sabotage->told());
  struct stat keptFile {};
  if (kept.kind == Standing::Kind::File && ::stat(damage->copy.c_str(), &keptFile) == 0)
    keptAside_[damage->copy] = {kept.bytes, kept.mode, keptFile.st_ino};
}

// In a process of its own, which tells the monkey what it was told and found, and ends.
pid_t FileMonkey::inChild(const std::function<Told()>& write, int& report) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    reportTo_ = ends[1];
    faults_.clear();
    const Told told = write();
    std::string said = "R " + told.line() + "\nT " + std::to_string(renamedAt_) + "\n";
    for (const std::string& found : faults_) said += "F " + found + "\n";
    (void)!::write(reportTo_, said.data(), said.size());
    ::_exit(0);
  }
  ::close(ends[1]);
  report = ends[0];
  if (child < 0) ::close(report);
  return child;
}

FileMonkey::Outcome FileMonkey::collect(pid_t child, int report, const std::string& whose) {
  Outcome outcome;
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(report, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    said.append(buffer, got);
  }
  ::close(report);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) {
    fault("could not wait for " + whose + ": " + std::string(std::strerror(errno)));
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fault(WIFSIGNALED(status) ? whose + " died of signal " + std::to_string(WTERMSIG(status))
                              : whose + " ended with " + std::to_string(WEXITSTATUS(status)));
  }
  size_t from = 0;
  for (size_t end; (end = said.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = said.substr(from, end - from);
    if (line == "K") outcome.killed = true;
    if (line.starts_with("R ")) outcome.told = Told::parse(line.substr(2));
    if (line.starts_with("T ")) outcome.renamedAt = std::atoll(line.c_str() + 2);
    if (line.starts_with("F ")) faults_.push_back(line.substr(2));
  }
  return outcome;
}

// The copy dies at the chosen call to the disk, in a process of its own, and starts again.
void FileMonkey::kill(Copy& copy, Change& change, Sabotage& sabotage) {
  const Standing before = look(scene_.file());
  int report = -1;
  const pid_t killed = inChild(
      [&] {
        const DiskCalls calls = callsFor(sabotage);
        watch();
        const Told told = toldOf(copy.file->WritePreferences(change.next, calls, change.savedList));
        powerCut_.end();
        if (change.restarts) {
          watch();
          SettingsFile(scene_.folders(), kPatience).ReadPreferences(kScreen, calls);
        }
        return told;
      },
      report);
  if (killed < 0) {
    fault("could not run the copy to be killed: " + std::string(std::strerror(errno)));
    return;
  }
  const Outcome outcome = collect(killed, report, "the copy to be killed");
  if (outcome.killed) ++tally_.fired;
  const Standing after = look(scene_.file());
  if (!(after == before)) {
    const auto read = after.layout();
    if (after.kind != Standing::Kind::File || !read || !read->whole)
      fault("the kill left " + after.told() + ", neither the old file nor a new one");
    checkLedger(after, change.told, true);
  }
  start(copy, {}, nullptr);
}

// One copy stops in the middle of its write, in a process of its own, while another writes: the other waits
// for the lock and then writes after it, or gives up; or the lock file is removed meanwhile, so that the two
// meet under a new one.
FileMonkey::Event FileMonkey::writeAtOnce(Copy& held, Copy& other,
                                          const std::function<void(const std::string&)>& beginning) {
  Change heldChange = plan(held);
  Change otherChange = plan(other);
  heldChange.restarts = otherChange.restarts = false;
  Hold hold;
  hold.call = random_.below(2) == 0 ? Sabotage::Call::SyncFile : Sabotage::Call::Rename;
  // The lock file is removed only from a copy that has yet to ask whether it still holds the named lock, as
  // nothing can keep the outside from removing it between that question and the rename.
  const int variant = random_.below(hold.call == Sabotage::Call::Rename ? 2 : 3);
  hold.slowly = variant == 2;
  // A damaged file's copy aside is made and named first, under the lock that the write began with: the lock
  // file is removed only once the copy is named, at the new version's sync.
  const Standing found = look(scene_.file());
  if (variant == 2 && found.isDamaged() && !hasWholeCopyOf(found)) hold.occurrence = 2;
  constexpr std::string_view kVariants[] = {", which gives up", ", which waits",
                                            ", which waits while the lock file is removed"};
  const std::string what = heldChange.what + ", stopped at " +
                           std::string(kCalls[static_cast<int>(hold.call)]) + ", while " + otherChange.what +
                           std::string(kVariants[variant]);
  beginning(what);
  if (heldChange.refusedByPage || otherChange.refusedByPage) return {what, faults_};
  ++tally_.planned;
  const Standing before = look(scene_.file());
  int reached[2];
  int go[2];
  if (::pipe2(reached, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) {
    fault("could not make a pipe: " + std::string(std::strerror(errno)));
    return {what, faults_};
  }
  hold.reached = reached[1];
  hold.go = go[0];
  int report = -1;
  const pid_t child = inChild(
      [&] {
        Sabotage none;
        const DiskCalls calls = callsFor(none);
        hold_ = &hold;
        // The other copy writes meanwhile, so a power cut is not judged here.
        return toldOf(held.file->WritePreferences(heldChange.next, calls, heldChange.savedList));
      },
      report);
  ::close(reached[1]);
  ::close(go[0]);
  if (child < 0) {
    fault("could not run the copy to be stopped: " + std::string(std::strerror(errno)));
    ::close(reached[0]);
    ::close(go[1]);
    return {what, faults_};
  }
  const bool stopped = readByte(reached[0], kLongestStop);
  Sabotage none;
  const DiskCalls calls = callsFor(none);
  Hindrances in = hindrances(before);
  long long otherRenamedAt = 0;
  Told otherTold;
  if (stopped) {
    ++tally_.fired;
    if (!isLockHeld())
      fault("copy " + std::to_string(held.number) + " stopped at " +
            std::string(kCalls[static_cast<int>(hold.call)]) + " in its write, but the lock is free");
    if (variant == 0) {
      in.lockHeldElsewhere = true;
      other.file->setLockPatience(50ms);
      renamedAt_ = 0;
      otherTold = toldOf(other.file->WritePreferences(otherChange.next, calls, otherChange.savedList));
      otherRenamedAt = renamedAt_;
      if (otherTold.landed())
        fault("copy " + std::to_string(other.number) + " was told " + otherTold.words() + " while copy " +
              std::to_string(held.number) + " held the lock");
      writeByte(go[1]);
    } else {
      in.anotherWrites = true;
      other.file->setLockPatience(kLongPatience);
      std::thread letGo([&] {
        std::this_thread::sleep_for(20ms);
        if (variant == 2) ::unlink(scene_.lock().c_str());
        writeByte(go[1]);
      });
      renamedAt_ = 0;
      otherTold = toldOf(other.file->WritePreferences(otherChange.next, calls, otherChange.savedList));
      otherRenamedAt = renamedAt_;
      letGo.join();
    }
    other.file->setLockPatience(kPatience);
  }
  ::close(go[1]);
  ::close(reached[0]);
  const Outcome outcome = collect(child, report, "copy " + std::to_string(held.number));
  if (!stopped) {
    in.anotherWrites = false;
    renamedAt_ = 0;
    otherTold = toldOf(other.file->WritePreferences(otherChange.next, calls, otherChange.savedList));
    otherRenamedAt = renamedAt_;
  }
  const Standing after = look(scene_.file());
  const Told heldTold = outcome.told.value_or(Told{true, "no answer"});
  told_.push_back("copy " + std::to_string(held.number) + " " + heldTold.words());
  told_.push_back("copy " + std::to_string(other.number) + " " + otherTold.words());

  // Each is judged as a write of its own, in the order in which they landed; the file is the last one's.
  struct Write {
    Copy* copy;
    Change* change;
    const Told* told;
    long long landedAt;
  };
  std::vector<Write> writes = {{&held, &heldChange, &heldTold, outcome.renamedAt},
                               {&other, &otherChange, &otherTold, otherRenamedAt}};
  if (writes[1].landedAt < writes[0].landedAt) std::swap(writes[0], writes[1]);
  Hindrances heldIn = in;
  heldIn.lockHeldElsewhere = false;
  heldIn.anotherWrites = stopped;
  for (const Write& write : writes) {
    ++tally_.writes;
    const Hindrances& its = write.copy == &held ? heldIn : in;
    if (write.told->landed()) {
      ++tally_.landed;
      for (const auto& [name, verbs] : write.change->told) ledger_.told(name, verbs);
      write.copy->settings = write.change->next;
      write.copy->choices = write.change->choices;
      continue;
    }
    const std::string cause = causeOf(*write.told, its, nullptr, *write.copy);
    if (cause.empty()) {
      fault("copy " + std::to_string(write.copy->number) + " was told " + write.told->words() +
            ", though nothing that the monkey did explains it");
      ++tally_.refusedOtherwise;
    } else if (write.told->is("changed by the other copy")) {
      ++tally_.refusedOtherwise;
      replaceLists(write.copy->settings, listsByName(write.change->next));
    } else {
      ++tally_.refusedAsPlanned;
    }
  }
  const auto read = after.layout();
  if (writes[0].told->landed() || writes[1].told->landed()) {
    if (!read || !read->whole) fault("after both writes the file is " + after.told() + ", not whole");
    const Write& last = writes[1].told->landed() ? writes[1] : writes[0];
    if (read && !last.copy->startedOnUnreadable)
      checkChoices(*read, last.change->choices, "copy " + std::to_string(last.copy->number) + " wrote last");
    removeLeftovers();
  }
  if (read) {
    for (std::string& disagreement : ledger_.disagreements(read->lists)) fault(std::move(disagreement));
    ledger_.learn(read->lists, read->whole);
  } else {
    ledger_.forget();
  }
  // What the other copy last read is known only if its write came last, or changed nothing.
  if (otherTold.landed() && &other == writes[1].copy) {
    other.seen = after.bytes;
  } else if (otherTold.landed() || otherTold.is("changed by the other copy")) {
    other.seen = "not known";
  }
  // The stopped copy's own record of the file is in its process, which has ended.
  start(held, {}, nullptr);
  return {what + "; told " + text::join(told_, ", then "), faults_};
}

void FileMonkey::checkNewEntries(const std::set<fs::path>& before, const Standing& fileBefore, bool killed) {
  const fs::path folder = scene_.folder();
  const std::string name = scene_.file().filename().string();
  const fs::path target = followedBySystem(scene_.file());
  const Standing fileNow = look(scene_.file());
  for (const fs::path& entry : scene_.everything()) {
    if (before.contains(entry) || entry == target) continue;
    const std::string entryName = entry.filename().string();
    if (isCopyAsideOf(entry, scene_.file()) || isCopyAsideOf(entry, target)) {
      const Standing copy = look(entry);
      const auto copies = [&](const Standing& file) {
        return file.kind == Standing::Kind::File && copy.bytes == file.bytes && copy.mode == file.mode;
      };
      if (!copies(fileBefore) && !copies(fileNow)) {
        fault("kept " + entry.string() + " aside, " + copy.told() + " with permissions " + octal(copy.mode) +
              ", where the file was " + fileBefore.told() + " with " + octal(fileBefore.mode));
      } else if (struct stat kept{}; ::stat(entry.c_str(), &kept) == 0) {
        keptAside_[entry] = {copy.bytes, copy.mode, kept.st_ino};
      }
      continue;
    }
    if (entryName == name + ".lock" || entryName == target.filename().string() + ".lock") continue;
    if (entry.parent_path() == folder && entryName == name) continue;
    // A killed write leaves its new version, for the next write to remove.
    if (killed && (entry.parent_path() == folder || entry.parent_path() == target.parent_path())) continue;
    fault("made " + entry.string());
  }
}

}  // namespace parlemo::abuse
