// Draws items at random from a plan: a verb, then a tense or a first verb, then a person.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "exercises/item.h"
#include "exercises/plan.h"
#include "settings/random.h"

namespace parlemo {

// What one draw leaves for the next, also from one exercise to another, so that the two differ.
struct DrawHistory {
  int LastTestIdx = -1;  // the position, among a plan's verbs, that was examined last
  int LastGridIdx = 0;   // the template of the last standard crossword, whatever its size
};

// Keeps references to all that it is given.
class ItemDrawer {
public:
  ItemDrawer(const ExercisePlan& plan, const VerbList& verbs, Random& random, DrawHistory& history);

  // The item to follow `earlier`, whose verbs only a test may use again. None if no verb can be used.
  std::optional<Item> GetNextWord(std::span<const Item> earlier);
  // The same, with an answer of `shortest` to `longest` characters. Gives up after twenty draws.
  std::optional<Item> GetNextMinWord(std::span<const Item> earlier, int shortest,
                                     int longest = std::numeric_limits<int>::max());

private:
  // A tense fits a verb that is as regular or irregular in it as the user has chosen.
  enum class TenseDraw { AmongChosen, AmongFitting };

  std::optional<Item> walkVerbs(std::span<const Item> earlier, TenseDraw tenseDraw);
  std::optional<Item> drawForm(int index, TenseDraw tenseDraw);
  Item drawLinkedItem(int index);

  const Selection& selection_;
  const VerbList& verbs_;
  Random& random_;
  DrawHistory& history_;
  std::vector<int> candidates_;  // the plan's verbs, in the order of the verb table
};

}  // namespace parlemo
