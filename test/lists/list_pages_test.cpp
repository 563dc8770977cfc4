#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <thread>

#include "lists/list_buttons.h"
#include "platform/files.h"
#include "shell/mover_geometry.h"
#include "support/disk_room.h"
#include "support/driver.h"

namespace parlemo {
namespace {

using Names = std::vector<std::string>;
using enum MoverList;
using enum MoveButton;

// List number n holds verb number n. The names must be in order.
Launch withLists(const Names& names, int current = 0) {
  return {.settings = [=](Preferences& settings) {
    for (size_t slot = 0; slot < names.size(); ++slot) {
      settings.CustomListNames[slot] = names[slot];
      settings.CustomLists[slot].set(slot);
    }
    settings.CustomListNo = current;
  }};
}

Names namesIn(const Preferences& store) {
  return {store.CustomListNames.begin(), store.CustomListNames.begin() + store.nCustomLists};
}

std::string notWritten(const wndMain& window, std::string_view advice) {
  return "The settings file " + window.settingsFile.path().string() +
         " could not be written: File too large.\r\r" + std::string(advice);
}

Names numberedNames(int count) {
  Names names(count);
  for (int i = 0; i < count; ++i) names[i] = "List " + std::to_string(100 + i);
  return names;
}

class ListsDriver : public Driver {
public:
  explicit ListsDriver(Launch launch = {}) : Driver(std::move(launch)) { open(NavButton::CustomLists); }

  void push(ListButton button) { click(window().cl0bnTop[button]); }
  void push(MoveButton button) { click(window().cl1bnMove[button]); }
  Listbox& list(MoverList side) { return window().cl1lbVerbs[side]; }
  EditField& nameField() { return window().vtEdit[Field::ListName]; }

  void rename(std::string_view name) {
    click(nameField());
    while (!nameField().Text().empty()) key(nameField().SelStart() > 0 ? Key::Backspace : Key::Delete);
    type(name);
  }
  void save() { click(window().cl1bnSave); }
  // Of every verb.
  void saveNewList(std::string_view name) {
    push(ListButton::Add);
    push(AddAll);
    rename(name);
    save();
  }
  // Returns the last message, with the file as it was.
  ShownMessage onAFullDisk(const std::function<void()>& action) {
    const std::string before = readFile(window().settingsFile.path());
    {
      const DiskRoom nearlyFull(1000);
      action();
    }
    EXPECT_TRUE(readFile(window().settingsFile.path()) == before) << "the file as it was";
    return messages.empty() ? ShownMessage() : messages.back();
  }

