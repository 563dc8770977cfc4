// Whole exercises: what Start and "New test" make, and what they leave alone when they fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "exercises/fixtures.h"

namespace parlemo {
namespace {

using enum ExerciseMode;

Selection randomSelection(Random& random) {
  const auto tick = [&](auto& boxes, int percent) {
    for (bool& box : boxes) box = random.below(100) < percent;
  };
  Selection selection{.mode = random.pick(allOf<ExerciseMode, 4>()),
                      .testType = random.pick(allOf<TestType, 2>()),
                      .wordGame = random.pick(allOf<WordGame, 4>()),
                      .puzzleType = random.pick(allOf<PuzzleType, 4>())};
  tick(selection.Tenses, random.InRange(5, 50));
  tick(selection.Pronouns, 40);
  tick(selection.VerbTypes, 65);
  tick(selection.LinkVerbs, 30);
  if (random.below(4) == 0) {
    selection.customList.emplace();
    for (int i = random.below(25); i > 0; --i) selection.customList->set(random.below(kMaxVerbs));
  }
  return selection;
}

bool isRegularThroughout(const Verb& verb, Tense tense) {
  const Tense judged = isCompound(tense) ? Tense::PartPasse : tense;
  return std::ranges::all_of(kPersons, [&](Person person) { return verb.isRegular(judged, person); });
}

void expectVerbIsChosen(const Item& item, const Selection& selection) {
  const Verb& verb = allVerbs()[item.Index];
  if (selection.mode == Crosswords) {
    EXPECT_FALSE(verb.Reflexive);
    EXPECT_TRUE(selection.VerbTypes[indexOf(VerbType::Common) + indexOf(verb.CommonVerb)]);
  } else if (selection.customList) {
    EXPECT_TRUE(selection.customList->test(item.Index));
    return;
  } else {
    EXPECT_TRUE(matchesVerbClass(verb, selection.VerbTypes));
  }
  if (selection.mode == LinkVerbs || item.Tense == Tense::Infinitif) return;
  EXPECT_TRUE(
      selection.VerbTypes[isRegularThroughout(verb, item.Tense) ? VerbType::Regular : VerbType::Irregular]);
}

void expectFormIsChosenAndRight(const Item& item, const Selection& selection) {
  const Verb& verb = allVerbs()[item.Index];
  ASSERT_EQ(item.Pronoun.has_value(), isFinite(item.Tense));
  EXPECT_TRUE(!isTest(selection.mode) || !item.Pronoun || selection.Pronouns[*item.Pronoun]);
  EXPECT_NE(item.Answer, "");
  EXPECT_NE(item.EngTrans, "");
  if (selection.mode == LinkVerbs) {
    EXPECT_TRUE(selection.LinkVerbs[indexOf(item.LinkVerb.value())]);
    EXPECT_TRUE(item.Infin.ends_with(verb.InfinSinSe));
  } else {
    EXPECT_TRUE(selection.Tenses[item.Tense] && offersTense(selection.mode, item.Tense));
    EXPECT_EQ(item.wholeAnswer(), verb.form(item.Tense, item.Pronoun.value_or(Person::Je)));
  }
}

void expectComplete(const VerbTestData& data, const Selection& selection) {
  if (selection.mode != Crosswords) {
    EXPECT_EQ(data.exercise.nVerbsInTest(), data.plan.nVerbsInTest);
  }
  // The boards are listed in the order of the games, after the absence of one.
  EXPECT_EQ(data.exercise.board.index(), selection.mode == WordGames ? indexOf(selection.wordGame) + 1 : 0);
  for (const Item& item : data.exercise.items) {
    SCOPED_TRACE(item.wholeAnswer());
    expectVerbIsChosen(item, selection);
    expectFormIsChosenAndRight(item, selection);
  }
}

TEST(VerbTestData, AnySelectionEndsInAMessageOrInAFullSetWithinIt) {
  constexpr int kSeeds = 4000;
  std::map<ExerciseMode, int> built;
  for (int seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const Selection selection = randomSelection(random);
    VerbTestData data;
    if (const auto refusal = data.start(selection, allVerbs(), random, pressOK)) {
      ASSERT_TRUE(refusal->message);
      EXPECT_NE(refusal->message->text, "Error creating test") << "the plan counted a verb it cannot draw";
    } else {
      expectComplete(data, selection);
      ++built[selection.mode];
    }
  }
  for (const ExerciseMode mode : {VerbTests, LinkVerbs, Crosswords, WordGames})
    EXPECT_GT(built[mode], kSeeds / 10);
}

std::vector<std::string> answersOf(const VerbTestData& data) {
  std::vector<std::string> answers;
  for (const Item& item : data.exercise.items) answers.push_back(item.Answer);
  return answers;
}

class TestUnderWay : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(data.start({.customList = nineVerbs}, allVerbs(), random, pressOK));
    ASSERT_EQ(data.exercise.nVerbsInTest(), 20);
    data.exercise.items[0].Score = ItemScore::Right;
    data.exercise.ThisTest = 1;
    answers = answersOf(data);
  }

  void expectUntouched() const {
    EXPECT_EQ(answersOf(data), answers);
    EXPECT_EQ(data.exercise.items[0].Score, ItemScore::Right);
    EXPECT_EQ(data.exercise.ThisTest, 1);
  }

  const VerbSet nineVerbs =
      listOf({"aller", "boire", "chanter", "dormir", "jouer", "parler", "rire", "savoir", "venir"});
  VerbTestData data;
  Random random;
  std::vector<std::string> answers;
};

// Six verbs for a game of six rows, but pouvoir has no imperative.
Selection gameShortOfAVerb() {
  return {.mode = WordGames,
          .Tenses = only(Tense::Imperatif),
          .customList = listOf({"aller", "boire", "chanter", "dormir", "jouer", "pouvoir"})};
}

TEST_F(TestUnderWay, ARefusedStartChangesNothingAndANewTestIsLikeTheOldOne) {
  EXPECT_TRUE(data.start({.Tenses = {}}, allVerbs(), random, pressOK));
  EXPECT_TRUE(data.start({.customList = listOf({"être"})}, allVerbs(), random, std::not_fn(pressOK)));
  EXPECT_EQ(
      data.start(gameShortOfAVerb(), allVerbs(), random, pressOK).value().message,
      (Message{"There are only 5 verbs which satisfy the selected options.  Please expand the selection."}));
  expectUntouched();

  ASSERT_FALSE(data.GetTestDataMain(allVerbs(), random));
  expectComplete(data, {.customList = nineVerbs});
  EXPECT_EQ(data.exercise.nVerbsInTest(), 20);
  EXPECT_NE(answersOf(data), answers);
  EXPECT_EQ(data.exercise.items[0].Score, ItemScore::Unscored);
  EXPECT_EQ(data.exercise.ThisTest, 0);
}

TEST_F(TestUnderWay, AFailedNewTestLeavesTheOldOneWhole) {
  // A plan with more rows than verbs, such as the gate refuses.
  data.plan = {choicesInForce(gameShortOfAVerb()), listOf({"aller", "boire"}), 6};
  EXPECT_EQ(data.GetTestDataMain(allVerbs(), random).value().message, Message{"Error creating test"});
  expectUntouched();
}

TEST_F(TestUnderWay, ANewTestDoesNotOpenWithTheVerbThatClosedTheOldOne) {
  for (int i = 0; i < 100; ++i) {
    const int closing = data.exercise.items.back().Index;
    ASSERT_FALSE(data.GetTestDataMain(allVerbs(), random));
    ASSERT_NE(data.exercise.items.front().Index, closing);
  }
}

}  // namespace
}  // namespace parlemo
