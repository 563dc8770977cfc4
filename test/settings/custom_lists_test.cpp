#include "settings/custom_lists.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/built_in_verbs.h"

namespace parlemo {
namespace {

using Names = std::vector<std::string>;

Names namesIn(const Preferences& store) {
  return {store.CustomListNames.begin(), store.CustomListNames.begin() + store.nCustomLists};
}

void add(Preferences& store, std::string_view name) {
  LoadCustomList(store, ListEditMode::New);
  CommitCustomList(store, name, VerbSet().set(0));
}

TEST(CustomLists, EveryNameSortsAsInADictionary) {
  const Names sorted = {"\x01odd", "-ir", "apple", "Banana", "ete", "Été", "eux", "zèbre", "日本"};
  Preferences store;
  for (const int i : {7, 5, 8, 3, 0, 6, 2, 4, 1}) add(store, sorted[i]);
  EXPECT_EQ(namesIn(store), sorted);
}

TEST(CustomLists, FaultsAreFoundInOrderAndAListMayKeepItsOwnName) {
  using enum ListEditMode;
  const std::tuple<ListEditMode, std::string_view, int, std::optional<ListFault>> cases[] = {
      {New, "", 0, ListFault::NoName},
      {New, "ÉTÉ", 0, ListFault::DuplicateName},
      {New, "ete", 0, ListFault::NoVerbs},
      {New, "ete", 1, std::nullopt},
      {Copy, "Mu", 1, ListFault::DuplicateName},
      {Edit, "MU", 1, std::nullopt},
      {Edit, "Été", 1, ListFault::DuplicateName},
  };
  Preferences store;
  add(store, "été");
  add(store, "Mu");
  for (const auto& [mode, name, verbCount, fault] : cases) {
    LoadCustomList(store, mode);
    EXPECT_EQ(findListFault(store, name, verbCount), fault) << name;
  }
}

// Users' lists hold positions in the verb table. Were a verb inserted, removed or moved, their lists would
// silently hold other verbs, so this figure must not change once the program is released.
TEST(CustomLists, TheVerbsKeepThePositionsThatSavedListsKnowThemBy) {
  constexpr int kReleasedVerbs = 702;
  std::uint32_t fingerprint = 0;
  for (int verb = 0; verb < kReleasedVerbs; ++verb) {
    for (const unsigned char byte : allVerbs()[verb].Infinitive) fingerprint = 31 * fingerprint + byte;
  }
  EXPECT_EQ(fingerprint, 2591768937U);
}

// The store is compared with a map from name to verbs after every step, also while it is full.
TEST(CustomLists, NoRunOfEditsLosesAListOrGivesItAnotherListsVerbs) {
  constexpr std::uint64_t kSeed = 9;
  Random random(kSeed);
  Preferences store;
  std::map<std::string, VerbSet> expected;
  int refusedAsFull = 0;
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(testing::Message() << "seed " << kSeed << ", step " << step);
    const auto mode = expected.empty() ? ListEditMode::New : static_cast<ListEditMode>(random.below(3));
    store.CustomListNo = random.below(std::max(store.nCustomLists, 1));
    const std::string current = store.CustomListNames[store.CustomListNo];
    const std::string name = "list " + std::to_string(random.below(500));
    const VerbSet verbs = LoadCustomList(store, mode).set(random.below(kMaxVerbs));

    if (step % 7 == 6) {
      DeleteCustomList(store, store.CustomListNo);
      expected.erase(current);
      EXPECT_EQ(store.CustomListNo, 0);
    } else if (const auto fault = findListFault(store, name, 1)) {
      refusedAsFull += fault == ListFault::NoRoom;
    } else {
      CommitCustomList(store, name, verbs);
      if (mode == ListEditMode::Edit) expected.erase(current);
      expected[name] = verbs;
      EXPECT_EQ(store.CustomListNames[store.CustomListNo], name);
    }

    Preferences wanted;
    for (const auto& [listName, listVerbs] : expected) {
      wanted.CustomListNames.at(wanted.nCustomLists) = listName;
      wanted.CustomLists.at(wanted.nCustomLists++) = listVerbs;
    }
    ASSERT_EQ(namesIn(store), namesIn(wanted));
    ASSERT_TRUE(store.CustomLists == wanted.CustomLists);
  }
  EXPECT_GT(refusedAsFull, 0);
}

}  // namespace
}  // namespace parlemo