  Names listNames() {
    Names names;
    for (const ListRow& row : window().cl0lbLists.Rows()) names.push_back(row.cells.front());
    return names;
  }
  std::string currentList() {
    return window().preferences.CustomListNames.at(window().preferences.CustomListNo);
  }
  // One character for each move button, in the order of MoveButton.
  std::string enabledMoves() {
    std::string marks;
    for (const BevelButton& button : window().cl1bnMove) marks += button.Enabled() ? '+' : '-';
    return marks;
  }
};

// Another copy of the program, started beside this one, changes its lists and writes them.
Preferences otherCopyWrites(ListsDriver& app, const std::function<void(Preferences&)>& change) {
  SettingsFile other(app->environment.folders);
  Preferences theirs = other.ReadPreferences({});
  theirs.ProgramOK = true;
  change(theirs);
  EXPECT_FALSE(other.WritePreferences(theirs));
  return theirs;
}

TEST(CustomListPage, ANewListSurvivesARestartAndLimitsATestToItsVerbs) {
  ListsDriver app;
  for (const PushButton& button : app->cl0bnTop)
    EXPECT_EQ(button.Enabled(), button.Index == indexOf(ListButton::Add));
  app.push(ListButton::Add);
  EXPECT_FALSE(app->cl1bnSave.Enabled());
  app.clickRow(app.list(ToChoose), 0);
  app.clickRow(app.list(ToChoose), 9, Modifier::Shift);
  app.push(AddSelected);
  app.rename("Ét/e 2");
  app.save();
  EXPECT_EQ(SettingsFile(app->environment.folders).ReadPreferences({}).nCustomLists, 1) << "before any close";

  app.restart();
  app.open(NavButton::CustomLists);
  ASSERT_EQ(app.listNames(), Names{"Été"}) << "composed, without the digit, and trimmed";
  ASSERT_EQ(app->preferences.CustomLists[0], VerbSet(0b11111'11111));

  app.open(NavButton::VerbTests);
  app.click(app->vt0rbList[VerbSource::CustomList]);
  app.click(app->vt0bnStart);
  ASSERT_EQ(app->testData.exercise.nVerbsInTest(), 20);
  for (const Item& item : app->testData.exercise.items) EXPECT_LT(item.Index, 10);
}

TEST(CustomListPage, TheSavedListIsTheCurrentOneWhereverItsNameSorts) {
  ListsDriver app(withLists({"Alpha", "Delta", "Mu"}));
  app.push(ListButton::Edit);
  EXPECT_EQ(app.nameField().Text(), "Alpha");
  app.rename("Zeta");
  app.save();
  EXPECT_EQ(app.listNames(), (Names{"Delta", "Mu", "Zeta"}));
  EXPECT_EQ(app->cl0lbLists.ListIndex(), 2);

  app.push(ListButton::Copy);
  EXPECT_EQ(app.nameField().Text(), "");
  app.push(AddSelected);
  app.rename("Beta");
  app.save();
  EXPECT_EQ(app.listNames(), (Names{"Beta", "Delta", "Mu", "Zeta"}));
  EXPECT_EQ(app.currentList(), "Beta");
  EXPECT_EQ(app->preferences.CustomLists[0], VerbSet(0b11));
  EXPECT_EQ(app->preferences.CustomLists[3], VerbSet(0b01)) << "the list that was copied";
}

TEST(CustomListPage, DeletingAsksFirstAndThenSelectsTheFirstList) {
  ListsDriver app(withLists({"Alpha", "Delta", "Mu"}));
  app.clickRow(app->cl0lbLists, 1);
  app.answers = {false, true};
  app.push(ListButton::Delete);
  EXPECT_EQ(app.messages.at(0).message, "Confirmation : Delete custom list : Delta ?");
  EXPECT_EQ(app.listNames().size(), 3U);
  EXPECT_EQ(app.currentList(), "Delta");

  app.push(ListButton::Delete);
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Mu"}));
  EXPECT_EQ(app->cl0lbLists.ListIndex(), 0);
  app.push(ListButton::Delete);
  app.push(ListButton::Delete);
  EXPECT_TRUE(app.listNames().empty());
  EXPECT_FALSE(app->cl0bnTop[ListButton::Edit].Enabled());
}

TEST(CustomListPage, ADeleteIsWrittenAtOnceOrSaysWhyItCouldNotBe) {
  ListsDriver app(withLists({"Alpha", "Delta", "Mu"}));
  app.clickRow(app->cl0lbLists, 1);
  const ShownMessage said = app.onAFullDisk([&] { app.push(ListButton::Delete); });
  EXPECT_EQ(said.message, "Error - List not deleted");
  EXPECT_EQ(said.explanation, notWritten(app.window(),
                                         "The list is still there. When the fault is mended, for instance by "
                                         "freeing some room on the disk, delete it again."));
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Delta", "Mu"}));
  EXPECT_EQ(app.currentList(), "Delta");

  app.push(ListButton::Delete);
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Mu"}));
  EXPECT_EQ(namesIn(SettingsFile(app->environment.folders).ReadPreferences({})), (Names{"Alpha", "Mu"}))
      << "before any close";
}

TEST(CustomListPage, WithAllPlacesTakenAListCanBeEditedButNotAdded) {
  const Names names = numberedNames(kMaxCustomLists);
  ListsDriver app(withLists(names, 60));
  const int rowInView = 60 - app->cl0lbLists.ScrollPosition();
  EXPECT_TRUE(rowInView >= 0 && rowInView < 15) << rowInView;

  for (const ListButton button : {ListButton::Add, ListButton::Copy}) app.push(button);
  ASSERT_EQ(app.messages.size(), 2U);
  EXPECT_EQ(app.messages[1].message, "Error - Too many lists");
  app.push(ListButton::Edit);
  app.push(AddAll);
  app.save();
  EXPECT_EQ(app.listNames(), names);
  EXPECT_EQ(app->preferences.CustomLists[60].count(), 702U);
}

// The room is judged by the file as it stands: the other copy has deleted a list meanwhile.
TEST(CustomListPage, ARoomThatTheOtherCopyHasMadeMeanwhileTakesANewList) {
  const Names names = numberedNames(kMaxCustomLists);
  ListsDriver app(withLists(names));
  otherCopyWrites(app, [](Preferences& theirs) { DeleteCustomList(theirs, 0); });
  app.saveNewList("Ours");
  EXPECT_TRUE(app.messages.empty());
  EXPECT_EQ(app->ThisScreen, Screen::CustomLists);
  Names expected(names.begin() + 1, names.end());
  expected.push_back("Ours");
  EXPECT_EQ(app.listNames(), expected);
  EXPECT_EQ(namesIn(SettingsFile(app->environment.folders).ReadPreferences({})), expected);
}

// The lock file is named in the message, and a link or a socket in its place is told of as such. While a save
// waits for the other copy's lock, the busy cursor shows.
TEST(Writing, ALockThatCannotBeTakenIsNamedAndAWaitForOneShowsTheBusyCursor) {
  const std::pair<std::function<void(const std::filesystem::path&)>, std::string_view> locks[] = {
      {[](const std::filesystem::path& lock) { std::filesystem::create_symlink("elsewhere", lock); },
       ", which keeps two copies of Parlemo from writing at once, is a link, and a lock is never taken "
       "through a link.\r\rThe list is still in the editor. When the link is removed, save it again."},
      {[](const std::filesystem::path& lock) {
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         lock.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         close(socket);
       },
       ", which keeps two copies of Parlemo from writing at once, is not a file: it is a socket.\r\rThe list "
       "is still in the editor. When a lock file, or nothing, stands in its place, save it again."},
  };
  for (const auto& [make, told] : locks) {
    ListsDriver app(withLists({"Alpha"}));
    const std::filesystem::path lock = app->settingsFile.lockPath();
    std::filesystem::remove(lock);
    make(lock);
    app.saveNewList("Beta");
    ASSERT_EQ(app.messages.size(), 1U);
    EXPECT_EQ(app.messages[0].explanation, "The settings file " + app->settingsFile.path().string() +
                                               " could not be written: its lock file " + lock.string() +
                                               std::string(told));
  }

  ListsDriver app(withLists({"Alpha"}));
  std::vector<bool> busy;
  app->environment.disk.waiting = [&](bool) { busy.push_back(Robot::showsBusy()); };
  std::optional<FileLock> other(std::in_place, app->settingsFile.lockPath(), std::chrono::milliseconds(0),
                                DiskCalls());
  std::jthread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.reset();
  });
  app.saveNewList("Beta");
  EXPECT_EQ(busy, (std::vector{true, false}));
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Beta"}));

  // As a close told to end waits.
  app->settingsFile.setLockPatience(std::chrono::milliseconds(500));
  const FileLock held(app->settingsFile.lockPath(), std::chrono::milliseconds(0), DiskCalls());
  app.saveNewList("Gamma");
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_TRUE(app.messages[0].explanation.starts_with(
      "The settings file " + app->settingsFile.path().string() + " could not be written: another copy of " +
      "Parlemo held the lock file " + app->settingsFile.lockPath().string() + " for 0.5 seconds."));
}

TEST(ListEditor, ARefusedSaveSaysWhyAndKeepsThePage) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"ALPHA ", "Error - Duplicate list name"},
                                                                 {"  ", "Error - No list name"},
                                                                 {"Beta", "Error - No verbs entered"}};
  ListsDriver app(withLists({"Alpha"}));
  app.push(ListButton::Add);
  app.rename("1");
  EXPECT_FALSE(app->hasUnsavedList()) << "a refused key changes nothing";
  EXPECT_TRUE(app->cl1bnSave.Enabled()) << "but any key in the name field offers to save";
  for (const auto& [name, message] : cases) {
    app.messages.clear();
    app.rename(name);
    app.save();
    EXPECT_EQ(app.messages.at(0).message, message);
    EXPECT_FALSE(app.messages.at(0).offeredCancel);
    EXPECT_EQ(app->ThisScreen, Screen::ListEditor);
  }
  EXPECT_EQ(app->preferences.nCustomLists, 1);
}

