#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "text/text.h"

namespace parlemo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr ScreenArea kScreen{0, 22, 1024, 746};
constexpr auto kFileName = "com.Dorove.brevander.preferences";

Preferences defaults() {
  Preferences preferences;
  preferences.Init(kScreen);
  return preferences;
}

TEST(Defaults, TakeTheLargestWindowThatFitsAndCentreIt) {
  const std::pair<ScreenArea, std::array<int, 5>> cases[] = {
      {{0, 22, 1024, 746}, {12, 56, 1000, 678, 16}}, {{0, 0, 999, 800}, {49, 86, 900, 628, 15}},
      {{0, 22, 1000, 699}, {50, 57, 900, 628, 15}},  {{0, 0, 800, 600}, {0, 11, 800, 578, 14}},
      {{0, 22, 789, 578}, {-5, 32, 800, 558, 14}},
  };
  for (const auto& [screen, expected] : cases) {
    Preferences p;
    p.Init(screen);
    EXPECT_EQ((std::array{p.FormLeft, p.FormTop, p.FormWidth, p.FormHeight, p.MainFont}), expected);
  }
}

TEST(SettingsFormat, EveryFieldHasItsPlaceAndSurvivesByteForByte) {
  std::string bytes =
      "\x02\xA6\x03\xE8\x00\x38\xFF\xF8\1\0\x12"s  // frame, overview, text size
      "\0\1\0\0"
      "\1\0\0\0\0\0"
      "\0\0\0\0\0\0\0\0\0\1"  // groups, pronouns, verb types
      "\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0"
      "\0\0\0\1\0\0\0\0\0\0"  // tenses, first verbs
      "\0\1\0\2\0\3\1\0\4\0\x0B\0\x19\0\5\0\1\0\1"s;
  ASSERT_EQ(bytes.size(), 75U);
  bytes += "\1a\5été" + std::string(99, '\0');
  std::string flags(71'811, '\0');
  flags[711 + 710] = 1;
  bytes += flags;

  const Preferences p = decodeSettings(bytes, defaults()).value();
  EXPECT_EQ((std::array{p.FormHeight, p.FormWidth, p.FormTop, p.FormLeft, p.MainFont}),
            (std::array{678, 1000, 56, -8, 18}));
  EXPECT_TRUE(p.TenseGroups[TenseGroup::Compound] && p.Pronouns[Person::Je] &&
              p.VerbTypes[VerbType::Reflexive]);
  EXPECT_TRUE(p.Tenses[Tense::Futur] && p.LinkVerbs[3] && p.AutoCheck && p.CustomListSelected);
  EXPECT_EQ(p.VerbTestIdx, TestType::Translate);
  EXPECT_EQ(p.XWordIdx, PuzzleType::SearchForward);
  EXPECT_EQ(p.WordGameIdx, WordGame::SelectLetters);
  EXPECT_EQ((std::array{p.GridSizeIdx, p.nFreeWords, p.nSearchWords, p.PrintIdx}),
            (std::array{4, 11, 25, 5}));
  EXPECT_EQ(p.nCustomLists, 2);
  EXPECT_EQ(p.CustomListNames[p.CustomListNo], "été");
  EXPECT_EQ(p.CustomLists[1], VerbSet().set(710));
  EXPECT_EQ(encodeSettings(p), bytes);
  EXPECT_EQ(encodeSettings(defaults()).size(), 71'987U);
}

TEST(SettingsFormat, AShortFileIsAFailedRead) {
  const std::string bytes = encodeSettings(defaults());
  for (const size_t size : {0, 1, 74, 75, 176, 71'986}) {
    EXPECT_FALSE(decodeSettings(bytes.substr(0, size), defaults())) << size;
  }
}

TEST(SettingsFormat, GapsCloseAndTheChosenListStaysChosen) {
  Preferences stored = defaults();
  stored.CustomListNames = {"  ", "b", "", "d"};
  for (int slot = 0; slot < 4; ++slot) stored.CustomLists[slot].set(slot);

  for (const auto& [before, after] : {std::pair{3, 1}, {0, kNoList}, {kNoList, kNoList}}) {
    stored.CustomListNo = before;
    const Preferences read = decodeSettings(encodeSettings(stored), defaults()).value();
    EXPECT_EQ(read.CustomListNo, after);
    EXPECT_EQ(read.CustomListNames, (decltype(read.CustomListNames){"b", "d"}));
    EXPECT_EQ(read.CustomLists, (decltype(read.CustomLists){VerbSet().set(1), VerbSet().set(3)}));
  }
}

TEST(SettingsFormat, RandomBytesGiveUsableSettings) {
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    std::string bytes(100'000, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.below(3) ? random.below(256) : 0);

    const Preferences p = decodeSettings(bytes, defaults()).value();
    EXPECT_TRUE(kTextSizes.contains(p.MainFont) && kGridSizeIndexes.contains(p.GridSizeIdx));
    EXPECT_TRUE(kFreeWordCounts.contains(p.nFreeWords) && kSearchWordCounts.contains(p.nSearchWords));
    EXPECT_TRUE(kPrintTenseIndexes.contains(p.PrintIdx) && p.VerbTestIdx <= TestType::Translate);
    EXPECT_TRUE(p.CustomListNo == kNoList || p.isCustomList(p.CustomListNo));
    for (const std::string& name : p.CustomListNames) EXPECT_TRUE(text::isValid(name));
    EXPECT_EQ(decodeSettings(encodeSettings(p), defaults()).value().CustomListNames, p.CustomListNames);
  }
}

class SettingsFileTest : public testing::Test {
protected:
  TempFolder home;
  const UserFolders folders{home.path(), home.path() / ".config"};
};

TEST_F(SettingsFileTest, PrefersAnExistingFileThenTheLibraryFolder) {
  const fs::path inConfig = folders.config / kFileName;
  const fs::path inLibrary = folders.home / "Library" / "PREFERENCES" / kFileName;
  fs::create_directory(folders.home / "Library");
  EXPECT_EQ(SettingsFile(folders).path(), inConfig);
  fs::create_directory(inLibrary.parent_path());
  EXPECT_EQ(SettingsFile(folders).path(), inLibrary);
  writeFile(inConfig, "");
  EXPECT_EQ(SettingsFile(folders).path(), inConfig);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideOnlyWhenItIsReplaced) {
  writeFile(folders.config / kFileName, "damaged");
  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  EXPECT_TRUE(preferences.EnterOptions);

  file.WritePreferences(preferences, writeFile);
  EXPECT_EQ(readFile(file.path()), "damaged");

  preferences.ProgramOK = true;
  file.WritePreferences(preferences, writeFile);
  EXPECT_EQ(readFile(file.path().string() + ".unread"), "damaged");
  EXPECT_FALSE(SettingsFile(folders).ReadPreferences(kScreen).EnterOptions);

  // Later damage goes beside the copies kept before.
  for (const std::string_view later : {"damaged again", "and again"}) {
    writeFile(file.path(), later);
    SettingsFile(folders).WritePreferences(preferences, writeFile);
  }
  EXPECT_EQ(readFile(file.path().string() + ".unread"), "damaged");
  EXPECT_EQ(readFile(file.path().string() + ".unread-2"), "damaged again");
  EXPECT_EQ(readFile(file.path().string() + ".unread-3"), "and again");
  EXPECT_FALSE(SettingsFile(folders).ReadPreferences(kScreen).EnterOptions);
}

// A list is written "name=verb"; the one marked with "*" is the current one.
void setLists(Preferences& preferences, std::string_view lists) {
  preferences.CustomListNames = {};
  preferences.CustomLists = {};
  int slot = 0;
  for (const std::string& list : text::split(lists, " ")) {
    if (list.empty()) continue;
    if (list.ends_with('*')) preferences.CustomListNo = slot;
    preferences.CustomListNames[slot] = list.substr(0, 1);
    preferences.CustomLists[slot++].set(list[2] - '0');
  }
  compactCustomLists(preferences);
}

TEST_F(SettingsFileTest, AProgramThatIsOpenTwiceLosesNoList) {
  struct Case {
    std::string_view atStart, closedFirst, closedLast, expected;
  };
  const Case cases[] = {
      {"", "a=1", "b=2*", "a=1 b=2*"},
      {"a=1 b=2", "a=5 b=2 c=3", "a=1 b=2*", "a=5 b=2* c=3"},
      {"a=1 b=2", "a=1 b=2", "b=2*", "b=2*"},
      {"a=1 b=2", "a=5", "a=6 b=2*", "a=6 b=2*"},  // the last word counts,
      {"a=1 b=2", "a=5 b=2", "b=2*", "a=5 b=2*"},  // unless it would delete new work
  };
  for (const Case& c : cases) {
    const auto close = [](SettingsFile& file, std::string_view lists) {
      Preferences preferences = defaults();
      preferences.ProgramOK = true;
      setLists(preferences, lists);
      file.WritePreferences(preferences, writeFile);
    };
    SettingsFile first(folders), last(folders);
    fs::remove(first.path());
    if (!c.atStart.empty()) close(first, c.atStart);
    first.ReadPreferences(kScreen);
    last.ReadPreferences(kScreen);
    close(first, c.closedFirst);
    close(last, c.closedLast);

    Preferences expected = defaults();
    setLists(expected, c.expected);
    EXPECT_TRUE(readFile(last.path()) == encodeSettings(expected)) << c.expected;
  }
}

TEST_F(SettingsFileTest, ItsOwnEarlierWritesNeverComeBackWhetherTheyWorkedOrFailed) {
  const std::pair<std::string_view, bool> writes[] = {
      {"a=1 b=2*", true}, {"b=3*", false}, {"b=3*", true}, {"b=2*", true}};
  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  preferences.ProgramOK = true;
  for (const auto& [lists, works] : writes) {
    setLists(preferences, lists);
    file.WritePreferences(
        preferences, works ? SettingsFile::Replace(writeFile) : [](auto&&...) {});
    EXPECT_EQ(readFile(file.path()) == encodeSettings(preferences), works) << lists;
  }
}

}  // namespace
}  // namespace parlemo
