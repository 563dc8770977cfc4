// What a press in the list editor costs, with the refill of both lists and the repaint; and what the three
// actions that write the settings file cost: a save, a confirmed delete and a close. Those go through the
// window and the real replace of the file, in a home of twenty lists such as a learner might keep, and only
// the press that writes is timed, not the clicks that lead up to it.
#include <benchmark/benchmark.h>

#include <future>
#include <thread>

#include "lists/list_buttons.h"
#include "settings/disk.h"
#include "shell/mover_geometry.h"
#include "support/driver.h"

namespace parlemo {
namespace {

void moveAllVerbs(benchmark::State& state) {
  Driver app({.size = {1000, 678}});
  app.open(NavButton::CustomLists);
  app.click(app->cl0bnTop[ListButton::Add]);
  for ([[maybe_unused]] auto iteration : state)
    app.click(app->cl1bnMove[app->InThis2.none() ? MoveButton::AddAll : MoveButton::RemoveAll]);
}

constexpr int kListCount = 20;
constexpr int kVerbsPerList = 35;

// "Lesson A" to "Lesson T", each with every twentieth verb from a place of its own, so none holds the first
// verb.
Launch twentyLists() {
  return {.size = {1000, 678}, .settings = [](Preferences& settings) {
            for (int list = 0; list < kListCount; ++list) {
              settings.CustomListNames[list] = std::string("Lesson ") + char('A' + list);
              for (int verb = 0; verb < kVerbsPerList; ++verb)
                settings.CustomLists[list].set(1 + list + verb * kListCount);
            }
          }};
}

// The first verb goes in and out of the first list by turns, so that each save has a change to write and the
// file keeps its size.
void editFirstList(Driver& app, bool& hasFirstVerb) {
  app.click(app->cl0bnTop[ListButton::Edit]);
  app.clickRow(app->cl1lbVerbs[hasFirstVerb ? MoverList::Chosen : MoverList::ToChoose], 0);
  app.click(app->cl1bnMove[hasFirstVerb ? MoveButton::RemoveSelected : MoveButton::AddSelected]);
  hasFirstVerb = !hasFirstVerb;
}

// With an argument above 0, the save begins while another copy of the program holds the lock for that many
// milliseconds: what it takes beyond the hold and a save of its own is the wait for the lock to be seen free.
void saveEditedList(benchmark::State& state) {
  Driver app(twentyLists());
  app.open(NavButton::CustomLists);
  const std::filesystem::path lock = std::filesystem::path(app->settingsFile.path()) += ".lock";
  const std::chrono::milliseconds hold(state.range(0));
  bool hasFirstVerb = false;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    editFirstList(app, hasFirstVerb);
    std::promise<void> taken;
    std::jthread otherCopy;
    if (hold.count() > 0) {
      otherCopy = std::jthread([&] {
        const FileLock held(lock, std::chrono::milliseconds(0), DiskCalls());
        taken.set_value();
        std::this_thread::sleep_for(hold);
      });
      taken.get_future().wait();
    }
    state.ResumeTiming();
    app.click(app->cl1bnSave);
    if (!app.messages.empty() || app->ThisScreen != Screen::CustomLists)
      return state.SkipWithError("the list was not saved");
  }
}

void deleteList(benchmark::State& state) {
  Driver app(twentyLists());
  app.open(NavButton::CustomLists);
  const Preferences allLists = app->preferences;
  for ([[maybe_unused]] auto iteration : state) {
    app.answers = {true};
    app.click(app->cl0bnTop[ListButton::Delete]);
    state.PauseTiming();
    if (app.messages.size() != 1 || app->preferences.nCustomLists != kListCount - 1)
      return state.SkipWithError("the list was not deleted");
    app.messages.clear();
    // Back in memory only, so that every delete writes the same nineteen lists over the same file.
    app.run([&] {
      app->preferences = allLists;
      app->UpdateCLScreen();
    });
    state.ResumeTiming();
  }
}

void closeWindow(benchmark::State& state) {
  Driver app(twentyLists());
  app.open(NavButton::CustomLists);
  for ([[maybe_unused]] auto iteration : state) {
    app.requestClose(app.window());
    state.PauseTiming();
    if (app->Visible() || !app.messages.empty())
      return state.SkipWithError("the window did not close quietly");
    // Without an event loop the close does not end the program, and showing the window again costs far less
    // than a restart, which would read the file and conjugate every verb.
    app.run([&] { app->Show(); });
    state.ResumeTiming();
  }
}

BENCHMARK(moveAllVerbs)->Unit(benchmark::kMillisecond);
BENCHMARK(saveEditedList)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(deleteList)->Unit(benchmark::kMillisecond);
BENCHMARK(closeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlemo
