#include "exercises/checks.h"

#include <algorithm>

namespace parlemo {
namespace {

using enum VerbType;

bool noneTicked(const auto& boxes) { return std::ranges::none_of(boxes, std::identity()); }

bool lacksTense(const Selection& selection) { return noneTicked(selection.Tenses); }

bool wantsIrregularInfinitives(const Selection& selection) {
  return selection.hasOnly(Tense::Infinitif) && selection.VerbTypes[Irregular] &&
         !selection.VerbTypes[Regular];
}

bool lacksPronoun(const Selection& selection) {
  const auto needsPronoun = [&](Tense tense) { return selection.Tenses[tense] && isFinite(tense); };
  return noneTicked(selection.Pronouns) && std::ranges::any_of(kTenses, needsPronoun);
}

template <VerbType... Group>
bool lacksAllOf(const Selection& selection) {
  return (!selection.VerbTypes[Group] && ...);
}

bool lacksTenseForGrid(const Selection& selection) {
  const auto hasSixForms = [&](Tense tense) {
    return selection.Tenses[tense] && isFinite(tense) && tense != Tense::Imperatif;
  };
  return selection.mode == ExerciseMode::Crosswords &&
         selection.puzzleType == PuzzleType::StandardCrossword && std::ranges::none_of(kTenses, hasSixForms);
}

bool lacksFirstVerb(const Selection& selection) {
  return selection.mode == ExerciseMode::LinkVerbs && noneTicked(selection.LinkVerbs);
}

bool lacksPronounForImperative(const Selection& selection) {
  const auto& chosen = selection.Pronouns;
  return selection.hasOnly(Tense::Imperatif) && !chosen[Person::Tu] && !chosen[Person::Nous] &&
         !chosen[Person::Vous];
}

struct Check {
  bool (*fails)(const Selection&);
  const char* text;
  const char* explanation;
};

constexpr auto kTickAPronoun =
    "Please select a pronoun by checking one of the boxes at the bottom left of the screen";
constexpr auto kTickAVerbType = "Please check one of the boxes on the right of the screen";

constexpr Check kChecks[] = {
    {lacksTense, "At least one tense must be selected",
     "Please select a tense by checking one of the boxes on the left of the screen"},
    {wantsIrregularInfinitives, "Please expand your selection.",
     "The only tense currently selected is the infinitive and this must be regular."},
    {lacksPronoun, "At least one pronoun must be selected", kTickAPronoun},
    {lacksAllOf<Er, Ir, Re>, "At least one ending ER / IR / RE must be selected", kTickAVerbType},
    {lacksAllOf<Common, LessCommon, Uncommon>,
     "At least one item Common / Less Common / Uncommon must be selected", kTickAVerbType},
    {lacksAllOf<Regular, Irregular>, "At least one item Regular /  Irregular must be selected",
     kTickAVerbType},
    {lacksAllOf<Normal, Reflexive>, "At least one item Normal / Reflexive must be selected", kTickAVerbType},
    {lacksTenseForGrid, "At least one fully conjugated tense must be selected for a standard crossword.",
     "Please select a tense (other than the infinitive / imperative / present participle / past participle) "
     "by checking one of the boxes on the left of the screen"},
    {lacksFirstVerb, "There are no 'First' conjugated verbs selected",
     "Please select a verb by checking one of the boxes on the left of the screen"},
    {lacksPronounForImperative, "At least one of the pronouns tu/nous/vous must be selected for Imperative",
     kTickAPronoun},
};

}  // namespace

std::optional<Message> CheckAll(const Selection& selection) {
  for (const Check& check : kChecks) {
    if (check.fails(selection)) return Message{check.text, check.explanation};
  }
  return std::nullopt;
}

}  // namespace parlemo
