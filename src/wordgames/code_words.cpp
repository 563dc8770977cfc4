// Code words: letters go from the keyboard onto the codes, and the words follow from the codes.
#include "wordgames/moves.h"
#include "wordgames/tiles.h"

namespace parlemo {
namespace {

LetterTile& keyAt(CodeWordsBoard& board, Spot spot) {
  return board.Show3[text::keyIndex(spot.row, spot.col)];
}

bool holdsLetter(CodeWordsBoard& board, Spot spot) {
  return spot.isCell() ? board.Show4[spot.row] != kEmptyCell : !keyAt(board, spot).used;
}

void moveLetter(CodeWordsBoard& board, Spot from, Spot to) {
  if (!from.isCell()) return place(keyAt(board, from), board.Show4[to.row], board.Show3);
  if (!to.isCell()) return sendBack(board.Show4[from.row], board.Show3);
  shift(board.Show4[from.row], board.Show4[to.row], board.Show3);
}

void followCodes(CodeWordsBoard& board) {
  for (auto& row : board.rows) {
    for (size_t col = 0; col < row.Show2.size(); ++col) {
      const int code = row.Show2[col];
      if (code != CodeWordsBoard::kNoCode) row.Show1[col] = board.Show4[code - 1];
    }
  }
  board.CheckIt = isFull(board.Show4);
}

}  // namespace

void play(CodeWordsBoard& board, std::optional<Spot> spot) {
  if (!spot) return board.picked.reset();
  if (isSolved(board)) return;

  const std::optional<Spot> from = std::exchange(board.picked, std::nullopt);
  if (from && isMove(*from, *spot)) {
    moveLetter(board, *from, *spot);
    followCodes(board);
  } else if (holdsLetter(board, *spot)) {
    board.picked = spot;
  }
}

void fill(CodeWordsBoard& board) {
  board.Show4 = board.Scrambled;
  useAll(board.Show3);
  followCodes(board);
}

bool isSolved(const CodeWordsBoard& board) { return board.Show4 == board.Scrambled; }

}  // namespace parlemo
