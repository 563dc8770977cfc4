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

// "a=1 b=2": list a holds verb 1, list b verb 2.
ListsByName lists(std::string_view text) {
  ListsByName named;
  for (size_t at = 0; at + 2 < text.size(); at += 4)
    named[std::string(1, text[at])] = VerbSet().set(text[at + 2] - '0');
  return named;
}

TEST(CustomLists, TwoCopiesKeepEachOthersChangesOrRefuseTheirOwn) {
  using enum ListConflict::Kind;
  struct Case {
    std::string_view asRead, ours, theirs;
    std::variant<std::string_view, ListConflict> merged;
  };
  const Case cases[] = {
      {"a=1 b=2", "a=1 b=2", "a=1 b=2", "a=1 b=2"},
      {"a=1 b=2", "a=1 b=2 c=3", "a=1 b=2 d=4", "a=1 b=2 c=3 d=4"},        // both make one
      {"a=1 b=2", "a=1", "a=1 b=2", "a=1"},                                // ours deletes
      {"a=1 b=2", "a=1 b=2", "a=1", "a=1"},                                // theirs deletes
      {"a=1 b=2", "a=1 b=5", "a=1", "a=1 b=5"},                            // ours changes what theirs deletes
      {"a=1 b=2", "a=1", "a=1 b=6", ListConflict{ChangedMeanwhile, "b"}},  // and the other way
      {"a=1 b=2", "a=1 c=2", "a=1 b=6", ListConflict{ChangedMeanwhile, "b"}},  // a rename
      {"a=1 b=2", "a=1 b=5", "a=1 b=6", "a=1 b=5"},                            // both change: ours counts
      {"a=1 b=2", "a=1 b=2", "a=7 b=2", "a=7 b=2"},                            // theirs changes
      {"a=1", "a=1 c=3", "a=1 c=4", ListConflict{NameTaken, "c"}},
      {"a=1", "a=1 c=3", "a=1 c=3", ListConflict{NameTaken, "c"}},
      {"a=1", "a=1 c=3", "a=1 C=4", ListConflict{NameTaken, "C"}},
      {"a=1 c=2", "a=1 C=2", "a=1 c=2", "C=2 a=1"},         // a new case of letters for its own list
      {"b=2", "b=5", "B=2", ListConflict{NameTaken, "B"}},  // an edit, and a new case of letters for it
  };
  for (const auto& [asRead, ours, theirs, merged] : cases) {
    const auto result = mergeLists(lists(asRead), lists(ours), lists(theirs));
    if (const auto* expected = std::get_if<std::string_view>(&merged)) {
      EXPECT_EQ(std::get<ListsByName>(result), lists(*expected))
          << asRead << " / " << ours << " / " << theirs;
    } else {
      EXPECT_EQ(std::get<ListConflict>(result), std::get<ListConflict>(merged)) << ours << " / " << theirs;
    }
  }
}

// The two copies' new lists together, and one more than there is room for.
TEST(CustomLists, TwoCopiesWhoseNewListsDoNotFitRefuseThisCopysWrite) {
  ListsByName asRead;
  for (int list = 0; list < kMaxCustomLists - 1; ++list)
    asRead["List " + std::to_string(100 + list)] = VerbSet().set(1);
  ListsByName ours = asRead;
  ListsByName theirs = asRead;
  ours["Ours"] = theirs["Theirs"] = VerbSet().set(2);
  EXPECT_EQ(std::get<ListConflict>(mergeLists(asRead, ours, theirs)),
            (ListConflict{ListConflict::Kind::NoRoom, {}}));
  theirs.erase(theirs.begin());
  EXPECT_EQ(std::ssize(std::get<ListsByName>(mergeLists(asRead, ours, theirs))), kMaxCustomLists)
      << "once the other copy has deleted one";
}

TEST(CustomLists, ReplacedListsKeepTheCurrentOneByName) {
  Preferences store;
  for (const std::string_view name : {"b", "d"}) add(store, name);
  ASSERT_EQ(store.CustomListNames[store.CustomListNo], "d");
  replaceLists(store, lists("a=1 c=3 d=4"));
  EXPECT_EQ(namesIn(store), (Names{"a", "c", "d"}));
  EXPECT_EQ(store.CustomListNo, 2);
  replaceLists(store, lists("a=1"));
  EXPECT_FALSE(store.isCustomList(store.CustomListNo));
}

}  // namespace
}  // namespace parlemo
