#include "exercises/boards.h"

#include <algorithm>
#include <functional>

#include "text/text.h"

namespace parlemo {
namespace {

bool isBlank(char32_t character) { return character == kBlankCell; }

bool hasNoKey(char32_t character) {
  return isBlank(character) || text::kKeys.find(character) == text::kKeys.npos;
}

std::u32string startingCells(std::u32string answer, bool (*isGiven)(char32_t)) {
  std::ranges::replace_if(answer, std::not_fn(isGiven), kEmptyCell);
  return answer;
}

std::vector<LetterTile> scrambledTiles(std::u32string answer, Random& random) {
  for (auto wordStart = answer.begin(); wordStart != answer.end();) {
    const auto wordEnd = std::find_if(wordStart, answer.end(), isSeparator);
    std::span word(wordStart, wordEnd);
    random.shuffle(word);
    wordStart = std::find_if_not(wordEnd, answer.end(), isSeparator);
  }

  std::vector<LetterTile> tiles;
  for (const char32_t character : answer) tiles.push_back({character, isSeparator(character)});
  return tiles;
}

std::u32string lettersUsed(std::span<const Item> items) {
  std::u32string letters;
  for (const Item& item : items) {
    for (const char32_t character : text::decode(item.Answer)) {
      if (!hasNoKey(character) && letters.find(character) == letters.npos) letters += character;
    }
  }
  return letters;
}

std::vector<int> encoded(std::u32string_view answer, std::u32string_view lettersByCode) {
  std::vector<int> codes;
  for (const char32_t character : answer) {
    const size_t place = lettersByCode.find(character);
    codes.push_back(place == lettersByCode.npos ? CodeWordsBoard::kNoCode : static_cast<int>(place) + 1);
  }
  return codes;
}

// Two rows stand at the left, two in the middle and the rest at the right.
std::u32string aligned(std::u32string answer, size_t row, size_t width) {
  const size_t spare = width - answer.size();
  const size_t indent = row < 2 ? 0 : row < 4 ? spare / 2 : spare;
  answer.insert(0, indent, kBlankCell);
  answer.resize(width, kBlankCell);
  return answer;
}

std::vector<LetterTile> columnTiles(std::span<const SelectLettersBoard::Row> rows, int column,
                                    Random& random) {
  std::vector<LetterTile> tiles;
  for (const auto& row : rows) {
    if (!isBlank(row.Answer[column])) tiles.push_back({row.Answer[column]});
  }
  random.shuffle(tiles);
  return tiles;
}

}  // namespace

ScrambledWordsBoard makeScrambledWords(std::span<const Item> items, Random& random) {
  ScrambledWordsBoard board;
  for (const Item& item : items) {
    const std::u32string answer = text::decode(item.Answer);
    board.rows.push_back({answer, startingCells(answer, isSeparator), scrambledTiles(answer, random)});
  }
  return board;
}

MatchWordsBoard makeMatchWords(std::span<const Item> items, Random& random) {
  MatchWordsBoard board;
  for (const Item& item : items) {
    board.Answer.push_back(item.Answer);
    board.Show1.emplace_back();
    board.Show2.push_back({item.Answer});
  }
  random.shuffle(board.Show2);
  return board;
}

CodeWordsBoard makeCodeWords(std::span<const Item> items, Random& random) {
  CodeWordsBoard board;
  board.Scrambled = lettersUsed(items);
  random.shuffle(board.Scrambled);
  board.Show4.assign(board.Scrambled.size(), kEmptyCell);

  for (const Item& item : items) {
    const std::u32string answer = text::decode(item.Answer);
    board.rows.push_back({answer, startingCells(answer, hasNoKey), encoded(answer, board.Scrambled)});
  }
  for (const char32_t key : text::kKeys) board.Show3.push_back({key, isBlank(key)});
  return board;
}

SelectLettersBoard makeSelectLetters(std::span<const Item> items, Random& random) {
  int width = 0;
  for (const Item& item : items) width = std::max(width, text::length(item.Answer));

  SelectLettersBoard board;
  for (const Item& item : items) {
    const std::u32string answer = aligned(text::decode(item.Answer), board.rows.size(), width);
    board.rows.push_back({answer, startingCells(answer, isBlank)});
  }
  for (int column = 0; column < width; ++column)
    board.Show2.push_back(columnTiles(board.rows, column, random));
  return board;
}

GameBoard makeBoard(WordGame game, std::span<const Item> items, Random& random) {
  switch (game) {
    case WordGame::ScrambledWords: return makeScrambledWords(items, random);
    case WordGame::MatchWords: return makeMatchWords(items, random);
    case WordGame::CodeWords: return makeCodeWords(items, random);
    case WordGame::SelectLetters: return makeSelectLetters(items, random);
  }
  return {};
}

}  // namespace parlemo
