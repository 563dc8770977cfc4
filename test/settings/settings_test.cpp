#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <future>
#include <map>
#include <tuple>

#include "settings/disk.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "support/disk_printing.h"
#include "support/temp_folder.h"
#include "text/text.h"

namespace parlemo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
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
  flags[3] = flags[711 + 710] = 1;
  bytes += flags;

  const DecodedSettings read = decodeSettings(bytes, defaults()).value();
  EXPECT_TRUE(read.whole);
  const Preferences& p = read.settings;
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
  EXPECT_EQ(p.CustomLists[0], VerbSet().set(3));
  EXPECT_EQ(p.CustomLists[1], VerbSet().set(710));
  EXPECT_EQ(encodeSettings(p), bytes);
  EXPECT_EQ(encodeSettings(defaults()).size(), 71'987U);
}

TEST(SettingsFormat, GapsCloseAndTheChosenListStaysChosen) {
  Preferences stored = defaults();
  stored.CustomListNames = {"  ", "b", "", "d"};
  for (int slot = 0; slot < 4; ++slot) stored.CustomLists[slot].set(slot);

  for (const auto& [before, after] : {std::pair{3, 1}, {0, kNoList}, {kNoList, kNoList}}) {
    stored.CustomListNo = before;
    const Preferences read = decodeSettings(encodeSettings(stored), defaults()).value().settings;
    EXPECT_EQ(read.CustomListNo, after);
    EXPECT_EQ(read.CustomListNames, (decltype(read.CustomListNames){"b", "d"}));
    EXPECT_EQ(read.CustomLists, (decltype(read.CustomLists){VerbSet().set(1), VerbSet().set(3)}));
  }
}

// Every field differs from its default, and three lists fill the first slots.
Preferences everyFieldChanged() {
  Preferences p = defaults();
  std::tie(p.FormHeight, p.FormWidth, p.FormTop, p.FormLeft) = std::tuple(578, 800, 200, 300);
  p.ShowOverview = false;
  p.MainFont = 18;
  p.TenseGroups[TenseGroup::Compound] = true;
  p.Pronouns[Person::Je] = false;
  p.VerbTypes[VerbType::Reflexive] = false;
  p.Tenses[Tense::Futur] = true;
  p.LinkVerbs[3] = true;
  p.VerbTestIdx = TestType::Translate;
  p.XWordIdx = PuzzleType::SearchForward;
  p.WordGameIdx = WordGame::SelectLetters;
  p.AutoCheck = true;
  std::tie(p.GridSizeIdx, p.nFreeWords, p.nSearchWords, p.PrintIdx) = std::tuple(4, 11, 25, 5);
  p.CustomListSelected = true;
  p.CustomListNo = 1;
  p.CustomListNames = {"Alpha", "Été", "Mu"};
  p.CustomLists = {VerbSet(0b11), VerbSet().set(5), VerbSet().set(710)};
  p.nCustomLists = 3;
  return p;
}

std::string currentList(const Preferences& p) {
  return p.isCustomList(p.CustomListNo) ? p.CustomListNames[p.CustomListNo] : "";
}

template <auto member>
bool same(const Preferences& a, const Preferences& b) {
  return a.*member == b.*member;
}

// In the order of the file.
using FixedField = std::pair<std::string_view, bool (*)(const Preferences&, const Preferences&)>;
const FixedField kFixedFields[] = {
    {"frame",
     [](const Preferences& a, const Preferences& b) {
       return std::tie(a.FormHeight, a.FormWidth, a.FormTop, a.FormLeft) ==
              std::tie(b.FormHeight, b.FormWidth, b.FormTop, b.FormLeft);
     }},
    {"overview", same<&Preferences::ShowOverview>},
    {"size", same<&Preferences::MainFont>},
    {"groups", same<&Preferences::TenseGroups>},
    {"pronouns", same<&Preferences::Pronouns>},
    {"types", same<&Preferences::VerbTypes>},
    {"tenses", same<&Preferences::Tenses>},
    {"first verbs", same<&Preferences::LinkVerbs>},
    {"test", same<&Preferences::VerbTestIdx>},
    {"puzzle", same<&Preferences::XWordIdx>},
    {"game", same<&Preferences::WordGameIdx>},
    {"check", same<&Preferences::AutoCheck>},
    {"grid", same<&Preferences::GridSizeIdx>},
    {"free words", same<&Preferences::nFreeWords>},
    {"search words", same<&Preferences::nSearchWords>},
    {"print", same<&Preferences::PrintIdx>},
    {"list chosen", same<&Preferences::CustomListSelected>},
    {"current", [](const Preferences& a, const Preferences& b) { return currentList(a) == currentList(b); }},
};

// The fields that took their defaults, "X..." for X and all after it; a field that is neither as it was nor
// its default is marked "?". Then, after "|", the lists kept, each with the verbs that it had.
std::string whatIsKept(const Preferences& read, const Preferences& original) {
  std::vector<std::string> kept;
  for (const auto& [name, same] : kFixedFields) {
    if (!same(read, original)) kept.push_back(std::string(name) + (same(read, defaults()) ? "" : "?"));
  }
  const auto last = std::ranges::find(kFixedFields, kept.empty() ? "" : kept.front(), &FixedField::first);
  if (kept.size() > 1 && std::ssize(kept) == std::end(kFixedFields) - last) kept = {kept.front() + "..."};

  const ListsByName lists = listsByName(original);
  if (read.nCustomLists > 0) kept.emplace_back("|");
  for (const auto& [name, verbs] : listsByName(read)) {
    const bool asItWas = lists.contains(name) && lists.at(name) == verbs;
    kept.push_back(name + (asItWas ? "" : "?"));
  }
  return text::join(kept, " ");
}

