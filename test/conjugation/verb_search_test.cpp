#include "conjugation/verb_search.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/built_in_verbs.h"

namespace parlemo {
namespace {

std::vector<int> everyPosition(const VerbList& verbs) {
  std::vector<int> listed(verbs.nVerbs());
  std::iota(listed.begin(), listed.end(), 0);
  return listed;
}

TEST(VerbSearch, FindsAVerbWhateverItsAccentsCaseAndPronoun) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"etre", "être"},         {"ÊTR", "être"},          {"^e/t", "établir"},      {"lav", "laver"},
      {"se lav", "se laver"},   {"Se LAV", "se laver"},   {"s'ass", "s'asseoir"},   {"s’ass", "s'asseoir"},
      {"ass", "assaillir"},     {"souv", "se souvenir"},  {"se", "sécher"},         {"sem", "sembler"},
      {"seme", "semer"},        {"se sen", "se sentir"},  {"se parl", "parler"},    {"s'", "s'abstenir"},
      {"parlons", "parler"},    {"zz", "voyager"},        {"aa", "abandonner"},     {"123", "abandonner"},
      {"repartir", "repartir"}, {"répartir", "répartir"}, {"RÉPARTIR", "répartir"}, {"répart", "repartir"},
      {"repart", "repartir"},   {"pre", "prédire"},       {"pré", "prédire"},       {"FİNİR", "finir"},
  };
  const VerbList& verbs = allVerbs();
  for (const auto& [typed, found] : cases)
    EXPECT_EQ(verbs[rowForSearch(typed, everyPosition(verbs), verbs)].Infinitive, found) << typed;
}

TEST(VerbSearch, EveryInfinitiveFindsItself) {
  const VerbList& verbs = allVerbs();
  const std::vector<int> listed = everyPosition(verbs);
  for (const Verb& verb : verbs)
    EXPECT_EQ(verbs[rowForSearch(verb.Infinitive, listed, verbs)].Infinitive, verb.Infinitive);
}

}  // namespace
}  // namespace parlemo
