// The texts of an item that asks for one form of one verb.
#include "exercises/item.h"

#include <algorithm>
#include <span>

#include "engine/names.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr PerPerson<std::string_view> kSubjects = {{"je", "tu", "il", "nous", "vous", "ils"}};
constexpr int kParticipleCount = 2;
constexpr int kShortestStem = 2;

void InfinitiveCalc(Item& item, const Verb& verb) {
  item.Header = "Infinitive";
  item.VerbStrs.fill(verb.Infinitive);
  item.PronounStr = "---";
}

void participleCalc(Item& item, const Verb& verb) {
  item.VerbStrs = {{verb.PartPresent, verb.PartPasse}};
  item.PronounStr = "-";
}

void finiteTenseCalc(Item& item, const Conjugation& conjugation, Person person) {
  item.Pronoun = person;
  item.VerbStrs = conjugation.forms;
  // English has one imperative for tu and vous.
  if (item.Tense == Tense::Imperatif && person == Person::Vous) item.EngTrans += " (plural)";
  item.PronounStr = kSubjects[person];
}

void AllTenseCalc(Item& item, const Verb& verb, Person person) {
  item.Header = kTenseNames[item.Tense];
  if (isFinite(item.Tense)) {
    finiteTenseCalc(item, verb.conjugation(item.Tense), person);
  } else {
    participleCalc(item, verb);
  }
}

std::string_view afterFirstBlank(std::string_view form) {
  const size_t blank = form.find(' ');
  return blank == std::string_view::npos ? form : form.substr(blank + 1);
}

std::string CalcStem(const Item& item, const Verb& verb) {
  const auto lettersOf = [&](std::string_view form) {
    return text::decode(verb.Reflexive ? afterFirstBlank(form) : form);
  };
  const auto forms = std::span(item.VerbStrs.data(), isFinite(item.Tense) ? kPersonCount : kParticipleCount);

  std::u32string stem = lettersOf(forms.front());
  for (const std::string& form : forms.subspan(1)) {
    const std::u32string letters = lettersOf(form);
    stem.erase(std::ranges::mismatch(stem, letters).in1, stem.end());
  }
  return std::ssize(stem) < kShortestStem ? "" : text::encode(stem);
}

}  // namespace

std::string subjectBefore(Person person, std::string_view form) {
  return std::string(person == Person::Je && FirstIsVowel(form) ? "j'" : kSubjects[person]);
}

Item makeItem(const VerbList& verbs, int index, Tense tense, Person person, ExerciseMode mode) {
  const Verb& verb = verbs[index];
  Item item{.Index = index,
            .Tense = tense,
            .Answer = verb.form(tense, person),
            .otherAnswers = verb.otherForms(tense, person),
            .EngTrans = verb.Eng(tense, person)};
  if (tense == Tense::Infinitif) {
    InfinitiveCalc(item, verb);
  } else {
    AllTenseCalc(item, verb, person);
  }
  item.TenseStr = item.Header;

  if (mode == ExerciseMode::VerbTests) {
    if (item.Pronoun) item.PronounStr = subjectBefore(person, item.Answer);
    item.StemStr = CalcStem(item, verb);
  }
  return item;
}

}  // namespace parlemo
