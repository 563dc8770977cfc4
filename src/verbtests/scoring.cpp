#include "verbtests/scoring.h"

#include <algorithm>

#include "text/text.h"

namespace parlemo {
namespace {

bool equalsTrimmed(std::string_view a, std::string_view b) {
  return text::equalIgnoringCase(text::trim(a), text::trim(b));
}

// With a blank on both sides of every word: " décide d' aller ".
std::string spacedWords(std::string_view phrase) {
  return " " + text::trim(text::replaceAll(text::lowercase(phrase), "'", "' ")) + " ";
}

int pointsFor(ItemScore score) { return score == ItemScore::Right ? 1 : 0; }

// Whether `fits` holds for the text or for one of its other spellings.
bool anySpelling(const std::string& text, const std::vector<std::string>& others, const auto& fits) {
  return fits(text) || std::ranges::any_of(others, fits);
}

bool anyAnswer(const Item& item, const auto& fits) {
  return anySpelling(item.Answer, item.otherAnswers, fits);
}

bool anyInfinitive(const Item& item, const auto& fits) {
  return anySpelling(item.Infin, item.otherInfins, fits);
}

bool containsFirstVerb(const Item& item, std::string_view typed) {
  return anyAnswer(item, [&](std::string_view answer) { return containsWords(typed, answer); });
}

bool containsInfinitive(const Item& item, std::string_view typed) {
  return anyInfinitive(item, [&](std::string_view infinitive) { return containsWords(typed, infinitive); });
}

}  // namespace

bool isRight(const Item& item, std::string_view typed) {
  return anyAnswer(item, [&](const std::string& answer) {
    return anyInfinitive(
        item, [&](const std::string& infinitive) { return equalsTrimmed(typed, answer + infinitive); });
  });
}

bool containsWords(std::string_view typed, std::string_view words) {
  return text::contains(spacedWords(typed), spacedWords(words));
}

void scoreOnce(ItemScore& score, bool right) {
  if (!isScored(score)) score = right ? ItemScore::Right : ItemScore::Wrong;
}

std::string toText(Tally tally) {
  return std::to_string(tally.points) + " out of " + std::to_string(tally.outOf);
}

void scoreParts(Item& item, std::string_view typed) {
  if (!item.LinkVerb) return scoreOnce(item.Score, isRight(item, typed));
  scoreOnce(item.Score, containsFirstVerb(item, typed));
  scoreOnce(item.Score2, containsInfinitive(item, typed));
}

void showAnswer(Item& item) {
  item.AnsShow = true;
  scoreParts(item, "");
}

Tally TotalScore(std::span<const Item> items) {
  Tally total;
  for (const Item& item : items) {
    total.points += pointsFor(item.Score) + pointsFor(item.Score2);
    if (isScored(item)) total.outOf += item.LinkVerb ? 2 : 1;
  }
  return total;
}

PartMarks partMarks(const Item& item, std::string_view typed) {
  const bool hasFirstVerb = containsFirstVerb(item, typed);
  const bool hasInfinitive = containsInfinitive(item, typed);
  if (!isScored(item)) return {};
  if (!isScored(item.Score2)) return {.firstVerb = hasFirstVerb};
  if (!isScored(item.Score)) return {.infinitive = hasInfinitive};

  if (isRight(item, typed)) return {true, true};
  if (anyAnswer(item, [&](std::string_view answer) { return equalsTrimmed(typed, answer); }))
    return {.firstVerb = true};
  if (anyInfinitive(item, [&](std::string_view infinitive) { return equalsTrimmed(typed, infinitive); }))
    return {.infinitive = true};
  return {hasFirstVerb, hasInfinitive && !hasFirstVerb};
}

bool showVerbInstead(Item& item, std::string_view typed) {
  if (item.LinkVerb || item.verbShown || isScored(item.Score)) return false;
  const std::string firstLetter = text::left(text::trim(typed), 1);
  const auto beginsLike = [&](std::string_view answer) {
    return text::equalIgnoringCase(firstLetter, text::left(answer, 1));
  };
  item.verbShown = !firstLetter.empty() && !anyAnswer(item, beginsLike);
  return item.verbShown;
}

void checkRow(Item& item, std::string_view typed) {
  if (!text::trim(typed).empty()) scoreOnce(item.Score, isRight(item, typed));
  showVerbIfTicked(item, typed);
}

void showVerbIfTicked(Item& item, std::string_view typed) {
  if (isScored(item.Score) && isRight(item, typed)) item.verbShown = true;
}

Tally rowTotals(std::span<const Item> items) {
  Tally total;
  for (const Item& item : items) {
    total.points += pointsFor(item.Score);
    if (isScored(item.Score)) ++total.outOf;
  }
  return total;
}

}  // namespace parlemo
