// Lays out the free-format crossword. Nothing here is random but the words: each takes the first place that
// fits, looking from the middle of the board.
#include "puzzles/free_crossword.h"

#include <algorithm>

#include "puzzles/numbering.h"

namespace parlemo {
namespace {

constexpr int kSide = 19;
constexpr int kMiddle = kSide / 2;
constexpr int kShortestFirstWord = 8;
constexpr int kShortestWord = 5;
constexpr int kMaxMisfits = 100;
constexpr int kFewestWords = 2;

class FreeBoard {
public:
  const std::vector<PlacedWord>& words() const { return words_; }
  int wordCount() const { return static_cast<int>(words_.size()); }

  // The first word lies across the middle; the others must cross a word, down and across in turn.
  std::optional<WordRun> placeFor(std::u32string_view word) const {
    const int length = static_cast<int>(word.size());
    const int lastStart = kSide - length;
    if (words_.empty()) return runAlong(Direction::Across, kMiddle, lastStart / 2, length);

    const Direction direction = turned(words_.back().run.direction());
    for (int i = 0; i <= lastStart; ++i) {
      const int start = (lastStart / 2 + i) % (lastStart + 1);
      for (int j = 0; j < kSide; ++j) {
        const WordRun run = runAlong(direction, (kMiddle + j) % kSide, start, length);
        if (fits(run, word)) return run;
      }
    }
    return std::nullopt;
  }

  void AddWordToGrid(const WordRun& run, std::u32string word) {
    const Direction direction = run.direction();
    const GridPos sideways = stepOf(turned(direction));
    for (int i = 0; i < run.nCharsAns; ++i) {
      const GridPos at = run.cell(i);
      cells_[at].letter = word[i];
      for (const GridPos near : {at - sideways, at, at + sideways}) close(near, direction);
    }
    for (const Direction either : kDirections) {
      close(run.cell(-1), either);
      close(run.cell(run.nCharsAns), either);
    }
    words_.push_back({run, std::move(word)});
  }

private:
  struct BoardCell {
    char32_t letter = kNoLetter;
    // A word that passed here would lie over another, run alongside it or prolong it.
    PerDirection<bool> closed{};
  };

  bool fits(const WordRun& run, std::u32string_view word) const {
    bool crosses = false;
    for (int i = 0; i < run.nCharsAns; ++i) {
      const BoardCell& cell = cells_[run.cell(i)];
      if (cell.closed[run.direction()]) return false;
      if (cell.letter == kNoLetter) continue;
      if (cell.letter != word[i]) return false;
      crosses = true;
    }
    return crosses && !hasLetter(run.cell(-1)) && !hasLetter(run.cell(run.nCharsAns));
  }

  bool hasLetter(GridPos at) const { return cells_.contains(at) && cells_[at].letter != kNoLetter; }

  void close(GridPos at, Direction direction) {
    if (cells_.contains(at)) cells_[at].closed[direction] = true;
  }

  CellGrid<BoardCell> cells_{kSide};
  std::vector<PlacedWord> words_;
};

// Centres the words in the smallest square that holds them, and numbers them.
XWords FillFreeClues(std::vector<PlacedWord> words) {
  GridPos topLeft{kSide, kSide};
  GridPos bottomRight{0, 0};
  for (const auto& [run, letters] : words) {
    topLeft = {std::min(topLeft.Col, run.first.Col), std::min(topLeft.Row, run.first.Row)};
    bottomRight = {std::max(bottomRight.Col, run.last().Col), std::max(bottomRight.Row, run.last().Row)};
  }
  const auto [width, height] = bottomRight - topLeft + GridPos{1, 1};
  const int side = std::max(width, height);
  const GridPos margin{(side - width) / 2, (side - height) / 2};
  for (PlacedWord& word : words) word.run.first = word.run.first - topLeft + margin;
  return numberedCrossword(side, words);
}

}  // namespace

std::optional<XWords> FillFreeGrid(int wordCount, const WordSource& drawWord) {
  FreeBoard board;
  for (int misfits = 0; board.wordCount() < wordCount && misfits <= kMaxMisfits;) {
    const int item = board.wordCount();
    auto word = drawWord(item, item == 0 ? kShortestFirstWord : kShortestWord, kSide);
    if (!word) break;
    if (const auto run = board.placeFor(*word)) {
      board.AddWordToGrid(*run, std::move(*word));
    } else {
      ++misfits;
    }
  }
  if (board.wordCount() < kFewestWords) return std::nullopt;
  return FillFreeClues(board.words());
}

}  // namespace parlemo
