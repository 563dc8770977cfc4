// Runs the puzzle builders. Any one run may fall short, so each kind of puzzle gets several.
#include "exercises/puzzle_exercise.h"

#include <algorithm>

#include "puzzles/free_crossword.h"
#include "puzzles/standard_crossword.h"
#include "puzzles/word_search.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kLayoutRuns = 5;
constexpr int kTemplateTries = 41;
constexpr int kRepeatTries = 5;

constexpr int kSmallestSearchSide = 10;
constexpr int kLargestSearchSide = 25;
constexpr int kMostWordsInSmallerSearch = 20;

Refusal notEnoughVariety() {
  return {Message{"The options selected do not provide enough variety for the specified crossword puzzle",
                  "Please expand the selection criteria, and/or reduce the crossword size."}};
}

// The first of the runs that placed the most words. `layOut` takes the number of its run and a WordSource.
std::optional<Exercise> bestLayout(int wordCount, ItemDrawer& drawer, const auto& layOut) {
  std::optional<Exercise> best;
  int mostWords = 0;
  for (int run = 0; run < kLayoutRuns && mostWords < wordCount; ++run) {
    std::vector<Item> items;
    auto puzzle = layOut(run, [&](int item, int shortest, int longest) -> std::optional<std::u32string> {
      items.resize(item);
      auto drawn = drawer.GetNextMinWord(items, shortest, longest);
      if (!drawn) return std::nullopt;
      return text::decode(items.emplace_back(std::move(*drawn)).Answer);
    });
    if (!puzzle || puzzle->wordCount() <= mostWords) continue;

    mostWords = puzzle->wordCount();
    items.resize(mostWords);  // the last word drawn may have found no place
    best = {.items = std::move(items), .puzzle = std::move(*puzzle)};
  }
  return best;
}

OrRefusal<Exercise> freeCrossword(const ExercisePlan& plan, ItemDrawer& drawer) {
  auto best = bestLayout(plan.nVerbsInTest, drawer, [&](int /*run*/, const WordSource& words) {
    return FillFreeGrid(plan.nVerbsInTest, words);
  });
  if (!best) return notEnoughVariety();
  return std::move(*best);
}

// Each run has a little more room than the one before.
int searchSide(int wordCount, int run) {
  if (wordCount > kMostWordsInSmallerSearch) return kLargestSearchSide;
  return std::min(std::max(wordCount, kSmallestSearchSide) + run, kLargestSearchSide);
}

OrRefusal<Exercise> wordSearch(const ExercisePlan& plan, ItemDrawer& drawer, Random& random) {
  const int wordCount = plan.nVerbsInTest;
  const bool forwardOnly = plan.selection.puzzleType == PuzzleType::SearchForward;
  auto best = bestLayout(wordCount, drawer, [&](int run, const WordSource& words) {
    return FillWordSearch({searchSide(wordCount, run), wordCount, forwardOnly}, words, random);
  });
  if (!best) return Refusal{Message{"Error creating word search puzzle"}};
  return std::move(*best);
}

int templateOtherThan(int last, Random& random) {
  const int number = random.below(kTemplatesPerSize);
  return number == last ? (number + 1) % kTemplatesPerSize : number;
}

// The previous crossword's template is the last resort: it may be the only one that this selection can fill.
OrRefusal<Exercise> standardCrossword(const ExercisePlan& plan, const VerbList& verbs, Random& random,
                                      DrawHistory& history) {
  for (int tries = 0; tries < kTemplateTries + kRepeatTries; ++tries) {
    const int number =
        tries < kTemplateTries ? templateOtherThan(history.LastGridIdx, random) : history.LastGridIdx;
    auto filled =
        FillXWordGrid(GetGridFromStr(plan.selection.GridSizeIdx - 1, number), plan.wordPool, random);
    if (!filled) continue;

    Exercise exercise{.puzzle = std::move(filled->puzzle)};
    history.LastGridIdx = exercise.puzzle.ThisGrid = number;
    for (const auto& [verb, tense, person] : filled->items) {
      exercise.items.push_back(makeItem(verbs, verb, tense, person, ExerciseMode::Crosswords));
    }
    return exercise;
  }
  return notEnoughVariety();
}

}  // namespace

OrRefusal<Exercise> buildPuzzle(const ExercisePlan& plan, const VerbList& verbs, Random& random,
                                DrawHistory& history) {
  const PuzzleType type = plan.selection.puzzleType;
  if (type == PuzzleType::StandardCrossword) return standardCrossword(plan, verbs, random, history);
  ItemDrawer drawer(plan, verbs, random, history);
  return type == PuzzleType::FreeCrossword ? freeCrossword(plan, drawer) : wordSearch(plan, drawer, random);
}

}  // namespace parlemo
