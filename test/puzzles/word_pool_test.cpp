// Which forms enter the pool of a standard crossword.
#include "puzzles/word_pool.h"

#include <gtest/gtest.h>

#include "exercises/fixtures.h"
#include "text/text.h"

namespace parlemo {
namespace {

using enum Tense;
using enum VerbType;

// Shortest first.
std::string wordsOf(const WordPool& pool) {
  std::vector<std::string> words;
  for (int length = kShortestSlot; length <= kLongestSlot; ++length) {
    const XWordList& list = pool.ofLength(length);
    for (const int entry : list.entries()) words.push_back(text::encode(list.XWordListFrench(entry)));
  }
  return text::join(words, " ");
}

TEST(WordPool, HoldsTheChosenFormsOfThreeToElevenLetters) {
  const struct {
    std::string_view verb;
    PerTense<bool> tenses;
    VerbTypeChoice types;
    std::string_view words;
  } cases[] = {
      {"avoir", only(Present, PasseCompose), only(Regular, Irregular), "ont avez avons"},
      {"commencer", only(Futur), only(Regular, Irregular), "commencera commencerai commenceras commencerez"},
      {"parler", only(Present), only(Regular), "parle parle parles parlez parlons parlent"},
      {"parler", only(Imperatif, PartPresent, PartPasse), only(Regular),
       "parle parlé parlez parlons parlant"},
      {"parler", only(Present, PartPasse, Infinitif), only(Irregular), "parler"},
      {"aller", only(Present, PartPasse), only(Regular), "allé"},
      {"aller", only(Present, PartPasse), only(Irregular), "vas vais vont allez allons"},
      {"falloir", only(Present, Imperatif), only(Regular, Irregular), "faut"},
  };
  for (const auto& [verb, tenses, types, words] : cases) {
    EXPECT_EQ(wordsOf(FillXWordList(allVerbs(), listOf({verb}), tenses, types)), words) << verb;
  }
}

TEST(WordPool, StopsOneLengthAtThreeThousandWordsAndLetsTheOthersGrow) {
  WordPool pool;
  for (int verb = 0; verb <= 3000; ++verb) pool.AddToXWordList("été", {verb});
  pool.AddToXWordList("créé", {});
  ASSERT_EQ(pool.ofLength(3).nInList(), 3000);
  EXPECT_EQ(pool.ofLength(3).origin(2999).VerbIdx, 2999);
  EXPECT_EQ(pool.ofLength(4).nInList(), 1);
}

}  // namespace
}  // namespace parlemo
