// Collects the word pool from the verb table.
#include "puzzles/word_pool.h"

#include "text/text.h"

namespace parlemo {
namespace {

// When a length runs full, this order decides which forms of the last verb get in.
constexpr std::array kPoolTenses = {
    Tense::Infinitif,   Tense::Present,   Tense::Imparfait,   Tense::Futur,     Tense::Conditionnel,
    Tense::SubjPresent, Tense::Imperatif, Tense::PartPresent, Tense::PartPasse, Tense::PasseSimple};

std::span<const Person> personsOf(Tense tense) {
  return {kPersons.data(), isFinite(tense) ? kPersons.size() : 1};
}

}  // namespace

std::span<const XWordList::Entry> XWordList::entriesWith(char32_t letter, int position) const {
  const auto found = entriesByLetter_[position].find(letter);
  if (found == entriesByLetter_[position].end()) return {};
  return found->second;
}

void XWordList::add(std::u32string_view word, const TXWordList& origin) {
  const auto entry = static_cast<Entry>(nInList());
  length_ = word.size();
  entries_.push_back(entry);
  for (size_t i = 0; i < length_; ++i) entriesByLetter_[i][word[i]].push_back(entry);
  letters_ += word;
  origins_.push_back(origin);
}

void WordPool::AddToXWordList(std::string_view word, const TXWordList& origin) {
  const int length = text::length(word);
  if (length < kShortestSlot || length > kLongestSlot) return;
  XWordList& list = lists_[length - kShortestSlot];
  if (list.nInList() < kMaxWordsPerLength) list.add(text::decode(word), origin);
}

WordPool FillXWordList(const VerbList& verbs, const VerbSet& chosen, const PerTense<bool>& tenses,
                       const VerbTypeChoice& types) {
  WordPool pool;
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    if (!chosen[index]) continue;
    for (const Tense tense : kPoolTenses) {
      if (!tenses[tense] || !CheckVerbOK(verbs[index], tense, types)) continue;
      for (const Person person : personsOf(tense)) {
        pool.AddToXWordList(verbs[index].form(tense, person), {index, tense, person});
      }
    }
  }
  return pool;
}

}  // namespace parlemo
