// The selection page's controls: set up from the stored choices, and storing each choice as it is made.
// So the settings always say what the page shows, and a choice that one mode hides is kept for the others.
#include "layout/wnd_main.h"
#include "selection/offers.h"
#include "shell/controls.h"
#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr std::string_view kTestCaptions[] = {" Fill in verb endings", " Translate English to Dorove"};
constexpr std::string_view kGameCaptions[] = {" Scrambled words", " Match words", " Code words",
                                              " Select letters"};
constexpr std::string_view kStartCaptions[] = {"Start the test", "Start the test", "Start the crossword",
                                               "Start the game"};
constexpr int kStartPadding = 68;

void setUpChoices(auto& choices, bool shown, int textSize) {
  for (Control& choice : choices) showChoice(choice, shown, textSize);
}

void setUpBoxes(auto& boxes, const auto& ticks, bool shown, int textSize) {
  setUpChoices(boxes, shown, textSize);
  for (CheckBox& box : boxes) box.SetValue(ticks[box.Index]);
}

void showBlocks(auto& boxes, const auto& blocks) {
  for (const auto& block : blocks) {
    for (const auto key : block) boxes[key].SetVisible(true);
  }
}

void enableVerbSource(wndMain& window) {
  const bool list = usesCustomList(window.mode, window.preferences);
  for (CheckBox& box : window.vt0cbVerbTypes) box.SetEnabled(!list);
  window.vt0pmCustomLists.SetEnabled(list);
}

void setUpVerbSource(wndMain& window) {
  Preferences& preferences = window.preferences;
  const bool shown = offersCustomLists(window.mode);
  setUpChoices(window.vt0rbList, shown, preferences.MainFont);
  const VerbSource source = preferences.CustomListSelected ? VerbSource::CustomList : VerbSource::Groups;
  window.vt0rbList[source].SetValue(true);

  PopupMenu& menu = window.vt0pmCustomLists;
  menu.SetVisible(shown);
  menu.SetTextSize(preferences.MainFont);
  menu.SetSize({2 * window.vt0rbList[VerbSource::Groups].Width(),
                buttonSize(Graphics(preferences.MainFont), {}).height});
  if (shown) fillCustomListMenu(menu, preferences);
  enableVerbSource(window);
}

// The same buttons choose the kind of test and the word game.
void setUpTestRadios(RadioGroup<4>& radios, ExerciseMode mode, const Preferences& preferences) {
  std::span<const std::string_view> captions;
  if (isTest(mode)) captions = kTestCaptions;
  if (mode == ExerciseMode::WordGames) captions = kGameCaptions;
  for (RadioButton& radio : radios) {
    radio.SetVisible(radio.Index < std::ssize(captions));
    if (radio.Visible()) radio.SetCaption(captions[radio.Index]);
    fitChoice(radio, preferences.MainFont);
  }
  radios.Select(isTest(mode) ? indexOf(preferences.VerbTestIdx) : indexOf(preferences.WordGameIdx));
}

}  // namespace

void wndMain::UpdateMainScreen() {
  coverPage(vt0Canvas);  // now, or the first screen would be painted twice
  const int textSize = preferences.MainFont;
  const bool puzzles = mode == ExerciseMode::Crosswords;

  setUpBoxes(vt0cbTense, preferences.Tenses, false, textSize);
  showBlocks(vt0cbTense, offeredTenses(mode, preferences));
  setUpBoxes(vt0cbVerbTypes, preferences.VerbTypes, false, textSize);
  showBlocks(vt0cbVerbTypes, offeredVerbTypes(mode));
  setUpBoxes(vt0cbLV, preferences.LinkVerbs, mode == ExerciseMode::LinkVerbs, textSize);
  setUpBoxes(vt0cbPronoun, preferences.Pronouns, isTest(mode), textSize);
  setUpVerbSource(*this);

  setUpTestRadios(vt0rbTest, mode, preferences);
  setUpChoices(vt0rbXWord, puzzles, textSize);
  vt0rbXWord[preferences.XWordIdx].SetValue(true);
  for (const Spin spin : {Spin::FreeWords, Spin::GridSize, Spin::SearchWords}) showSpinner(spin, puzzles);

  vt0bnStart.SetCaption(kStartCaptions[indexOf(mode)]);
  fitButton(vt0bnStart, textSize, kStartPadding);
}

void wndMain::vt0cbTense_Action(CheckBox& box) { preferences.Tenses[box.Index] = box.Value(); }

void wndMain::vt0cbPronoun_Action(CheckBox& box) { preferences.Pronouns[box.Index] = box.Value(); }

void wndMain::vt0cbVerbTypes_Action(CheckBox& box) { preferences.VerbTypes[box.Index] = box.Value(); }

void wndMain::vt0cbLV_Action(CheckBox& box) { preferences.LinkVerbs[box.Index] = box.Value(); }

void wndMain::vt0rbTest_Action(RadioButton& button) {
  if (isTest(mode)) {
    preferences.VerbTestIdx = static_cast<TestType>(button.Index);
  } else {
    preferences.WordGameIdx = static_cast<WordGame>(button.Index);
  }
}

void wndMain::vt0rbXWord_Action(RadioButton& button) {
  preferences.XWordIdx = static_cast<PuzzleType>(button.Index);
}

void wndMain::vt0rbList_Action(RadioButton& button) {
  preferences.CustomListSelected = button.Index == indexOf(VerbSource::CustomList);
  enableVerbSource(*this);
}

void wndMain::vt0pmCustomLists_Change() { preferences.CustomListNo = vt0pmCustomLists.ListIndex(); }

void wndMain::vt0bnStart_Action() {
  if (const auto selection = chosenSelection(mode, preferences)) {
    startExercise(*selection);
  } else {
    OKCancelMessage("Error - No custom list", "There is no custom list selected", false);
  }
}

}  // namespace parlemo
