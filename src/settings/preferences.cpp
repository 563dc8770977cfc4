#include "settings/preferences.h"

namespace parlemo {
namespace {

WindowPreset largestPresetFor(ScreenArea screen) {
  WindowPreset largest{800, 558, kTextSizes.lowest};
  for (const WindowPreset& preset : kWindowPresets) {
    if (preset.width <= screen.width && preset.height + kTitleBarHeight <= screen.height) largest = preset;
  }
  return largest;
}

}  // namespace

void Preferences::Init(ScreenArea screen) {
  const WindowPreset preset = largestPresetFor(screen);
  FormWidth = preset.width;
  FormHeight = preset.height;
  FormLeft = static_cast<int>(screen.left + (screen.width - FormWidth) / 2.0);
  FormTop = static_cast<int>(screen.top + (screen.height - FormHeight) / 2.0);
  MainFont = preset.textSize;
  ShowOverview = true;

  TenseGroups.fill(false);
  Pronouns.fill(true);
  VerbTypes.fill(true);
  Tenses.fill(false);
  Tenses[Tense::Infinitif] = true;
  LinkVerbs.fill(false);
  LinkVerbs.front() = true;

  VerbTestIdx = TestType::VerbEndings;
  XWordIdx = PuzzleType::FreeCrossword;
  WordGameIdx = WordGame::ScrambledWords;
  AutoCheck = false;
  GridSizeIdx = kGridSizeIndexes.lowest;
  nFreeWords = 15;
  nSearchWords = 15;
}

}  // namespace parlemo