TEST(SettingsFormat, ADamagedFileKeepsEveryFieldAndListThatIsWhole) {
  const Preferences original = everyFieldChanged();
  const std::string bytes = encodeSettings(original);
  constexpr size_t kFirstName = 75;
  constexpr size_t kFirstVerbs = kFirstName + 6 + 6 + 3 + 98;
  ASSERT_EQ(bytes.size(), kFirstVerbs + kMaxCustomLists * kMaxVerbs);
  const auto cut = [&](size_t size) { return bytes.substr(0, size); };
  const auto flipped = [&](size_t offset, int bits) {
    std::string damaged = bytes;
    damaged[offset] = static_cast<char>(damaged[offset] ^ bits);
    return damaged;
  };
  const std::tuple<std::string_view, std::string, std::string_view> cases[] = {
      {"empty", cut(0), "first run"},
      {"cut in the height", cut(1), "first run"},
      {"cut in the left", cut(7), "first run"},
      {"cut after the frame", cut(8), "overview..."},
      {"cut in the text size", cut(10), "size..."},
      {"cut in the tenses", cut(33), "tenses..."},
      {"cut before the current list", cut(73), "current"},
      {"cut in a name", cut(kFirstName + 9), "current"},
      {"cut after the names", cut(kFirstVerbs), "current"},
      {"cut in the second list's verbs", cut(kFirstVerbs + kMaxVerbs + 300), "current | Alpha"},
      {"cut after the third list's verbs", cut(kFirstVerbs + 3 * kMaxVerbs), "| Alpha Mu Été"},
      {"without the last byte", cut(bytes.size() - 1), "| Alpha Mu Été"},
      {"the height made negative", flipped(0, 0x80), "frame | Alpha Mu Été"},
      {"the width made huge", flipped(2, 0x40), "frame | Alpha Mu Été"},
      {"the left made far", flipped(6, 0x60), "frame | Alpha Mu Été"},
      {"the text size flipped", flipped(10, 0x20), "size | Alpha Mu Été"},
      {"the overview flag flipped", flipped(8, 0x04), "overview | Alpha Mu Été"},
      {"a name's length flipped", flipped(kFirstName + 6, 0x40), "current"},
      {"a verb flag flipped", flipped(kFirstVerbs + kMaxVerbs + 9, 0x10), "current | Alpha Mu"},
      {"a byte added", bytes + '\0', "| Alpha Mu Été"},
      {"a list's verbs zeroed", flipped(kFirstVerbs + kMaxVerbs + 5, 1), "| Alpha Mu Été?"},
  };
  for (const auto& [damage, damaged, kept] : cases) {
    const auto read = decodeSettings(damaged, defaults());
    EXPECT_EQ(read ? whatIsKept(read->settings, original) : "first run", kept) << damage;
    EXPECT_FALSE(read && read->whole) << damage;
  }
  const auto zeroed = decodeSettings(std::get<1>(cases[std::size(cases) - 1]), defaults());
  EXPECT_EQ(zeroed.value().listsWithoutVerbs, std::vector<std::string>{"Été"});
}

TEST(SettingsFormat, RandomBytesGiveUsableSettings) {
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    std::string bytes(100'000, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.below(3) ? random.below(256) : 0);

    const Preferences p = decodeSettings(bytes, defaults()).value().settings;
    EXPECT_TRUE(kTextSizes.contains(p.MainFont) && kGridSizeIndexes.contains(p.GridSizeIdx));
    EXPECT_TRUE(kFreeWordCounts.contains(p.nFreeWords) && kSearchWordCounts.contains(p.nSearchWords));
    EXPECT_TRUE(kPrintTenseIndexes.contains(p.PrintIdx) && p.VerbTestIdx <= TestType::Translate);
    EXPECT_TRUE(p.CustomListNo == kNoList || p.isCustomList(p.CustomListNo));
    for (const std::string& name : p.CustomListNames) EXPECT_TRUE(text::isValid(name));
    EXPECT_EQ(decodeSettings(encodeSettings(p), defaults()).value().settings.CustomListNames,
              p.CustomListNames);
  }
}

// What `run` says in a child process with the rights of a user who is not root, as one who runs the program
// beside root's files; "hung" if it has not ended after a few seconds.
std::string asAnotherUser(const std::function<std::string()>& run) {
  int result[2];
  if (pipe(result) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    alarm(5);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(EXIT_FAILURE);
    const std::string text = run();
    [[maybe_unused]] const auto written = ::write(result[1], text.data(), text.size());
    _exit(EXIT_SUCCESS);
  }
  close(result[1]);
  std::string told;
  char byte = 0;
  while (read(result[0], &byte, 1) == 1) told += byte;
  close(result[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? "hung" : told;
}

class SettingsFileTest : public testing::Test {
protected:
  TempFolder home;
  const UserFolders folders{home.path(), home.path() / ".config"};

  // A copy of the program past its start-up pages.
  struct Copy {
    SettingsFile file;
    Preferences settings;
  };
  Copy started() {
    SettingsFile file(folders);
    Preferences settings = file.ReadPreferences(kScreen);
    settings.ProgramOK = true;
    return {std::move(file), std::move(settings)};
  }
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

TEST_F(SettingsFileTest, ADamagedFileIsKeptAsItWasBeforeItIsWrittenOver) {
  const fs::path path = folders.config / kFileName;
  const auto copy = [&](std::string_view number) {
    return fs::path(path) += ".unread" + std::string(number);
  };
  const std::string whole = encodeSettings(everyFieldChanged());
  const std::string damaged = whole.substr(0, whole.size() - 1);
  writeFile(path, damaged);

  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  EXPECT_FALSE(preferences.EnterOptions);
  ASSERT_TRUE(file.damage());
  EXPECT_EQ(file.damage()->listsKept, 3);
  EXPECT_EQ(file.damage()->copy, copy(""));
  EXPECT_TRUE(readFile(copy("")) == damaged && readFile(path) == damaged) << "copied, and still in its place";
  ASSERT_FALSE(file.WritePreferences(preferences));
  EXPECT_TRUE(readFile(path) == damaged) << "nothing is written before the start-up pages are passed";

  preferences.ProgramOK = true;
  ASSERT_FALSE(file.WritePreferences(preferences));
  EXPECT_TRUE(readFile(path) == whole);
  EXPECT_FALSE(SettingsFile(folders).damage());

  // Without its frame it is a first run. Damage that only a write finds is copied aside then.
  writeFile(path, "damaged");
  SettingsFile later(folders);
  EXPECT_TRUE(later.ReadPreferences(kScreen).EnterOptions);
  EXPECT_EQ(later.damage()->listsKept, 0);
  EXPECT_EQ(later.damage()->copy, copy("-2"));
  // Another damaged file takes its place. Written into the file, it would be in the copy too, which is the
  // file under a second name.
  fs::remove(path);
  writeFile(path, "and again");
  ASSERT_FALSE(later.WritePreferences(preferences));
  EXPECT_EQ(readFile(copy("")).size(), damaged.size());
  EXPECT_EQ(readFile(copy("-2")), "damaged");
  EXPECT_EQ(readFile(copy("-3")), "and again");
  SettingsFile(folders).ReadPreferences(kScreen);
  EXPECT_FALSE(SettingsFile(folders).damage());
}

// A copy aside is named only once it is whole and synced, and its name is synced before the damaged file can
// be written over: a refused sync leaves no name that a power cut may undo, and a kill in the middle of a
// byte copy leaves only a temporary file, which the next write removes.
TEST_F(SettingsFileTest, ACopyAsideIsNamedOnlyOnceItIsWholeAndSynced) {
  const fs::path path = folders.config / kFileName;
  const fs::path named = fs::path(path) += ".unread";
  const std::string damaged = encodeSettings(everyFieldChanged()).substr(0, 1000);
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "the folder" : "the copy");
    fs::remove_all(folders.config);
    Copy copy = started();
    writeFile(path, damaged);
    DiskCalls refused;
    (folder ? refused.syncFolder : refused.syncFile) = [](int) { return errno = EIO, -1; };
    const auto fault = copy.file.WritePreferences(copy.settings, refused);
    ASSERT_TRUE(fault);
    const auto* notKept = std::get_if<faults::NotKeptAside>(&*fault);
    ASSERT_TRUE(notKept);
    EXPECT_EQ(notKept->disk.error, EIO);
    EXPECT_TRUE(readFile(path) == damaged);
    EXPECT_FALSE(fs::exists(named));
  }

  fs::remove_all(folders.config);
  Copy copy = started();
  writeFile(path, damaged);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DiskCalls killedInTheCopy;
    killedInTheCopy.link = [](const char*, const char*) { return errno = EPERM, -1; };
    killedInTheCopy.write = [](int descriptor, const void* bytes, size_t count) -> ssize_t {
      [[maybe_unused]] const auto half = ::write(descriptor, bytes, count / 2);
      _exit(EXIT_SUCCESS);
    };
    (void)copy.file.WritePreferences(copy.settings, killedInTheCopy);
    _exit(EXIT_FAILURE);
  }
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(fs::exists(named)) << "no half copy under its name";
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  EXPECT_TRUE(readFile(named) == damaged);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folders.config)) left.push_back(entry.path().filename());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{kFileName, kFileName + ".lock"s, kFileName + ".unread"s}));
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
  SortCustomLists(preferences);
}

