#include "exercises/item_drawer.h"

#include <algorithm>
#include <functional>

#include "exercises/qualification.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kDrawsForLength = 20;
constexpr auto kFirstVerbs = allOf<FirstVerb, kLinkVerbCount>();

// One of the `values` that are `allowed`, each as likely as any other.
template <typename Value, size_t Size>
std::optional<Value> pickAllowed(Random& random, std::array<Value, Size> values, const auto& allowed) {
  const auto end = std::remove_if(values.begin(), values.end(), std::not_fn(allowed));
  if (end == values.begin()) return std::nullopt;
  return random.pick(std::span(values.begin(), end));
}

bool usesVerb(std::span<const Item> items, int index) {
  return std::ranges::find(items, index, &Item::Index) != items.end();
}

}  // namespace

ItemDrawer::ItemDrawer(const ExercisePlan& plan, const VerbList& verbs, Random& random, DrawHistory& history)
    : selection_(plan.selection), verbs_(verbs), random_(random), history_(history) {
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    if (plan.InThis[index]) candidates_.push_back(index);
  }
}

// A verb loses its turn when it draws a tense that does not fit, so one that is irregular in many tenses
// comes up more often than one that is so in few. With only a handful of verbs, all may lose it by bad luck.
std::optional<Item> ItemDrawer::GetNextWord(std::span<const Item> earlier) {
  if (auto item = walkVerbs(earlier, TenseDraw::AmongChosen)) return item;
  return walkVerbs(earlier, TenseDraw::AmongFitting);
}

// Walks once round the verbs from a random one and back to it. The verb of the previous draw does not get the
// first turn, only the last.
std::optional<Item> ItemDrawer::walkVerbs(std::span<const Item> earlier, TenseDraw tenseDraw) {
  const int count = static_cast<int>(candidates_.size());
  if (count == 0) return std::nullopt;

  const int start = random_.below(count);
  for (int step = 0; step <= count; ++step) {
    const int position = (start + step) % count;
    if (count > 1 && position == history_.LastTestIdx) continue;
    history_.LastTestIdx = position;

    const int index = candidates_[position];
    if (!isTest(selection_.mode) && usesVerb(earlier, index)) continue;
    if (selection_.mode == ExerciseMode::LinkVerbs) return drawLinkedItem(index);
    if (auto item = drawForm(index, tenseDraw)) return item;
  }
  return std::nullopt;
}

std::optional<Item> ItemDrawer::GetNextMinWord(std::span<const Item> earlier, int shortest, int longest) {
  for (int draw = 0; draw < kDrawsForLength; ++draw) {
    auto item = GetNextWord(earlier);
    if (!item) break;
    const int length = text::length(item->Answer);
    if (length >= shortest && length <= longest) return item;
  }
  return std::nullopt;
}

std::optional<Item> ItemDrawer::drawForm(int index, TenseDraw tenseDraw) {
  const Verb& verb = verbs_[index];
  const auto tense = pickAllowed(random_, kTenses, [&](Tense each) {
    return tenseDraw == TenseDraw::AmongChosen ? canAsk(verb, each, selection_)
                                               : canDraw(verb, each, selection_);
  });
  if (!tense || !canDraw(verb, *tense, selection_)) return std::nullopt;
  if (!isFinite(*tense)) return makeItem(verbs_, index, *tense, Person{}, selection_.mode);

  const auto person =
      pickAllowed(random_, kPersons, [&](Person each) { return canAsk(verb, *tense, each, selection_); });
  return makeItem(verbs_, index, *tense, person.value(), selection_.mode);
}

Item ItemDrawer::drawLinkedItem(int index) {
  const auto first =
      pickAllowed(random_, kFirstVerbs, [&](FirstVerb each) { return selection_.LinkVerbs[indexOf(each)]; });
  const auto person = pickAllowed(random_, kPersons, [&](Person each) { return selection_.Pronouns[each]; });
  return LinkVerbsCalc(verbs_, first.value(), index, person.value());
}

}  // namespace parlemo
