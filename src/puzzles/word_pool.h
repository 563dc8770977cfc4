// The candidate answers of a standard crossword, by length. A text is in the pool once for every verb, tense
// and person that gives it, so that a word in the grid leads back to its exercise item.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/verb_list.h"
#include "settings/choices.h"

namespace parlemo {

inline constexpr int kShortestSlot = 3;
inline constexpr int kLongestSlot = 11;
inline constexpr int kMaxWordsPerLength = 3000;

// Where a word comes from. The infinitive and the participles have the first person.
struct TXWordList {
  int VerbIdx = 0;
  Tense TenseIdx = Tense::Present;
  Person PronounIdx = Person::Je;

  bool operator==(const TXWordList&) const = default;
};

// The candidates of one length, numbered in the order in which they were added.
class XWordList {
public:
  using Entry = std::int16_t;

  int nInList() const { return static_cast<int>(origins_.size()); }
  std::u32string_view XWordListFrench(int entry) const { return {&letters_[entry * length_], length_}; }
  const TXWordList& origin(int entry) const { return origins_[entry]; }
  // Both in ascending order.
  std::span<const Entry> entries() const { return entries_; }
  std::span<const Entry> entriesWith(char32_t letter, int position) const;

  void add(std::u32string_view word, const TXWordList& origin);

private:
  size_t length_ = 0;
  std::u32string letters_;  // all the words, end to end
  std::vector<TXWordList> origins_;
  std::vector<Entry> entries_;
  std::array<std::unordered_map<char32_t, std::vector<Entry>>, kLongestSlot> entriesByLetter_;
};

class WordPool {
public:
  const XWordList& ofLength(int length) const { return lists_[length - kShortestSlot]; }

  // Leaves out a word that fits no slot, or whose length has its fill of words.
  void AddToXWordList(std::string_view word, const TXWordList& origin);

private:
  std::array<XWordList, kLongestSlot - kShortestSlot + 1> lists_;
};

// The forms of the `chosen` verbs in the chosen tenses, other than the compound ones. Of `types` only Regular
// and Irregular count: they judge each tense of a verb as a whole, and never the infinitive.
WordPool FillXWordList(const VerbList& verbs, const VerbSet& chosen, const PerTense<bool>& tenses,
                       const VerbTypeChoice& types);

}  // namespace parlemo
