// A plain model of what the copies of the program were told of the lists: each list that a copy was told is
// saved, with its verbs, or deleted. What the file then holds must agree, whatever the copies' merges did.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/custom_lists.h"

namespace parlemo::abuse {

class Ledger {
public:
  // A copy was told that the list is saved with these verbs, or deleted if there are none.
  void told(const std::string& name, const VerbSet& verbs);
  // A change that may or may not have reached the file.
  void doubt(const std::string& name) { lists_[name] = {State::Unknown, {}}; }
  // Where the lists of the file go against what was told.
  std::vector<std::string> disagreements(const ListsByName& lists) const;
  // Every copy takes these lists for the file's from now on, and, if `allNamesRead`, every other list for
  // deleted. A list without verbs is one whose verbs a damage took; any copy may give them back.
  void learn(const ListsByName& lists, bool allNamesRead);
  // Nothing is known: the file is gone, or unreadable, so each copy writes what it last read.
  void forget();

private:
  enum class State { Saved, Deleted, Unknown };
  struct Entry {
    State state;
    VerbSet verbs;
  };
  std::map<std::string, Entry> lists_;
  State rest_ = State::Deleted;  // of the lists not named in `lists_`
};

}  // namespace parlemo::abuse
