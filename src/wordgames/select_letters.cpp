// Select letters: one click picks up a letter, and the next puts it down in the same column.
#include "wordgames/moves.h"
#include "wordgames/tiles.h"

namespace parlemo {
namespace {

char32_t& cellAt(SelectLettersBoard& board, Spot spot) { return board.rows[spot.row].Show1[spot.col]; }

// A column may have fewer tiles than the bottom grid has rows.
bool holdsLetter(SelectLettersBoard& board, Spot spot) {
  if (spot.isCell()) return cellAt(board, spot) != kEmptyCell;
  const auto& tiles = board.Show2[spot.col];
  return spot.row < std::ssize(tiles) && !tiles[spot.row].used;
}

void moveLetter(SelectLettersBoard& board, Spot from, Spot to) {
  auto& tiles = board.Show2[from.col];
  if (!from.isCell()) return place(tiles[from.row], cellAt(board, to), tiles);
  if (!to.isCell()) return sendBack(cellAt(board, from), tiles);
  shift(cellAt(board, from), cellAt(board, to), tiles);
}

}  // namespace

void play(SelectLettersBoard& board, std::optional<Spot> spot) {
  if (!spot || (spot->isCell() && cellAt(board, *spot) == kBlankCell)) return board.picked.reset();
  if (isSolved(board)) return;

  const std::optional<Spot> from = std::exchange(board.picked, std::nullopt);
  if (from && from->col == spot->col && isMove(*from, *spot)) {
    moveLetter(board, *from, *spot);
    board.CheckIt = std::ranges::all_of(board.rows, isFull, &SelectLettersBoard::Row::Show1);
  } else if (holdsLetter(board, *spot)) {
    board.picked = spot;
  }
}

void fill(SelectLettersBoard& board) {
  for (auto& row : board.rows) row.Show1 = row.Answer;
  board.CheckIt = true;
}

bool isSolved(const SelectLettersBoard& board) {
  return std::ranges::all_of(board.rows, [](const auto& row) { return row.Show1 == row.Answer; });
}

}  // namespace parlemo
