// The contest between the candidates for one template.
#include "designer.h"

#include <algorithm>

#include "exercises/qualification.h"
#include "fill_order.h"
#include "pattern.h"
#include "puzzles/standard_crossword.h"
#include "slot_counts.h"

namespace parlemo::templates {
namespace {

constexpr int kPatterns = 30;
constexpr int kOrdersPerPattern = 6;
constexpr int kFillsInFirstRound = 8;
constexpr int kOneInHowManyGoOn = 3;

// In each size, the templates with the fewest slots have room for long forms.
constexpr int kLongFormTemplates = 5;

// A puzzle gets dozens of tries, so beyond this rate looks count for more.
constexpr int kAmpleFillPercent = 70;
// In the units of the blemishes.
constexpr int kFillPercentMerit = 4;
constexpr int kCrossingMerit = 4;

enum class Verbs { All, Common };

WordPool poolOf(const VerbList& verbs, Verbs which, std::initializer_list<Tense> tenses) {
  Selection selection{.mode = ExerciseMode::Crosswords, .Tenses = {}};
  for (const Tense tense : tenses) selection.Tenses[tense] = true;
  selection.VerbTypes[VerbType::LessCommon] = selection.VerbTypes[VerbType::Uncommon] = which == Verbs::All;
  return FillXWordList(verbs, GetVerbList(selection, verbs).InThis, selection.Tenses, selection.VerbTypes);
}

std::vector<WordPool> everydayPools(const VerbList& verbs) {
  return {poolOf(verbs, Verbs::Common, {Tense::Present}), poolOf(verbs, Verbs::All, {Tense::Present}),
          poolOf(verbs, Verbs::All, {Tense::Present, Tense::Imparfait, Tense::Futur, Tense::Conditionnel})};
}

Purpose everyday(const VerbList& verbs) {
  auto pools = everydayPools(verbs);
  CrossingRisks risks{std::span(pools).first(1)};  // the smallest pool runs the greatest risks
  return {std::move(pools), std::move(risks), /*caution=*/20, kShortestSlot, /*spareCrossingsPercent=*/35};
}

Purpose longForms(const VerbList& verbs) {
  auto pools = everydayPools(verbs);
  const size_t everydayCount = pools.size();
  for (const Tense tense : {Tense::Infinitif, Tense::Imparfait, Tense::Futur, Tense::Conditionnel}) {
    pools.push_back(poolOf(verbs, Verbs::All, {tense}));
  }
  CrossingRisks risks{std::span(pools).subspan(everydayCount)};
  return {std::move(pools), std::move(risks), /*caution=*/50, /*shortestSlot=*/5,
          /*spareCrossingsPercent=*/10};
}

bool hasRoomForLongForms(int sizeIndex, int number) {
  const auto rankOf = [sizeIndex](int each) { return std::pair{kSlotCounts[sizeIndex][each].total(), each}; };
  int airier = 0;
  for (int other = 0; other < kTemplatesPerSize; ++other) airier += rankOf(other) < rankOf(number) ? 1 : 0;
  return airier < kLongFormTemplates;
}

struct Candidate {
  Design design;
  int looks;
};

std::vector<Candidate> inventCandidates(int side, SlotCount slots, const Purpose& purpose, Random& random) {
  std::vector<Candidate> candidates;
  for (int i = 0; i < kPatterns; ++i) {
    const int crossings =
        slots.total() + slots.total() * purpose.spareCrossingsPercent * i / (100 * kPatterns);
    const auto pattern = inventPattern(
        {side, {{slots.across, slots.down}}, purpose.shortestSlot, crossings, purpose.risks, purpose.caution},
        random);
    if (!pattern) continue;
    for (int order = 0; order < kOrdersPerPattern; ++order) {
      candidates.push_back({{{side, randomFillOrder(pattern->slots, random)}},
                            kCrossingMerit * pattern->crossings - pattern->blemishes});
    }
  }
  return candidates;
}

int fillPercent(const GridTemplate& grid, const WordPool& pool, int fills, Random& random) {
  int filled = 0;
  for (int i = 0; i < fills; ++i) filled += FillXWordGrid(grid, pool, random) ? 1 : 0;
  return 100 * filled / fills;
}

void measure(Candidate& candidate, const Purpose& purpose, int fills, Random& random) {
  Design& design = candidate.design;
  design.fillPercents.clear();
  int total = 0;
  for (const WordPool& pool : purpose.pools) {
    design.fillPercents.push_back(fillPercent(design.grid, pool, fills, random));
    total += std::min(design.fillPercents.back(), kAmpleFillPercent);
  }
  design.merit = candidate.looks + kFillPercentMerit * total / static_cast<int>(purpose.pools.size());
}

// Each round measures fewer candidates more closely.
Design winnerOf(std::vector<Candidate> candidates, const Purpose& purpose, Random& random) {
  for (int fills = kFillsInFirstRound; candidates.size() > 1; fills *= 2) {
    for (Candidate& candidate : candidates) measure(candidate, purpose, fills, random);
    std::ranges::stable_sort(candidates, std::greater(),
                             [](const Candidate& each) { return each.design.merit; });
    candidates.resize((candidates.size() + kOneInHowManyGoOn - 1) / kOneInHowManyGoOn);
  }
  return candidates.front().design;
}

}  // namespace

Designer::Designer(const VerbList& verbs) : everyday_(everyday(verbs)), longForms_(longForms(verbs)) {}

std::optional<Design> Designer::design(int sizeIndex, int number, Random& random) const {
  const Purpose& purpose = hasRoomForLongForms(sizeIndex, number) ? longForms_ : everyday_;
  auto candidates =
      inventCandidates(kTemplateSides[sizeIndex], kSlotCounts[sizeIndex][number], purpose, random);
  if (candidates.empty()) return std::nullopt;
  return winnerOf(std::move(candidates), purpose, random);
}

}  // namespace parlemo::templates
