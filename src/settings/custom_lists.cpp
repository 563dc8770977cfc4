#include "settings/custom_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "text/text.h"

namespace parlemo {
namespace {

std::vector<int> namedSlots(const Preferences& store) {
  std::vector<int> slots;
  for (int slot = 0; slot < kMaxCustomLists; ++slot) {
    if (!text::trim(store.CustomListNames[slot]).empty()) slots.push_back(slot);
  }
  return slots;
}

// Keeps only the lists in these slots, in this order.
void rearrange(Preferences& store, const std::vector<int>& slots) {
  auto names = std::exchange(store.CustomListNames, {});
  const auto lists = std::exchange(store.CustomLists, {});
  int current = kNoList;
  store.nCustomLists = 0;
  for (const int slot : slots) {
    const int place = store.nCustomLists++;
    store.CustomListNames[place] = std::move(names[slot]);
    store.CustomLists[place] = lists[slot];
    if (slot == store.CustomListNo) current = place;
  }
  if (store.nCustomLists > 0) store.CustomListNo = current;
}

std::pair<std::string, std::string> sortKey(std::string_view name) {
  const std::string small = text::lowercase(name);
  return {text::withoutAccents(small), small};
}

int slotToWrite(const Preferences& store) {
  return store.CustomListMode == ListEditMode::Edit ? store.CustomListNo : store.nCustomLists;
}

bool anotherListIsNamed(const Preferences& store, std::string_view name) {
  return std::ranges::any_of(namedSlots(store), [&](int slot) {
    return slot != slotToWrite(store) && text::equalIgnoringCase(store.CustomListNames[slot], name);
  });
}

bool has(const ListsByName& lists, const std::string& name, const VerbSet& verbs) {
  return lists.contains(name) && lists.at(name) == verbs;
}

bool isChanged(const ListsByName& asRead, const ListsByName& now, const std::string& name) {
  return !now.contains(name) || !has(asRead, name, now.at(name));
}

// As one copy refuses a second list of a name, whatever its case: a list that this copy has made or changed
// and one that the other has made.
std::optional<std::string> nameTaken(const ListsByName& asRead, const ListsByName& ours,
                                     const ListsByName& theirs) {
  for (const auto& [ourName, ourVerbs] : ours) {
    if (!isChanged(asRead, ours, ourName)) continue;
    for (const auto& [theirName, theirVerbs] : theirs) {
      if (!asRead.contains(theirName) && text::equalIgnoringCase(ourName, theirName)) return theirName;
    }
  }
  return std::nullopt;
}

}  // namespace

void compactCustomLists(Preferences& store) { rearrange(store, namedSlots(store)); }

void SortCustomLists(Preferences& store) {
  std::vector<int> slots = namedSlots(store);
  std::ranges::stable_sort(slots, {}, [&](int slot) { return sortKey(store.CustomListNames[slot]); });
  rearrange(store, slots);
}

void DeleteCustomList(Preferences& store, int row) {
  store.CustomListNames[row].clear();
  SortCustomLists(store);
  store.CustomListNo = 0;
}

void ensureCurrentList(Preferences& store) {
  if (!store.isCustomList(store.CustomListNo)) store.CustomListNo = 0;
}

VerbSet LoadCustomList(Preferences& store, ListEditMode mode) {
  store.CustomListMode = mode;
  return mode == ListEditMode::New ? VerbSet() : store.CustomLists[store.CustomListNo];
}

bool hasRoomFor(const Preferences& store, ListEditMode mode) {
  return mode == ListEditMode::Edit || store.nCustomLists < kMaxCustomLists;
}

std::optional<ListFault> findListFault(const Preferences& store, std::string_view name, int verbCount) {
  if (!hasRoomFor(store, store.CustomListMode)) return ListFault::NoRoom;
  if (name.empty()) return ListFault::NoName;
  if (anotherListIsNamed(store, name)) return ListFault::DuplicateName;
  if (verbCount == 0) return ListFault::NoVerbs;
  return std::nullopt;
}

void CommitCustomList(Preferences& store, std::string_view name, const VerbSet& verbs) {
  store.CustomListNo = slotToWrite(store);
  store.CustomListNames[store.CustomListNo] = name;
  store.CustomLists[store.CustomListNo] = verbs;
  SortCustomLists(store);
}

ListsByName listsByName(const Preferences& store) {
  ListsByName lists;
  for (const int slot : namedSlots(store))
    lists.emplace(store.CustomListNames[slot], store.CustomLists[slot]);
  return lists;
}

void replaceLists(Preferences& store, const ListsByName& lists) {
  const bool named = store.CustomListNo >= 0 && store.CustomListNo < kMaxCustomLists;
  const std::string current = named ? store.CustomListNames[store.CustomListNo] : "";
  store.CustomListNames = {};
  store.CustomLists = {};
  int slot = 0;
  store.CustomListNo = kNoList;
  for (const auto& [name, verbs] : lists) {
    if (slot == kMaxCustomLists) break;
    if (name == current) store.CustomListNo = slot;
    store.CustomListNames[slot] = name;
    store.CustomLists[slot++] = verbs;
  }
  SortCustomLists(store);
}

std::variant<ListsByName, ListConflict> mergeLists(const ListsByName& asRead, const ListsByName& ours,
                                                   const ListsByName& theirs) {
  if (const auto taken = nameTaken(asRead, ours, theirs))
    return ListConflict{ListConflict::Kind::NameTaken, *taken};
  ListsByName merged;
  for (const auto& [name, verbs] : ours) {
    if (isChanged(asRead, ours, name)) {
      merged.emplace(name, verbs);
    } else if (theirs.contains(name)) {
      merged.emplace(name, theirs.at(name));
    }
  }
  for (const auto& [name, verbs] : theirs) {
    if (ours.contains(name)) continue;
    if (!asRead.contains(name)) {
      merged.emplace(name, verbs);
    } else if (isChanged(asRead, theirs, name)) {
      return ListConflict{ListConflict::Kind::ChangedMeanwhile, name};
    }
  }
  if (std::ssize(merged) > kMaxCustomLists) return ListConflict{ListConflict::Kind::NoRoom, {}};
  return merged;
}

}  // namespace parlemo
