// The notation in which the tenses state their exceptions, and the few operations that they all share.
//
// A rule names a family of verbs and says what stands in place of the end of their infinitive:
//
//   {endsIn("valoir"), "vaudr"}                  valoir gives vaudr-, prévaloir gives prévaudr-
//   {endsIn("tenir", "venir"), "enir", "iendr"}  only "enir" is replaced: tiendr-, deviendr-
//
// The first rule of a list that fits a verb decides, so an exception stands above the rule that it breaks.
// A rule that is written wrongly does not compile.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/verb_list.h"

namespace parlemo {

// The six forms of a tense.
using Row = PerPerson<std::string>;

// Six texts in the order of the persons, written "e/es/e/ons/ez/ent". An empty one means "no such form".
class Endings {
public:
  consteval Endings(const char* list) {
    std::string_view rest = list;
    if (std::ranges::count(rest, '/') != kPersonCount - 1) throw std::logic_error("six endings are needed");
    for (auto& ending : endings_) {
      ending = rest.substr(0, rest.find('/'));
      rest.remove_prefix(std::min(ending.size() + 1, rest.size()));
    }
  }

  constexpr std::string_view operator[](Person person) const { return endings_[person]; }

private:
  PerPerson<std::string_view> endings_{};
};

// Some infinitives, named in full by `is` or by their ends by `endsIn`.
class Family {
public:
  enum class Match { Whole, End };

  constexpr Family(Match match, std::initializer_list<std::string_view> words)
      : match_(match), count_(words.size()) {
    std::ranges::copy(words, words_.begin());
  }

  constexpr std::span<const std::string_view> words() const { return {words_.data(), count_}; }
  // The word by which `infinitive` belongs to the family; empty if it does not.
  std::string_view wordFor(std::string_view infinitive) const;
  bool has(const Verb& verb) const { return !wordFor(verb.InfinSinSe).empty(); }

private:
  static constexpr std::size_t kMaxWords = 16;

  Match match_;
  std::size_t count_;
  std::array<std::string_view, kMaxWords> words_{};
};

consteval Family is(auto... words) { return {Family::Match::Whole, {words...}}; }
consteval Family endsIn(auto... words) { return {Family::Match::End, {words...}}; }

template <typename Replacement>
struct Rule {
  consteval Rule(Family verbs, Replacement by) : family(verbs), replacement(by) {}
  consteval Rule(Family verbs, std::string_view end, Replacement by)
      : family(verbs), replaced(end), replacement(by) {
    for (const auto word : family.words()) {
      if (!word.ends_with(end)) throw std::logic_error("the family does not end in the replaced text");
    }
  }

  Family family;
  std::string_view replaced;  // empty for all of the word that the family names
  Replacement replacement;
};

using WordRule = Rule<std::string_view>;  // gives a stem or a participle
using RowRule = Rule<Endings>;            // gives all six forms

// What the first rule that fits makes of the verb, if any does.
std::optional<std::string> applyRules(std::span<const WordRule> rules, const Verb& verb);
std::optional<Row> applyRules(std::span<const RowRule> rules, const Verb& verb);

// Allocates once and no more than is needed, which counts in a table of fifty thousand texts.
std::string concat(const auto&... parts) {
  std::string result((std::string_view(parts).size() + ...), ' ');
  char* end = result.data();
  ((end += std::string_view(parts).copy(end, std::string_view::npos)), ...);
  return result;
}

Row withEndings(std::string_view stem, const Endings& endings);

// Stores `NewConjugate`, or else the regular row, and marks the forms that depart from the regular row.
void commit(Conjugation& tense, Row&& regular, std::optional<Row>&& NewConjugate);

}  // namespace parlemo
