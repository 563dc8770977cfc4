// Scrambled words: a click moves a letter at once, from its tile to the first empty cell or back.
#include "wordgames/moves.h"
#include "wordgames/tiles.h"

namespace parlemo {
namespace {

using Word = ScrambledWordsBoard::Row;

void placeInFirstGap(Word& word, LetterTile& tile) {
  place(tile, word.Show1[word.Show1.find(kEmptyCell)], word.Show2);
  word.CheckIt = isFull(word.Show1);
}

void takeBack(Word& word, char32_t& cell) {
  if (cell == kEmptyCell || isSeparator(cell)) return;
  sendBack(cell, word.Show2);
  word.CheckIt = false;
}

bool isRightSoFar(const Word& word) {
  return std::ranges::equal(word.Show1, word.Answer, [](char32_t cell, char32_t right) {
    return cell == kEmptyCell || cell == right;
  });
}

}  // namespace

void play(Word& word, Spot spot) {
  if (isSolved(word)) return;
  if (spot.isCell()) return takeBack(word, word.Show1[spot.col]);
  if (!word.Show2[spot.col].used) placeInFirstGap(word, word.Show2[spot.col]);
}

void giveClue(Word& word) {
  if (isSolved(word) || !isRightSoFar(word)) {
    word.CheckIt = true;
    return;
  }
  const char32_t missing = word.Answer[word.Show1.find(kEmptyCell)];
  placeInFirstGap(word, *std::ranges::find(word.Show2, LetterTile{missing}));
}

void fill(Word& word) {
  word.Show1 = word.Answer;
  useAll(word.Show2);
  word.CheckIt = true;
}

bool isSolved(const Word& word) { return word.Show1 == word.Answer; }

}  // namespace parlemo
