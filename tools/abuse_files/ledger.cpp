#include "ledger.h"

namespace parlemo::abuse {

void Ledger::told(const std::string& name, const VerbSet& verbs) {
  lists_[name] = {verbs.none() ? State::Deleted : State::Saved, verbs};
}

std::vector<std::string> Ledger::disagreements(const ListsByName& lists) const {
  std::vector<std::string> found;
  for (const auto& [name, entry] : lists_) {
    const bool there = lists.contains(name);
    if (entry.state == State::Saved && !there) found.push_back("the saved list \"" + name + "\" is lost");
    if (entry.state == State::Saved && there && lists.at(name) != entry.verbs)
      found.push_back("the list \"" + name + "\" lost the verbs it was saved with");
    if (entry.state == State::Deleted && there) found.push_back("the deleted list \"" + name + "\" is back");
  }
  if (rest_ != State::Deleted) return found;
  for (const auto& [name, verbs] : lists) {
    if (!lists_.contains(name)) found.push_back("the list \"" + name + "\" comes from nowhere");
  }
  return found;
}

void Ledger::learn(const ListsByName& lists, bool allNamesRead) {
  lists_.clear();
  for (const auto& [name, verbs] : lists)
    lists_[name] = {verbs.none() ? State::Unknown : State::Saved, verbs};
  rest_ = allNamesRead ? State::Deleted : State::Unknown;
}

void Ledger::forget() {
  lists_.clear();
  rest_ = State::Unknown;
}

}  // namespace parlemo::abuse