std::string listsIn(const fs::path& path) {
  std::vector<std::string> lists;
  for (const auto& [name, verbs] : listsByName(decodeSettings(readFile(path), defaults()).value().settings)) {
    for (int verb = 0; verb < 10; ++verb) {
      if (verbs[verb]) lists.push_back(name + "=" + std::to_string(verb));
    }
  }
  return text::join(lists, " ");
}

// Saves "x=n" and deletes "-x" in a copy that holds these lists.
void change(Preferences& preferences, std::string_view changes) {
  ListsByName lists = listsByName(preferences);
  for (const std::string& change : text::split(changes, " ")) {
    if (change.starts_with('-')) {
      lists.erase(change.substr(1));
    } else {
      lists[change.substr(0, 1)] = VerbSet().set(change[2] - '0');
    }
  }
  replaceLists(preferences, lists);
}

// Each copy writes at every save and delete, and again at its close. Whichever closes first, no list comes
// back that either deleted, and no change that either made is lost; where both changed one list, the
// later change counts, and a delete of a list that the other copy changed is refused.
TEST_F(SettingsFileTest, TwoCopiesOfTheProgramKeepEachOthersChanges) {
  struct Write {
    char copy;
    std::string_view changes;
    bool refused = false;
  };
  const std::pair<std::vector<Write>, std::string_view> cases[] = {
      {{{'B', "-a"}}, "b=2 c=3 d=4"},
      {{{'A', "-a"}, {'B', "-c"}, {'A', "b=5"}, {'B', "d=6"}}, "b=5 d=6"},
      {{{'A', "e=5"}, {'B', "f=6"}}, "a=1 b=2 c=3 d=4 e=5 f=6"},
      {{{'A', "-a"}, {'B', "a=7"}}, "a=7 b=2 c=3 d=4"},
      {{{'B', "a=7"}, {'A', "-a", true}}, "a=7 b=2 c=3 d=4"},
      {{{'A', "a=5"}, {'B', "a=6"}}, "a=6 b=2 c=3 d=4"},
      {{{'A', "-a z=1"}, {'B', "b=8"}}, "b=8 c=3 d=4 z=1"},
      {{{'A', "y=1"}, {'B', "-a"}}, "b=2 c=3 d=4 y=1"},
  };
  for (const auto& [writes, expected] : cases) {
    for (const std::string_view closing : {"AB", "BA"}) {
      SCOPED_TRACE(testing::Message() << expected << ", closing " << closing);
      Preferences atStart = defaults();
      atStart.ProgramOK = true;
      setLists(atStart, "a=1 b=2 c=3 d=4");
      ASSERT_FALSE(writeFile(folders.config / kFileName, encodeSettings(atStart)));
      std::map<char, Preferences> copies{{'A', atStart}, {'B', atStart}};
      std::map<char, SettingsFile> files;
      for (const char copy : {'A', 'B'}) files.emplace(copy, folders).first->second.ReadPreferences(kScreen);
      for (const auto& [copy, changes, refused] : writes) {
        change(copies[copy], changes);
        EXPECT_EQ(files.at(copy).WritePreferences(copies[copy]).has_value(), refused) << changes;
      }
      for (const char copy : closing) ASSERT_FALSE(files.at(copy).WritePreferences(copies[copy]));
      EXPECT_EQ(listsIn(folders.config / kFileName), expected);
      EXPECT_EQ(listsByName(copies['A']), listsByName(copies['B'])) << "both show the file's lists";
    }
  }
}

// The file was damaged after this copy read it.
TEST_F(SettingsFileTest, AListThatADamagedFileLacksOrHoldsWithoutVerbsIsNeitherDeletedNorEmptied) {
  const fs::path path = folders.config / kFileName;
  Preferences preferences = defaults();
  preferences.ProgramOK = true;
  setLists(preferences, "a=1 b=2");
  const std::string whole = encodeSettings(preferences);
  Preferences withoutVerbs = preferences;
  withoutVerbs.CustomLists[1].reset();
  constexpr size_t kInTheSecondVerbs = 75 + 2 * 2 + 99 + kMaxVerbs + 10;
  const std::string damages[] = {whole.substr(0, kInTheSecondVerbs), encodeSettings(withoutVerbs)};
  for (const std::string& damaged : damages) {
    ASSERT_FALSE(writeFile(path, whole));
    SettingsFile file(folders);
    file.ReadPreferences(kScreen);
    ASSERT_FALSE(writeFile(path, damaged));
    ASSERT_FALSE(file.WritePreferences(preferences));
    EXPECT_EQ(listsIn(path), "a=1 b=2");
  }
}

TEST_F(SettingsFileTest, ItsOwnEarlierWritesNeverComeBackWhetherTheyWorkedOrFailed) {
  const std::pair<std::string_view, bool> writes[] = {
      {"a=1 b=2*", true}, {"b=3*", false}, {"b=3*", true}, {"b=2*", true}};
  DiskCalls fullDisk;
  fullDisk.syncFile = [](int) { return errno = ENOSPC, -1; };
  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  preferences.ProgramOK = true;
  for (const auto& [lists, works] : writes) {
    setLists(preferences, lists);
    const std::string before = readFile(file.path());
    const auto fault = file.WritePreferences(preferences, works ? DiskCalls() : fullDisk);
    EXPECT_EQ(fault,
              works ? std::nullopt : std::optional(WriteFault{faults::NotWritten{{file.path(), ENOSPC}}}));
    EXPECT_TRUE(readFile(file.path()) == (works ? encodeSettings(preferences) : before)) << lists;
  }
}

