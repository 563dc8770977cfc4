// The English that the engine writes: the rendering of each form and the formation rules.
#include <gtest/gtest.h>

#include "engine/built_in_verbs.h"
#include "text/text.h"

namespace parlemo {
namespace {

std::string englishRow(std::string_view infinitive, Tense tense) {
  PerPerson<std::string> row;
  for (const Person person : kPersons) row[person] = verbNamed(infinitive).Eng(tense, person);
  return text::join(row, "/");
}

TEST(English, EveryTenseHasItsWording) {
  const std::pair<Tense, std::string_view> cases[] = {
      {Tense::Present, "he goes out"},
      {Tense::Imparfait, "he used to go out"},
      {Tense::Futur, "he will go out"},
      {Tense::Conditionnel, "he would go out"},
      {Tense::PasseCompose, "he has gone out"},
      {Tense::PlusQueParfait, "he had gone out"},
      {Tense::FuturAnterieur, "he will have gone out"},
      {Tense::CondPasse, "he would have gone out"},
      {Tense::SubjPresent, ".. that he may go out"},
      {Tense::SubjPasse, ".. that he may have gone out"},
      {Tense::PasseSimple, "he went out"},
  };
  for (const auto& [tense, english] : cases) {
    EXPECT_EQ(verbNamed("sortir").Eng(tense, Person::Il), english);
  }
  EXPECT_EQ(englishRow("sortir", Tense::Imperatif), "/go out//Let's go out/go out/");
}

TEST(English, BeFollowsItsSubjectAndImpersonalVerbsSayIt) {
  EXPECT_EQ(englishRow("être", Tense::Present), "I am/you are/he is/we are/you (pl) are/they are");
  EXPECT_EQ(englishRow("pouvoir", Tense::PasseSimple),
            "I was able/you were able/he was able/we were able/you (pl) were able/they were able");
  EXPECT_EQ(englishRow("coûter", Tense::Present), "I cost/you cost/it costs/we cost/you (pl) cost/they cost");
  EXPECT_EQ(verbNamed("devenir").Eng(Tense::PasseSimple, Person::Nous), "we became");
}

TEST(English, HeForms) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"parler", "he speaks"},    {"devoir", "he has to"},    {"pondre", "he lays (eggs)"},
      {"essayer", "he tries"},    {"faire", "he does"},       {"bourdonner", "he buzzes"},
      {"laver", "he washes"},     {"attraper", "he catches"}, {"mélanger", "he mixes"},
      {"embrasser", "he kisses"}, {"peser", "he weighs"},     {"falloir", "it is necessary"},
  };
  for (const auto& [infinitive, english] : cases) {
    EXPECT_EQ(verbNamed(infinitive).Eng(Tense::Present, Person::Il), english);
  }
}

TEST(FormationRules, StandInTableOrderBehindTheirLineCount) {
  const auto& rules = allVerbs().RegStrs;
  EXPECT_EQ(rules[4], "2Use the présent of the auxiliary verb, avoir or être,*and add the past participle.");
  EXPECT_EQ(rules[13], "1Replace the er/ir/ïr/re ending with é/i/ï/u");
  std::string lineCounts;
  for (const std::string& rule : rules) lineCounts += rule.front();
  EXPECT_EQ(lineCounts, "32332222422221");
}

}  // namespace
}  // namespace parlemo
