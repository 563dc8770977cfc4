// The English of every finite form, made from the English verb of the record.
#include "engine/names.h"
#include "engine/rules.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

constexpr Endings kPresentOfBe = "am/are/is/are/are/are";
constexpr Endings kPastOfBe = "was/were/was/were/were/were";
constexpr Endings kPresentOfHave = "have/have/has/have/have/have";

// Only the first word of an English verb is inflected: "get" and " up".
struct Phrase {
  explicit Phrase(std::string_view verb)
      : Word1(verb.substr(0, verb.find(' '))), Word2(verb.substr(Word1.size())) {}

  std::string_view Word1, Word2;
};

bool endsInConsonantAnd(char letter, std::string_view word) {
  constexpr std::string_view kVowels = "aeiou";
  return word.size() > 1 && word.back() == letter &&
         kVowels.find(word[word.size() - 2]) == std::string_view::npos;
}

bool endsInHiss(std::string_view word) {
  return std::ranges::any_of(std::array{"s", "x", "z", "ch", "sh"},
                             [&](std::string_view end) { return word.ends_with(end); });
}

std::string heForm(std::string_view word) {
  if (endsInConsonantAnd('y', word)) return concat(word.substr(0, word.size() - 1), "ies");
  return concat(word, endsInHiss(word) || endsInConsonantAnd('o', word) ? "es" : "s");
}

std::string present(std::string_view subject, Phrase phrase, Person person) {
  const auto [Word1, Word2] = phrase;
  if (Word1 == "be") return concat(subject, " ", kPresentOfBe[person], Word2);
  if (Word1 == "have") return concat(subject, " ", kPresentOfHave[person], Word2);
  return concat(subject, " ", person == Person::Il ? heForm(Word1) : std::string(Word1), Word2);
}

std::string past(std::string_view subject, const Verb& verb, Person person) {
  const auto [Word1, Word2] = Phrase(verb.EngInfShort);
  if (Word1 == "be") return concat(subject, " ", kPastOfBe[person], Word2);
  return concat(subject, " ", verb.EngPast);
}

std::string command(const Verb& verb, Person person) {
  if (person == Person::Nous) return concat("Let's ", verb.EngInfShort);
  return person == Person::Tu || person == Person::Vous ? verb.EngInfShort : "";
}

std::string inEnglish(const Verb& verb, Tense tense, Person person) {
  const bool isIt = person == Person::Il && verb.ThirdPerson != Impersonal::No;
  const std::string_view subject = isIt ? "it" : kEnglishSubjects[person];
  const std::string_view base = verb.EngInfShort;
  const std::string_view participle = verb.EngPastPart;
  switch (tense) {
    case Tense::Present: return present(subject, Phrase(base), person);
    case Tense::Imparfait: return concat(subject, " used to ", base);
    case Tense::Futur: return concat(subject, " will ", base);
    case Tense::Conditionnel: return concat(subject, " would ", base);
    case Tense::PasseCompose: return concat(subject, " ", kPresentOfHave[person], " ", participle);
    case Tense::PlusQueParfait: return concat(subject, " had ", participle);
    case Tense::FuturAnterieur: return concat(subject, " will have ", participle);
    case Tense::CondPasse: return concat(subject, " would have ", participle);
    case Tense::SubjPresent: return concat(".. that ", subject, " may ", base);
    case Tense::SubjPasse: return concat(".. that ", subject, " may have ", participle);
    case Tense::Imperatif: return command(verb, person);
    case Tense::PasseSimple: return past(subject, verb, person);
    default: throw std::logic_error("only a finite tense has persons");
  }
}

}  // namespace

void addEnglish(Verb& verb) {
  for (const Tense tense : kFiniteTenses) {
    Row& english = verb.conjugation(tense).Eng;
    for (const Person person : kPersons) english[person] = inEnglish(verb, tense, person);
  }
}

}  // namespace parlemo