// The other copy's write begins while this copy's replace is under way, and must wait for it to end. It then
// reads what this copy wrote, so neither write undoes the other, and the later one's settings count.
TEST_F(SettingsFileTest, WritesOfTwoCopiesThatCrossAreDoneOneAfterTheOther) {
  struct Crossing {
    std::string_view name;
    std::string_view outer;  // all that this copy holds after its change
    std::string_view inner;  // and the other copy
    std::string_view written;
    std::optional<WriteFault> innerFault;
  };
  const WriteFault nameTaken{faults::OtherCopysChange{{ListConflict::Kind::NameTaken, "e"}}};
  const Crossing crossings[] = {
      {"a save inside a delete", "b=2 c=3 d=4", "a=1 b=2 c=3 d=4 e=5", "b=2 c=3 d=4 e=5", {}},
      {"a delete inside a save", "a=1 b=2 c=3 d=4 e=5", "a=1 c=3 d=4", "a=1 c=3 d=4 e=5", {}},
      {"a new list of the same name inside a save", "a=1 b=2 c=3 d=4 e=5", "E=6 a=1 b=2 c=3 d=4",
       "a=1 b=2 c=3 d=4 e=5", nameTaken},
      {"both closes", "a=1 b=2 c=3 d=4", "a=1 b=2 c=3 d=4", "a=1 b=2 c=3 d=4", {}},
  };
  const fs::path path = folders.config / kFileName;
  for (const auto& [name, outer, inner, written, innerFault] : crossings) {
    SCOPED_TRACE(name);
    Preferences atStart = defaults();
    atStart.ProgramOK = true;
    setLists(atStart, "a=1 b=2 c=3 d=4");
    ASSERT_FALSE(writeFile(path, encodeSettings(atStart)));
    SettingsFile outerFile(folders);
    SettingsFile innerFile(folders);
    Preferences outerCopy = outerFile.ReadPreferences(kScreen);
    Preferences innerCopy = innerFile.ReadPreferences(kScreen);
    outerCopy.ProgramOK = innerCopy.ProgramOK = true;
    outerCopy.MainFont = 15;
    innerCopy.MainFont = 20;
    setLists(outerCopy, outer);
    setLists(innerCopy, inner);

    std::future<std::optional<WriteFault>> innerWrite;
    DiskCalls crossed;
    crossed.syncFile = [&](int descriptor) {
      innerWrite = std::async(std::launch::async, [&] { return innerFile.WritePreferences(innerCopy); });
      EXPECT_EQ(innerWrite.wait_for(100ms), std::future_status::timeout) << "the other copy waits";
      return fdatasync(descriptor);
    };
    ASSERT_FALSE(outerFile.WritePreferences(outerCopy, crossed));
    EXPECT_EQ(innerWrite.get(), innerFault);
    EXPECT_EQ(listsIn(path), written);
    const Preferences read = decodeSettings(readFile(path), defaults()).value().settings;
    EXPECT_EQ(read.MainFont, innerFault ? 15 : 20);

    // A refused save leaves the list in the editor, not in the settings that a close writes.
    if (innerFault) {
      EXPECT_EQ(listsByName(innerCopy), listsByName(outerCopy));
    }
    ASSERT_FALSE(innerFile.WritePreferences(innerCopy));
    ASSERT_FALSE(outerFile.WritePreferences(outerCopy));
    EXPECT_EQ(listsIn(path), written) << "after both close";
  }
}

TEST_F(SettingsFileTest, AWriteWaitsForAnotherCopysButNotForACopyThatWasKilled) {
  const fs::path path = folders.config / kFileName;
  Preferences preferences = defaults();
  preferences.ProgramOK = true;
  ASSERT_FALSE(SettingsFile(folders).WritePreferences(preferences));
  int holding[2];
  ASSERT_EQ(pipe(holding), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // Stopped in its replace, with the lock held.
    DiskCalls stopped;
    stopped.syncFile = [&](int) {
      [[maybe_unused]] const auto written = write(holding[1], "!", 1);
      pause();
      return 0;
    };
    (void)SettingsFile(folders).WritePreferences(preferences, stopped);
    _exit(EXIT_FAILURE);
  }
  char signal = 0;
  ASSERT_EQ(read(holding[0], &signal, 1), 1);

  SettingsFile file(folders, 50ms);
  file.ReadPreferences(kScreen);
  setLists(preferences, "a=1");
  EXPECT_EQ(file.WritePreferences(preferences), (WriteFault{faults::InUse{file.lockPath(), 50ms}}));
  EXPECT_EQ(listsIn(path), "") << "as it was";

  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  ASSERT_TRUE(fs::exists(fs::path(path) += ".lock"));
  EXPECT_FALSE(file.WritePreferences(preferences));
  EXPECT_EQ(listsIn(path), "a=1");
}

// A list read without verbs is written back without them, which is no new damage: the file is kept aside once
// however often it is written, also by later runs.
TEST_F(SettingsFileTest, AFileWrittenAfterItsListsWithoutVerbsIsKeptAsideOnce) {
  const fs::path path = folders.config / kFileName;
  Preferences preferences = defaults();
  setLists(preferences, "a=1 b=2");
  preferences.CustomLists[1].reset();
  writeFile(path, encodeSettings(preferences));
  for (int run = 0; run < 3; ++run) {
    SettingsFile file(folders);
    Preferences read = file.ReadPreferences(kScreen);
    EXPECT_EQ(file.damage().has_value(), run == 0) << "told of once";
    read.ProgramOK = true;
    for (int save = 0; save < 3; ++save) {
      read.MainFont = 15 + save;
      ASSERT_FALSE(file.WritePreferences(read));
    }
  }
  EXPECT_TRUE(fs::exists(fs::path(path) += ".unread"));
  EXPECT_FALSE(fs::exists(fs::path(path) += ".unread-2"));

  // A list found without verbs that no copy shows so is new damage.
  Preferences more = decodeSettings(readFile(path), defaults()).value().settings;
  more.CustomListNames[2] = "c";
  more.nCustomLists = 3;
  writeFile(path, encodeSettings(more));
  SettingsFile file(folders);
  file.ReadPreferences(kScreen);
  ASSERT_TRUE(file.damage());
  EXPECT_EQ(file.damage()->copy, fs::path(path) += ".unread-2");
}

