#include "verbtests/scoring.h"

#include <algorithm>

#include "text/text.h"

namespace parlemo {
namespace {

bool equalsTrimmed(std::string_view a, std::string_view b) {
  return text::equalIgnoringCase(text::trim(a), text::trim(b));
}

// With a blank on both sides of every word: " décide d' aller ". A word ends at a blank and after an
// apostrophe.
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

constexpr std::size_t kNowhere = std::string::npos;

// Where `words` are first found whole in `spacedText` (as `spacedWords` gives it), not before `from`: the
// blank after their last word, at which the next word begins. kNowhere if they are not there.
std::size_t endOfWords(const std::string& spacedText, std::string_view words, std::size_t from = 0) {
  const std::string spaced = spacedWords(words);
  const std::size_t start = spacedText.find(spaced, from);
  return start == kNowhere ? kNowhere : start + spaced.size() - 1;
}

struct PartsFound {
  bool firstVerb = false;
  bool infinitive = false;
};

// What earns each part of a linked-verb item its point: the part is in the text, in whole words and in any
// of its spellings. An infinitive that stands before the first verb is out of order and does not count;
// without the first verb, it counts wherever it is.
PartsFound findParts(const Item& item, std::string_view typed) {
  const std::string typedWords = spacedWords(typed);
  std::size_t firstVerbEnd = endOfWords(typedWords, item.Answer);
  for (const std::string& other : item.otherAnswers)
    firstVerbEnd = std::min(firstVerbEnd, endOfWords(typedWords, other));
  const std::size_t from = firstVerbEnd == kNowhere ? 0 : firstVerbEnd;
  return {.firstVerb = firstVerbEnd != kNowhere,
          .infinitive = anyInfinitive(item, [&](std::string_view infinitive) {
            return endOfWords(typedWords, infinitive, from) != kNowhere;
          })};
}

}  // namespace

bool isRight(const Item& item, std::string_view typed) {
  return anyAnswer(item, [&](const std::string& answer) {
    return anyInfinitive(
        item, [&](const std::string& infinitive) { return equalsTrimmed(typed, answer + infinitive); });
  });
}

void scoreOnce(ItemScore& score, bool right) {
  if (!isScored(score)) score = right ? ItemScore::Right : ItemScore::Wrong;
}

std::string toText(Tally tally) {
  return std::to_string(tally.points) + " out of " + std::to_string(tally.outOf);
}

void scoreParts(Item& item, std::string_view typed) {
  if (!item.LinkVerb) return scoreOnce(item.Score, isRight(item, typed));
  const PartsFound found = findParts(item, typed);
  scoreOnce(item.Score, found.firstVerb);
  scoreOnce(item.Score2, found.infinitive);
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
  const PartsFound found = findParts(item, typed);
  if (!isScored(item)) return {};
  if (!isScored(item.Score2)) return {.firstVerb = found.firstVerb};
  if (!isScored(item.Score)) return {.infinitive = found.infinitive};

  // A part typed on its own is not yet wrong about the other one, whose slot stays empty.
  PartMarks marks{found.firstVerb, found.infinitive};
  if (anyAnswer(item, [&](std::string_view answer) { return equalsTrimmed(typed, answer); })) {
    marks.infinitive.reset();
  } else if (anyInfinitive(item,
                           [&](std::string_view infinitive) { return equalsTrimmed(typed, infinitive); })) {
    marks.firstVerb.reset();
  }
  return marks;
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
