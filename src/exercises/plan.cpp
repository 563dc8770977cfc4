#include "exercises/plan.h"

#include "exercises/checks.h"
#include "exercises/qualification.h"

namespace parlemo {
namespace {

constexpr int kTestItems = 20;
constexpr int kTwoPointTestItems = 10;  // linked verbs, one at a time
constexpr int kMatchWordsItems = 16;
constexpr int kLetterGameItems = 6;

constexpr int kFewestVerbsForVariedTest = 10;
constexpr int kFewestVerbsForPuzzle = 6;

int wordsRequested(const Selection& selection) {
  if (selection.puzzleType == PuzzleType::StandardCrossword) return 0;
  return selection.puzzleType == PuzzleType::FreeCrossword ? selection.nFreeWords : selection.nSearchWords;
}

int itemsWanted(const Selection& selection) {
  switch (selection.mode) {
    case ExerciseMode::VerbTests: return kTestItems;
    case ExerciseMode::LinkVerbs:
      return selection.testType == TestType::VerbEndings ? kTwoPointTestItems : kTestItems;
    case ExerciseMode::Crosswords: return wordsRequested(selection);
    case ExerciseMode::WordGames:
      return selection.wordGame == WordGame::MatchWords ? kMatchWordsItems : kLetterGameItems;
  }
  return 0;
}

// A test may repeat its verbs and a puzzle may shrink, but a game needs a verb for each row.
int fewestVerbs(const Selection& selection) {
  if (isTest(selection.mode)) return 1;
  return selection.mode == ExerciseMode::Crosswords ? kFewestVerbsForPuzzle : itemsWanted(selection);
}

std::string thereAreOnly(int nVerbs) {
  if (nVerbs == 1) return "There is only 1 verb which satisfies the selected options.";
  return "There are only " + std::to_string(nVerbs) + " verbs which satisfy the selected options.";
}

std::string pressOKTo(const std::string& goOn) {
  return "\r\rPress 'O.K.' to " + goOn + "\rPress 'Cancel' to cancel the request:";
}

Message tooFewVerbs(const QualifyingVerbs& qualifying) {
  constexpr auto kOmittedNote =
      "Note - some verbs in your selection may have been omitted as they are not in the correct format "
      "e.g. reflexive verbs";
  const int nVerbs = qualifying.nVerbsInList();
  return {nVerbs == 0 ? "There are no verbs which satisfy the selected options."
                      : thereAreOnly(nVerbs) + "  Please expand the selection.",
          qualifying.VerbsOmitted ? kOmittedNote : ""};
}

Message repeatVerbsQuestion(int nVerbs) { return {thereAreOnly(nVerbs) + pressOKTo("continue")}; }

Message fewerWordsQuestion(int nWords, int nVerbs) {
  return {"You have requested " + std::to_string(nWords) + " words in the puzzle.\r" + thereAreOnly(nVerbs) +
          pressOKTo("continue using " + std::to_string(nVerbs) + " words")};
}

}  // namespace

OrRefusal<ExercisePlan> GetTestDataInit(const Selection& selection, const VerbList& verbs,
                                        const Confirm& confirm) {
  const Selection inForce = choicesInForce(selection);
  if (auto missing = CheckAll(inForce)) return Refusal{std::move(missing)};

  const QualifyingVerbs qualifying = GetVerbList(inForce, verbs);
  const int nVerbs = qualifying.nVerbsInList();
  if (nVerbs < fewestVerbs(inForce)) return Refusal{tooFewVerbs(qualifying)};

  int nItems = itemsWanted(inForce);
  if (isTest(inForce.mode) && nVerbs < kFewestVerbsForVariedTest) {
    if (!confirm(repeatVerbsQuestion(nVerbs))) return Refusal{};
  } else if (inForce.mode == ExerciseMode::Crosswords && nVerbs < nItems) {
    if (!confirm(fewerWordsQuestion(nItems, nVerbs))) return Refusal{};
    nItems = nVerbs;
  }

  ExercisePlan plan{inForce, qualifying.InThis, nItems};
  if (inForce.mode == ExerciseMode::Crosswords && inForce.puzzleType == PuzzleType::StandardCrossword) {
    plan.wordPool = FillXWordList(verbs, plan.InThis, inForce.Tenses, inForce.VerbTypes);
  }
  return plan;
}

}  // namespace parlemo
