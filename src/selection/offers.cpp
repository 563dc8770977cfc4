#include "selection/offers.h"

namespace parlemo {

TenseBlocks offeredTenses(ExerciseMode mode, const Preferences& preferences) {
  TenseBlocks blocks{{Tense::Infinitif}};
  for (const TenseGroup group : kTenseGroups) {
    if (preferences.TenseGroups[group]) blocks.emplace_back(tensesOf(group).begin(), tensesOf(group).end());
  }
  for (auto& block : blocks) std::erase_if(block, [=](Tense tense) { return !offersTense(mode, tense); });
  std::erase_if(blocks, [](const auto& block) { return block.empty(); });
  return blocks;
}

VerbTypeBlocks offeredVerbTypes(ExerciseMode mode) {
  using enum VerbType;
  const std::vector endings{Er, Ir, Re};
  const std::vector frequencies{Common, LessCommon, Uncommon};
  const std::vector regularity{Regular, Irregular};
  const std::vector reflexivity{Normal, Reflexive};
  if (mode == ExerciseMode::Crosswords) return {frequencies, regularity};
  if (mode == ExerciseMode::LinkVerbs) return {endings, frequencies, reflexivity};
  return {endings, frequencies, regularity, reflexivity};
}

bool usesCustomList(ExerciseMode mode, const Preferences& preferences) {
  return offersCustomLists(mode) && preferences.CustomListSelected;
}

std::optional<Selection> chosenSelection(ExerciseMode mode, const Preferences& preferences) {
  Selection selection{.mode = mode,
                      .Tenses = {},
                      .Pronouns = preferences.Pronouns,
                      .VerbTypes = preferences.VerbTypes,
                      .LinkVerbs = preferences.LinkVerbs,
                      .testType = preferences.VerbTestIdx,
                      .wordGame = preferences.WordGameIdx,
                      .puzzleType = preferences.XWordIdx,
                      .nFreeWords = preferences.nFreeWords,
                      .GridSizeIdx = preferences.GridSizeIdx,
                      .nSearchWords = preferences.nSearchWords};
  for (const auto& block : offeredTenses(mode, preferences)) {
    for (const Tense tense : block) selection.Tenses[tense] = preferences.Tenses[tense];
  }
  if (usesCustomList(mode, preferences)) {
    if (!preferences.isCustomList(preferences.CustomListNo)) return std::nullopt;
    selection.customList = preferences.CustomLists[preferences.CustomListNo];
  }
  return selection;
}

}  // namespace parlemo
