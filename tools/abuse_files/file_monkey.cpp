#include "file_monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "text/text.h"

namespace parlemo::abuse {
namespace {

using namespace std::chrono_literals;

// Nothing holds the lock from one event to the next, so a copy never needs to wait long.
constexpr auto kPatience = 200ms;
// Few names, so that the copies meet on them, in both cases and with accents.
constexpr std::string_view kNames[] = {"a", "b", "c", "d", "e", "A", "B", "été", "Été"};
// The settings other than the lists come before the current list.
constexpr size_t kCurrentList = 73;
// What each call can meet on a failing disk, by Sabotage::Call. A link is refused by some file systems, and a
// write may be interrupted.
const std::vector<int> kErrors[] = {{EIO, ENOSPC, EINTR},  {EIO, ENOSPC},   {EIO},
                                    {EIO, ENOSPC, EEXIST}, {EPERM, EEXIST}, {EIO}};

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string reasonOf(int error) { return DiskFault{{}, error}.reason(); }

std::string octal(mode_t mode) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04o", static_cast<unsigned>(mode));
  return digits;
}

// In the order of the kinds of WriteFault.
constexpr std::string_view kKinds[] = {
    "no folder", "folder not made", "no new file",    "not written", "not synced",
    "not read",  "not kept aside",  "lock not taken", "in use",      "changed by the other copy"};

std::string_view kindOf(const WriteFault& fault) { return kKinds[fault.index()]; }

// The file and the reason that a fault names; a lock held too long is EWOULDBLOCK.
DiskFault diskOf(const WriteFault& fault) {
  if (const auto* inUse = std::get_if<faults::InUse>(&fault)) return {inUse->lock, EWOULDBLOCK};
  return std::visit(
      [](const auto& kind) {
        if constexpr (requires { kind.disk; })
          return kind.disk;
        else
          return DiskFault();
      },
      fault);
}

bool isConflict(const WriteFault& fault) { return std::holds_alternative<faults::OtherCopysChange>(fault); }

std::string toldOf(const WriteFault& fault) {
  const std::string told = "\"" + std::string(kindOf(fault));
  constexpr std::string_view kConflicts[] = {"its name taken by ", "no room", "changed meanwhile: "};
  if (const auto* conflict = std::get_if<faults::OtherCopysChange>(&fault))
    return told + ", " + std::string(kConflicts[static_cast<int>(conflict->conflict.kind)]) +
           conflict->conflict.list + "\"";
  return told + ": " + diskOf(fault).file.string() + ", " + diskOf(fault).reason() + "\"";
}

// A name that the program gives a file beside this one for a while.
bool isTemporaryOf(const fs::path& entry, const fs::path& file) {
  const std::string name = entry.filename().string();
  const std::string stem = file.filename().string() + ".";
  if (!name.starts_with(stem)) return false;
  const std::string rest = name.substr(stem.size());
  return rest != "lock" && !rest.starts_with("unread");
}

bool isCopyAsideOf(const fs::path& entry, const fs::path& file) {
  return entry.filename().string().starts_with(file.filename().string() + ".unread");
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

// As a program that wrote the whole file would leave it.
bool isWholeWriting(const Standing& file) {
  const auto read = file.decoded();
  return read && encodeSettings(read->settings) == file.bytes;
}

}  // namespace

std::string FileMonkey::Sabotage::told() const {
  constexpr std::string_view kCalls[] = {"a write", "the sync of a file",  "the close", "a rename",
                                         "a link",  "the sync of a folder"};
  if (kills) {
    return std::string("killed ") + (afterTheCall ? "after" : "before") + " its call " +
           std::to_string(occurrence) + " to the disk";
  }
  return std::string(kCalls[static_cast<int>(call)]) + " number " + std::to_string(occurrence) +
         " is refused with " + reasonOf(error);
}

FileMonkey::FileMonkey(std::uint64_t seed) : random_(seed), scene_(random_) {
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
  if (random_.below(10) < 4) {
    beginning("something outside acts");
    const std::string what = scene_.actOutside();
    const Standing fileAfter = look(scene_.file());
    if (!(fileAfter == fileBefore)) learnFrom(fileAfter);
    return {what, faults_};
  }
  Copy& copy = copies_[random_.below(static_cast<int>(copies_.size()))];
  Change change = plan(copy);
  std::optional<Sabotage> sabotage = change.refusedByPage ? std::nullopt : anySabotage();
  if (sabotage) change.what += ", " + sabotage->told();
  beginning(change.what);
  if (change.refusedByPage) return {change.what, faults_};
  if (sabotage && sabotage->kills) {
    kill(copy, change, *sabotage);
  } else {
    Sabotage none;
    Sabotage& used = sabotage ? *sabotage : none;
    perform(copy, change, callsFor(used), sabotage ? &used : nullptr);
  }
  checkNewEntries(entries, fileBefore, sabotage && sabotage->kills);
  return {change.what + (told_.empty() ? "" : "; told " + text::join(told_, ", then ")), faults_};
}

// One write in four meets a refusal or a kill.
std::optional<FileMonkey::Sabotage> FileMonkey::anySabotage() {
  const int roll = random_.below(100);
  if (roll >= 25) return std::nullopt;
  Sabotage sabotage;
  sabotage.kills = roll >= 15;
  if (sabotage.kills) {
    sabotage.occurrence = random_.InRange(1, 8);
    sabotage.afterTheCall = random_.below(2) == 0;
  } else {
    sabotage.call = static_cast<Sabotage::Call>(random_.below(static_cast<int>(std::size(kErrors))));
    sabotage.occurrence = random_.InRange(1, 2);
    sabotage.error = random_.pick(kErrors[static_cast<int>(sabotage.call)]);
  }
  return sabotage;
}

FileMonkey::Change FileMonkey::plan(Copy& copy) {
  Change change{"copy " + std::to_string(copy.number), copy.settings, {}};
  Preferences& next = change.next;
  const int roll = random_.below(100);
  if (roll < 15) {
    change.what += " closes and starts again";
    change.restarts = true;
    return change;
  }
  if (next.nCustomLists == 0 || roll < 45) {
    // As the editor does: the other copy may have made room meanwhile.
    if (!hasRoomFor(copy.settings, ListEditMode::New)) copy.file->catchUp(copy.settings);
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
    return change;
  }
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
  return change;
}

VerbSet FileMonkey::anyVerbs() {
  VerbSet verbs;
  for (int verb = random_.InRange(1, 3); verb > 0; --verb) verbs.set(random_.below(10));
  return verbs;
}

// The room for a new list is judged by the file as it stands.
void FileMonkey::checkRoom() {
  const auto read = look(scene_.file()).decoded();
  if (read && read->whole && read->settings.nCustomLists < kMaxCustomLists) {
    fault("refused a new list for want of room, while the file holds " +
          std::to_string(read->settings.nCustomLists) + " lists");
  }
}

DiskCalls FileMonkey::callsFor(Sabotage& sabotage) {
  const auto hook = [&sabotage](Sabotage::Call call, auto real) {
    return [&sabotage, call, real](auto... arguments) {
      const int seen = ++sabotage.seen[static_cast<int>(call)];
      const bool killsHere = sabotage.kills && ++sabotage.seenAll == sabotage.occurrence;
      if (killsHere && !sabotage.afterTheCall) ::_exit(0);
      const bool refuses =
          !sabotage.kills && sabotage.error != 0 && call == sabotage.call && seen == sabotage.occurrence;
      // A descriptor is closed even where the close reports an error.
      if (refuses && call != Sabotage::Call::Close) {
        sabotage.delivered = true;
        errno = sabotage.error;
        return decltype(real(arguments...))(-1);
      }
      const auto result = real(arguments...);
      if (killsHere) ::_exit(0);
      if (refuses) {
        sabotage.delivered = true;
        errno = sabotage.error;
        return decltype(result)(-1);
      }
      return result;
    };
  };
  DiskCalls calls;
  calls.write = hook(Sabotage::Call::Write, ::write);
  calls.syncFile = hook(Sabotage::Call::SyncFile, ::fdatasync);
  calls.close = hook(Sabotage::Call::Close, ::close);
  calls.rename = hook(Sabotage::Call::Rename, ::rename);
  calls.link = hook(Sabotage::Call::Link, calls.link);
  calls.syncFolder = hook(Sabotage::Call::SyncFolder, ::fsync);
  return calls;
}

void FileMonkey::perform(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage) {
  write(copy, change, calls, sabotage);
  if (change.restarts) start(copy, calls, sabotage);
}

void FileMonkey::write(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage) {
  Preferences& next = change.next;
  const ListsByName& told = change.told;
  const Standing before = look(scene_.file());
  const auto refused = copy.file->WritePreferences(next, calls, change.savedList);
  told_.push_back(refused ? toldOf(*refused) : "that all is well");
  const Standing after = look(scene_.file());
  if (sabotage && sabotage->delivered) {
    if (!refused && sabotage->mustBeTold()) {
      fault(sabotage->told() + ", and the copy was told that all is well");
    } else if (refused && !isConflict(*refused) && diskOf(*refused).error != sabotage->error &&
               sabotage->mustBeTold()) {
      fault("told " + toldOf(*refused) + " where the disk said " + reasonOf(sabotage->error));
    } else if (refused && diskOf(*refused).error == sabotage->error && !sabotage->mustBeTold()) {
      fault("told " + toldOf(*refused) + ", though the call has another way or is to be tried again");
    }
  }
  // Written, but it may not outlast a power cut: the copy goes on as after a write.
  const bool notSynced = refused && std::holds_alternative<faults::NotSynced>(*refused);
  if (refused && !notSynced) {
    checkRefused(*refused, before, after, next, told, copy.settings);
    // As the list pages take it: only a refusal for the other copy's change shows the file's lists.
    if (isConflict(*refused)) replaceLists(copy.settings, listsByName(next));
    return;
  }
  checkWritten(before, after, next, copy, notSynced ? "told " + toldOf(*refused) : "told that all is well");
  checkLedger(after, told, false);
  removeLeftovers();
  copy.settings = next;
}

void FileMonkey::checkWritten(const Standing& before, const Standing& after, const Preferences& written,
                              const Copy& copy, const std::string& told) {
  const auto read = before.decoded();
  const auto now = after.decoded();
  // A run that could not read the file at its start writes only its lists into it, as the start promised
  // that the file's settings come back once it can be read.
  const bool keepsSettings = copy.startedOnUnreadable && read;
  if (!now || listsByName(now->settings) != listsByName(written)) {
    fault(told + ", but the file is " + after.told() + " with other lists than written");
  } else if (keepsSettings &&
             encodeSettings(read->settings).substr(0, kCurrentList) != after.bytes.substr(0, kCurrentList)) {
    fault("wrote the settings of a first start over those of a file that could not be read at the start");
  } else if (!keepsSettings && after.bytes != encodeSettings(written)) {
    fault(told + ", but the file is " + after.told() + " other than written");
  }
  if (before.kind != Standing::Kind::Nothing && before.kind != Standing::Kind::File)
    fault(told + " over " + before.told());
  if (before.isLink && !after.isLink) fault("the link is replaced with a file");
  if (before.isDamaged() && !hasWholeCopyOf(before))
    fault("wrote over a damaged file of " + std::to_string(before.bytes.size()) +
          " bytes, of which no whole copy is kept");
  if (hasCaseTwins(listsByName(written))) fault("wrote two lists whose names differ only in case");
}

void FileMonkey::checkRefused(const WriteFault& refused, const Standing& before, const Standing& after,
                              const Preferences& next, const ListsByName& asked, const Preferences& shown) {
  const std::string told = "told " + toldOf(refused);
  if (!(after == before)) fault(told + ", but the file was " + before.told() + " and is " + after.told());
  std::error_code error;
  const fs::path lock = fs::path(followedBySystem(scene_.file())) += ".lock";
  if (diskOf(refused).file == lock && !fs::exists(fs::symlink_status(lock, error)))
    fault(told + ", but there is no lock file");
  if (std::holds_alternative<faults::NotRead>(refused) && before.kind == Standing::Kind::File)
    fault(told + ", but the file can be read");
  if (!isConflict(refused)) return;
  const ListConflict& conflict = std::get<faults::OtherCopysChange>(refused).conflict;
  const auto read = before.decoded();
  const ListsByName lists = read ? listsByName(read->settings) : ListsByName();
  if (!conflict.list.empty() && !lists.contains(conflict.list))
    fault(told + ", but the file holds no list of that name");
  if (read && read->whole && listsByName(next) != lists)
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
  const auto read = after.decoded();
  if (!read) return ledger_.forget();
  const ListsByName lists = listsByName(read->settings);
  for (std::string& disagreement : ledger_.disagreements(lists)) fault(std::move(disagreement));
  ledger_.learn(lists, !after.isDamaged());
}

void FileMonkey::learnFrom(const Standing& file) {
  const auto read = file.decoded();
  if (!read) return ledger_.forget();
  ledger_.learn(listsByName(read->settings), !file.isDamaged());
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
    if (!isCopyAsideOf(entry, followedBySystem(scene_.file()))) continue;
    const Standing copy = look(entry);
    if (copy.kind == Standing::Kind::File && copy.bytes == file.bytes && copy.mode == file.mode) return true;
  }
  return false;
}

