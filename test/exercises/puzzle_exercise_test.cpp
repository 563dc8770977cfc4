// Whole puzzles, as Start makes them from the real verbs.
#include <gtest/gtest.h>

#include "exercises/fixtures.h"
#include "puzzles/grid_template.h"
#include "support/puzzle_checker.h"

namespace parlemo {
namespace {

using enum PuzzleType;
using enum Tense;
using enum VerbType;

const Message kNoVariety{
    "The options selected do not provide enough variety for the specified crossword puzzle",
    "Please expand the selection criteria, and/or reduce the crossword size."};

Selection puzzleOf(PuzzleType type, PerTense<bool> tenses = only(Present)) {
  return {.mode = ExerciseMode::Crosswords, .Tenses = tenses, .puzzleType = type};
}

void expectSound(const Exercise& exercise, PuzzleType type) {
  checker::Answers answers;
  std::set<int> verbs;
  for (const Item& item : exercise.items) {
    answers.push_back(item.Answer);
    EXPECT_TRUE(verbs.insert(item.Index).second || type == StandardCrossword);
  }
  EXPECT_EQ(exercise.puzzle.ThisGrid != kNoTemplate, type == StandardCrossword);
  if (type == FreeCrossword || type == StandardCrossword) {
    checker::expectSoundCrossword(exercise.puzzle, answers);
  } else {
    checker::expectSoundWordSearch(exercise.puzzle, answers, type == SearchForward);
  }
}

TEST(Puzzles, AreSoundInEveryKindAndSize) {
  constexpr int kSeeds = 600;
  int built = 0;
  int builtShort = 0;
  for (int seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    Selection selection = puzzleOf(random.pick(allOf<PuzzleType, 4>()),
                                   only(random.pick(kTenses), random.pick(kTenses), random.pick(kTenses)));
    selection.VerbTypes[random.pick(allOf<VerbType, kVerbTypeCount>())] = false;
    selection.nFreeWords = random.InRange(10, 20);
    selection.GridSizeIdx = random.InRange(1, 5);
    selection.nSearchWords = random.InRange(10, 25);

    VerbTestData data;
    if (data.start(selection, allVerbs(), random, pressOK)) continue;
    expectSound(data.exercise, selection.puzzleType);
    ++built;
    if (data.exercise.nVerbsInTest() < data.plan.nVerbsInTest) ++builtShort;
  }
  EXPECT_GT(built, kSeeds * 3 / 4);
  EXPECT_GT(builtShort, 0) << "no puzzle was the best of several runs";
}

// The templates of `count` standard crosswords in a row.
std::vector<int> templatesUsed(const Selection& selection, int count) {
  VerbTestData data;
  Random random;
  std::vector<int> used;
  for (int i = 0; i < count; ++i) {
    const auto refusal = used.empty() ? data.start(selection, allVerbs(), random, pressOK)
                                      : data.GetTestDataMain(allVerbs(), random);
    if (!refusal) used.push_back(data.exercise.puzzle.ThisGrid);
  }
  return used;
}

// When new verbs or a change to the fill break this, run make-templates again.
TEST(Puzzles, StandardCrosswordsNearlyAlwaysComeAndVaryTheirGrids) {
  Selection common = puzzleOf(StandardCrossword);
  common.VerbTypes = allTypesBut({LessCommon, Uncommon});
  for (Selection selection : {common, puzzleOf(StandardCrossword),
                              puzzleOf(StandardCrossword, only(Present, Imparfait, Futur, Conditionnel))}) {
    for (selection.GridSizeIdx = 1; selection.GridSizeIdx <= 5; ++selection.GridSizeIdx) {
      SCOPED_TRACE(selection.GridSizeIdx);
      const auto used = templatesUsed(selection, 300);
      EXPECT_GE(used.size(), 297);
      EXPECT_GE(std::set(used.begin(), used.end()).size(), 12);
      EXPECT_EQ(std::ranges::adjacent_find(used), used.end());
    }
  }
}

TEST(Puzzles, ATemplateComesAgainWhenNoOtherCanBeFilled) {
  VerbTestData data;
  data.plan.selection = puzzleOf(StandardCrossword);
  for (const WordRun& slot : GetGridFromStr(0, 0).FillOrder) {
    data.plan.wordPool.AddToXWordList(std::string(slot.nCharsAns, 'a'), {});
  }
  Random random;
  for (int i = 0; i < 2; ++i) {
    ASSERT_FALSE(data.GetTestDataMain(allVerbs(), random));
    EXPECT_EQ(data.exercise.puzzle.ThisGrid, 0);
  }
}

// Draws "New puzzle" from just these verbs.
VerbTestData narrowedTo(const Selection& selection, const VerbSet& verbs, int words) {
  VerbTestData data;
  data.plan = {selection, verbs, words};
  return data;
}

TEST(Puzzles, AWordSearchHasASideToSuitItsWords) {
  for (const auto& [words, side] : {std::pair{6, 10}, {15, 15}, {20, 20}, {21, 25}}) {
    VerbTestData data = narrowedTo(puzzleOf(SearchAllDirections), firstVerbsOfTable(300), words);
    Random random;
    ASSERT_FALSE(data.GetTestDataMain(allVerbs(), random));
    EXPECT_EQ(data.exercise.puzzle.ThisGridSize(), side);
    EXPECT_EQ(data.exercise.nVerbsInTest(), words);
  }
}

TEST(Puzzles, AWordSearchGrowsUntilItsWordsFit) {
  VerbTestData data =
      narrowedTo(puzzleOf(SearchForward, only(PartPresent)), listOf({"choisir", "applaudir"}), 2);
  Random random;
  ASSERT_FALSE(data.GetTestDataMain(allVerbs(), random));
  EXPECT_EQ(data.exercise.puzzle.ThisGridSize(), text::length("applaudissant"));
}

TEST(Puzzles, AFailureHasItsMessageAndLeavesTheOldPuzzleWhole) {
  const VerbSet sixVerbs = listOf({"boire", "devoir", "lire", "rire", "savoir", "voir"});
  const std::pair<PuzzleType, Message> cases[] = {{FreeCrossword, kNoVariety},
                                                  {StandardCrossword, kNoVariety},
                                                  {SearchForward, {"Error creating word search puzzle"}}};
  for (const auto& [type, message] : cases) {
    VerbTestData data;
    Random random;
    ASSERT_FALSE(data.start(puzzleOf(type), allVerbs(), random, pressOK));
    const XWords old = data.exercise.puzzle;

    // Their participles have two letters.
    data.plan = {puzzleOf(type, only(PartPasse)), sixVerbs, 6};
    EXPECT_EQ(data.GetTestDataMain(allVerbs(), random).value_or(Refusal{}).message, message);
    EXPECT_EQ(data.exercise.puzzle, old);
    expectSound(data.exercise, type);
  }
}

}  // namespace
}  // namespace parlemo
