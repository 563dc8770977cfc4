// The starting boards of the word games.
#include "exercises/boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kSeeds = 200;

std::vector<Item> itemsAnswering(const std::vector<std::string>& answers) {
  std::vector<Item> items;
  items.reserve(answers.size());
  for (const std::string& answer : answers) items.push_back({.Answer = answer});
  return items;
}

// An empty cell is written as "_".
std::string written(std::u32string cells) {
  std::ranges::replace(cells, kEmptyCell, U'_');
  return text::encode(cells);
}

// A used tile is written in brackets.
std::string written(std::span<const LetterTile> tiles) {
  std::string result;
  for (const auto& [face, used] : tiles) result += used ? "[" + text::encode(face) + "]" : text::encode(face);
  return result;
}

TEST(ScrambledWords, ShufflesEachWordInEveryWayAndKeepsTheSeparatorsInPlace) {
  const auto items = itemsAnswering({"là-où t'"});
  std::set<std::string> seen;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const auto row = makeScrambledWords(items, random).rows.at(0);
    ASSERT_EQ(written(row.Answer), "là-où t'");
    ASSERT_EQ(written(row.Show1), "__-__ __");
    seen.insert(written(row.Show2));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"là[-]où[ ]t'", "là[-]où[ ]'t", "là[-]ùo[ ]t'", "là[-]ùo[ ]'t",
                                         "àl[-]où[ ]t'", "àl[-]où[ ]'t", "àl[-]ùo[ ]t'", "àl[-]ùo[ ]'t"}));
}

TEST(MatchWords, OffersEachAnswerOnceInAnyOrderBesideEmptySlots) {
  const std::vector<std::string> answers = {"suis", "ai été", "suis", "va"};
  std::set<std::vector<std::string>> orders;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const MatchWordsBoard board = makeMatchWords(itemsAnswering(answers), random);
    ASSERT_EQ(board.Answer, answers);
    ASSERT_EQ(board.Show1, std::vector<std::string>(answers.size()));

    std::vector<std::string> offered;
    for (const WordTile& tile : board.Show2) {
      if (!tile.used) offered.push_back(tile.face);
    }
    ASSERT_TRUE(std::ranges::is_permutation(offered, answers)) << "seed " << seed;
    orders.insert(offered);
  }
  EXPECT_EQ(orders.size(), 12);
}

TEST(CodeWords, GivesEachLetterOneRandomCodeAndEverythingElseAway) {
  const auto items = itemsAnswering({"m'appelle", "lève-toi", "ai été"});
  std::set<int> codesOfM;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    const CodeWordsBoard board = makeCodeWords(items, random);
    ASSERT_TRUE(std::ranges::is_permutation(board.Scrambled, std::u32string(U"mapelèvtoié")));
    ASSERT_EQ(written(board.Show4), "___________");

    std::string shown;
    std::u32string deciphered;
    for (const auto& row : board.rows) {
      shown += written(row.Show1) + "/";
      for (const int code : row.Show2)
        deciphered += code == CodeWordsBoard::kNoCode ? U'?' : board.Scrambled.at(code - 1);
    }
    ASSERT_EQ(shown, "_'_______/____-___/__ ___/");
    ASSERT_EQ(written(deciphered), "m?appellelève?toiai?été");
    codesOfM.insert(board.rows[0].Show2[0]);
  }
  EXPECT_EQ(codesOfM.size(), 11);
}

TEST(CodeWords, TheKeyboardHasAllFortyLettersFree) {
  Random random;
  EXPECT_EQ(written(makeCodeWords(itemsAnswering({"va"}), random).Show3),
            "abcdefghijklmnopqrstuvwxyz[ ][ ]àèùäëïüâêîôûéç");
}

TEST(SelectLetters, AlignsTheRowsAndKeepsEachLetterInItsColumn) {
  const auto items = itemsAnswering({"parle", "lève-toi", "dormi", "suis tombé", "allons", "t'es"});
  Random random;
  const SelectLettersBoard board = makeSelectLetters(items, random);

  std::vector<std::string> rows;
  for (const auto& row : board.rows) rows.push_back(written(row.Answer) + "|" + written(row.Show1));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "parle     |_____     ",
                      "lève-toi  |________  ",
                      "  dormi   |  _____   ",
                      "suis tombé|____ _____",
                      "    allons|    ______",
                      "      t'es|      ____",
                  }));

  const std::vector<std::string> columns = {"pls",  "aèu",   "rvdi", "leos", "e-ra",
                                            "tmtl", "oiolt", "imo'", "bne",  "éss"};
  std::vector<std::string> dealt;
  for (const auto& tiles : board.Show2) dealt.push_back(written(tiles));
  EXPECT_TRUE(
      std::ranges::equal(dealt, columns, std::ranges::is_permutation, text::characters, text::characters))
      << testing::PrintToString(dealt);
  EXPECT_NE(dealt, columns);
}

}  // namespace
}  // namespace parlemo
