// Match words: one click picks up a word, from the list or from a slot, and the next puts it down.
#include "wordgames/moves.h"
#include "wordgames/tiles.h"

namespace parlemo {
namespace {

bool holdsWord(const MatchWordsBoard& board, Spot spot) {
  return spot.isCell() ? !board.Show1[spot.row].empty() : !board.Show2[spot.row].used;
}

void moveWord(MatchWordsBoard& board, Spot from, Spot to) {
  if (!from.isCell()) return place(board.Show2[from.row], board.Show1[to.row], board.Show2);
  if (!to.isCell()) return sendBack(board.Show1[from.row], board.Show2);
  shift(board.Show1[from.row], board.Show1[to.row], board.Show2);
}

}  // namespace

void play(MatchWordsBoard& board, std::optional<Spot> spot) {
  if (!spot) return board.picked.reset();
  if (isSolved(board)) return;

  if (spot->isCell() && board.picked == spot) {
    board.picked.reset();
    board.CheckIt = false;
    return;
  }
  if (board.picked && isMove(*board.picked, *spot)) {
    moveWord(board, *board.picked, *spot);
    board.picked.reset();
  } else {
    if (!holdsWord(board, *spot)) return;
    board.picked = spot;
  }
  board.CheckIt = std::ranges::none_of(board.Show1, [](const std::string& slot) { return slot.empty(); });
}

void fill(MatchWordsBoard& board) {
  board.Show1 = board.Answer;
  useAll(board.Show2);
  board.CheckIt = true;
}

bool isSolved(const MatchWordsBoard& board) { return board.Show1 == board.Answer; }

}  // namespace parlemo
