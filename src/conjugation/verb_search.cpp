#include "conjugation/verb_search.h"

#include <algorithm>

#include "text/accents.h"

namespace parlemo {
namespace {

// The last has the apostrophe that a word processor pastes.
constexpr std::string_view kReflexivePronouns[] = {"se ", "s'", "s’"};

struct SearchKey {
  std::string letters;  // without their accents
  std::string word;     // with them
  bool reflexive = false;
};

SearchKey keyOf(std::string_view typed) {
  const std::string small = text::lowercase(typed);
  const auto* pronoun = std::ranges::find_if(
      kReflexivePronouns, [&](std::string_view start) { return small.starts_with(start); });

  SearchKey key{.reflexive = pronoun != std::end(kReflexivePronouns)};
  for (const char32_t character : text::decode(small.substr(key.reflexive ? pronoun->size() : 0))) {
    if (!text::isDoroveLetter(character)) continue;
    key.word += text::encode(character);
    key.letters += text::encode(text::withoutAccent(character));
  }
  return key;
}

bool isListed(int index, const Verb& verb, const Preferences& preferences) {
  if (!preferences.CustomListSelected) return matchesVerbClass(verb, preferences.VerbTypes);
  return preferences.isCustomList(preferences.CustomListNo) &&
         preferences.CustomLists[preferences.CustomListNo][index];
}

}  // namespace

std::vector<int> verbsToList(const VerbList& verbs, const Preferences& preferences) {
  std::vector<int> listed;
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    if (isListed(index, verbs[index], preferences)) listed.push_back(index);
  }
  return listed;
}

int rowForSearch(std::string_view typed, std::span<const int> listed, const VerbList& verbs) {
  const SearchKey key = keyOf(typed);
  const auto sortsBefore = [&](int verb) { return verbs[verb].InfinNoAccent < key.letters; };
  const auto matches = [&](int verb) { return verbs[verb].InfinNoAccent.starts_with(key.letters); };

  const auto first = std::ranges::partition_point(listed, sortsBefore);
  const auto end = std::find_if_not(first, listed.end(), matches);
  if (first == end) return std::max(static_cast<int>(first - listed.begin()) - 1, 0);

  // Of the verbs that begin with the letters, one typed in full with its accents comes first, and then one
  // that is reflexive if the pronoun was typed.
  const auto preference = [&](int verb) {
    return 2 * (verbs[verb].InfinSinSe == key.word) + (key.reflexive && verbs[verb].Reflexive);
  };
  return static_cast<int>(std::ranges::max_element(first, end, {}, preference) - listed.begin());
}

}  // namespace parlemo
