#include "support/monkey.h"

#include "help/help.h"
#include "text/text.h"

namespace parlemo {
namespace {

// Each gives help another place: a drawer, a drawer that takes room from the window, the small window.
constexpr Rect kScreens[] = {{0, 22, 2200, 1500}, {0, 22, 1280, 850}, {0, 0, 1024, 740}};

Launch launchFor(std::uint64_t seed) {
  return {.firstRun = true, .screen = kScreens[seed % std::size(kScreens)], .seed = seed};
}

template <typename Kind>
bool is(const Control& control) {
  return dynamic_cast<const Kind*>(&control) != nullptr;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed), app_(launchFor(seed)) {
  for (const Screen screen : allOf<Screen, indexOf(Screen::Options) + 1>()) missed_.insert(screen);
  missed_.erase(Screen::PrintSelection);
}

void Monkey::act() {
  constexpr std::pair<int, void (Monkey::*)()> kDeedsPerThousand[] = {
      {190, &Monkey::clickAnywhere}, {170, &Monkey::clickText},   {130, &Monkey::clickControl},
      {110, &Monkey::clickButton},   {50, &Monkey::drag},         {200, &Monkey::pressKey},
      {25, &Monkey::typeAnswer},     {40, &Monkey::enterOddText}, {20, &Monkey::navigate},
      {25, &Monkey::startExercise},  {15, &Monkey::useHelp},      {14, &Monkey::resize},
      {10, &Monkey::changeTextSize}, {1, &Monkey::restart}};

  app_.answers = {random_.below(2) == 0};
  app_.printTo = random_.below(4) == 0 ? app_.home() / "sheet.pdf" : "";
  int draw = random_.below(1000);
  for (const auto& [share, deed] : kDeedsPerThousand) {
    if ((draw -= share) >= 0) continue;
    (this->*deed)();
    break;
  }
  pause();
  missed_.erase(app_->ThisScreen);
}

Point Monkey::anyPoint() {
  const Rect page = app_->Pages.Frame();
  return {random_.below(page.width), page.top + random_.below(page.height)};
}

Modifier Monkey::anyModifier() {
  return random_.below(8) > 0 ? Modifier::None : random_.below(2) ? Modifier::Shift : Modifier::Command;
}

void Monkey::clickOneOf(const Window& window, const std::function<bool(const Control&)>& fits) {
  std::vector<const Control*> candidates;
  for (const Control* control : window.Controls()) {
    if (control->IsShown() && fits(*control)) candidates.push_back(control);
  }
  if (!candidates.empty()) app_.click(*random_.pick(candidates));
}

void Monkey::clickAnywhere() {
  const Point point = anyPoint();
  app_.click(point, anyModifier());
}

// Tiles, clues and letters are small targets for a click just anywhere.
void Monkey::clickText() {
  auto texts = app_.texts();
  std::erase_if(texts, [this](const SeenText& seen) { return !app_->Pages.Frame().contains(seen.box); });
  if (!texts.empty()) app_.click(random_.pick(texts).box.center());
}

void Monkey::clickControl() { clickOneOf(app_.window(), std::not_fn(is<Canvas>)); }

void Monkey::clickButton() { clickOneOf(app_.window(), is<PushButton>); }

// The release may lie outside the window, and a key may come in between.
void Monkey::drag() {
  const Point to{random_.InRange(-50, app_->Width() + 50), random_.InRange(-50, app_->Height() + 50)};
  app_.press(app_.window(), anyPoint());
  app_.moveTo(app_.window(), anyPoint());
  if (random_.below(10) == 0) pressKey();
  app_.moveTo(app_.window(), to);
  app_.release(app_.window(), to);
}

void Monkey::pressKey() {
  constexpr std::u32string_view kCharacters = U"aeiouacestrnxzvAEÉéèçœ ^/\\\",'-1<>&";
  constexpr char32_t kEditingKeys[] = {Key::Backspace, Key::Tab,   Key::Return, Key::Return, Key::Escape,
                                       Key::Left,      Key::Right, Key::Up,     Key::Down,   Key::Delete};
  const char32_t code = random_.below(3) == 0 ? random_.pick(kEditingKeys) : random_.pick(kCharacters);
  app_.key(code, anyModifier());
}

void Monkey::typeAnswer() {
  const Exercise& exercise = app_->testData.exercise;
  if (exercise.ShowTestNo >= exercise.nVerbsInTest()) return;
  app_.key(U'a', Modifier::Command);
  app_.commitText(exercise.items[exercise.ShowTestNo].wholeAnswer());
  app_.key(Key::Return);
}

void Monkey::enterOddText() {
  constexpr std::string_view kScraps[] = {"é",
                                          "e\u0301",
                                          "\U0001F600",
                                          "\n",
                                          "\t",
                                          "  ",
                                          "^",
                                          "/e",
                                          ">",
                                          "++",
                                          "**",
                                          "<b>",
                                          "&",
                                          "\u202E",
                                          "\u2019",
                                          "être",
                                          "se ",
                                          "\xFF",
                                          std::string_view("\0", 1)};
  std::string odd;
  for (int count = random_.below(30) == 0 ? 2000 : random_.below(6); count > 0; --count)
    odd += random_.pick(kScraps);
  random_.below(2) ? app_.paste(odd) : app_.commitText(text::left(odd, 20));
}

void Monkey::navigate() {
  if (app_->TopBtn.front().IsShown())
    app_.open(static_cast<NavButton>(random_.InRange(0, indexOf(NavButton::Options))));
}

// Random clicks untick so much that Start is mostly refused, so this ticks most of it again first.
void Monkey::startExercise() {
  if (!app_->TopBtn.front().IsShown()) return;
  constexpr NavButton kAreas[] = {NavButton::VerbTests, NavButton::LinkedVerbs, NavButton::Crosswords,
                                  NavButton::WordGames};
  Preferences& settings = app_->preferences;
  settings.VerbTypes.fill(true);
  settings.TenseGroups.fill(true);
  settings.Tenses[random_.pick(kTenses)] = true;
  settings.Pronouns[random_.pick(kPersons)] = true;
  settings.CustomListSelected &= settings.nCustomLists > 0;
  app_.open(random_.pick(kAreas));
  for (int clicks = 0; clicks < 2; ++clicks) clickOneOf(app_.window(), is<RadioButton>);
  if (app_->vt0bnStart.IsShown()) app_.click(app_->vt0bnStart);
}

void Monkey::useHelp() {
  if (app_->help && app_->help->HintsShowing() && random_.below(5) > 0)
    return clickOneOf(app_->help->window(), is<PushButton>);
  if (app_->TopBtn.back().IsShown()) app_.open(NavButton::Help);
}

void Monkey::resize() {
  const int reach = random_.below(4) == 0 ? 1300 : 250;
  app_.resize({kSmallestWindow.width + random_.below(reach), kSmallestWindow.height + random_.below(reach)});
}

void Monkey::changeTextSize() {
  if (!app_->TopBtn.front().IsShown()) return;
  app_.open(NavButton::Options);
  const Rect arrows = app_->Spinner[Spin::OptionsTextSize].Frame();
  const Point arrow{arrows.center().x, random_.below(3) > 0 ? arrows.top + 3 : arrows.bottom() - 3};
  for (int clicks = random_.InRange(1, 6); clicks > 0; --clicks) app_.click(arrow);
}

void Monkey::restart() { app_.restart(); }

// Most deeds follow each other within the time that a drag takes to settle; now and then the user stops.
void Monkey::pause() {
  const int milliseconds = random_.below(10) == 0 ? random_.below(2000) : random_.below(80);
  app_.letTimePass(std::chrono::milliseconds(milliseconds));
}

}  // namespace parlemo
