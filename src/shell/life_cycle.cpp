// From the start of the program to its first screen, and from a request to close to its end.
#include <cerrno>
#include <future>

#include "layout/wnd_main.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "settings/custom_lists.h"
#include "shell/window_frame.h"

namespace parlemo {
namespace {

constexpr std::chrono::milliseconds kPatienceWhenEnding{500};

MessageDialog messageBox(std::string_view message, std::string_view explanation, bool offerCancel) {
  return {std::string(message), std::string(explanation), "O.K.", offerCancel};
}

std::string customListCount(int count) {
  if (count == 0) return "no custom list";
  return std::to_string(count) + (count == 1 ? " custom list" : " custom lists");
}

bool isOneOf(int error, std::initializer_list<int> errors) {
  return std::ranges::find(errors, error) != errors.end();
}

// As "10 seconds" or "0.5 seconds".
std::string inSeconds(std::chrono::milliseconds time) {
  const auto whole = std::to_string(time.count() / 1000);
  const auto tenths = time.count() % 1000 / 100;
  const std::string seconds = tenths == 0 ? whole : whole + "." + std::to_string(tenths);
  return seconds + (seconds == "1" ? " second" : " seconds");
}

std::string lockHeldTooLong(const faults::InUse& fault) {
  return "another copy of Parlemo held the lock file " + fault.lock.string() + " for " +
         inSeconds(fault.waited);
}

bool isNotAFile(const DiskFault& fault) { return fault.type != std::filesystem::file_type::regular; }

// What a refused write could not take away again; harmless, as a later save removes or passes it by.
std::string whatIsLeft(const DiskFault& fault) {
  if (fault.leftBehind.empty()) return "";
  return " The unfinished file " + fault.leftBehind.string() +
         " could not be removed: " + std::generic_category().message(fault.leftBehindError) + ".";
}

// The first sentences of a refused write's message, one kind of fault each.
struct WhatWentWrong {
  std::string file;  // "The settings file ..."

