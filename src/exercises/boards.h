// The boards of the four word games, and how each starts out. Row n of a board belongs to item n.
//
// On every board `Show1` holds the answer cells as the player has filled them, and what the player cannot
// place is given from the start. So a row is full when no cell is empty, and solved when `Show1` equals
// `Answer`. `CheckIt` asks for the colours of right and wrong.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "exercises/item.h"
#include "settings/random.h"
#include "text/keyboard.h"

namespace parlemo {

inline constexpr char32_t kEmptyCell = U'\0';  // waits for a letter
inline constexpr char32_t kBlankCell = U' ';   // takes none

constexpr bool isSeparator(char32_t character) { return character == kBlankCell || character == U'-'; }

// A place on a board: a cell that the player fills, or a tile to fill it with.
struct Spot {
  enum class Kind { Cell, Tile };

  static Spot cell(int row, int col = 0) { return {Kind::Cell, row, col}; }
  static Spot tile(int row, int col = 0) { return {Kind::Tile, row, col}; }
  bool isCell() const { return kind == Kind::Cell; }
  bool operator==(const Spot&) const = default;

  Kind kind;
  int row;
  int col;
};

template <typename Face>
struct Tile {
  bool operator==(const Tile&) const = default;

  Face face{};
  bool used = false;
};
using LetterTile = Tile<char32_t>;
using WordTile = Tile<std::string>;

// Blanks and hyphens keep their places, given in `Show1` and used in `Show2`. An apostrophe is a letter.
struct ScrambledWordsBoard {
  struct Row {
    std::u32string Answer;
    std::u32string Show1;
    std::vector<LetterTile> Show2;  // the letters, shuffled within each word
    bool CheckIt = false;
  };
  std::vector<Row> rows;
};

struct MatchWordsBoard {
  std::vector<std::string> Answer;
  std::vector<std::string> Show1;  // a whole answer in each slot, or the empty text
  std::vector<WordTile> Show2;     // the answers, shuffled
  bool CheckIt = false;
  std::optional<Spot> picked;
};

// Blanks, hyphens and apostrophes are given and have no code. The cells that the player fills are those of
// `Show4`: the spot of code n is in row n - 1.
struct CodeWordsBoard {
  static constexpr int kNoCode = 0;

  struct Row {
    std::u32string Answer;
    std::u32string Show1;
    std::vector<int> Show2;  // the code of each cell, from 1
  };

  int nCodes() const { return static_cast<int>(Scrambled.size()); }

  std::vector<Row> rows;
  std::vector<LetterTile> Show3;  // a tile for each of text::kKeys; the blank ones are used
  std::u32string Scrambled;       // the letter that code n stands for, at n - 1
  std::u32string Show4;           // the letter that the player has put on code n, or kEmptyCell, at n - 1
  bool CheckIt = false;
  std::optional<Spot> picked;
};

// Blanks bring the answers to one length and are given. Hyphens and apostrophes are letters.
struct SelectLettersBoard {
  struct Row {
    std::u32string Answer;
    std::u32string Show1;
  };

  int MaxLen() const { return static_cast<int>(Show2.size()); }

  std::vector<Row> rows;
  std::vector<std::vector<LetterTile>> Show2;  // for each column, its letters shuffled, from the top down
  bool CheckIt = false;
  std::optional<Spot> picked;
};

// Tests and puzzles have no board.
using GameBoard =
    std::variant<std::monostate, ScrambledWordsBoard, MatchWordsBoard, CodeWordsBoard, SelectLettersBoard>;

// Each reads only the items' `Answer`.
ScrambledWordsBoard makeScrambledWords(std::span<const Item> items, Random& random);
MatchWordsBoard makeMatchWords(std::span<const Item> items, Random& random);
CodeWordsBoard makeCodeWords(std::span<const Item> items, Random& random);
SelectLettersBoard makeSelectLetters(std::span<const Item> items, Random& random);
GameBoard makeBoard(WordGame game, std::span<const Item> items, Random& random);

}  // namespace parlemo
