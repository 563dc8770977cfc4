// Elision: j'aime and s'habiller, but je hais and se hâter.
#include <algorithm>

#include "engine/rules.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Endings kReflexivePronouns = "me/te/se/nous/vous/se";

// Spelling does not show whether an h is aspirated. These are the starts, without accents, of the verbs in
// which it is; each is short enough to hold for all the verb's forms.
constexpr std::string_view kAspirated[] = {"hach",   "hai",    "halet", "hant",  "happ",
                                           "harcel", "hasard", "hat",   "hauss", "henn",
                                           "heriss", "heurt",  "hiss",  "hoch",  "hurl"};

bool hasAspiratedH(std::string_view word) {
  const std::string plain = text::withoutAccents(text::lowercase(word));
  return std::ranges::any_of(kAspirated, [&](std::string_view start) { return plain.starts_with(start); });
}

}  // namespace

bool FirstIsVowel(std::string_view word) {
  const std::string first = text::withoutAccents(text::lowercase(text::left(word, 1)));
  return first == "h" ? !hasAspiratedH(word) : first.find_first_of("aeiou") == 0;
}

std::string leadingTo(std::string_view word, std::string_view next) {
  const bool elides = word.ends_with('e') && FirstIsVowel(next);
  return elides ? concat(word.substr(0, word.size() - 1), "'") : concat(word, " ");
}

std::string withReflexivePronoun(Person person, std::string_view form) {
  return concat(leadingTo(kReflexivePronouns[person], form), form);
}

}  // namespace parlemo
