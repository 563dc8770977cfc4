// Hides each word by trying random places until one agrees with the letters already there.
#include "puzzles/word_search.h"

namespace parlemo {
namespace {

constexpr int kShortestWord = 3;
constexpr int kAttemptsPerItem = 51;
constexpr int kAttemptsPerWord = 10;

enum class Outcome { Hidden, NoRoom, NoWord };

// A column or row from which `length` letters, `step` apart, stay inside the square.
int randomStart(int step, int length, int side, Random& random) {
  return random.InRange(step < 0 ? length - 1 : 0, step > 0 ? side - length : side - 1);
}

WordRun randomRun(const WordSearchPlan& plan, int length, Random& random) {
  const auto bearing =
      static_cast<Bearing>(random.below(plan.forwardOnly ? kForwardBearingCount : kBearingCount));
  const int column = randomStart(kBearingSteps[bearing].Col, length, plan.side, random);
  const int row = randomStart(kBearingSteps[bearing].Row, length, plan.side, random);
  return {{column, row}, bearing, length};
}

bool fits(const XWords& puzzle, const WordRun& run, std::u32string_view word) {
  for (int i = 0; i < run.nCharsAns; ++i) {
    const char32_t letter = puzzle.cells[run.cell(i)].LetterActual;
    if (letter != kNoLetter && letter != word[i]) return false;
  }
  return true;
}

Outcome hideNextItem(XWords& puzzle, const WordSearchPlan& plan, const WordSource& drawWord, Random& random) {
  const int item = puzzle.wordCount();
  std::optional<std::u32string> word;
  for (int attempt = 0; attempt < kAttemptsPerItem; ++attempt) {
    if (attempt % kAttemptsPerWord == 0) word = drawWord(item, kShortestWord, plan.side);
    if (!word) return Outcome::NoWord;

    const WordRun run = randomRun(plan, static_cast<int>(word->size()), random);
    if (!fits(puzzle, run, *word)) continue;
    for (int i = 0; i < run.nCharsAns; ++i) puzzle.cells[run.cell(i)].LetterActual = (*word)[i];
    puzzle.hiddenWords.push_back({run, item});
    return Outcome::Hidden;
  }
  return Outcome::NoRoom;
}

void fillEmptyCells(XWords& puzzle, Random& random) {
  for (int column = 0; column < puzzle.ThisGridSize(); ++column) {
    for (int row = 0; row < puzzle.ThisGridSize(); ++row) {
      char32_t& letter = puzzle.cells[{column, row}].LetterActual;
      if (letter == kNoLetter) letter = random.InRange('a', 'z');
    }
  }
}

}  // namespace

std::optional<XWords> FillWordSearch(const WordSearchPlan& plan, const WordSource& drawWord, Random& random) {
  XWords puzzle{.cells = CellGrid<PuzzleCell>(plan.side)};
  Outcome outcome = Outcome::Hidden;
  while (outcome == Outcome::Hidden && puzzle.wordCount() < plan.wordCount) {
    outcome = hideNextItem(puzzle, plan, drawWord, random);
  }
  if (outcome == Outcome::NoWord) return std::nullopt;
  fillEmptyCells(puzzle, random);
  return puzzle;
}

}  // namespace parlemo
