// The free crossword and the word search, on words that the tests choose.
#include <gtest/gtest.h>

#include "puzzles/free_crossword.h"
#include "puzzles/word_search.h"
#include "support/puzzle_checker.h"

namespace parlemo {
namespace {

using Rows = std::vector<std::string>;

// Hands out its words in turn, then fails.
struct ScriptedWords {
  std::vector<std::string> script;
  checker::Answers answers;
  size_t draws = 0;

  WordSource source() {
    return [this](int item, int /*shortest*/, int /*longest*/) -> std::optional<std::u32string> {
      if (draws == script.size()) return std::nullopt;
      answers.resize(item);
      return text::decode(answers.emplace_back(script[draws++]));
    };
  }
};

// Words of only three letters meet, overlap and contain one another far more often than real ones.
struct CrowdedWords {
  Random random;
  checker::Answers answers;

  WordSource source() {
    return [this](int item, int shortest, int longest) {
      std::u32string word(random.InRange(shortest, std::min(longest, random.InRange(8, 19))), U' ');
      for (char32_t& letter : word) letter = random.pick(std::u32string_view(U"eés"));
      answers.resize(item);
      answers.push_back(text::encode(word));
      return word;
    };
  }
};

TEST(FreeCrossword, TakesTheFirstPlaceFromTheMiddleAndCentresTheWords) {
  ScriptedWords words{{"chantons", "buvez", "aimons", "finis"}};
  const XWords puzzle = FillFreeGrid(3, words.source()).value_or(XWords{});
  EXPECT_EQ(checker::picture(puzzle), (Rows{"########",  //
                                            "#####a##",  //
                                            "##finis#",  //
                                            "#####m##",  //
                                            "chantons",  //
                                            "#####n##",  //
                                            "#####s##",  //
                                            "########"}));
}

TEST(FreeCrossword, NeverLaysAWordOverTheFirst) {
  ScriptedWords words{{"parlerai", "lisez", "parlerai"}};
  const XWords puzzle = FillFreeGrid(3, words.source()).value_or(XWords{});
  checker::expectSoundCrossword(puzzle, words.answers);
}

TEST(FreeCrossword, StopsAtTheHundredAndFirstMisfit) {
  for (const auto& [misfits, placed] : {std::pair{100, 3}, {101, 2}}) {
    ScriptedWords words{{"chantons", "aimez"}};
    words.script.insert(words.script.end(), misfits, "xxxxx");
    words.script.emplace_back("buvez");
    EXPECT_EQ(FillFreeGrid(3, words.source()).value_or(XWords{}).wordCount(), placed);
  }
}

TEST(FreeCrossword, NeedsTwoWords) {
  EXPECT_FALSE(FillFreeGrid(10, ScriptedWords{}.source()));
  EXPECT_FALSE(FillFreeGrid(10, ScriptedWords{{"chantons", "buvez"}}.source()));
}

TEST(FreeCrossword, IsSoundOnACrowdedBoard) {
  for (int seed = 0; seed < 300 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    CrowdedWords words{Random(seed)};
    const XWords puzzle = FillFreeGrid(20, words.source()).value_or(XWords{});
    words.answers.resize(puzzle.wordCount());
    checker::expectSoundCrossword(puzzle, words.answers);
  }
}

TEST(WordSearch, IsSoundOnACrowdedBoardAndUsesEveryAllowedBearing) {
  for (const bool forwardOnly : {true, false}) {
    std::set<Bearing> bearings;
    for (int seed = 0; seed < 100 && !HasFailure(); ++seed) {
      SCOPED_TRACE(seed);
      CrowdedWords words{Random(seed)};
      const XWords puzzle =
          FillWordSearch({10, 25, forwardOnly}, words.source(), words.random).value_or(XWords{});
      words.answers.resize(puzzle.wordCount());
      checker::expectSoundWordSearch(puzzle, words.answers, forwardOnly);
      for (const Clue& word : puzzle.hiddenWords) bearings.insert(word.AnsDir);
    }
    EXPECT_EQ(bearings.size(), forwardOnly ? 4 : 8);
  }
}

TEST(WordSearch, KeepsItsWordsWhenOneFindsNoRoomButNotWhenOneCannotBeDrawn) {
  Random random;
  // Three words without a letter in common are all that fit a square of three.
  ScriptedWords words;
  for (char letter = 'A'; letter <= 'Z'; ++letter) words.script.emplace_back(3, letter);
  const XWords puzzle = FillWordSearch({3, 10, false}, words.source(), random).value_or(XWords{});
  EXPECT_TRUE(puzzle.wordCount() >= 1 && puzzle.wordCount() <= 3);

  EXPECT_FALSE(FillWordSearch({10, 2, false}, ScriptedWords{{"parle"}}.source(), random));
}

}  // namespace
}  // namespace parlemo