// Two starts at once on a damaged file keep one copy of it between them, and a name that another file has
// taken is passed by.
TEST_F(SettingsFileTest, StartsThatCrossKeepTheDamagedFileAsideOnce) {
  const fs::path path = folders.config / kFileName;
  const std::string damaged = encodeSettings(everyFieldChanged()).substr(0, 1000);
  writeFile(path, damaged);
  writeFile(fs::path(path) += ".unread", "another file");

  SettingsFile second(folders);
  // The first start holds the lock while it keeps the file aside.
  std::optional<FileLock> firstStart(std::in_place, second.lockPath(), 0ms, DiskCalls());
  std::future<std::optional<Damage>> secondStart = std::async(std::launch::async, [&] {
    second.ReadPreferences(kScreen);
    return second.damage();
  });
  EXPECT_EQ(secondStart.wait_for(100ms), std::future_status::timeout) << "the second start waits";
  writeFile(fs::path(path) += ".unread-2", damaged);
  firstStart.reset();
  const auto damage = secondStart.get();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->copy, fs::path(path) += ".unread-2") << "kept by the first";
  EXPECT_EQ(readFile(fs::path(path) += ".unread"), "another file");

  // Alone, a start passes the name that another file has taken.
  fs::remove(fs::path(path) += ".unread-2");
  SettingsFile alone(folders);
  alone.ReadPreferences(kScreen);
  ASSERT_TRUE(alone.damage());
  EXPECT_EQ(alone.damage()->copy, fs::path(path) += ".unread-2");
  EXPECT_TRUE(readFile(fs::path(path) += ".unread-2") == damaged);
  EXPECT_FALSE(fs::exists(fs::path(path) += ".unread-3"));
}

// A tidy-up removes the lock file while this copy holds it, and the other copy, which then locks a new one,
// saves a list before this copy's rename. This copy takes the new lock, reads again and keeps that list.
TEST_F(SettingsFileTest, ALockWhoseFileIsRemovedWhileHeldIsTakenAgain) {
  Preferences atStart = defaults();
  atStart.ProgramOK = true;
  setLists(atStart, "a=1");
  ASSERT_FALSE(SettingsFile(folders).WritePreferences(atStart));
  Copy ours = started();
  Copy theirs = started();
  change(ours.settings, "b=2");
  change(theirs.settings, "c=3");

  DiskCalls tidied;
  int syncs = 0;
  tidied.syncFile = [&](int descriptor) {
    if (syncs++ == 0) {
      fs::remove(ours.file.lockPath());
      EXPECT_FALSE(theirs.file.WritePreferences(theirs.settings));
    }
    return fdatasync(descriptor);
  };
  ASSERT_FALSE(ours.file.WritePreferences(ours.settings, tidied));
  EXPECT_EQ(syncs, 2) << "written again";
  EXPECT_EQ(listsIn(ours.file.path()), "a=1 b=2 c=3");
  EXPECT_EQ(listsByName(ours.settings),
            listsByName(decodeSettings(readFile(ours.file.path()), defaults())->settings));
}

// The lock file is replaced while this copy waits for it and another holds the new one. Once this copy has
// the old file, it neither writes nor removes the other's temporary file, but waits for the lock now named.
TEST_F(SettingsFileTest, ALockFileReplacedWhileACopyWaitsForItIsWaitedForAgain) {
  Copy waiting = started();
  fs::create_directories(folders.config);
  change(waiting.settings, "a=1");
  const fs::path lock = waiting.file.lockPath();
  std::optional<FileLock> old(std::in_place, lock, 0ms, DiskCalls());
  std::promise<void> waits;
  DiskCalls told;
  told.waiting = [&, once = false](bool wait) mutable {
    if (wait && !std::exchange(once, true)) waits.set_value();
  };
  auto write =
      std::async(std::launch::async, [&] { return waiting.file.WritePreferences(waiting.settings, told); });
  ASSERT_EQ(waits.get_future().wait_for(5s), std::future_status::ready);
  fs::remove(lock);
  std::optional<FileLock> renewed(std::in_place, lock, 0ms, DiskCalls());
  const fs::path othersTemporary = fs::path(waiting.file.path()) += ".new-0123456789abcdef";
  ASSERT_FALSE(writeFile(othersTemporary, "the other copy's"));
  old.reset();
  EXPECT_EQ(write.wait_for(200ms), std::future_status::timeout) << "it waits for the lock now named";
  EXPECT_TRUE(fs::exists(othersTemporary));
  renewed.reset();
  EXPECT_FALSE(write.get());
  EXPECT_EQ(listsIn(waiting.file.path()), "a=1");
}

// What this copy last wrote is not written again while the file holds it, as at a close told to end during a
// save: only the folder is synced again, which makes a write that a power cut could undo safe. Once another
// copy has written, it is written again.
TEST_F(SettingsFileTest, WhatTheFileHoldsAlreadyIsNotWrittenAgain) {
  Copy ours = started();
  Copy theirs = started();
  change(ours.settings, "a=1");
  int syncs = 0;
  int folderSyncs = 0;
  DiskCalls counted;
  counted.syncFile = [&](int descriptor) { return ++syncs, fdatasync(descriptor); };
  counted.syncFolder = [&](int descriptor) { return ++folderSyncs, fsync(descriptor); };
  ASSERT_FALSE(ours.file.WritePreferences(ours.settings, counted));
  ASSERT_FALSE(ours.file.WritePreferences(ours.settings, counted));
  EXPECT_EQ(std::pair(syncs, folderSyncs), std::pair(1, 2));

  DiskCalls unsynced;
  unsynced.syncFolder = [](int) { return errno = EIO, -1; };
  change(ours.settings, "c=3");
  const auto fault = ours.file.WritePreferences(ours.settings, unsynced);
  EXPECT_TRUE(fault && std::holds_alternative<faults::NotSynced>(*fault));
  syncs = folderSyncs = 0;
  ASSERT_FALSE(ours.file.WritePreferences(ours.settings, counted));
  EXPECT_EQ(std::pair(syncs, folderSyncs), std::pair(0, 1));

  change(theirs.settings, "b=2");
  ASSERT_FALSE(theirs.file.WritePreferences(theirs.settings));
  ASSERT_FALSE(ours.file.WritePreferences(ours.settings, counted));
  EXPECT_EQ(syncs, 1) << "written after the other copy's write";
  EXPECT_EQ(listsIn(ours.file.path()), "a=1 b=2 c=3");
}

// Only a regular file is a lock file. What else stands in its place is told of at once, and neither opened in
// a way that can block nor followed, also by a user who may only read it, and also at a start that keeps a
// damaged file aside under the lock. A lock file that may only be read still keeps two copies apart.
TEST_F(SettingsFileTest, OnlyARegularFileIsALockFileAndOneThatMayOnlyBeReadLocks) {
  fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);
  const fs::path path = folders.config / kFileName;
  const fs::path lock = fs::path(path) += ".lock";
  const std::string damaged = encodeSettings(everyFieldChanged()).substr(0, 1000);
  const std::tuple<std::string_view, std::function<void()>, DiskFault> places[] = {
      {"a folder", [&] { fs::create_directory(lock); }, {lock, 0, fs::file_type::directory}},
      {"a pipe that may only be read",
       [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0444), 0); },
       {lock, 0, fs::file_type::fifo}},
      {"a link", [&] { fs::create_symlink("missing/lock", lock); }, {lock, ELOOP}},
  };
  for (const auto& [name, make, refused] : places) {
    SCOPED_TRACE(name);
    fs::remove_all(folders.config);
    fs::create_directories(folders.config);
    ASSERT_FALSE(writeFile(path, damaged));
    make();
    const auto tried = [&, &refused = refused] {
      const WriteFault expected = faults::LockNotTaken{refused};
      SettingsFile file(folders);
      Preferences preferences = file.ReadPreferences(kScreen);
      preferences.ProgramOK = true;
      const bool startTold = file.damage() && file.damage()->fault == expected;
      return std::string(startTold ? "start told" : "start not told") +
             (file.WritePreferences(preferences) == expected ? ", write told" : ", write not told");
    };
    EXPECT_EQ(tried(), "start told, write told");
    EXPECT_EQ(asAnotherUser(tried), "start told, write told");
    EXPECT_TRUE(readFile(path) == damaged);
  }

  fs::remove_all(folders.config);
  fs::create_directories(folders.config);
  ASSERT_FALSE(writeFile(lock, ""));
  fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto tryToLock = [&] {
    const FileLock taken(lock, 0ms, DiskCalls());
    return std::string(taken.fault() ? "refused" : taken.busy() ? "busy" : "locked");
  };
  EXPECT_EQ(asAnotherUser(tryToLock), "locked");
  const FileLock held(lock, 0ms, DiskCalls());
  EXPECT_EQ(asAnotherUser(tryToLock), "busy");
}

