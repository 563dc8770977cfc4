// What can be drawn, how often, and when drawing gives up.
#include <gtest/gtest.h>

#include <map>

#include "exercises/fixtures.h"

namespace parlemo {
namespace {

using enum ExerciseMode;
using enum Person;
using enum Tense;

class ItemDrawerTest : public testing::Test {
protected:
  ItemDrawer drawerFor(const Selection& selection, std::initializer_list<std::string_view> verbs) {
    plan_ = {choicesInForce(selection), listOf(verbs)};
    return {plan_, allVerbs(), random_, history_};
  }

private:
  ExercisePlan plan_;
  Random random_;
  DrawHistory history_;
};

TEST_F(ItemDrawerTest, DrawsEveryFormThatMayBeAskedAndNoOtherWithItsDueShare) {
  constexpr int kDraws = 3000;
  const struct {
    std::string_view verb;
    Selection selection;
    std::map<std::string, int> weights;
  } cases[] = {
      {"parler",
       {.Tenses = only(Present, PartPasse), .Pronouns = only(Tu, Nous)},
       {{"parles", 1}, {"parlons", 1}, {"parlé", 2}}},
      {"parler",
       {.Tenses = only(Futur, Imperatif), .Pronouns = only(Je, Ils)},
       {{"parlerai", 1}, {"parleront", 1}}},
      {"parler",
       {.mode = WordGames, .Tenses = only(Imperatif, Infinitif), .Pronouns = {}},
       {{"parle", 1}, {"parlons", 1}, {"parlez", 1}, {"parler", 3}}},
      {"ouvrir",
       {.Tenses = only(Futur, Conditionnel, PartPasse), .VerbTypes = allTypesBut({VerbType::Regular})},
       {{"ouvert", 1}}},
      {"pouvoir", {.Tenses = only(Present, Imperatif), .Pronouns = only(Tu)}, {{"peux", 1}}},
      {"clore", {.Tenses = only(Imparfait, PasseSimple, PartPasse)}, {{"clos", 1}}},
      {"falloir", {.Tenses = only(Present, PasseSimple, PartPresent)}, {{"faut", 1}}},
      {"coûter", {.mode = Crosswords}, {{"coûte", 1}, {"coûtent", 1}}},
      {"coûter", {.Pronouns = only(Je, Ils)}, {{"coûtent", 1}}},
      {"parler",
       {.mode = WordGames, .Tenses = only(PartPasse), .VerbTypes = {}, .customList = VerbSet()},
       {{"parlé", 1}}},
      {"parler",
       {.mode = LinkVerbs,
        .Pronouns = only(Il, Vous),
        .LinkVerbs = only(FirstVerb::Aller, FirstVerb::Devoir)},
       {{"va parler", 1}, {"allez parler", 1}, {"doit parler", 1}, {"devez parler", 1}}},
  };
  for (const auto& [verb, selection, weights] : cases) {
    ItemDrawer drawer = drawerFor(selection, {verb});
    std::map<std::string, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[drawer.GetNextWord({}).value().wholeAnswer()];

    SCOPED_TRACE(testing::PrintToString(drawn));
    EXPECT_EQ(drawn.size(), weights.size());
    double total = 0;
    for (const auto& [answer, weight] : weights) total += weight;
    for (const auto& [answer, weight] : weights)
      EXPECT_NEAR(drawn[answer], kDraws * weight / total, kDraws * 0.04) << answer;
  }
}

TEST_F(ItemDrawerTest, ATestRepeatsAVerbAtOnceOnlyWhenNoOtherWillDo) {
  ItemDrawer varied = drawerFor({}, {"parler", "finir", "être"});
  std::vector<Item> items = {varied.GetNextWord({}).value()};
  for (int i = 1; i < 100; ++i) {
    items.push_back(varied.GetNextWord(items).value());
    ASSERT_NE(items[i].Index, items[i - 1].Index);
  }

  ItemDrawer narrow = drawerFor({.Tenses = only(Imperatif)}, {"parler", "pouvoir"});
  for (int i = 0; i < 100; ++i) ASSERT_EQ(narrow.GetNextWord({}).value().Index, verbIndex("parler"));
}

TEST_F(ItemDrawerTest, PuzzlesAndGamesUseEachVerbOnce) {
  for (const ExerciseMode mode : {Crosswords, WordGames}) {
    ItemDrawer drawer = drawerFor({.mode = mode}, {"parler", "finir", "être"});
    std::vector<Item> items;
    VerbSet used;
    for (int i = 0; i < 3; ++i) used.set(items.emplace_back(drawer.GetNextWord(items).value()).Index);
    EXPECT_EQ(used, listOf({"parler", "finir", "être"}));
    EXPECT_FALSE(drawer.GetNextWord(items));
  }
}

TEST_F(ItemDrawerTest, DrawsAgainUntilTheLengthInCharactersFits) {
  ItemDrawer drawer = drawerFor({.mode = Crosswords, .Tenses = only(Infinitif)}, {"être", "finir", "parler"});
  for (int i = 0; i < 20; ++i) ASSERT_EQ(drawer.GetNextMinWord({}, 5, 5).value().Answer, "finir");
  EXPECT_FALSE(drawer.GetNextMinWord({}, 7));
}

}  // namespace
}  // namespace parlemo
