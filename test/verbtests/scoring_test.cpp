#include "verbtests/scoring.h"

#include <gtest/gtest.h>

#include "engine/built_in_verbs.h"

namespace parlemo {
namespace {

Item phrase(std::string firstVerb, std::string infinitive, std::vector<std::string> otherSpellings = {},
            std::vector<std::string> otherInfinitives = {}) {
  return {.LinkVerb = FirstVerb::Aimer,
          .Answer = std::move(firstVerb),
          .otherAnswers = std::move(otherSpellings),
          .Infin = std::move(infinitive),
          .otherInfins = std::move(otherInfinitives)};
}

// "1" and "0" for scores, "+" and "x" for ticks and crosses, "-" for neither.
std::string scoresAndMarks(Item item, std::string_view typed) {
  const auto digit = [](ItemScore score) { return "-01"[indexOf(score) + 1]; };
  const auto sign = [](std::optional<bool> mark) { return !mark ? '-' : *mark ? '+' : 'x'; };
  scoreParts(item, typed);
  const PartMarks marks = partMarks(item, typed);
  return {digit(item.Score), digit(item.Score2), sign(marks.firstVerb), sign(marks.infinitive)};
}

TEST(Scoring, CaseDoesNotCountButAccentsDo) {
  const Item item{.Answer = "ai été"};
  for (const auto* typed : {"ai été", " AI ÉTÉ ", "Aİ ÉTÉ"}) EXPECT_TRUE(isRight(item, typed)) << typed;
  for (const auto* typed : {"ai ete", "ai ètè", "aiété", "été", "", "aı été"})
    EXPECT_FALSE(isRight(item, typed)) << typed;
}

TEST(Scoring, EachPartOfAPhraseCountsOnlyAsWholeWords) {
  const std::tuple<Item, std::string_view, std::string_view> cases[] = {
      {phrase("aime ", "manger"), "Aime MANGER ", "11++"},
      {phrase("aime ", "manger"), "aime parler", "10+x"},
      {phrase("aime ", "manger"), "aimes manger", "01x+"},
      {phrase("aime ", "manger"), "aime", "10+-"},
      {phrase("aime ", "manger"), "manger", "01-+"},
      {phrase("aime ", "manger"), "aime aime manger", "11++"},
      {phrase("aime ", "manger"), "aimemanger", "00xx"},
      {phrase("aime ", "manger"), "", "00xx"},
      {phrase("veux ", "venir"), "veux revenir", "10+x"},
      {phrase("aime ", "aimer"), "aimons aimer", "01x+"},
      {phrase("décide d'", "aller"), "décide d'aller", "11++"},
      {phrase("décide d'", "aller"), "décide de aller", "01x+"},
      {phrase("décide d'", "aller"), "décide d'entrer", "10+x"},
      {phrase("décide de ", "m'asseoir"), "décide de s'asseoir", "10+x"},
      {phrase("essaie de ", "me disputer", {"essaye de "}), " Essaye de me disputer", "11++"},
      {phrase("essaie de ", "me disputer", {"essaye de "}), "essaye de", "10+-"},
      {phrase("essaie de ", "me disputer", {"essaye de "}), "essaye de se disputer", "10+x"},
      {phrase("essaie de ", "me disputer", {"essaye de "}), "essayes de me disputer", "01x+"},
      {phrase("essaie de ", "dîner", {"essaye de "}, {"diner"}), "essaye de diner", "11++"},
      {phrase("essaie de ", "dîner", {"essaye de "}, {"diner"}), "essaie de dîner", "11++"},
      {phrase("essaie de ", "dîner", {"essaye de "}, {"diner"}), "diner", "01-+"},
      {phrase("essaie de ", "dîner", {"essaye de "}, {"diner"}), "essaies de diner", "01x+"},
      {phrase("essaie de ", "dîner", {"essaye de "}, {"diner"}), "essaye de dinner", "10+x"},
  };
  for (const auto& [item, typed, expected] : cases) EXPECT_EQ(scoresAndMarks(item, typed), expected) << typed;
}

// Each mark agrees with its part's point, whatever stands around or between the parts, as long as the
// infinitive comes after the first verb.
TEST(Scoring, ThePartsCountInTheirOrderAndTheMarksSayWhatTheScoreSays) {
  const auto linked = [](FirstVerb first, std::string_view verb) {
    return LinkVerbsCalc(allVerbs(), first, verbIndex(verb), Person::Je);
  };
  const Item entrainer = linked(FirstVerb::Aimer, "s'entraîner");
  const Item disputer = linked(FirstVerb::Essayer, "se disputer");
  const Item entrer = linked(FirstVerb::Decider, "entrer");
  const std::tuple<const Item&, std::string_view, std::string_view> cases[] = {
      {entrainer, "aime m'entraîner", "11++"},
      {entrainer, "aime m'entrainer", "11++"},
      {entrainer, "aime", "10+-"},
      {entrainer, "m'entrainer", "01-+"},
      {entrainer, "m'entrainer aime", "10+x"},
      {entrainer, "m'entraîner n'aime pas", "10+x"},
      {entrainer, "n'aime pas m'entrainer", "11++"},
      {entrainer, "je n'aime pas m'entraîner", "11++"},
      {entrainer, "aime bien m'entrainer", "11++"},
      {entrainer, "m'entrainer aime m'entrainer", "11++"},
      {entrainer, "aime s'entraîner", "10+x"},
      {entrainer, "aimes m'entraîner", "01x+"},
      {entrainer, "m'entrainer aimes", "01x+"},
      {disputer, "essaye de me disputer", "11++"},
      {disputer, "me disputer essaye de", "10+x"},
      {disputer, "n'essaye pas de me disputer", "01x+"},
      {entrer, "décide d'entrer", "11++"},
      {entrer, "entrer décide d'", "10+x"},
      {entrer, "entrer décide d'entrer", "11++"},
  };
  for (const auto& [item, typed, expected] : cases) EXPECT_EQ(scoresAndMarks(item, typed), expected) << typed;
}

TEST(Scoring, APartThatIsNotScoredYetGetsNoMark) {
  Item item = phrase("aime ", "manger");
  EXPECT_EQ(partMarks(item, "aime manger"), PartMarks{});
  item.Score2 = ItemScore::Wrong;
  EXPECT_EQ(partMarks(item, "aime manger"), (PartMarks{.infinitive = true}));
  EXPECT_EQ(partMarks(item, "manger aime"), (PartMarks{.infinitive = false}));
  std::swap(item.Score, item.Score2);
  EXPECT_EQ(partMarks(item, "aimes manger"), (PartMarks{.firstVerb = false}));
}

}  // namespace
}  // namespace parlemo
