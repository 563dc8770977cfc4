// A player who knows the answers, and wins from any position by clicks alone: first every cell is emptied,
// then each is given its tile. `click` must make the move on the same board.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "exercises/selection.h"
#include "wordgames/moves.h"

namespace parlemo {

using Click = std::function<void(std::optional<Spot>)>;

// With reflexive verbs, compound tenses and imperatives.
inline Selection gameOfAllTenses(WordGame game) {
  Selection selection{.mode = ExerciseMode::WordGames, .wordGame = game};
  selection.Tenses.fill(true);
  return selection;
}

template <typename Face>
int freeTile(const std::vector<Tile<Face>>& tiles, const Face& face) {
  const auto tile = std::ranges::find(tiles, Tile<Face>{face});
  if (tile == tiles.end()) throw std::logic_error("a tile is missing");
  return static_cast<int>(tile - tiles.begin());
}

inline void win(const ScrambledWordsBoard& board, const Click& click) {
  for (int row = 0; row < std::ssize(board.rows); ++row) {
    const auto& word = board.rows[row];
    for (int col = 0; col < std::ssize(word.Answer); ++col) {
      if (word.Show1[col] != kEmptyCell && !isSeparator(word.Show1[col])) click(Spot::cell(row, col));
    }
    for (int col = 0; col < std::ssize(word.Answer); ++col) {
      if (word.Show1[col] == kEmptyCell) click(Spot::tile(row, freeTile(word.Show2, word.Answer[col])));
    }
  }
}

inline void carry(const Click& click, Spot from, Spot to) {
  click(from);
  click(to);
}

inline void win(const MatchWordsBoard& board, const Click& click) {
  click(std::nullopt);
  for (int row = 0; row < std::ssize(board.Answer); ++row) {
    if (!board.Show1[row].empty()) carry(click, Spot::cell(row), Spot::tile(0));
  }
  for (int row = 0; row < std::ssize(board.Answer) && !isSolved(board); ++row)
    carry(click, Spot::tile(freeTile(board.Show2, board.Answer[row])), Spot::cell(row));
}

inline void win(const CodeWordsBoard& board, const Click& click) {
  click(std::nullopt);
  for (int row = 0; row < board.nCodes(); ++row) {
    if (board.Show4[row] != kEmptyCell) carry(click, Spot::cell(row), Spot::tile(0));
  }
  for (int row = 0; row < board.nCodes() && !isSolved(board); ++row) {
    const auto key = std::div(freeTile(board.Show3, board.Scrambled[row]), text::kKeyColumns);
    carry(click, Spot::tile(key.quot, key.rem), Spot::cell(row));
  }
}

inline void win(const SelectLettersBoard& board, const Click& click) {
  click(std::nullopt);
  for (int col = 0; col < board.MaxLen(); ++col) {
    for (int row = 0; row < std::ssize(board.rows); ++row) {
      const char32_t cell = board.rows[row].Show1[col];
      if (cell != kEmptyCell && cell != kBlankCell) carry(click, Spot::cell(row, col), Spot::tile(0, col));
    }
    for (int row = 0; row < std::ssize(board.rows); ++row) {
      const auto& [answer, cells] = board.rows[row];
      if (cells[col] == kEmptyCell)
        carry(click, Spot::tile(freeTile(board.Show2[col], answer[col]), col), Spot::cell(row, col));
    }
  }
}

}  // namespace parlemo
