// The fill of a template, on pools small enough to follow by hand.
#include "puzzles/standard_crossword.h"

#include <gtest/gtest.h>

#include "support/puzzle_checker.h"

namespace parlemo {
namespace {

// A word of three across the top, and one of four down from its last letter.
const GridTemplate kCorner{4, {{{0, 0}, Bearing::Right, 3}, {{2, 0}, Bearing::Down, 4}}};

// The verb of each word is its position in `words`.
WordPool poolOf(const std::vector<std::string>& words) {
  WordPool pool;
  for (int verb = 0; const std::string& word : words) pool.AddToXWordList(word, {verb++});
  return pool;
}

int fillsIn(int tries, const GridTemplate& grid, const std::vector<std::string>& words) {
  const WordPool pool = poolOf(words);
  int fills = 0;
  for (int seed = 0; seed < tries; ++seed) {
    Random random(seed);
    const auto filled = FillXWordGrid(grid, pool, random);
    if (!filled) continue;
    ++fills;
    checker::Answers answers;
    for (const TXWordList& item : filled->items) answers.push_back(words[item.VerbIdx]);
    checker::expectSoundCrossword(filled->puzzle, answers);
  }
  return fills;
}

TEST(StandardFill, CrossingLettersAgreeInTheirAccents) {
  EXPECT_EQ(fillsIn(10, kCorner, {"ose", "émet"}), 0);
  EXPECT_EQ(fillsIn(10, kCorner, {"osé", "émet"}), 10);
}

TEST(StandardFill, FailsWithoutWordsOfALength) {
  EXPECT_EQ(fillsIn(1, kCorner, {"vais"}), 0);
  EXPECT_EQ(fillsIn(1, kCorner, {"vis"}), 0);
}

TEST(StandardFill, UsesAnEntryOnceButATextAsOftenAsThePoolHasIt) {
  const GridTemplate twoOfThree{3, {{{0, 0}, Bearing::Down, 3}, {{0, 0}, Bearing::Right, 3}}};
  EXPECT_EQ(fillsIn(10, twoOfThree, {"vis"}), 0);
  EXPECT_EQ(fillsIn(10, twoOfThree, {"vis", "vis"}), 10);
}

TEST(StandardFill, JumpsBackAHundredTimesAndNoMore) {
  std::vector<std::string> words = {"vis", "sais"};
  words.insert(words.end(), 100, "dit");
  EXPECT_EQ(fillsIn(500, kCorner, words), 500);
  words.emplace_back("dit");
  EXPECT_LT(fillsIn(5000, kCorner, words), 5000);
}

TEST(StandardFill, FreesTheWordsOfTheStepsThatItJumpsOver) {
  GridTemplate arch = kCorner;
  arch.side = 5;
  arch.FillOrder.insert(arch.FillOrder.begin() + 1, {{0, 0}, Bearing::Down, 5});
  EXPECT_EQ(fillsIn(20, arch, {"vit", "vis", "viens", "sais"}), 20);
}

}  // namespace
}  // namespace parlemo
