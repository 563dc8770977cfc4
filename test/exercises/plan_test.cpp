// Which selections are accepted, with which verbs and how many items, and what the user is told.
#include <gtest/gtest.h>

#include "exercises/fixtures.h"
#include "exercises/qualification.h"
#include "text/text.h"

namespace parlemo {
namespace {

using enum ExerciseMode;
using enum Person;
using enum PuzzleType;
using enum Tense;
using enum VerbType;

// Common regular verbs, of which the first is reflexive.
VerbList smallTable(int count) {
  std::string records = "R>T>0>1>laver>to wash>wash>washed>washed>washing\n";
  for (int i = 1; i < count; ++i) records += ">F>0>1>parler>to speak>speak>spoke>spoken>speaking\n";
  VerbList verbs;
  verbs.InitVerbs(records);
  verbs.FillVerbs();
  return verbs;
}

// All that the user sees on pressing Start and giving `reply` to any question, and the number of items
// planned.
std::string transcript(const Selection& selection, const VerbList& verbs, bool reply = true) {
  std::ostringstream seen;
  const auto checked = GetTestDataInit(selection, verbs, [&](const Message& question) {
    seen << "asked: " << question;
    return reply;
  });
  if (const auto* plan = std::get_if<ExercisePlan>(&checked)) {
    seen << plan->nVerbsInTest << " items";
  } else if (const auto& message = std::get<Refusal>(checked).message) {
    seen << *message;
  }
  return seen.str();
}

struct Case {
  Selection selection;
  std::string expected;
};

TEST(Plan, NamesTheFirstThingMissing) {
  const std::string noTense =
      "At least one tense must be selected / Please select a tense by checking one of the boxes on the left "
      "of the screen";
  const std::string tickAPronoun =
      " / Please select a pronoun by checking one of the boxes at the bottom left of the screen";
  const std::string tickAType =
      " must be selected / Please check one of the boxes on the right of the screen";
  const Case cases[] = {
      {{.Tenses = {}, .Pronouns = {}, .VerbTypes = {}}, noTense},
      {{.Tenses = only(Infinitif)}, noTense},
      {{.mode = Crosswords, .Tenses = only(PasseCompose, SubjPasse)}, noTense},
      {{.mode = WordGames, .Tenses = only(Infinitif), .VerbTypes = only(Irregular)},
       "Please expand your selection. / The only tense currently selected is the infinitive and this must be "
       "regular."},
      {{.Tenses = only(SubjPresent, PartPasse), .Pronouns = {}, .VerbTypes = {}},
       "At least one pronoun must be selected" + tickAPronoun},
      {{.mode = LinkVerbs, .Tenses = {}, .Pronouns = {}},
       "At least one pronoun must be selected" + tickAPronoun},
      {{.VerbTypes = {}}, "At least one ending ER / IR / RE" + tickAType},
      {{.mode = Crosswords, .VerbTypes = {}, .customList = VerbSet().set()},
       "At least one item Common / Less Common / Uncommon" + tickAType},
      {{.VerbTypes = only(Re, Uncommon)}, "At least one item Regular /  Irregular" + tickAType},
      {{.mode = LinkVerbs, .VerbTypes = only(Ir, LessCommon)},
       "At least one item Normal / Reflexive" + tickAType},
      {{.mode = Crosswords,
        .Tenses = only(Imperatif, PartPresent, PartPasse, Infinitif),
        .puzzleType = StandardCrossword},
       "At least one fully conjugated tense must be selected for a standard crossword. / Please select a "
       "tense (other than the infinitive / imperative / present participle / past participle) by checking "
       "one of the boxes on the left of the screen"},
      {{.mode = LinkVerbs, .LinkVerbs = {}},
       "There are no 'First' conjugated verbs selected / Please select a verb by checking one of the boxes "
       "on the left of the screen"},
      {{.Tenses = only(Imperatif), .Pronouns = only(Je, Il, Ils)},
       "At least one of the pronouns tu/nous/vous must be selected for Imperative" + tickAPronoun},
  };
  for (const auto& [selection, expected] : cases) EXPECT_EQ(transcript(selection, allVerbs()), expected);
}

TEST(Plan, AsksOnlyForTheBoxesThatMatterAndCountsTheItems) {
  const VerbSet list = firstVerbsOfTable(30);
  const Case cases[] = {
      {{.Tenses = only(PartPresent, PartPasse), .Pronouns = {}, .LinkVerbs = {}}, "20 items"},
      {{.Tenses = only(Imperatif, Present), .Pronouns = only(Je), .testType = TestType::Translate},
       "20 items"},
      {{.VerbTypes = {}, .customList = list}, "20 items"},
      {{.mode = LinkVerbs, .Tenses = {}, .VerbTypes = allTypesBut({Regular, Irregular})}, "10 items"},
      {{.mode = LinkVerbs, .testType = TestType::Translate}, "20 items"},
      {{.mode = WordGames, .Tenses = only(Imperatif), .Pronouns = {}}, "6 items"},
      {{.mode = WordGames, .Tenses = only(Infinitif), .VerbTypes = only(Irregular), .customList = list},
       "6 items"},
      {{.mode = WordGames, .wordGame = WordGame::MatchWords}, "16 items"},
      {{.mode = Crosswords, .VerbTypes = only(Common, Regular), .nFreeWords = 12}, "12 items"},
      {{.mode = Crosswords, .puzzleType = SearchAllDirections, .nSearchWords = 25}, "25 items"},
      {{.mode = Crosswords, .Tenses = only(PasseSimple), .puzzleType = StandardCrossword}, "0 items"},
  };
  for (const auto& [selection, expected] : cases) EXPECT_EQ(transcript(selection, allVerbs()), expected);
}

TEST(Plan, WithFewVerbsRefusesOrAsks) {
  const std::string goOn = "\r\rPress 'O.K.' to continue\rPress 'Cancel' to cancel the request: / ";
  const std::string nineVerbs = "asked: There are only 9 verbs which satisfy the selected options." + goOn;
  const std::string sixWords =
      "asked: You have requested 15 words in the puzzle.\rThere are only 6 verbs which satisfy the selected "
      "options.\r\rPress 'O.K.' to continue using 6 words\rPress 'Cancel' to cancel the request: / ";
  const std::string omitted =
      "Note - some verbs in your selection may have been omitted as they are not in the correct format e.g. "
      "reflexive verbs";
  const struct {
    Selection selection;
    int nVerbs;
    std::string expected;
    bool reply = true;
  } cases[] = {
      {{}, 10, "20 items"},
      {{}, 9, nineVerbs + "20 items"},
      {{}, 9, nineVerbs, false},
      {{.mode = LinkVerbs},
       1,
       "asked: There is only 1 verb which satisfies the selected options." + goOn + "10 items"},
      {{.customList = VerbSet()}, 9, "There are no verbs which satisfy the selected options. / "},
      {{.mode = WordGames}, 6, "6 items"},
      {{.mode = WordGames, .wordGame = WordGame::MatchWords},
       15,
       "There are only 15 verbs which satisfy the selected options.  Please expand the selection. / "},
      // A puzzle leaves out the reflexive verb.
      {{.mode = Crosswords}, 1, "There are no verbs which satisfy the selected options. / " + omitted},
      {{.mode = Crosswords},
       6,
       "There are only 5 verbs which satisfy the selected options.  Please expand the selection. / " +
           omitted},
      {{.mode = Crosswords}, 7, sixWords + "6 items"},
      {{.mode = Crosswords, .puzzleType = SearchForward}, 7, sixWords, false},
      {{.mode = Crosswords, .puzzleType = StandardCrossword}, 7, "0 items"},
      {{.mode = Crosswords}, 16, "15 items"},
  };
  for (const auto& [selection, nVerbs, expected, reply] : cases) {
    EXPECT_EQ(transcript(selection, smallTable(nVerbs), reply), expected);
  }
}

TEST(Plan, CountsOnlyTheVerbsThatAFormCanBeDrawnFrom) {
  const auto onlyN = [](int n) {
    return "There are only " + std::to_string(n) +
           " verbs which satisfy the selected options.  Please expand the selection. / ";
  };
  const Case cases[] = {
      // clore, traire, absoudre and their kin have no passé simple.
      {{.mode = WordGames,
        .Tenses = only(PasseSimple),
        .VerbTypes = only(Re, Uncommon, Regular, Normal),
        .wordGame = WordGame::MatchWords},
       onlyN(14)},
      // Nor is it asked of the impersonal verbs, which lack its je form: advenir would make 16.
      {{.mode = WordGames,
        .Tenses = only(PasseSimple),
        .VerbTypes = only(Ir, Uncommon, Irregular, Normal),
        .wordGame = WordGame::MatchWords},
       onlyN(15)},
  };
  for (const auto& [selection, expected] : cases) EXPECT_EQ(transcript(selection, allVerbs()), expected);
}

// Those of a few telling verbs that qualify.
std::string qualifyingSamples(const Selection& selection) {
  const VerbSet qualifying = GetVerbList(choicesInForce(selection), allVerbs()).InThis;
  std::vector<std::string> names;
  for (const char* name : {"parler", "aller", "ouvrir", "haïr", "se laver", "falloir", "coûter"}) {
    if (qualifying[verbIndex(name)]) names.emplace_back(name);
  }
  return text::join(names, ", ");
}

TEST(Qualification, FollowsTheVerbTypesOrTheListAndTheFormatOfTheMode) {
  constexpr TestType kTranslate = TestType::Translate;
  const VerbTypeChoice regular = allTypesBut({Irregular});
  const VerbTypeChoice irregular = allTypesBut({Regular});
  const VerbSet list = listOf({"aller", "se laver", "falloir", "coûter"});
  const Case cases[] = {
      {{.VerbTypes = allTypesBut({Er, Uncommon})}, "ouvrir"},
      {{.VerbTypes = allTypesBut({Normal})}, "se laver"},
      {{.VerbTypes = regular}, "parler, se laver"},
      {{.VerbTypes = irregular}, "aller, ouvrir, haïr"},
      {{.Tenses = only(Futur), .VerbTypes = irregular}, "aller"},
      {{.Tenses = only(Present, Futur), .VerbTypes = regular}, "parler, ouvrir, haïr, se laver"},
      {{.Tenses = only(PasseCompose), .VerbTypes = allTypesBut({Regular, Uncommon})}, "ouvrir"},
      {{.VerbTypes = {}, .customList = list}, "aller, se laver"},
      {{.customList = list, .testType = kTranslate}, "aller, se laver, falloir, coûter"},
      {{.Pronouns = only(Ils), .customList = list, .testType = kTranslate}, "aller, se laver, coûter"},
      {{.Pronouns = only(Tu), .customList = list, .testType = kTranslate}, "aller, se laver"},
      {{.Tenses = only(Imperatif), .customList = list, .testType = kTranslate}, "aller, se laver"},
      {{.mode = LinkVerbs, .VerbTypes = regular, .testType = kTranslate},
       "parler, aller, ouvrir, haïr, se laver"},
      {{.mode = WordGames, .Tenses = only(Imperatif), .customList = list}, "aller, se laver"},
      {{.mode = WordGames, .Tenses = only(Imperatif, Infinitif), .customList = list},
       "aller, se laver, falloir, coûter"},
      {{.mode = Crosswords, .VerbTypes = only(Uncommon, Irregular), .customList = list}, "haïr"},
      {{.mode = Crosswords, .Tenses = only(Present, Infinitif), .VerbTypes = regular},
       "parler, aller, ouvrir, haïr, falloir, coûter"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(qualifyingSamples(each.selection), each.expected) << "case " << &each - cases;
}

TEST(Qualification, OnlyPuzzlesAndGamesMentionTheVerbsThatTheyOmit) {
  const auto omits = [](const Selection& selection) {
    return GetVerbList(choicesInForce(selection), allVerbs()).VerbsOmitted;
  };
  EXPECT_TRUE(omits({.mode = WordGames, .Tenses = only(Imperatif)}));
  EXPECT_FALSE(omits({.mode = WordGames, .Tenses = only(Imperatif), .customList = listOf({"parler"})}));
  EXPECT_FALSE(omits({.mode = VerbTests, .Tenses = only(Imperatif)}));
}

}  // namespace
}  // namespace parlemo