  std::string operator()(const faults::NoFolder&) const {
    return "The settings have no folder to be written to, as neither XDG_CONFIG_HOME nor HOME is set to a "
           "full path.";
  }
  std::string operator()(const faults::FolderNotMade& fault) const {
    return "The folder " + fault.disk.file.string() +
           " could not be made for the settings file: " + fault.disk.reason() + ".";
  }
  std::string operator()(const faults::NoNewFile& fault) const {
    return file + " could not be written, as no file could be made in its folder " +
           fault.disk.file.string() + ": " + fault.disk.reason() + "." + whatIsLeft(fault.disk);
  }
  std::string operator()(const faults::NotWritten& fault) const {
    return "The settings file " + fault.disk.file.string() + " could not be written: " + fault.disk.reason() +
           "." + whatIsLeft(fault.disk);
  }
  std::string operator()(const faults::NotSynced& fault) const {
    return file + " is written, but its folder " + fault.disk.file.string() +
           " could not be synced: " + fault.disk.reason() + ".";
  }
  std::string operator()(const faults::NotRead& fault) const {
    if (isNotAFile(fault.disk))
      return file + " is not a file that Parlemo can use: " + fault.disk.reason() +
             ". Nothing is written to it.";
    return file + " could not be read: " + fault.disk.reason() +
           ". Nothing is written over it until it can be read.";
  }
  std::string operator()(const faults::NotKeptAside& fault) const {
    const std::string folder = fault.disk.file == fault.copy
                                   ? ""
                                   : "its folder " + fault.disk.file.string() + " could not be synced: ";
    return file + " is damaged, and could not be copied aside as " + fault.copy.string() +
           " before being written over: " + folder + fault.disk.reason() + ". It is left as it was." +
           whatIsLeft(fault.disk);
  }
  std::string operator()(const faults::LockNotTaken& fault) const {
    const std::string lock = file + " could not be written: its lock file " + fault.disk.file.string() +
                             ", which keeps two copies of Parlemo from writing at once, ";
    if (fault.disk.error == ELOOP) return lock + "is a link, and a lock is never taken through a link.";
    if (isNotAFile(fault.disk)) return lock + "is not a file: " + fault.disk.reason() + ".";
    return lock + "could not be used: " + fault.disk.reason() + ".";
  }
  std::string operator()(const faults::InUse& fault) const {
    return file + " could not be written: " + lockHeldTooLong(fault) + ".";
  }
  std::string operator()(const faults::OtherCopysChange&) const {
    return file + " could not be written: another copy of Parlemo has changed the lists meanwhile.";
  }
};

std::string whatWentWrong(const WriteFault& fault, const std::filesystem::path& path) {
  return std::visit(WhatWentWrong{"The settings file " + path.string()}, fault);
}

// The system's reason for a fault that has one.
const DiskFault* diskFaultOf(const WriteFault& fault) {
  return std::visit(
      [](const auto& kind) -> const DiskFault* {
        if constexpr (requires { kind.disk; })
          return &kind.disk;
        else
          return nullptr;
      },
      fault);
}

bool mayNotWrite(int error) { return isOneOf(error, {EACCES, EPERM, EROFS}); }

// What to mend before trying again, for this fault alone.
std::string whenToTryAgain(const WriteFault& fault, std::string_view again) {
  const std::string then = std::string(again) + ".";
  if (std::holds_alternative<faults::NoFolder>(fault))
    return "When Parlemo is started with HOME set to your home folder, or XDG_CONFIG_HOME to a folder for "
           "settings, " +
           then;
  if (std::holds_alternative<faults::InUse>(fault))
    return "When the other copy of Parlemo has finished writing, or has been closed, " + then;
  if (std::holds_alternative<faults::OtherCopysChange>(fault)) return "";
  const DiskFault& disk = *diskFaultOf(fault);
  if (std::holds_alternative<faults::NotRead>(fault)) {
    if (isNotAFile(disk)) return "When a settings file, or nothing, stands in its place, " + then;
    if (isOneOf(disk.error, {EACCES, EPERM}))
      return "When you may read the file again, for instance once its permissions are mended, " + then;
    if (disk.error == ELOOP) return "When its links lead to a file, " + then;
    return "When the file can be read again, " + then;
  }
  if (std::holds_alternative<faults::LockNotTaken>(fault)) {
    if (disk.error == ELOOP) return "When the link is removed, " + then;
    if (isNotAFile(disk)) return "When a lock file, or nothing, stands in its place, " + then;
    if (isOneOf(disk.error, {EACCES, EPERM}))
      return "When you may read the lock file, for instance once its permissions are mended, " + then;
  }
  if ((std::holds_alternative<faults::NoNewFile>(fault) ||
       std::holds_alternative<faults::FolderNotMade>(fault)) &&
      mayNotWrite(disk.error))
    return "When you may write in the folder " + disk.file.string() +
           ", for instance once its permissions are mended, " + then;
  if (isOneOf(disk.error, {ENOSPC, EFBIG, EDQUOT}))
    return "When the fault is mended, for instance by freeing some room on the disk, " + then;
  if (mayNotWrite(disk.error))
    return "When you may write there again, for instance once the permissions of the file and its folder are "
           "mended, " +
           then;
  if (disk.error == EIO) return "The disk reported a fault: when it has been checked, " + then;
  return "When the fault is mended, " + then;
}

std::string listNames(const std::vector<std::string>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += "\"" + names[i] + "\"";
  }
  return joined;
}

std::string whatBecameOfTheVerbs(const std::vector<std::string>& lists) {
  if (lists.empty()) return "";
  const bool one = lists.size() == 1;
  return std::string(one ? " The verbs of the list " : " The verbs of the lists ") + listNames(lists) +
         " could not be read: " + (one ? "it is" : "they are") +
         " kept without them, so that you can choose them again.";
}

std::string whereTheCopyIs(const Damage& damage) {
  if (!damage.copy.empty()) return "The damaged file is kept as " + damage.copy.string() + ".";
  const WriteFault& fault = *damage.fault;
  std::string why;
  if (const auto* inUse = std::get_if<faults::InUse>(&fault)) {
    why = lockHeldTooLong(*inUse);
  } else if (const auto* lock = std::get_if<faults::LockNotTaken>(&fault)) {
    why = "the lock file " + lock->disk.file.string() + " could not be used: " + lock->disk.reason();
  } else if (const auto* copy = std::get_if<faults::NotKeptAside>(&fault)) {
    const bool onTheCopy = copy->disk.file == copy->copy;
    why = "the copy " + copy->copy.string() +
          (onTheCopy ? " could not be written: " : " could not be synced in its folder: ") +
          copy->disk.reason();
  } else {
    const DiskFault& disk = *diskFaultOf(fault);
    why = "no lock file could be made in the folder " + disk.file.string() + ": " + disk.reason();
  }
  return "It could not be kept aside, as " + why +
         ". The settings will not be saved over it until it can be.";
}

std::string whatToDoAboutTheUnread(const DiskFault& fault) {
  if (isNotAFile(fault))
    return "When a settings file, or nothing, stands in its place, start Parlemo again to keep its settings.";
  if (isOneOf(fault.error, {EACCES, EPERM}))
    return "When you may read it again, for instance once its permissions are mended, start Parlemo again to "
           "have its settings and lists back.";
  return "When the fault is mended, start Parlemo again to have its settings and lists back.";
}

std::string whatIsNotRead(const DiskFault& fault) {
  const std::string file = "The settings file " + fault.file.string();
  if (isNotAFile(fault))
    return file + " is not a file that Parlemo can use: " + fault.reason() +
           ". Parlemo starts as on a first start, and neither reads nor writes it.";
  return file + " could not be read: " + fault.reason() +
         ". Parlemo starts as on a first start, and writes nothing over that file until it can be read.";
}

}  // namespace