void FileMonkey::start(Copy& copy, const DiskCalls& calls, Sabotage* sabotage) {
  const Standing found = look(scene_.file());
  const bool keptBefore = hasWholeCopyOf(found);
  const bool refusedBefore = sabotage && sabotage->delivered;
  copy.file.emplace(scene_.folders(), kPatience);
  copy.settings = copy.file->ReadPreferences(kScreen, calls);
  copy.settings.ProgramOK = true;
  const bool refusedNow = sabotage && sabotage->delivered && !refusedBefore;
  const auto& unreadable = copy.file->unreadable();
  const auto& damage = copy.file->damage();
  copy.startedOnUnreadable = unreadable.has_value();

  if (!(look(scene_.file()) == found)) fault("the start changed the file");
  const auto read = found.decoded();
  if (read && copy.settings.EnterOptions)
    fault("took " + found.told() + " that holds settings for a first start");
  if (read && listsByName(copy.settings) != listsByName(read->settings))
    fault("read other lists than " + found.told() + " holds");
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
}

// The copy dies at the chosen call to the disk, in a process of its own, and starts again.
void FileMonkey::kill(Copy& copy, Change& change, Sabotage& sabotage) {
  const Standing before = look(scene_.file());
  std::fflush(stdout);
  const pid_t killed = ::fork();
  if (killed == 0) {
    const DiskCalls calls = callsFor(sabotage);
    (void)copy.file->WritePreferences(change.next, calls, change.savedList);
    if (change.restarts) SettingsFile(scene_.folders(), kPatience).ReadPreferences(kScreen, calls);
    ::_exit(0);
  }
  int status = 0;
  if (killed < 0 || ::waitpid(killed, &status, 0) != killed) {
    fault("could not run the copy to be killed: " + std::string(std::strerror(errno)));
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fault(WIFSIGNALED(status)
              ? "the copy died of signal " + std::to_string(WTERMSIG(status)) + " before its kill"
              : "the copy ended with " + std::to_string(WEXITSTATUS(status)) + " before its kill");
  }
  const Standing after = look(scene_.file());
  if (!(after == before)) {
    if (!isWholeWriting(after))
      fault("the kill left " + after.told() + ", neither the old file nor a new one");
    checkLedger(after, change.told, true);
  }
  start(copy, {}, nullptr);
}

