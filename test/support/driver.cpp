#include "support/driver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"
#include "text/text.h"

namespace parlemo {
namespace {

UserFolders foldersIn(const std::filesystem::path& home) { return {home, home / ".config"}; }

Preferences settingsFor(const Launch& launch) {
  Preferences settings;
  settings.Init({launch.screen.left, launch.screen.top, launch.screen.width, launch.screen.height});
  settings.FormLeft = 100;
  settings.FormTop = 100;
  settings.FormWidth = launch.size.width;
  settings.FormHeight = launch.size.height;
  settings.ShowOverview = false;
  settings.TenseGroups.fill(true);
  settings.Tenses = {{true}};
  settings.ProgramOK = true;
  if (launch.settings) launch.settings(settings);
  return settings;
}

}  // namespace

void writeSettings(const std::filesystem::path& home, const Launch& launch) {
  Preferences settings = settingsFor(launch);
  const auto fault = SettingsFile(foldersIn(home)).WritePreferences(settings);
  if (fault) throw std::runtime_error("cannot write the settings of " + home.string());
}

Driver::Driver(Launch launch) : launch_(std::move(launch)) {
  if (!launch_.firstRun) writeSettings(home(), launch_);
  this->launch();
}

void Driver::launch(const DiskCalls& disk) {
  window_.reset();
  const auto screens = [this] {
    std::vector all{launch_.screen};
    all.insert(all.end(), launch_.otherScreens.begin(), launch_.otherScreens.end());
    return all;
  };
  window_ = std::make_unique<wndMain>(Environment{foldersIn(home()), screens, launch_.seed, disk});
  settle();
}

void Driver::restart(const std::function<void()>& whileClosed, const DiskCalls& disk) {
  requestClose(*window_);
  if (whileClosed) whileClosed();
  launch(disk);
}

void Driver::run(const std::function<void()>& handler) {
  {
    const HandlerScope scope;
    handler();
  }
  settle();
}

void Driver::resize(Size size) {
  run([&] { window_->SetSize(size); });
}

void Driver::open(NavButton button) {
  click(button == NavButton::Help ? window_->TopBtn.back() : window_->TopBtn[button]);
}

bool Driver::start(const Selection& selection) {
  constexpr NavButton kAreas[] = {NavButton::VerbTests, NavButton::LinkedVerbs, NavButton::Crosswords,
                                  NavButton::WordGames};
  open(kAreas[indexOf(selection.mode)]);
  bool started = false;
  run([&] { started = window_->startExercise(selection); });
  return started;
}

void Driver::click(Point point, Modifier modifier) {
  press(*window_, point, modifier);
  release(*window_, point, modifier);
}

void Driver::click(const Control& control) {
  if (!control.IsShown())
    throw std::logic_error("cannot click a control that is not shown: " + control.Caption());
  clickControl(control);
}

void Driver::clickRow(Listbox& list, int row, Modifier modifier) {
  const int rowsInView = (list.Height() - Listbox::trim(list.TextSize()).height) / list.RowHeight();
  if (row < list.ScrollPosition() || row >= list.ScrollPosition() + rowsInView) list.SetScrollPosition(row);
  const int middle = (row - list.ScrollPosition()) * list.RowHeight() + list.RowHeight() / 2;
  click({list.Left() + 10, list.Top() + middle}, modifier);
}

void Driver::spin(const UpDownArrows& arrows, int clicks) {
  Point arrow = arrows.Frame().center();
  arrow.y += clicks > 0 ? -arrows.Height() / 4 : arrows.Height() / 4;
  for (int done = 0; done < std::abs(clicks); ++done) click(arrow);
}

void Driver::drag(Point from, Point to) {
  press(*window_, from);
  moveTo(*window_, {(from.x + to.x) / 2, (from.y + to.y) / 2});
  moveTo(*window_, to);
  release(*window_, to);
}

std::string Driver::tabThrough(int presses, Modifier modifier) {
  const auto nameOf = [](const Control& control) -> std::string {
    if (!control.Caption().empty()) return text::trim(control.Caption());
    if (dynamic_cast<const Listbox*>(&control)) return "list";
    if (dynamic_cast<const EditField*>(&control)) return "field";
    if (dynamic_cast<const PopupMenu*>(&control)) return "menu";
    return "spinner";
  };
  std::string names;
  for (int press = 0; press < presses; ++press) {
    key(Key::Tab, modifier);
    const auto focus = std::ranges::find_if(window_->Controls(), &Control::HasFocus);
    names += (names.empty() ? "" : ", ") + (focus == window_->Controls().end() ? "-" : nameOf(**focus));
  }
  return names;
}

void Driver::type(std::string_view text) {
  for (const char32_t character : text::decode(text)) key(character);
}

std::optional<SeenText> Driver::find(std::string_view text) const {
  for (SeenText& seen : texts()) {
    if (text::trim(seen.text) == text::trim(text)) return std::move(seen);
  }
  return std::nullopt;
}

}  // namespace parlemo
