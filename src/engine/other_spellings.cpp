// The spellings that a current dictionary gives beside the table's. Some verbs have a second présent, or a
// second stem before a mute e, and the tenses built on those follow: paye and que je paye beside paie, je
// m'assois and je m'assoyais beside je m'assieds and je m'asseyais. The 1990 reform adds its own: il connait,
// je cèderai, il renouvèle, j'ai dissout, sursoir. The table keeps the forms of the rules.
#include <algorithm>

#include "engine/spelling.h"
#include "engine/tenses.h"
#include "text/text.h"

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

// Grammars give both: veux, voulons, voulez beside veuille, veuillons, veuillez.
constexpr RowRule kOtherImperatifRules[] = {
    {is("vouloir"),  "/veux//veuillons/voulez/"},
};

// The reform drops the mute e of -seoir, and the futur built on the infinitive follows: sursoirai.
constexpr WordRule kOtherInfinitiveRules[] = {
    {is("asseoir"),  "assoir"},
    {is("rasseoir"), "rassoir"},
    {is("surseoir"), "sursoir"},
};

// The reform ends the participle as its feminine does: absoute, absout.
constexpr WordRule kOtherPartPasseRules[] = {
    {is("absoudre", "dissoudre"), "dre", "t"},
};
// clang-format on

// The reform drops the circumflex of i and u, but keeps it where it tells words apart: dû from du, and
// croître from croire wherever they would read alike (il croît, il a crû). What croître builds on its
// infinitive cannot be taken for croire: croitra, croitre. mû has no such twin, and becomes mu as su and vu.
constexpr std::string_view kWordsKeepingCircumflex[] = {"dû", "crû"};
constexpr Family kUnlikeCroireOnItsInfinitive = is("croître");
constexpr Tense kTensesOnTheInfinitive[] = {Tense::Futur, Tense::Conditionnel, Tense::Infinitif};

constexpr char32_t kEndingsCircumflexes[] = U"âîû";

char32_t withoutCircumflex(char32_t letter) {
  if (letter == U'î') return U'i';
  if (letter == U'û') return U'u';
  return letter;
}

bool keepsCircumflex(const Verb& verb, Tense tense) {
  return kUnlikeCroireOnItsInfinitive.has(verb) &&
         std::ranges::find(kTensesOnTheInfinitive, tense) == std::end(kTensesOnTheInfinitive);
}

// The endings of nous and vous in the passé simple keep theirs, which is the word's last: dinâmes, connûmes.
std::string wordWithoutCircumflex(std::string_view word, bool endingKeepsIt) {
  if (std::ranges::find(kWordsKeepingCircumflex, word) != std::end(kWordsKeepingCircumflex)) {
    return std::string(word);
  }
  std::u32string letters = text::decode(word);
  const auto ending = endingKeepsIt ? letters.find_last_of(kEndingsCircumflexes) : std::u32string::npos;
  const auto beforeEnding = std::span(letters).first(std::min(ending, letters.size()));
  std::ranges::transform(beforeEnding, beforeEnding.begin(),
                         [](char32_t letter) { return withoutCircumflex(letter); });
  return text::encode(letters);
}

bool hasCircumflexedIOrU(std::string_view form) {
  return text::contains(form, "î") || text::contains(form, "û");
}

// A circumflex that the reform may drop belongs to the stem, and so shows in the infinitive (dîner,
// connaître) or in the présent (il plaît), or else to the participle (mû). Most verbs have none, and this
// spares looking at all their forms at start-up.
bool mayDropCircumflex(const Verb& verb) {
  return hasCircumflexedIOrU(verb.Infinitive) || hasCircumflexedIOrU(verb.PartPasse) ||
         std::ranges::any_of(verb.Present.forms, hasCircumflexedIOrU);
}

std::string reformedCircumflexes(const Verb& verb, Tense tense, Person person, std::string_view form) {
  if (!hasCircumflexedIOrU(form) || keepsCircumflex(verb, tense)) return std::string(form);
  const bool endingKeepsIt =
      tense == Tense::PasseSimple && (person == Person::Nous || person == Person::Vous);
  std::vector<std::string> words = text::split(form, " ");
  for (std::string& word : words) word = wordWithoutCircumflex(word, endingKeepsIt);
  return text::join(words, " ");
}

// The tenses that are built on a second présent or stem, taken through the same steps.
void conjugateOnPresent(Verb& verb, Row&& present, std::optional<std::string>&& futureStem) {
  verb.Present.forms = std::move(present);
  CalcImparfaitTense(verb);
  if (futureStem) CalcFuturConditionnelTense(verb, *futureStem);
  CalcPartPresent(verb);
  CalcSubjPresentTense(verb);
  CalcImperatifTense(verb);
}

// The tenses that are built on a second participle.
void conjugateOnPartPasse(Verb& verb, std::string&& participle) {
  verb.PartPasse = std::move(participle);
  CalcCompoundTenses(verb);
  CalcCondPasseTense(verb);
  CalcSubjPasseTense(verb);
}

std::optional<Verb> onOtherPresent(const Verb& verb) {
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

// The reform lets the futur keep the è that the présent opens: je cède, je cèderai.
std::optional<std::string> futureStemOnOpenE(const Verb& verb) {
  if (verb.Ending != VerbEnding::Er || !text::contains(verb.InfinSinSe, "é")) return std::nullopt;
  const std::string stem = stemBeforeFinalMuteE(verb);
  if (stem == stemBeforeMuteE(verb)) return std::nullopt;
  return stem + "er";
}

// The verb again, as it is conjugated on each of its other spellings; mostly none.
std::vector<Verb> otherConjugations(const Verb& verb) {
  std::vector<Verb> others;
  if (auto other = onOtherPresent(verb)) others.push_back(std::move(*other));
  if (const auto stem = futureStemOnOpenE(verb)) CalcFuturConditionnelTense(others.emplace_back(verb), *stem);
  if (auto imperatif = applyRules(kOtherImperatifRules, verb))
    others.emplace_back(verb).Imperatif.forms = std::move(*imperatif);
  if (auto infinitive = applyRules(kOtherInfinitiveRules, verb)) {
    Verb& other = others.emplace_back(verb);
    CalcFuturConditionnelTense(other, *infinitive);
    other.Infinitive = std::move(*infinitive);
  }
  if (auto participle = applyRules(kOtherPartPasseRules, verb))
    conjugateOnPartPasse(others.emplace_back(verb), std::move(*participle));
  return others;
}

}  // namespace

void CalcOtherSpellings(Verb& verb) {
  const std::vector<Verb> others = otherConjugations(verb);
  if (others.empty() && !mayDropCircumflex(verb)) return;
  for (const Tense tense : kTenses) {
    for (const Person person : kPersons) {
      // A participle or the infinitive has one form, and takes the reflexive pronoun of il.
      if (!isFinite(tense) && person != Person::Il) continue;
      const std::string& form = verb.form(tense, person);
      if (form.empty()) continue;
      std::vector<std::string> spellings = {form};
      const auto add = [&](std::string spelling) {
        if (!spelling.empty() && std::ranges::find(spellings, spelling) == spellings.end())
          spellings.push_back(std::move(spelling));
      };
      for (const Verb& other : others) add(other.form(tense, person));
      for (std::size_t i = 0, count = spellings.size(); i < count; ++i)
        add(reformedCircumflexes(verb, tense, person, spellings[i]));
      for (std::string& spelling : std::span(spellings).subspan(1))
        verb.OtherSpellings.push_back({tense, person, std::move(spelling)});
    }
  }
}

}  // namespace parlemo