// Each call that decides whether a write lasts, refused in turn, against each action that writes. Until the
// rename the write fails and says so; from then on the file holds it, and the program's lists follow the
// file, but a folder that cannot be synced is told of as a write that a power cut may undo.
TEST(Writing, EveryRefusedSyncOrRenameFailsTheWriteAndARefusedFolderSyncIsToldOf) {
  enum class Call { FileSync, Rename, FolderSync };
  struct Action {
    std::string_view title;
    std::function<void(ListsDriver&)> prepare;
    std::function<void(ListsDriver&)> act;
    Names written;
    std::string_view situation;
    std::string_view done;
  };
  const Action actions[] = {
      {"Error - List not saved",
       [](ListsDriver& app) {
         app.push(ListButton::Add);
         app.push(AddAll);
         app.rename("Beta");
       },
       [](ListsDriver& app) { app.save(); }, Names{"Alpha", "Beta", "Mu"},
       "The list is still in the editor. The disk reported a fault: when it has been checked, save it "
       "again.",
       "The list is saved"},
      {"Error - List not deleted", [](ListsDriver&) {},
       [](ListsDriver& app) { app.push(ListButton::Delete); }, Names{"Mu"},
       "The list is still there. The disk reported a fault: when it has been checked, delete it again.",
       "The list is deleted"},
      {"Error - Settings not saved", [](ListsDriver& app) { app->preferences.nFreeWords = 19; },
       [](ListsDriver& app) { app.requestClose(app.window()); }, Names{"Alpha", "Mu"},
       "The program closes without this run's changes to the settings. The file keeps the settings as they "
       "were last written.",
       "The settings are saved"},
  };
  const auto refused = [](auto&&...) { return errno = EIO, -1; };
  for (const Call call : {Call::FileSync, Call::Rename, Call::FolderSync}) {
    for (const Action& action : actions) {
      SCOPED_TRACE(testing::Message() << action.title << ", call " << static_cast<int>(call));
      ListsDriver app(withLists({"Alpha", "Mu"}));
      app.answers = {true};
      action.prepare(app);
      DiskCalls& disk = app->environment.disk;
      if (call == Call::FileSync) disk.syncFile = refused;
      if (call == Call::Rename) disk.rename = refused;
      if (call == Call::FolderSync) disk.syncFolder = refused;
      const std::string before = readFile(app->settingsFile.path());
      action.act(app);

      const Preferences inFile = SettingsFile(app->environment.folders).ReadPreferences({});
      if (call == Call::FolderSync) {
        const std::string folder = app->settingsFile.path().parent_path().string();
        ASSERT_EQ(app.messages.size(), action.title.ends_with("deleted") ? 2U : 1U) << "and the question";
        EXPECT_EQ(app.messages.back().message, "Error - Not safe from a power cut");
        EXPECT_EQ(app.messages.back().explanation,
                  std::string(action.done) + " in the settings file " + app->settingsFile.path().string() +
                      ", but its folder " + folder +
                      " could not be synced: Input/output error. Until the settings are written again, a "
                      "power cut may undo this. The disk reported a fault: have it checked.");
        EXPECT_EQ(namesIn(inFile), action.written);
        EXPECT_EQ(inFile.nFreeWords == 19, action.title.ends_with("Settings not saved"));
        EXPECT_EQ(app->Visible() ? app.listNames() : action.written, action.written);
        continue;
      }
      EXPECT_TRUE(readFile(app->settingsFile.path()) == before) << "the file as it was";
      ASSERT_FALSE(app.messages.empty());
      EXPECT_EQ(app.messages.back().message, action.title);
      EXPECT_EQ(app.messages.back().explanation, "The settings file " + app->settingsFile.path().string() +
                                                     " could not be written: Input/output error.\r\r" +
                                                     std::string(action.situation));
      EXPECT_EQ(
          std::ranges::count_if(
              std::filesystem::directory_iterator(app->settingsFile.path().parent_path()),
              [](const auto& entry) { return entry.path().string().find(".new") != std::string::npos; }),
          0)
          << "no new file is left beside it";
    }
  }
}

