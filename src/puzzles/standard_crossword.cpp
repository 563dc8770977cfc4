// Fills a template one slot at a time, in its fill order. A slot that finds no word sends the fill back to
// the latest step that put a letter into it, since no step after that one can be to blame.
#include "puzzles/standard_crossword.h"

#include <algorithm>
#include <bitset>
#include <numeric>

#include "puzzles/numbering.h"

namespace parlemo {
namespace {

constexpr int kMaxDeadEnds = 100;
constexpr int kNoStep = -1;
constexpr int kNoEntry = -1;

// A letter that an earlier word has put into the slot being filled.
struct FixedLetter {
  char32_t letter;
  int position;
};

class GridFill {
public:
  GridFill(const GridTemplate& grid, const WordPool& pool, Random& random)
      : slots_(grid.FillOrder),
        pool_(pool),
        random_(random),
        cells_(grid.side),
        WordsUsedIdx(slots_.size(), kNoEntry) {}

  bool run() {
    int deadEnds = 0;
    for (int step = 0; step < std::ssize(slots_);) {
      if (const int entry = MatchChars(slots_[step]); entry != kNoEntry) {
        place(step++, entry);
        continue;
      }
      const int culprit = latestStepIn(slots_[step]);
      if (culprit == kNoStep || ++deadEnds > kMaxDeadEnds) return false;
      jumpBack(step, culprit);
      step = culprit;
    }
    return true;
  }

  FilledGrid result() const {
    std::vector<int> steps(slots_.size());
    std::iota(steps.begin(), steps.end(), 0);
    std::ranges::sort(steps, inReadingOrder, [this](int step) { return slots_[step]; });

    std::vector<PlacedWord> words;
    std::vector<TXWordList> items;
    for (const int step : steps) {
      const XWordList& list = listFor(slots_[step]);
      words.push_back({slots_[step], std::u32string(list.XWordListFrench(WordsUsedIdx[step]))});
      items.push_back(list.origin(WordsUsedIdx[step]));
    }
    return {numberedCrossword(cells_.side(), words), std::move(items)};
  }

private:
  struct FillCell {
    char32_t letter = kNoLetter;
    int FillNo = kNoStep;  // the step that wrote the letter first
  };

  const XWordList& listFor(const WordRun& slot) const { return pool_.ofLength(slot.nCharsAns); }

  // The first free entry that fits the slot, looking round the list from a random start.
  int MatchChars(const WordRun& slot) {
    const XWordList& list = listFor(slot);
    if (list.nInList() == 0) return kNoEntry;
    const int start = random_.InRange(1, list.nInList());
    readFixedLetters(slot);

    const auto entries = shortlist(list);
    const auto skipped = std::ranges::lower_bound(entries, start) - entries.begin();
    for (const auto part : {entries.subspan(skipped), entries.first(skipped)}) {
      for (const int entry : part) {
        if (agrees(list.XWordListFrench(entry)) && !taken_[slot.nCharsAns][entry]) return entry;
      }
    }
    return kNoEntry;
  }

  void readFixedLetters(const WordRun& slot) {
    CharsToMatch.clear();
    for (int i = 0; i < slot.nCharsAns; ++i) {
      const char32_t letter = cells_[slot.cell(i)].letter;
      if (letter != kNoLetter) CharsToMatch.push_back({letter, i});
    }
  }

  // The entries with the rarest of the fixed letters: every word that fits is among them.
  std::span<const XWordList::Entry> shortlist(const XWordList& list) const {
    auto fewest = list.entries();
    for (const auto [letter, position] : CharsToMatch) {
      const auto entries = list.entriesWith(letter, position);
      if (entries.size() < fewest.size()) fewest = entries;
    }
    return fewest;
  }

  bool agrees(std::u32string_view word) const {
    return std::ranges::all_of(CharsToMatch,
                               [word](FixedLetter fixed) { return word[fixed.position] == fixed.letter; });
  }

  void place(int step, int entry) {
    const WordRun& slot = slots_[step];
    const std::u32string_view word = listFor(slot).XWordListFrench(entry);
    WordsUsedIdx[step] = entry;
    taken_[slot.nCharsAns][entry] = true;
    for (int i = 0; i < slot.nCharsAns; ++i) {
      FillCell& cell = cells_[slot.cell(i)];
      if (cell.FillNo == kNoStep) cell = {word[i], step};
    }
  }

  int latestStepIn(const WordRun& slot) const {
    int latest = kNoStep;
    for (int i = 0; i < slot.nCharsAns; ++i) latest = std::max(latest, cells_[slot.cell(i)].FillNo);
    return latest;
  }

  // The culprit's own word stays taken, so that its step must find another.
  void jumpBack(int deadEnd, int culprit) {
    for (int step = culprit; step <= deadEnd; ++step) {
      erase(step);
      if (step != culprit) release(step);
    }
  }

  void erase(int step) {
    for (int i = 0; i < slots_[step].nCharsAns; ++i) {
      FillCell& cell = cells_[slots_[step].cell(i)];
      if (cell.FillNo == step) cell = {};
    }
  }

  void release(int step) {
    const int entry = std::exchange(WordsUsedIdx[step], kNoEntry);
    if (entry != kNoEntry) taken_[slots_[step].nCharsAns][entry] = false;
  }

  const std::vector<WordRun>& slots_;
  const WordPool& pool_;
  Random& random_;
  CellGrid<FillCell> cells_;
  std::vector<int> WordsUsedIdx;                                         // the pool entry of each step
  std::array<std::bitset<kMaxWordsPerLength>, kLongestSlot + 1> taken_;  // by length and entry
  std::vector<FixedLetter> CharsToMatch;
};

}  // namespace

std::optional<FilledGrid> FillXWordGrid(const GridTemplate& grid, const WordPool& pool, Random& random) {
  GridFill fill(grid, pool, random);
  if (!fill.run()) return std::nullopt;
  return fill.result();
}

}  // namespace parlemo
