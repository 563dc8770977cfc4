// What can be done to the custom lists in the settings. Lists change places whenever they are sorted, and
// CustomListNo goes with the list that it names, so that an exercise never silently gets another one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "settings/preferences.h"

namespace parlemo {

// Closes the gaps between the named lists and counts them. A slot without a name loses its verbs.
void compactCustomLists(Preferences& store);
// The same, and in the order of a dictionary: case does not count, and accents only between equals.
void SortCustomLists(Preferences& store);
// The first list becomes the current one.
void DeleteCustomList(Preferences& store, int row);
// Before the lists are offered: the first becomes the current one if none is.
void ensureCurrentList(Preferences& store);

// Begins work on a new list, on the current one or on a copy of it, and returns the verbs to start from. No
// list and no choice of list changes before the commit.
VerbSet LoadCustomList(Preferences& store, ListEditMode mode);

enum class ListFault { NoRoom, NoName, DuplicateName, NoVerbs };

bool hasRoomFor(const Preferences& store, ListEditMode mode);
// Why the list being worked on cannot be saved under this trimmed name.
std::optional<ListFault> findListFault(const Preferences& store, std::string_view name, int verbCount);
// Saves a list that has no fault, and makes it the current one.
void CommitCustomList(Preferences& store, std::string_view name, const VerbSet& verbs);

using ListsByName = std::map<std::string, VerbSet>;

ListsByName listsByName(const Preferences& store);
// Puts these lists in the store, sorted. The current list stays current if it is among them.
void replaceLists(Preferences& store, const ListsByName& lists);

// What the other copy of the program has done meanwhile that stands in the way of this copy's change.
struct ListConflict {
  enum class Kind {
    NameTaken,         // it made a list of a name that this copy has made or changed, in any case of letters
    NoRoom,            // its new lists and this copy's do not fit together
    ChangedMeanwhile,  // it changed a list that this copy deletes or renames
  };
  Kind kind;
  std::string list;  // the other copy's, for a name taken or a list changed

  bool operator==(const ListConflict&) const = default;
};

// The rules for two copies of the program that write one file. This copy read the lists `asRead` and now
// holds `ours`; the file holds `theirs`. A copy has changed a list that it holds otherwise than `asRead`
// does, or not at all. What the file is to hold: the lists as either copy changed them, and as this copy
// did where both did. A list goes only where one copy deleted it and the other left it as it was.
std::variant<ListsByName, ListConflict> mergeLists(const ListsByName& asRead, const ListsByName& ours,
                                                   const ListsByName& theirs);

}  // namespace parlemo