wndMain::wndMain(Environment surroundings) : environment(std::move(surroundings)) {
  // The verbs are conjugated while the window is made and its first screen drawn, for neither the overview
  // nor the selection page reads them. The thread has ended before any input is handled.
  auto conjugated = std::async(VerbList::builtIn);
  {
    const HandlerScope startUp;
    Layout();
    CreateControls();
    Pages_Open();
    Event_Open();
    Show();
    Event_Activate();
  }
  verbs = conjugated.get();
  const HandlerScope telling;
  tellOfDamagedSettings();
}

void wndMain::Pages_Open() {
  const Rect screen = mainScreenArea();
  preferences =
      settingsFile.ReadPreferences({screen.left, screen.top, screen.width, screen.height}, diskCalls());
  preferences.RndNum = Random(environment.seed);
}

void wndMain::Event_Open() {
  Pages.SetVisible(false);
  CheckResize();
  ResizeTop();

  // No Resized event comes for the first size.
  storeFrame(preferences, Frame());
  markWindowPreset();
  FontMax = largestTextSize(kMeasuringText);
  setMainFont(std::min(preferences.MainFont, FontMax));
}

void wndMain::Event_Activate() {
  if (preferences.ShowOverview || preferences.EnterOptions) {
    showScreen(Screen::Overview);
  } else {
    showNavigation();
  }
}

bool wndMain::hasUnsavedList() const { return ThisScreen == Screen::ListEditor && preferences.CustomChanges; }

bool wndMain::Event_CancelClose() {
  return hasUnsavedList() &&
         !OKCancelMessage("Confirmation : Exit program without saving changes ?",
                          "Press 'O.K.' to close the program without saving the changes.\r\r"
                          "Press 'Cancel' to cancel the exit request",
                          true);
}

void wndMain::Event_Close() {
  // Told to end, the program ends at once: a log-out that told it does not wait for long.
  if (isToldToEnd()) settingsFile.setLockPatience(kPatienceWhenEnding);
  const auto fault = writeSettings(preferences);
  if (isWritten(fault)) {
    if (fault) tellOfUnsyncedWrite(std::get<faults::NotSynced>(*fault), "The settings are saved");
    return Quit();
  }
  // What stood in the file's place at the start was told of then, and is left as it is.
  const auto* notRead = std::get_if<faults::NotRead>(&*fault);
  if (notRead && isNotAFile(notRead->disk) && settingsFile.unreadable() == notRead->disk) return Quit();
  std::error_code error;
  std::string left = std::filesystem::exists(settingsFile.path(), error)
                         ? "The file keeps the settings as they were last written."
                         : "There is no settings file, so the next start is a first start.";
  if (std::holds_alternative<faults::NoFolder>(*fault)) left = "The next start is a first start.";
  if (std::holds_alternative<faults::NotKeptAside>(*fault))
    left = "The lists that could be read are still in that file, and the next start reads them again.";
  if (notRead)
    left = isNotAFile(notRead->disk) ? "What stands there is left as it is." : "The file is left as it was.";
  tellOfFailedWrite(*fault, "Error - Settings not saved",
                    "The program closes without this run's changes to the settings. " + left);
  Quit();
}

