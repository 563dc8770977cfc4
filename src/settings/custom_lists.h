// What can be done to the custom lists in the settings. Lists change places whenever they are sorted, and
// CustomListNo goes with the list that it names, so that an exercise never silently gets another one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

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
// Takes in what another copy of the program has done to the lists since `before`, as `after` shows them: the
// lists that it made or changed, as far as there is room, and those that it deleted. A list that was edited
// in `store` too keeps that edit.
void adoptOtherChanges(Preferences& store, const ListsByName& before, const ListsByName& after);

}  // namespace parlemo
