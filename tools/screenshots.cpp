// screenshots DIR [WIDTH HEIGHT]: writes a picture of every screen, of help and of a message box, at the
// three window sizes or at the one given with the largest text that fits. QT_SCALE_FACTOR=2 doubles them.
#include <cstdio>

#include "help/help.h"
#include "support/tour.h"

namespace parlemo {
namespace {

void photographAll(const std::filesystem::path& folder, Size size) {
  const auto file = [&](std::string_view name) {
    return folder / (std::to_string(size.width) + "-" + std::string(name) + ".png");
  };

  Driver app({.size = size, .settings = [](Preferences& settings) {
                tourSettings(settings);
                settings.ShowOverview = true;
              }});
  app->preferences.EnterOptions = true;
  for (const char* name : {"overview", "set-up"}) {
    app.screenshot(file(name));
    app.click(app->ovbnContinue);
  }

  for (const auto& [name, screen] : tourStops()) {
    visit(app, screen);
    if (screen == Screen::Conjugation) app.type("savoir");  // a verb with irregular forms
    app.screenshot(file(name));
  }

  visit(app, Screen::CustomLists);
  app.dialogPicture = file("message");
  app.click(app->cl0bnTop.back());
  app.open(NavButton::Help);
  app.Robot::screenshot(app->help->window(), file("help"));
}

}  // namespace
}  // namespace parlemo

int main(int argc, char** argv) {
  using namespace parlemo;
  if (argc != 2 && argc != 4) {
    std::fputs("usage: screenshots DIR [WIDTH HEIGHT]\n", stderr);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  if (argc == 4) {
    photographAll(argv[1], {std::atoi(argv[2]), std::atoi(argv[3])});
  } else {
    for (const WindowPreset& preset : kWindowPresets) photographAll(argv[1], {preset.width, preset.height});
  }
}