// A settings file kept in another folder through a link: one that leads nowhere yet is a first run, and the
// file is made where it leads; the link stays, and the folder synced is the file's.
TEST_F(SettingsFileTest, ALinkedFileIsWrittenWhereTheLinkLeads) {
  const fs::path link = folders.config / kFileName;
  const fs::path dotfiles = home.path() / "dotfiles";
  fs::create_directories(folders.config);
  fs::create_directories(dotfiles);
  fs::create_symlink("../dotfiles/settings", link);

  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  EXPECT_TRUE(preferences.EnterOptions);
  EXPECT_FALSE(file.damage() || file.unreadable());
  preferences.ProgramOK = true;
  setLists(preferences, "a=1");
  std::vector<fs::path> synced;
  DiskCalls calls;
  calls.syncFolder = [&](int descriptor) {
    synced.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    return fsync(descriptor);
  };
  ASSERT_FALSE(file.WritePreferences(preferences, calls));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(listsIn(dotfiles / "settings"), "a=1");
  EXPECT_EQ(synced, std::vector{fs::canonical(dotfiles)});
  EXPECT_FALSE(SettingsFile(folders).ReadPreferences(kScreen).EnterOptions);
}

// Every path to one file shares its lock and its copies aside, which lie beside the file that the links
// lead to.
TEST_F(SettingsFileTest, EveryPathToOneFileSharesItsLockAndItsCopiesAside) {
  const fs::path dotfiles = home.path() / "dotfiles";
  fs::create_directories(dotfiles);
  fs::create_directories(folders.config);
  fs::create_symlink("../dotfiles/"s + kFileName, folders.config / kFileName);
  ASSERT_FALSE(writeFile(dotfiles / kFileName, encodeSettings(everyFieldChanged()).substr(0, 1000)));
  SettingsFile throughTheLink(folders, 50ms);
  const SettingsFile direct(UserFolders{{}, dotfiles});
  EXPECT_EQ(throughTheLink.lockPath(), direct.lockPath());
  Preferences preferences = throughTheLink.ReadPreferences(kScreen);
  ASSERT_TRUE(throughTheLink.damage());
  EXPECT_EQ(throughTheLink.damage()->copy, dotfiles / (kFileName + ".unread"s));
  preferences.ProgramOK = true;
  {
    const FileLock held(direct.lockPath(), 0ms, DiskCalls());
    EXPECT_EQ(throughTheLink.WritePreferences(preferences),
              (WriteFault{faults::InUse{direct.lockPath(), 50ms}}));
  }
  ASSERT_FALSE(throughTheLink.WritePreferences(preferences));
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.config), fs::directory_iterator()), 1) << "the link";
}

// A new version that a refused write cannot remove is told with the fault.
TEST_F(SettingsFileTest, ANewVersionThatCannotBeRemovedIsToldWithTheFault) {
  Copy copy = started();
  fs::path left;
  DiskCalls stuck;
  stuck.syncFile = [&](int descriptor) {
    left = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
    // What unlink cannot remove takes its name.
    fs::rename(left, fs::path(left) += "-moved");
    fs::create_directory(left);
    return errno = EIO, -1;
  };
  const auto fault = copy.file.WritePreferences(copy.settings, stuck);
  EXPECT_EQ(fault,
            (WriteFault{faults::NotWritten{{copy.file.path(), EIO, fs::file_type::regular, left, EISDIR}}}));
}

// Nothing of it was read, so nothing is written over it, and no list passes for read.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsLeftAlone) {
  const fs::path path = folders.config / kFileName;
  fs::create_directories(path);
  SettingsFile file(folders);
  Preferences preferences = file.ReadPreferences(kScreen);
  EXPECT_TRUE(preferences.EnterOptions);
  const DiskFault aFolder{path, 0, fs::file_type::directory};
  EXPECT_EQ(file.unreadable(), aFolder);
  EXPECT_FALSE(file.damage());
  preferences.ProgramOK = true;
  EXPECT_EQ(file.WritePreferences(preferences), (WriteFault{faults::NotRead{aFolder}}));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(fs::exists(fs::path(path) += ".unread"));
}

// Both copies began with 100 lists, and the first has saved the 101st.
TEST_F(SettingsFileTest, TheLastFreePlaceGoesToTheCopyThatSavedFirst) {
  Preferences atStart = defaults();
  atStart.ProgramOK = true;
  for (int list = 0; list < kMaxCustomLists - 1; ++list) {
    atStart.CustomListNames[list] = "List " + std::to_string(100 + list);
    atStart.CustomLists[list].set(1);
  }
  ASSERT_FALSE(SettingsFile(folders).WritePreferences(atStart));
  Copy first = started();
  Copy second = started();
  change(first.settings, "a=1");
  change(second.settings, "b=2");
  ASSERT_FALSE(first.file.WritePreferences(first.settings));
  EXPECT_EQ(second.file.WritePreferences(second.settings),
            (WriteFault{faults::OtherCopysChange{{ListConflict::Kind::NoRoom, {}}}}));
  EXPECT_TRUE(listsByName(second.settings).contains("a")) << "shown as the file holds it";
  EXPECT_FALSE(listsByName(second.settings).contains("b"));
  ASSERT_FALSE(second.file.WritePreferences(second.settings));
  ASSERT_FALSE(first.file.WritePreferences(first.settings));
  EXPECT_TRUE(listsIn(first.file.path()).ends_with("a=1")) << "after both close";
}