void FileMonkey::checkNewEntries(const std::set<fs::path>& before, const Standing& fileBefore, bool killed) {
  const fs::path folder = scene_.folder();
  const std::string name = scene_.file().filename().string();
  const fs::path target = followedBySystem(scene_.file());
  const Standing fileNow = look(scene_.file());
  for (const fs::path& entry : scene_.everything()) {
    if (before.contains(entry) || entry == target) continue;
    const std::string entryName = entry.filename().string();
    // The lock and the copies aside are beside the file that the links lead to.
    if (entry.parent_path() == target.parent_path() && isCopyAsideOf(entry, target)) {
      const Standing copy = look(entry);
      const auto copies = [&](const Standing& file) {
        return file.kind == Standing::Kind::File && copy.bytes == file.bytes && copy.mode == file.mode;
      };
      if (!copies(fileBefore) && !copies(fileNow))
        fault("kept " + entry.string() + " aside, " + copy.told() + " with permissions " + octal(copy.mode) +
              ", where the file was " + fileBefore.told() + " with " + octal(fileBefore.mode));
      continue;
    }
    if (entry.parent_path() == folder && entryName == name) continue;
    if (entry == (fs::path(target) += ".lock")) continue;
    // A killed write leaves its new version, for the next write to remove.
    if (killed && (entry.parent_path() == folder || entry.parent_path() == target.parent_path())) continue;
    fault("made " + entry.string());
  }
}

}  // namespace parlemo::abuse
