// The tenses, persons and verb classes, and elision. The settings file stores choices by these numbers.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/enum_array.h"

namespace parlemo {

// In the order of the selections and the exercises.
enum class Tense {
  Present,
  Imparfait,
  Futur,
  Conditionnel,
  PasseCompose,
  PlusQueParfait,
  FuturAnterieur,
  CondPasse,
  SubjPresent,
  SubjPasse,
  Imperatif,
  PartPresent,
  PartPasse,
  PasseSimple,
  Infinitif,
};
inline constexpr int kTenseCount = 15;
inline constexpr auto kTenses = allOf<Tense, kTenseCount>();

// The order of the conjugation page and of the formation rules: the finite tenses, then the participles.
inline constexpr std::array kTensesInTableOrder = {
    Tense::Present,      Tense::Imparfait,      Tense::Futur,          Tense::Conditionnel,
    Tense::PasseCompose, Tense::PlusQueParfait, Tense::FuturAnterieur, Tense::CondPasse,
    Tense::SubjPresent,  Tense::SubjPasse,      Tense::Imperatif,      Tense::PasseSimple,
    Tense::PartPresent,  Tense::PartPasse};
inline constexpr int kFiniteTenseCount = 12;
inline constexpr auto kFiniteTenses = std::span(kTensesInTableOrder).first<kFiniteTenseCount>();

constexpr bool isFinite(Tense tense) { return tense <= Tense::Imperatif || tense == Tense::PasseSimple; }

constexpr bool isCompound(Tense tense) {
  return (tense >= Tense::PasseCompose && tense <= Tense::CondPasse) || tense == Tense::SubjPasse;
}

enum class Person { Je, Tu, Il, Nous, Vous, Ils };
inline constexpr int kPersonCount = 6;
inline constexpr auto kPersons = allOf<Person, kPersonCount>();

template <typename Value>
using PerTense = EnumArray<Tense, Value, kTenseCount>;
template <typename Value>
using PerPerson = EnumArray<Person, Value, kPersonCount>;

enum class VerbEnding { Er, Ir, Re };
enum class Frequency { Common, LessCommon, Uncommon };
enum class Impersonal { No, IlOnly, IlAndIls };

// Whether "je", "de" and the reflexive pronouns elide before `word`: a vowel or a mute h.
bool FirstIsVowel(std::string_view word);
// A pronoun or preposition as it stands before `next`, with its blank or apostrophe: "de ", "d'", "nous ".
std::string leadingTo(std::string_view word, std::string_view next);
// "me lave", "t'es lavé", "nous habiller".
std::string withReflexivePronoun(Person person, std::string_view form);

}  // namespace parlemo
