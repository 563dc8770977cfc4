// What counts as right, and what it earns. A score is written once: no later check or hint changes it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "exercises/item.h"

namespace parlemo {

// Case and the blanks at either end do not count; accents do. Any correct spelling of the answer is right.
bool isRight(const Item& item, std::string_view typed);

constexpr bool isScored(ItemScore score) { return score != ItemScore::Unscored; }
void scoreOnce(ItemScore& score, bool right);

struct Tally {
  int points = 0;
  int outOf = 0;

  bool operator==(const Tally&) const = default;
};
// "17 out of 20"
std::string toText(Tally tally);

// ---- The one-verb test, in which the two verbs of a linked-verb item earn a point each

inline bool isScored(const Item& item) { return isScored(item.Score) || isScored(item.Score2); }
void scoreParts(Item& item, std::string_view typed);
void showAnswer(Item& item);
// Of the items that have been scored, in whole or in part.
Tally TotalScore(std::span<const Item> items);

// A tick (true), a cross (false) or nothing for each verb of a linked-verb item. Unlike the scores, they
// follow the text as it is now; a part has its tick exactly where that text would earn it its point.
struct PartMarks {
  std::optional<bool> firstVerb;
  std::optional<bool> infinitive;

  bool operator==(const PartMarks&) const = default;
};
PartMarks partMarks(const Item& item, std::string_view typed);

// ---- The twenty-row test, in which a row earns one point

// A wrong first letter suggests the wrong verb, so it shows the verb before it costs the point. True if so.
bool showVerbInstead(Item& item, std::string_view typed);
// A blank row stays unscored.
void checkRow(Item& item, std::string_view typed);
// A row that has its tick also shows its verb, from then on.
void showVerbIfTicked(Item& item, std::string_view typed);
Tally rowTotals(std::span<const Item> items);

}  // namespace parlemo
