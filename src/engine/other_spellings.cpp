// The spellings that a current dictionary gives beside the table's. Some verbs have a second présent, or a
// second stem before a mute e, and the tenses built on those follow: paye and que je paye beside paie, je
// m'assois and je m'assoyais beside je m'assieds and je m'asseyais. The table keeps the forms of the rules.
#include "engine/spelling.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

// clang-format off
constexpr RowRule kOtherPresentRules[] = {
    {is("asseoir"),  "eoir", "ois/ois/oit/oyons/oyez/oient"},
    {is("rasseoir"), "eoir", "ieds/ieds/ied/eyons/eyez/eyent"},
    {is("pouvoir"),  "puis/peux/peut/pouvons/pouvez/peuvent"},
};

constexpr WordRule kOtherFutureStemRules[] = {
    {is("asseoir"),  "assoir"},
    {is("rasseoir"), "rassiér"},
};
// clang-format on

// The tenses that are built on a second présent or stem, taken through the same steps.
void conjugateOnPresent(Verb& verb, Row&& present, std::optional<std::string>&& futureStem) {
  verb.Present.forms = std::move(present);
  CalcImparfaitTense(verb);
  if (futureStem) CalcFuturConditionnelTense(verb, *futureStem);
  CalcPartPresent(verb);
  CalcSubjPresentTense(verb);
  CalcImperatifTense(verb);
}

std::optional<Verb> otherConjugation(const Verb& verb) {
  std::optional<Verb> other;
  if (auto stem = otherStemBeforeMuteE(verb)) {
    other = verb;
    conjugateOnPresent(*other, presentWithSpellingChanges(verb, *stem), *stem + "er");
  } else if (auto present = applyRules(kOtherPresentRules, verb)) {
    other = verb;
    conjugateOnPresent(*other, std::move(*present), applyRules(kOtherFutureStemRules, verb));
  }
  return other;
}

}  // namespace

void CalcOtherSpellings(Verb& verb) {
  const auto other = otherConjugation(verb);
  if (!other) return;
  for (const Tense tense : kTenses) {
    for (const Person person : kPersons) {
      // A participle has one form, and takes the reflexive pronoun of il.
      if (!isFinite(tense) && person != Person::Il) continue;
      const std::string& form = verb.form(tense, person);
      const std::string& otherForm = other->form(tense, person);
      if (!form.empty() && otherForm != form) verb.OtherSpellings.push_back({tense, person, otherForm});
    }
  }
}

}  // namespace parlemo
