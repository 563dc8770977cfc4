// From the start of the program to its first screen, and from a request to close to its end.
#include <future>

#include "layout/wnd_main.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "shell/window_frame.h"

namespace parlemo {
namespace {

MessageDialog messageBox(std::string_view message, std::string_view explanation, bool offerCancel) {
  return {std::string(message), std::string(explanation), "O.K.", offerCancel};
}

std::string customListCount(int count) {
  if (count == 0) return "no custom list";
  return std::to_string(count) + (count == 1 ? " custom list" : " custom lists");
}

std::string whatWentWrong(const WriteFault& fault, const std::filesystem::path& path) {
  const std::string file = "The settings file " + path.string();
  switch (fault.kind) {
    case WriteFault::Kind::NotWritten: return file + " could not be written: " + fault.reason + ".";
    case WriteFault::Kind::NotKeptAside:
      return file + " is damaged, and could not be copied aside before being written over: " + fault.reason +
             ". It is left as it was.";
    case WriteFault::Kind::InUse:
      return file + " could not be written: another copy of Parlemo was still writing it after " +
             std::to_string(kLockPatience.count()) + " seconds.";
    case WriteFault::Kind::NameTaken: break;
  }
  return file + " could not be written: another copy of Parlemo has saved a list of the same name.";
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
  if (damage.copy.empty()) {
    return "It could not be kept aside: " + damage.reason +
           ". The settings will not be saved over it until it can be.";
  }
  return "The damaged file is kept as " + damage.copy.string() + ".";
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
  preferences = settingsFile.ReadPreferences({screen.left, screen.top, screen.width, screen.height});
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
  if (const auto fault = writeSettings(preferences)) {
    const bool damaged = fault->kind == WriteFault::Kind::NotKeptAside;
    tellOfFailedWrite(*fault,
                      {"Error - Settings not saved",
                       damaged ? "The program closes without them. The lists that could be read are "
                                 "still in that file, and the next start reads them again; the "
                                 "settings are saved once the fault is mended, for instance by freeing "
                                 "some room on the disk."
                               : "The program closes without them. The file keeps the settings as "
                                 "they were last saved."});
  }
  Quit();
}

// The settings keep the frame of the last resize, and the text size of the moment, which help may have
// lowered; the window goes on with them.
std::optional<WriteFault> wndMain::writeSettings(const Preferences& settings) {
  Preferences kept = settings;
  storeFrameWithoutHelp(kept);
  return settingsFile.WritePreferences(kept, replaceFile);
}

void wndMain::tellOfFailedWrite(const WriteFault& fault, const Message& failure) {
  OKCancelMessage(failure.text, whatWentWrong(fault, settingsFile.path()) + "\r\r" + failure.explanation,
                  false);
}

void wndMain::tellOfDamagedSettings() {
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