// Whatever stands in the file's place is looked at, not opened: a pipe would block the start, a device would
// give bytes without end or be replaced by a file. It is told of, read as nothing, and left as it is.
TEST_F(SettingsFileTest, OnlyARegularFileIsReadOrWritten) {
  const fs::path path = folders.config / kFileName;
  // Root may replace the system's own devices, so a fault would replace a device of the test's instead.
  const auto linkToDevice = [&](std::string_view device, dev_t number) {
    const fs::path own = home.path() / device;
    const bool made = geteuid() == 0 && (mknod(own.c_str(), S_IFCHR | 0666, number) == 0 || errno == EEXIST);
    fs::create_symlink(made ? own : fs::path("/dev") / device, path);
  };
  const std::tuple<std::string_view, std::function<void()>, fs::file_type> places[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"a link to the null device", [&] { linkToDevice("null", makedev(1, 3)); }, fs::file_type::character},
      {"a link to random bytes", [&] { linkToDevice("urandom", makedev(1, 9)); }, fs::file_type::character},
      {"a folder", [&] { fs::create_directory(path); }, fs::file_type::directory},
  };
  for (const auto& [name, make, type] : places) {
    SCOPED_TRACE(name);
    fs::remove_all(folders.config);
    fs::create_directories(folders.config);
    make();
    for (int run = 0; run < 2; ++run) {
      Copy copy = started();
      EXPECT_TRUE(copy.settings.EnterOptions);
      EXPECT_EQ(copy.file.unreadable(), (DiskFault{path, 0, type}));
      EXPECT_FALSE(copy.file.damage());
      EXPECT_EQ(copy.file.WritePreferences(copy.settings), (WriteFault{faults::NotRead{{path, 0, type}}}));
    }
    EXPECT_EQ(fs::status(path).type(), type) << "left as it is";
    EXPECT_EQ(std::distance(fs::directory_iterator(folders.config), fs::directory_iterator()), 1)
        << "nothing made beside it";
    EXPECT_FALSE(fs::exists(fs::path(fs::canonical(path)) += ".lock")) << "nor beside where it leads";
  }
}

// As dotfiles set-ups have it: the configuration folder is a link, and so is the file in it, with a target
// that leads out of the real folder. A chain of links that leads back to itself is told of.
TEST_F(SettingsFileTest, LinksAreFollowedAsTheSystemFollowsThem) {
  const fs::path dotfiles = home.path() / "dotfiles";
  fs::create_directories(dotfiles / "config");
  fs::create_directory_symlink("dotfiles/config", folders.config);
  fs::create_symlink("../parlemo.preferences", folders.config / kFileName);
  Preferences saved = everyFieldChanged();
  saved.ProgramOK = true;
  ASSERT_FALSE(writeFile(dotfiles / "parlemo.preferences", encodeSettings(saved)));

  Copy copy = started();
  EXPECT_FALSE(copy.settings.EnterOptions);
  EXPECT_EQ(copy.settings.nCustomLists, 3);
  change(copy.settings, "z=1");
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  EXPECT_EQ(decodeSettings(readFile(dotfiles / "parlemo.preferences"), defaults())->settings.nCustomLists, 4);
  EXPECT_TRUE(fs::is_symlink(folders.config / kFileName));
  EXPECT_FALSE(fs::exists(home.path() / "parlemo.preferences")) << "no stray";

  fs::remove(folders.config / kFileName);
  fs::create_symlink("loop", folders.config / kFileName);
  fs::create_symlink(kFileName, folders.config / "loop");
  Copy looped = started();
  const DiskFault loop{folders.config / kFileName, ELOOP};
  EXPECT_EQ(looped.file.unreadable(), loop);
  EXPECT_EQ(looped.file.WritePreferences(looped.settings), (WriteFault{faults::NotRead{loop}}));
}

// A damaged file is kept whole, however long, with its permissions: under a second name, or where the file
// system refuses one, as a copy of every byte.
TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideWholeWithItsPermissions) {
  const fs::path path = folders.config / kFileName;
  std::string damaged = encodeSettings(everyFieldChanged());
  damaged.resize(5'000'000, '\7');
  DiskCalls withoutLinks;
  withoutLinks.link = [](const char*, const char*) { return errno = EPERM, -1; };
  // Neither the mode of a new file nor one that the umask gives.
  constexpr fs::perms kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "with links" : "without links");
    const DiskCalls calls = links ? DiskCalls() : withoutLinks;
    fs::remove_all(folders.config);
    writeFile(path, damaged);
    fs::permissions(path, kMode);
    SettingsFile file(folders);
    Preferences preferences = file.ReadPreferences(kScreen, calls);
    ASSERT_TRUE(file.damage());
    EXPECT_EQ(file.damage()->copy, fs::path(path) += ".unread");
    EXPECT_TRUE(readFile(file.damage()->copy) == damaged);
    EXPECT_EQ(fs::status(file.damage()->copy).permissions(), kMode);
    EXPECT_EQ(fs::hard_link_count(path), links ? 2U : 1U) << "a second name where the system allows one";
    const fs::path copy = file.damage()->copy;
    preferences.ProgramOK = true;
    ASSERT_FALSE(file.WritePreferences(preferences, calls));
    EXPECT_EQ(fs::status(path).permissions(), kMode);
    EXPECT_TRUE(readFile(copy) == damaged) << "after the write too";
    EXPECT_FALSE(fs::exists(fs::path(path) += ".unread-2"));
  }
}

// The write loop goes on after an interruption and a short write; a close that reports a fault fails the
// write, as the bytes may not be on the disk.
TEST_F(SettingsFileTest, AWriteGoesOnWhenInterruptedAndFailsWithItsClose) {
  Copy copy = started();
  change(copy.settings, "a=1");
  DiskCalls interrupted;
  int writes = 0;
  interrupted.write = [&](int descriptor, const void* bytes, size_t count) -> ssize_t {
    if (writes++ % 2 == 0) return errno = EINTR, -1;
    return ::write(descriptor, bytes, std::min<size_t>(count, 1000));
  };
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings, interrupted));
  EXPECT_EQ(listsIn(copy.file.path()), "a=1");

  DiskCalls badClose;
  badClose.close = [](int descriptor) { return ::close(descriptor), errno = EIO, -1; };
  change(copy.settings, "b=2");
  EXPECT_EQ(copy.file.WritePreferences(copy.settings, badClose),
            (WriteFault{faults::NotWritten{{copy.file.path(), EIO}}}));
  EXPECT_EQ(listsIn(copy.file.path()), "a=1");
}

// A killed write leaves its new version behind. The next write removes it, and takes a name that no run
// can have used before, also one in a sandbox where every start has the same process number.
TEST_F(SettingsFileTest, WhatAKilledWriteLeftIsRemovedByTheNext) {
  Copy copy = started();
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  const std::string pid = std::to_string(getpid());
  const fs::path left[] = {fs::path(copy.file.path()) += ".new-" + pid + "-1",
                           fs::path(copy.file.path()) += ".new-0123456789abcdef"};
  for (const fs::path& leftover : left) writeFile(leftover, "half");
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  for (const fs::path& leftover : left) EXPECT_FALSE(fs::exists(leftover));
}

