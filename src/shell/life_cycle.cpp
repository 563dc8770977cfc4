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
  writeSettings(preferences,
                {"Error - Settings not saved",
                 "The program closes without them. The file keeps the settings as they were last "
                 "saved."});
  Quit();
}

// The settings keep the frame of the last resize, and the text size of the moment, which help may have
// lowered; the window goes on with them.
bool wndMain::writeSettings(const Preferences& settings, const Message& failure) {
  Preferences kept = settings;
  storeFrameWithoutHelp(kept);
  const auto fault = settingsFile.WritePreferences(kept, replaceFile);
  if (fault) {
    OKCancelMessage(failure.text,
                    "The settings file " + settingsFile.path().string() + " could not be written: " + *fault +
                        ".\r\r" + failure.explanation,
                    false);
  }
  return !fault;
}

void wndMain::tellOfDamagedSettings() {
  const auto& damage = settingsFile.damage();
  if (!damage) return;
  OKCancelModal("Error - Damaged settings file",
                "The settings file could not be read whole. Parlemo kept " +
                    customListCount(damage->listsKept) +
                    " and every setting that could still be read; the others are as on a first start.\r\r" +
                    whereTheCopyIs(*damage),
                false);
}

bool wndMain::OKCancelMessage(std::string_view message, std::string_view explanation, bool offerCancel) {
  return messageBox(message, explanation, offerCancel).ShowModalWithin(*this);
}

bool wndMain::OKCancelModal(std::string_view message, std::string_view explanation, bool offerCancel) {
  return messageBox(message, explanation, offerCancel).ShowModal(*this);
}

}  // namespace parlemo
