// The rules of the games, without a window.
#include <gtest/gtest.h>

#include "exercises/fixtures.h"
#include "text/text.h"
#include "wordgames/player.h"

namespace parlemo {
namespace {

// "c21" is the cell in row 2 and column 1, "t3" the tile in row 3, and "x" a click beside the board.
std::optional<Spot> spotNamed(std::string_view name) {
  if (name == "x") return std::nullopt;
  return Spot{name[0] == 'c' ? Spot::Kind::Cell : Spot::Kind::Tile, name[1] - '0',
              name.size() > 2 ? name[2] - '0' : 0};
}

std::string written(char32_t cell) { return cell == kEmptyCell ? "_" : text::encode(cell); }
std::string written(const std::string& cell) { return (cell.empty() ? "_" : cell) + " "; }

// A used tile is written in capitals.
template <typename Face>
std::string written(const Tile<Face>& tile) {
  return tile.used ? text::uppercase(written(tile.face)) : written(tile.face);
}

std::string joined(const auto& things) {
  std::string result;
  for (const auto& thing : things) result += written(thing);
  return text::trim(result);
}

std::string flags(bool checked, std::optional<Spot> picked = {}) {
  std::string check = checked ? " checked" : "";
  if (!picked) return check;
  return check + (picked->isCell() ? " c" : " t") + std::to_string(picked->row) + std::to_string(picked->col);
}

std::vector<LetterTile> tilesOf(std::u32string_view letters) {
  std::vector<LetterTile> tiles;
  for (const char32_t letter : letters) tiles.push_back({letter, isSeparator(letter)});
  return tiles;
}

struct Case {
  std::string_view name;
  std::string_view clicks;
  std::string_view expected;
};

template <typename Board>
Board after(Board board, std::string_view clicks) {
  for (const std::string& name : text::split(clicks, " ")) {
    if (name == "check") {
      board.CheckIt = true;
    } else if (name == "fill") {
      fill(board);
    } else if constexpr (std::is_same_v<Board, ScrambledWordsBoard::Row>) {
      name == "clue" ? giveClue(board) : play(board, spotNamed(name).value());
    } else {
      play(board, spotNamed(name));
    }
  }
  return board;
}

TEST(GameRules, ScrambledWords) {
  const ScrambledWordsBoard::Row start{U"a e-ete", {0, U' ', 0, U'-', 0, 0, 0}, tilesOf(U"a e-tee")};
  const Case cases[] = {
      {"tiles go to the first gap, and only once", "t04 t04 t05", "t e-___ | a e-TEe"},
      {"a gap is filled before later cells", "t00 t02 t04 c00 t06", "e e-t__ | a E-TeE"},
      {"the last used equal tile is freed", "t06 t02 c02", "e _-___ | a E-tee"},
      {"separators and empty cells stay", "t00 check c01 c03 c02 t01 t03", "a _-___ | A e-tee checked"},
      {"a full row checks itself", "t00 t02 t04 t05 t06", "a e-tee | A E-TEE checked"},
      {"and stops with the next move", "t00 t02 t04 t05 t06 c04", "a e-_ee | A E-tEE"},
      {"a solved row is locked", "t00 t02 t05 t04 t06 c00", "a e-ete | A E-TEE checked"},
      {"a clue takes the first free tile", "clue t05 check clue", "a e-e__ | A E-tEe"},
      {"a clue only points out a mistake", "t04 clue", "t _-___ | a e-Tee checked"},
      {"clues win, also after a click on a blank", "c01 clue clue clue clue clue clue",
       "a e-ete | A E-TEE checked"},
      {"fill replaces mistakes", "t04 fill", "a e-ete | A E-TEE checked"},
  };
  for (const auto& [name, clicks, expected] : cases) {
    const auto word = after(start, clicks);
    EXPECT_EQ(joined(word.Show1) + " | " + joined(word.Show2) + flags(word.CheckIt), expected) << name;
  }
}

TEST(GameRules, MatchWords) {
  const MatchWordsBoard start{{"suis", "va", "suis"}, {"", "", ""}, {{"suis"}, {"suis"}, {"va"}}};
  const Case cases[] = {
      {"empty slots and used words are ignored", "t2 c0 check c1 t2", "va _ _ | suis suis VA checked"},
      {"also with a word picked", "t2 c0 t0 t2", "va _ _ | suis suis VA t00"},
      {"the pick moves, and a second click keeps it", "t0 t1 t1", "_ _ _ | suis suis va t10"},
      {"a click beside the board drops it", "t0 check x", "_ _ _ | suis suis va checked"},
      {"a pick ends the check", "check t0", "_ _ _ | suis suis va t00"},
      {"a word displaces another", "t2 c0 t0 c0", "suis _ _ | SUIS suis va"},
      {"slots do not swap", "t2 c0 t0 c1 c0 c1", "_ va _ | suis suis VA"},
      {"one of two equal words frees one tile", "t0 c0 t1 c1 c0 t0", "_ suis _ | SUIS suis va"},
      {"a full board checks itself", "t0 c0 t1 c1 t2 c2 c1", "suis suis va | SUIS SUIS VA checked c10"},
      {"a second click on a slot drops the pick", "t0 c0 t1 c1 t2 c2 c1 c1", "suis suis va | SUIS SUIS VA"},
      {"either equal word wins, and locks", "t1 c0 t2 c1 t0 c2 c0 t0", "suis va suis | SUIS SUIS VA checked"},
      {"fill", "t2 c0 fill", "suis va suis | SUIS SUIS VA checked"},
  };
  for (const auto& [name, clicks, expected] : cases) {
    const auto board = after(start, clicks);
    EXPECT_EQ(joined(board.Show1) + " | " + joined(board.Show2) + flags(board.CheckIt, board.picked),
              expected)
        << name;
  }
}

TEST(GameRules, CodeWords) {
  const CodeWordsBoard start{.rows = {{U"b'a-b", {0, U'\'', 0, U'-', 0}, {1, 0, 2, 0, 1}}},
                             .Show3 = tilesOf(U"abc "),
                             .Scrambled = U"ba",
                             .Show4 = {0, 0}};
  const Case cases[] = {
      {"a letter shows wherever its code does", "t02 c0", "c'_-c | c_ | abC"},
      {"empty codes and blank keys pick nothing", "c0 t03", "_'_-_ | __ | abc"},
      {"the pick moves, and keeps the check", "check t00 t01 t01", "_'_-_ | __ | abc checked t01"},
      {"a used key drops the pick", "t02 c0 t00 t02", "c'_-c | c_ | abC"},
      {"so does a click beside the grids", "t00 x c0", "_'_-_ | __ | abc"},
      {"a letter displaces another", "t02 c0 t00 c0", "a'_-a | a_ | Abc"},
      {"a full board checks itself", "t02 c0 t00 c1 c1", "c'a-c | ca | AbC checked c10"},
      {"codes do not swap", "t02 c0 t00 c1 c0 c1", "_'c-_ | _c | abC"},
      {"a second click on a code empties it", "t02 c0 c0 c0", "_'_-_ | __ | abc"},
      {"so does a click on any key", "t02 c0 c0 t03", "_'_-_ | __ | abc"},
      {"a solved board is locked", "t01 c0 t00 c1 c0 t02", "b'a-b | ba | ABc checked"},
      {"fill", "t02 c0 fill", "b'a-b | ba | ABC checked"},
  };
  for (const auto& [name, clicks, expected] : cases) {
    const auto board = after(start, clicks);
    EXPECT_EQ(joined(board.rows[0].Show1) + " | " + joined(board.Show4) + " | " + joined(board.Show3) +
                  flags(board.CheckIt, board.picked),
              expected)
        << name;
  }
}

TEST(GameRules, SelectLetters) {
  const SelectLettersBoard start{{{U"es", {0, 0}}, {U"a ", {0, U' '}}, {U"e ", {0, U' '}}},
                                 {tilesOf(U"eea"), tilesOf(U"s")}};
  const Case cases[] = {
      {"empty cells pick nothing", "c00 t11", "__/_/_ | eea/s"},
      {"another column only moves the pick", "t00 c01 t20 t01", "__/_/_ | eea/s t01"},
      {"a spacer drops the pick", "t01 c11", "__/_/_ | eea/s"},
      {"so does a used tile", "t00 c00 t10 t00", "e_/_/_ | Eea/s"},
      {"a letter displaces another", "t20 c00 t00 c00", "e_/_/_ | Eea/s"},
      {"cells do not swap", "t20 c00 t00 c10 c00 c10", "__/a/_ | eeA/s"},
      {"the lowest equal tile is freed", "t00 c00 t10 c10 c00 c00", "__/e/_ | Eea/s"},
      {"an empty place below takes a letter back", "t01 c01 check c01 t21", "__/_/_ | eea/s"},
      {"a full grid checks itself", "t01 c01 t20 c00 t00 c10 t10 c20 c00", "as/e/e | EEA/S checked c00"},
      {"a solved grid is locked", "t01 c01 t20 c10 t00 c00 t10 c20 c00 c00", "es/a/e | EEA/S checked"},
      {"so is a filled one", "t20 c00 fill t00 c10", "es/a/e | eeA/s checked"},
  };
  for (const auto& [name, clicks, expected] : cases) {
    const auto board = after(start, clicks);
    const auto& rows = board.rows;
    EXPECT_EQ(joined(rows[0].Show1) + "/" + joined(rows[1].Show1) + "/" + joined(rows[2].Show1) + " | " +
                  joined(board.Show2[0]) + "/" + joined(board.Show2[1]) + flags(board.CheckIt, board.picked),
              expected)
        << name;
  }
}

// ---- Random play on real boards

// The used tiles are exactly what the cells hold.
template <typename Face>
bool balances(const auto& cells, const std::vector<Tile<Face>>& tiles) {
  std::vector<Face> placed;
  std::vector<Face> used;
  std::ranges::remove_copy(cells, std::back_inserter(placed), Face{});
  for (const auto& tile : tiles) {
    if (tile.used) used.push_back(tile.face);
  }
  return std::ranges::is_permutation(placed, used);
}

bool balances(const ScrambledWordsBoard& board) {
  return std::ranges::all_of(board.rows, [](const auto& word) { return balances(word.Show1, word.Show2); });
}

bool balances(const MatchWordsBoard& board) { return balances(board.Show1, board.Show2); }

bool balances(const CodeWordsBoard& board) { return balances(board.Show4 + U"  ", board.Show3); }

bool balances(const SelectLettersBoard& board) {
  for (int col = 0; col < board.MaxLen(); ++col) {
    std::u32string cells;
    for (const auto& row : board.rows) {
      if (row.Answer[col] != kBlankCell) cells += row.Show1[col];
    }
    if (!balances(cells, board.Show2[col])) return false;
  }
  return true;
}

Spot randomSpot(Random& random, int rows, int cols) {
  return {random.below(2) ? Spot::Kind::Cell : Spot::Kind::Tile, random.below(rows), random.below(cols)};
}

void play(ScrambledWordsBoard& board, std::optional<Spot> spot) {
  if (spot) play(board.rows[spot->row], *spot);
}

void playAtRandom(ScrambledWordsBoard& board, Random& random) {
  auto& word = board.rows[random.below(std::ssize(board.rows))];
  random.below(10) ? play(word, randomSpot(random, 1, std::ssize(word.Answer))) : giveClue(word);
}

void playAtRandom(MatchWordsBoard& board, Random& random) {
  play(board, randomSpot(random, std::ssize(board.Answer), 1));
}

void playAtRandom(CodeWordsBoard& board, Random& random) {
  const Spot spot = randomSpot(random, text::kKeyRows, text::kKeyColumns);
  play(board, spot.isCell() ? Spot::cell(random.below(board.nCodes())) : spot);
}

// Mostly in the pick's column, or hardly anything would move.
void playAtRandom(SelectLettersBoard& board, Random& random) {
  Spot spot = randomSpot(random, std::ssize(board.rows), board.MaxLen());
  if (board.picked && random.below(5)) spot.col = board.picked->col;
  play(board, spot);
}

// A row of Select letters is filled out with blanks.
std::vector<std::string> answersOn(const auto& board) {
  std::vector<std::string> answers;
  for (const auto& row : board.rows) answers.push_back(joined(row.Show1));
  return answers;
}

std::vector<std::string> answersOn(const MatchWordsBoard& board) { return board.Show1; }

template <typename Board>
void survivesRandomPlay(WordGame game) {
  std::string allAnswers;
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    Selection selection = gameOfAllTenses(game);
    selection.VerbTypes[VerbType::Normal] = seed % 2 == 0;
    VerbTestData data;
    ASSERT_FALSE(data.start(selection, allVerbs(), random, pressOK));
    auto& board = std::get<Board>(data.exercise.board);

    for (int clicks = random.below(500); clicks > 0; --clicks) {
      playAtRandom(board, random);
      ASSERT_TRUE(balances(board));
    }
    win(board, [&](std::optional<Spot> spot) { play(board, spot); });
    ASSERT_TRUE(balances(board));
    ASSERT_TRUE(std::ranges::equal(answersOn(board), data.exercise.items, {}, {}, &Item::Answer));
    allAnswers += text::join(answersOn(board), "/");
  }
  for (const std::string_view hard : {"-toi", "s'", "nous sommes "})
    EXPECT_TRUE(text::contains(allAnswers, hard)) << "no answer had " << hard;
}

TEST(RandomPlay, ScrambledWords) { survivesRandomPlay<ScrambledWordsBoard>(WordGame::ScrambledWords); }
TEST(RandomPlay, MatchWords) { survivesRandomPlay<MatchWordsBoard>(WordGame::MatchWords); }
TEST(RandomPlay, CodeWords) { survivesRandomPlay<CodeWordsBoard>(WordGame::CodeWords); }
TEST(RandomPlay, SelectLetters) { survivesRandomPlay<SelectLettersBoard>(WordGame::SelectLetters); }

}  // namespace
}  // namespace parlemo