// On a full disk nothing may pass for saved: the editor keeps the work until a save reaches the file.
TEST(ListEditor, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheListInTheEditor) {
  for (const auto& [button, name, saved] : {std::tuple{ListButton::Add, "Beta", Names{"Alpha", "Beta", "Mu"}},
                                            {ListButton::Edit, "Zeta", Names{"Mu", "Zeta"}}}) {
    ListsDriver app(withLists({"Alpha", "Mu"}));
    app.push(button);
    app.push(AddAll);
    app.rename(name);
    const ShownMessage said = app.onAFullDisk([&] { app.save(); });
    EXPECT_EQ(said.message, "Error - List not saved");
    EXPECT_EQ(said.explanation, notWritten(app.window(),
                                           "The list is still in the editor. When the fault is mended, for "
                                           "instance by freeing some room on the disk, save it again."));
    EXPECT_EQ(app->ThisScreen, Screen::ListEditor);
    EXPECT_EQ(app.nameField().Text(), name);
    EXPECT_EQ(app->cl1Text[Chosen].Caption(), "Verbs in list : 702");
    EXPECT_EQ(namesIn(app->preferences), (Names{"Alpha", "Mu"}));

    app.save();
    EXPECT_EQ(app->ThisScreen, Screen::CustomLists);
    EXPECT_EQ(app.listNames(), saved);
    EXPECT_EQ(SettingsFile(app->environment.folders).ReadPreferences({}).nCustomLists, std::ssize(saved));
  }
}

