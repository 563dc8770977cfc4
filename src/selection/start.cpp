// From a selection to the page of its exercise, and back.
#include "layout/wnd_main.h"

namespace parlemo {
namespace {

Screen exerciseScreen(const Selection& selection) {
  constexpr Screen kPuzzles[] = {Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch,
                                 Screen::WordSearch};
  constexpr Screen kGames[] = {Screen::ScrambledWords, Screen::MatchWords, Screen::CodeWords,
                               Screen::SelectLetters};
  const bool oneAtATime = selection.testType == TestType::VerbEndings;
  switch (selection.mode) {
    case ExerciseMode::VerbTests: return oneAtATime ? Screen::OneVerbTest : Screen::TwentyRowTest;
    case ExerciseMode::LinkVerbs: return oneAtATime ? Screen::LinkedOneVerbTest : Screen::LinkedTwentyRowTest;
    case ExerciseMode::Crosswords: return kPuzzles[indexOf(selection.puzzleType)];
    case ExerciseMode::WordGames: break;
  }
  return kGames[indexOf(selection.wordGame)];
}

}  // namespace

bool wndMain::startExercise(const Selection& selection) {
  const auto confirm = [this](const Message& question) {
    return OKCancelMessage(question.text, question.explanation, true);
  };
  return showExerciseUnless(testData.start(selection, verbs, preferences.RndNum, confirm));
}

bool wndMain::startAnotherExercise() {
  return showExerciseUnless(testData.GetTestDataMain(verbs, preferences.RndNum));
}

bool wndMain::showExerciseUnless(const std::optional<Refusal>& refusal) {
  if (refusal) {
    if (refusal->message) OKCancelMessage(refusal->message->text, refusal->message->explanation, false);
    return false;
  }
  showScreen(exerciseScreen(testData.plan.selection));
  if (iPage(ThisScreen) == Page::Puzzle) CreateCWBack();
  return true;
}

void wndMain::returnToSelection() {
  constexpr Screen kScreens[] = {Screen::VerbTestSelection, Screen::LinkedSelection,
                                 Screen::CrosswordSelection, Screen::WordGameSelection};
  showScreen(kScreens[indexOf(mode)]);
}

}  // namespace parlemo