DiskCalls wndMain::diskCalls() const {
  DiskCalls calls = environment.disk;
  calls.waiting = [alsoTold = environment.disk.waiting](bool waits) {
    showBusy(waits);
    alsoTold(waits);
  };
  return calls;
}

// The settings keep the frame of the last resize, and the text size of the moment, which help may have
// lowered; the window goes on with them.
std::optional<WriteFault> wndMain::writeSettings(Preferences& settings, const std::string& savedList) {
  Preferences kept = settings;
  storeFrameWithoutHelp(kept);
  const auto fault = settingsFile.WritePreferences(kept, diskCalls(), savedList);
  settings.CustomListNames = std::move(kept.CustomListNames);
  settings.CustomLists = kept.CustomLists;
  settings.nCustomLists = kept.nCustomLists;
  settings.CustomListNo = kept.CustomListNo;
  if (const auto& damage = settingsFile.damage()) tellOfDamageFoundByAWrite(*damage, isWritten(fault));
  return fault;
}

void wndMain::takeListsOf(const Preferences& settings) {
  const bool edits = preferences.CustomListMode == ListEditMode::Edit;
  replaceLists(preferences, listsByName(settings));
  // The other copy has deleted the list being edited, which can still be saved as a new one.
  if (edits && !preferences.isCustomList(preferences.CustomListNo))
    preferences.CustomListMode = ListEditMode::New;
}

void wndMain::tellOfFailedWrite(const WriteFault& fault, std::string_view title, std::string_view situation,
                                std::string_view again) {
  std::string explanation = whatWentWrong(fault, settingsFile.path()) + "\r\r" + std::string(situation);
  if (!again.empty()) explanation += " " + whenToTryAgain(fault, again);
  OKCancelMessage(title, explanation, false);
}

void wndMain::tellOfUnsyncedWrite(const faults::NotSynced& fault, std::string_view done) {
  std::string advice = fault.disk.error == EIO ? " The disk reported a fault: have it checked." : "";
  OKCancelMessage("Error - Not safe from a power cut",
                  std::string(done) + " in the settings file " + settingsFile.path().string() +
                      ", but its folder " + fault.disk.file.string() +
                      " could not be synced: " + fault.disk.reason() +
                      ". Until the settings are written again, a power cut may undo this." + advice,
                  false);
}

void wndMain::tellOfDamageFoundByAWrite(const Damage& damage, bool written) {
  OKCancelMessage("Error - Damaged settings file",
                  "The settings file " + settingsFile.path().string() +
                      " was damaged by something other than Parlemo since it was read." +
                      (written ? " This run's settings and lists are written in its place." : "") + "\r\r" +
                      whereTheCopyIs(damage),
                  false);
}

void wndMain::tellOfDamagedSettings() {
  if (const auto& unreadable = settingsFile.unreadable()) {
    OKCancelModal("Error - Settings file not read",
                  whatIsNotRead(*unreadable) + "\r\r" + whatToDoAboutTheUnread(*unreadable), false);
    return;
  }
  const auto& damage = settingsFile.damage();
  if (!damage) return;
  OKCancelModal("Error - Damaged settings file",
                "The settings file could not be read whole. Parlemo kept " +
                    customListCount(damage->listsKept) +
                    " and every setting that could still be read; the others are as on a first start." +
                    whatBecameOfTheVerbs(damage->listsWithoutVerbs) + "\r\r" + whereTheCopyIs(*damage),
                false);
}

bool wndMain::OKCancelMessage(std::string_view message, std::string_view explanation, bool offerCancel) {
  return messageBox(message, explanation, offerCancel).ShowModalWithin(*this);
}

bool wndMain::OKCancelModal(std::string_view message, std::string_view explanation, bool offerCancel) {
  return messageBox(message, explanation, offerCancel).ShowModal(*this);
}

}  // namespace parlemo
