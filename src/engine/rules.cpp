// Finds the rule that fits a verb and builds forms from it.
#include "engine/rules.h"

namespace parlemo {
namespace {

template <typename Replacement>
struct Fit {
  std::string_view kept;  // the start of the infinitive
  const Replacement& replacement;
};

template <typename Replacement>
std::optional<Fit<Replacement>> firstFit(std::span<const Rule<Replacement>> rules,
                                         std::string_view infinitive) {
  for (const auto& rule : rules) {
    const auto word = rule.family.wordFor(infinitive);
    if (word.empty()) continue;
    infinitive.remove_suffix(rule.replaced.empty() ? word.size() : rule.replaced.size());
    return Fit<Replacement>{infinitive, rule.replacement};
  }
  return std::nullopt;
}

}  // namespace

std::string_view Family::wordFor(std::string_view infinitive) const {
  for (const auto word : words()) {
    if (match_ == Match::Whole ? infinitive == word : infinitive.ends_with(word)) return word;
  }
  return {};
}

std::optional<std::string> applyRules(std::span<const WordRule> rules, const Verb& verb) {
  const auto fit = firstFit(rules, verb.InfinSinSe);
  if (!fit) return std::nullopt;
  return concat(fit->kept, fit->replacement);
}

std::optional<Row> applyRules(std::span<const RowRule> rules, const Verb& verb) {
  const auto fit = firstFit(rules, verb.InfinSinSe);
  if (!fit) return std::nullopt;
  return withEndings(fit->kept, fit->replacement);
}

Row withEndings(std::string_view stem, const Endings& endings) {
  Row row;
  for (const Person person : kPersons) {
    if (!endings[person].empty()) row[person] = concat(stem, endings[person]);
  }
  return row;
}

void commit(Conjugation& tense, Row&& regular, std::optional<Row>&& NewConjugate) {
  tense.Reg.fill(true);
  if (!NewConjugate) {
    tense.forms = std::move(regular);
    return;
  }
  tense.forms = std::move(*NewConjugate);
  for (const Person person : kPersons) {
    if (!tense.forms[person].empty()) tense.Reg[person] = tense.forms[person] == regular[person];
  }
}

}  // namespace parlemo
