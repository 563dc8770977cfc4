// The English of every form, made from the English verb of the record.
#include "engine/names.h"
#include "engine/rules.h"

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

}  // namespace

std::string Verb::Eng(Tense tense, Person person) const {
  const bool isIt = person == Person::Il && ThirdPerson != Impersonal::No;
  const std::string_view subject = isIt ? "it" : kEnglishSubjects[person];
  switch (tense) {
    case Tense::Present: return present(subject, Phrase(EngInfShort), person);
    case Tense::Imparfait: return concat(subject, " used to ", EngInfShort);
    case Tense::Futur: return concat(subject, " will ", EngInfShort);
    case Tense::Conditionnel: return concat(subject, " would ", EngInfShort);
    case Tense::PasseCompose: return concat(subject, " ", kPresentOfHave[person], " ", EngPastPart);
    case Tense::PlusQueParfait: return concat(subject, " had ", EngPastPart);
    case Tense::FuturAnterieur: return concat(subject, " will have ", EngPastPart);
    case Tense::CondPasse: return concat(subject, " would have ", EngPastPart);
    case Tense::SubjPresent: return concat(".. that ", subject, " may ", EngInfShort);
    case Tense::SubjPasse: return concat(".. that ", subject, " may have ", EngPastPart);
    case Tense::Imperatif: return command(*this, person);
    case Tense::PasseSimple: return past(subject, *this, person);
    case Tense::PartPresent: return EngPresentPart;
    case Tense::PartPasse: return EngPastPart;
    case Tense::Infinitif: break;
  }
  return concat("to ", EngInfShort);
}

}  // namespace parlemo