// As in one copy, whatever the case of its letters; the other copy's list stays as that copy saved it.
TEST(ListEditor, ANameThatAnotherCopyHasSavedMeanwhileIsRefusedAndTheListStaysInTheEditor) {
  ListsDriver app(withLists({"Alpha"}));
  otherCopyWrites(app, [](Preferences& theirs) {
    theirs.CustomListNames[1] = "Beta";
    theirs.CustomLists[1].set(5);
    theirs.nCustomLists = 2;
  });

  app.saveNewList("BETA");
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error - Duplicate list name");
  EXPECT_EQ(app->ThisScreen, Screen::ListEditor);
  EXPECT_EQ(app->cl1Text[Chosen].Caption(), "Verbs in list : 702");
  EXPECT_EQ(namesIn(app->preferences), (Names{"Alpha", "Beta"})) << "for the list page";

  app.rename("Gamma");
  app.save();
  const Preferences written = SettingsFile(app->environment.folders).ReadPreferences({});
  EXPECT_EQ(namesIn(written), (Names{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(written.CustomLists[1], VerbSet().set(5));
}

// A rename is a delete of the old name, so a list that the other copy has changed meanwhile keeps its
// name until the save is made again; one that it has deleted is saved as a new list.
TEST(ListEditor, ARenameOfAListThatTheOtherCopyHasChangedOrDeletedMeanwhile) {
  {
    ListsDriver app(withLists({"Alpha", "Mu"}));
    otherCopyWrites(app, [](Preferences& theirs) { theirs.CustomLists[0].set(7); });
    app.push(ListButton::Edit);
    app.rename("Beta");
    app.save();
    ASSERT_EQ(app.messages.size(), 1U);
    EXPECT_EQ(app.messages[0].message, "Error - List not saved");
    EXPECT_EQ(app.messages[0].explanation,
              "Another copy of Parlemo has changed the list \"Alpha\" meanwhile, so it is kept as that copy "
              "saved it. The list is still in the editor: save it again to put your changes in its place.");
    app.save();
    EXPECT_EQ(app->ThisScreen, Screen::CustomLists);
    EXPECT_EQ(app.listNames(), (Names{"Beta", "Mu"}));
  }
  ListsDriver app(withLists({"Alpha", "Mu"}));
  otherCopyWrites(app, [](Preferences& theirs) {
    theirs.CustomListNames[0] = "Beta";
    theirs.CustomLists[0].set(7);
  });
  app.push(ListButton::Edit);
  app.rename("BETA");
  app.save();
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error - Duplicate list name");
  app.rename("Gamma");
  app.save();
  EXPECT_EQ(app.listNames(), (Names{"Beta", "Gamma", "Mu"}));
  EXPECT_EQ(app->preferences.CustomLists[0], VerbSet().set(0).set(7))
      << "the other copy's list as it saved it";
}

// The other copy has taken the last free place meanwhile.
TEST(ListEditor, AListForWhichTheOtherCopyHasLeftNoRoomStaysInTheEditor) {
  ListsDriver app(withLists(numberedNames(kMaxCustomLists - 1)));
  const Preferences theirs = otherCopyWrites(app, [](Preferences& settings) {
    LoadCustomList(settings, ListEditMode::New);
    CommitCustomList(settings, "Theirs", VerbSet().set(5));
  });

  app.saveNewList("Ours");
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error - Too many lists");
  EXPECT_EQ(app.messages[0].explanation,
            "Another copy of Parlemo has saved a list meanwhile, and there is room for 101 custom lists. The "
            "list is still in the editor: it can be saved once a list is deleted.");
  EXPECT_EQ(app->ThisScreen, Screen::ListEditor);
  EXPECT_EQ(app.nameField().Text(), "Ours");
  const Preferences inFile = SettingsFile(app->environment.folders).ReadPreferences({});
  EXPECT_EQ(namesIn(inFile), namesIn(theirs));
  EXPECT_EQ(namesIn(app->preferences), namesIn(theirs)) << "for the list page";
}

// The list that the user saves is written as shown, even unchanged, whatever the other copy did to it.
TEST(ListEditor, AListSavedUnchangedIsWrittenAsShownAfterTheOtherCopysDeleteOrChange) {
  const std::function<void(Preferences&)> others[] = {
      [](Preferences& theirs) { DeleteCustomList(theirs, 0); },
      [](Preferences& theirs) { theirs.CustomLists[0].set(7); },
  };
  for (const auto& other : others) {
    ListsDriver app(withLists({"Alpha", "Mu"}));
    otherCopyWrites(app, other);
    app.push(ListButton::Edit);
    app.rename("Alpha");
    app.save();
    EXPECT_TRUE(app.messages.empty());
    EXPECT_EQ(app.listNames(), (Names{"Alpha", "Mu"}));
    const Preferences inFile = SettingsFile(app->environment.folders).ReadPreferences({});
    EXPECT_EQ(namesIn(inFile), (Names{"Alpha", "Mu"}));
    EXPECT_EQ(inFile.CustomLists[0], VerbSet().set(0));
  }
}

TEST(CustomListPage, ADeleteOfAListThatTheOtherCopyHasChangedMeanwhileSaysThatItIsKept) {
  ListsDriver app(withLists({"Alpha", "Mu"}));
  otherCopyWrites(app, [](Preferences& theirs) { theirs.CustomLists[0].set(7); });

  app.answers = {true};
  app.push(ListButton::Delete);
  ASSERT_EQ(app.messages.size(), 2U);
  EXPECT_EQ(app.messages[1].message, "Error - List not deleted");
  EXPECT_EQ(app.messages[1].explanation,
            "Another copy of Parlemo has changed the list \"Alpha\" meanwhile, so it is kept as that copy "
            "saved it. To delete it all the same, delete it again.");
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Mu"}));
  EXPECT_EQ(app->preferences.CustomLists[0], VerbSet().set(0).set(7));

  app.answers = {true};
  app.push(ListButton::Delete);
  EXPECT_EQ(app.listNames(), (Names{"Mu"}));
  EXPECT_EQ(namesIn(SettingsFile(app->environment.folders).ReadPreferences({})), (Names{"Mu"}));
}

// A power cut may come before any close, so a save writes what a close would: the window without what help
// has done to it for now, where the user last moved it.
TEST(ListEditor, ASaveWritesTheWindowAsACloseWould) {
  const auto openHelp = [](ListsDriver& app) {
    app.open(NavButton::Help);
    ASSERT_EQ(app->Frame(), (Rect{100, 22, 1000, 791})) << "to make room for the drawer";
  };
  const auto moveTo = [](Point place) {
    return [place](ListsDriver& app) {
      app.run([&] { app->SetFrame({place.x, place.y, 1000, app->Height()}); });
    };
  };
  const std::pair<std::function<void(ListsDriver&)>, Rect> changes[] = {
      {openHelp, {100, 60, 1000, 900}},
      {moveTo({200, 80}), {200, 80, 1000, 900}},
      {[&](ListsDriver& app) {
         openHelp(app);
         moveTo({150, 40})(app);
       },
       {150, 40, 1000, 900}},
  };
  for (const auto& [change, expected] : changes) {
    ListsDriver app({.size = {1000, 900},
                     .settings = [](Preferences& p) { p.FormTop = 60, p.MainFont = 17; },
                     .screen = {0, 0, 1280, 1024}});
    change(app);
    app.push(ListButton::Add);
    app.push(AddAll);
    app.rename("Tout");
    app.save();

    const Preferences written = SettingsFile(app->environment.folders).ReadPreferences({});
    EXPECT_EQ(written.nCustomLists, 1);
    EXPECT_EQ((Rect{written.FormLeft, written.FormTop, written.FormWidth, written.FormHeight}), expected);
    EXPECT_EQ(written.MainFont, 17);
    const std::string saved = readFile(app->settingsFile.path());
    app.requestClose(app.window());
    EXPECT_TRUE(readFile(app->settingsFile.path()) == saved) << "as a close writes it";
  }
}

TEST(ListEditor, AbandonedWorkChangesNeitherAListNorTheChoiceOfList) {
  ListsDriver app(withLists({"Alpha", "Mu"}, 1));
  const auto before = app->preferences.CustomLists;
  for (const ListButton button : {ListButton::Add, ListButton::Edit, ListButton::Copy}) {
    app.push(button);
    app.click(app->cl1bnCancel);
    EXPECT_TRUE(app.messages.empty()) << "nothing was changed";

    app.push(button);
    app.push(AddAll);
    app.answers = {false, true};
    app.click(app->cl1bnCancel);
    EXPECT_EQ(app->cl1Text[Chosen].Caption(), "Verbs in list : 702");
    app.click(app->cl1bnCancel);
    EXPECT_EQ(app.messages.at(1).message, "Confirmation : Return without saving changes ?");
    EXPECT_EQ(app.currentList(), "Mu");
    app.messages.clear();
  }
  app.push(ListButton::Add);
  app.push(AddAll);
  app.restart();
  EXPECT_EQ(app.currentList(), "Mu");
  EXPECT_TRUE(app->preferences.CustomLists == before);
}

TEST(ListEditor, ANewNameAloneIsAnUnsavedChangeAlsoAfterAResize) {
  for (const bool pasted : {false, true}) {
    ListsDriver app(withLists({"Alpha"}));
    app.push(ListButton::Edit);
    app.click(app->cl1cbVerbTypes[VerbType::Er]);
    EXPECT_FALSE(app->cl1bnSave.Enabled()) << "the filter is not part of the list";
    app.click(app.nameField());
    pasted ? app.paste("bet") : app.type("bet");
    app.resize({1000, 678});
    EXPECT_TRUE(app->cl1bnSave.Enabled());

    app.answers = {false, false, false};
    app.click(app->cl1bnCancel);
    app.open(NavButton::Options);
    app.requestClose(app.window());
    EXPECT_EQ(app.messages.size(), 3U);
    app.save();
    EXPECT_EQ(app.listNames(), Names{"Alphabet"});
  }
}

TEST(ListEditor, TheFilterIsTheSharedSettingAndNarrowsOnlyTheVerbsToChoose) {
  ListsDriver app(withLists({"Alpha"}));
  app.push(ListButton::Edit);
  EXPECT_EQ(app.list(Chosen).Rows().at(0).cells, (Names{"abandonner", "to abandon"}));
  for (const VerbType type : {VerbType::Er, VerbType::Regular}) app.click(app->cl1cbVerbTypes[type]);
  EXPECT_FALSE(app->preferences.VerbTypes[VerbType::Er]);
  const auto irregularNotEr = std::ranges::count_if(
      app->verbs, [](const Verb& verb) { return verb.Ending != VerbEnding::Er && !verb.RegularVerb; });
  EXPECT_EQ(app->cl1Text[ToChoose].Caption(), "Verbs to choose : " + std::to_string(irregularNotEr));
  app.push(AddAll);
  EXPECT_EQ(app.list(Chosen).ListCount(), irregularNotEr + 1);

  app.click(app->cl1cbVerbTypes[VerbType::Irregular]);
  EXPECT_EQ(app.list(Chosen).ListCount(), irregularNotEr + 1);
  EXPECT_EQ(app.list(ToChoose).ListIndex(), kNoRow);
  EXPECT_EQ(app.enabledMoves(), "---+");
}

TEST(ListEditor, TheSelectionAndTheMoveButtonsFollowEachMove) {
  ListsDriver app;
  app.push(ListButton::Add);
  const auto expectPlace = [&](MoverList side, int row, std::string_view moves) {
    EXPECT_TRUE(app.list(side).HasFocus());
    EXPECT_EQ(app.list(side).SelectedRows(), std::vector{row});
    EXPECT_EQ(app.enabledMoves(), moves) << row;
  };
  expectPlace(ToChoose, 0, "++--");

  app.clickRow(app.list(ToChoose), 300);
  for (const int row : {302, 305}) app.clickRow(app.list(ToChoose), row, Modifier::Command);
  const int topRow = app.list(ToChoose).ScrollPosition();
  app.push(AddSelected);
  EXPECT_EQ(app->InThis2, VerbSet().set(300).set(302).set(305));
  expectPlace(ToChoose, 300, "++-+");
  EXPECT_EQ(app.list(ToChoose).ScrollPosition(), topRow);

  app.clickRow(app.list(Chosen), 2);
  app.push(RemoveSelected);
  expectPlace(Chosen, 1, "-+++");
  app.push(RemoveSelected);
  app.push(RemoveSelected);
  expectPlace(ToChoose, 0, "++--");

  app.push(AddAll);
  expectPlace(Chosen, 0, "--++");
  app.push(RemoveAll);
  expectPlace(ToChoose, 0, "++--");
  EXPECT_TRUE(app->InThis2.none());
}

TEST(CustomListPages, AreUsedFromTheKeyboardInReadingOrder) {
  ListsDriver app(withLists({"Alpha", "Beta"}));
  EXPECT_EQ(app.tabThrough(5),
            "Add new list, Edit selected list, Copy selected list, Delete selected list, list");
  app.key(Key::Down);
  app.key(Key::Return);
  EXPECT_EQ(app->ThisScreen, Screen::CustomLists) << "the page has no main button";
  app.tabThrough(2);
  app.key(U' ');
  ASSERT_EQ(app->ThisScreen, Screen::ListEditor);
  EXPECT_EQ(app.nameField().Text(), "Beta");

  // Only the "Selected" button of the list that last had the focus can be pressed.
  EXPECT_EQ(app.tabThrough(4), "Selected, All, All, list");
  EXPECT_EQ(app.tabThrough(8, Modifier::Shift),
            "All, Selected, All, list, Reflexive verbs, Normal verbs, Irregular verbs, Regular verbs");
  app.key(U' ');
  EXPECT_TRUE(app->cl1cbVerbTypes[VerbType::Regular].HasFocus()) << "the next box is a Tab away";
  EXPECT_FALSE(app->preferences.VerbTypes[VerbType::Regular]);
  EXPECT_EQ(app.enabledMoves(), "++-+");
  app.key(Key::Return);
  EXPECT_EQ(app->ThisScreen, Screen::ListEditor) << "there is no change to save";

  EXPECT_EQ(app.tabThrough(9),
            "Irregular verbs, Normal verbs, Reflexive verbs, list, Selected, All, All, list, field");
  app.type("Gamma\r");
  EXPECT_EQ(app->ThisScreen, Screen::ListEditor) << "Return in the name field does nothing";
  EXPECT_EQ(app.tabThrough(2), "Return without saving changes, Save changes");
  app.key(Key::Return);
  EXPECT_EQ(app.listNames(), (Names{"Alpha", "Gamma"}));
}

TEST(CustomListPages, FitEveryWindow) {
  const std::pair<Size, int> windows[] = {
      {{800, 578}, 14}, {{1000, 678}, 17}, {{1200, 850}, 22}, {{2000, 1200}, 22}};
  for (const auto& [size, textSize] : windows) {
    ListsDriver app(withLists(numberedNames(20)));
    app->preferences.MainFont = textSize;
    app.resize(size);
    EXPECT_EQ(app->preferences.MainFont, textSize);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
    app.push(ListButton::Edit);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
  }
}

}  // namespace
}  // namespace parlemo