// The lock file is never followed: a link in its place makes nothing elsewhere, and is told of as a link.
TEST_F(SettingsFileTest, ALockFileThatIsALinkIsNotFollowed) {
  Copy copy = started();
  fs::create_directories(folders.config);
  fs::create_symlink("../outside", copy.file.lockPath());
  EXPECT_EQ(copy.file.WritePreferences(copy.settings),
            (WriteFault{faults::LockNotTaken{{copy.file.lockPath(), ELOOP}}}));
  EXPECT_FALSE(fs::exists(home.path() / "outside"));
}

// A folder that the user may not write, as an earlier run with other rights leaves one: there is no lock
// file, and the folder is named as the fault.
TEST_F(SettingsFileTest, AFolderThatMayNotBeWrittenIsNamedAsTheFault) {
  fs::create_directories(folders.config);
  fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folders.config, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  const auto write = [&] {
    SettingsFile file(folders);
    Preferences preferences = file.ReadPreferences(kScreen);
    preferences.ProgramOK = true;
    const auto fault = file.WritePreferences(preferences);
    const auto* noNewFile = fault ? std::get_if<faults::NoNewFile>(&*fault) : nullptr;
    if (!noNewFile) return std::string(fault ? "another fault" : "written");
    return noNewFile->disk.file.string() + " " + noNewFile->disk.reason();
  };
  EXPECT_EQ(asAnotherUser(write), folders.config.string() + " Permission denied");
  EXPECT_FALSE(fs::exists(folders.config / (std::string(kFileName) + ".lock")));
}

// The start said that the settings of a file that it could not read come back once it can be, so a later
// write keeps them, and only merges the lists.
TEST_F(SettingsFileTest, AFileMendedDuringTheRunKeepsItsSettings) {
  const fs::path path = folders.config / kFileName;
  fs::create_directories(path);
  Copy copy = started();
  ASSERT_TRUE(copy.file.unreadable());
  fs::remove(path);
  Preferences mended = everyFieldChanged();
  ASSERT_FALSE(writeFile(path, encodeSettings(mended)));
  change(copy.settings, "z=1");
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  const Preferences written = decodeSettings(readFile(path), defaults()).value().settings;
  EXPECT_EQ(written.MainFont, 18);
  EXPECT_EQ(whatIsKept(written, mended), "| Alpha Mu z? Été");
  EXPECT_EQ(copy.settings.nCustomLists, 4) << "the lists as the file holds them";
}

// The file was replaced by another program's with 60 other lists and a stray byte: whole in its lists, it
// counts as the other's. A file that lost lists keeps this copy's, and with too many for the room, the
// write is refused, with this copy's lists as they were before it.
TEST_F(SettingsFileTest, ADamagedFileOfOtherListsNeitherCrashesNorOverflows) {
  const auto sixty = [](std::string_view prefix) {
    Preferences p = defaults();
    p.ProgramOK = true;
    for (int list = 0; list < 60; ++list) {
      p.CustomListNames[list] = std::string(prefix) + std::to_string(100 + list);
      p.CustomLists[list].set(1);
    }
    SortCustomLists(p);
    return p;
  };
  const fs::path path = folders.config / kFileName;
  ASSERT_FALSE(writeFile(path, encodeSettings(sixty("Ours "))));
  const std::string theirs = encodeSettings(sixty("Theirs "));
  const std::string cut = theirs.substr(0, theirs.size() - 51 * kMaxVerbs + 10);
  for (const std::string& damaged : {theirs + '\0', cut}) {
    Copy copy = started();
    fs::remove(path);
    ASSERT_FALSE(writeFile(path, damaged));
    change(copy.settings, "a=1");
    const auto fault = copy.file.WritePreferences(copy.settings);
    const Preferences written = decodeSettings(readFile(path), defaults()).value().settings;
    if (damaged.size() > theirs.size()) {
      EXPECT_FALSE(fault);
      EXPECT_EQ(written.nCustomLists, 61);
      EXPECT_TRUE(fs::exists(fs::path(path) += ".unread"));
    } else {
      EXPECT_EQ(fault, (WriteFault{faults::OtherCopysChange{{ListConflict::Kind::NoRoom, {}}}}));
      EXPECT_EQ(copy.settings.nCustomLists, 60) << "as they were before the refused change";
      EXPECT_FALSE(listsByName(copy.settings).contains("a"));
      EXPECT_TRUE(readFile(path) == cut);
    }
    fs::remove_all(folders.config);
    ASSERT_FALSE(writeFile(path, encodeSettings(sixty("Ours "))));
  }
}

// A copy aside that the user removes is made again before the damaged file is written over, and a file that
// lost lists takes none of this copy's beside one of the same name in another case.
TEST_F(SettingsFileTest, ARemovedCopyAsideIsMadeAgainAndNoNameComesTwiceInAnyCase) {
  const fs::path path = folders.config / kFileName;
  Preferences stored = defaults();
  setLists(stored, "A=1 b=2");
  ASSERT_FALSE(writeFile(path, encodeSettings(stored)));
  Copy copy = started();
  setLists(stored, "a=1 b=2");
  const std::string damaged = encodeSettings(stored).substr(0, 75 + 4 + 99 + kMaxVerbs + 10);
  ASSERT_FALSE(writeFile(path, damaged));
  change(copy.settings, "c=3");
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  EXPECT_EQ(listsIn(path), "a=1 b=2 c=3");
  EXPECT_TRUE(readFile(fs::path(path) += ".unread") == damaged);

  fs::remove(fs::path(path) += ".unread");
  fs::remove(path);
  ASSERT_FALSE(writeFile(path, damaged));
  change(copy.settings, "d=4");
  ASSERT_FALSE(copy.file.WritePreferences(copy.settings));
  EXPECT_TRUE(readFile(fs::path(path) += ".unread") == damaged) << "kept again";
}

// Without a folder for the file, neither HOME nor XDG_CONFIG_HOME, it is a first start, and every write is
// told of. XDG_CONFIG_HOME serves without HOME.
TEST(SettingsFileWithoutHome, IsAFirstStartAndToldOfAtEveryWriteUnlessTheConfigurationFolderIsGiven) {
  const TempFolder config;
  SettingsFile given(UserFolders{{}, config.path()});
  Preferences settings = given.ReadPreferences(kScreen);
  settings.ProgramOK = true;
  EXPECT_FALSE(given.WritePreferences(settings));
  EXPECT_TRUE(fs::exists(config.path() / kFileName));

  SettingsFile file(UserFolders{});
  EXPECT_EQ(file.path(), fs::path());
  Preferences preferences = file.ReadPreferences(kScreen);
  EXPECT_TRUE(preferences.EnterOptions);
  EXPECT_FALSE(file.unreadable() || file.damage());
  preferences.ProgramOK = true;
  EXPECT_EQ(file.WritePreferences(preferences), (WriteFault{faults::NoFolder{}}));
}

}  // namespace
}  // namespace parlemo
