// The verb records: how one is read, and what must hold for all the built-in ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/built_in_verbs.h"
#include "engine/verb_record.h"
#include "text/text.h"

namespace parlemo {
namespace {

template <typename Visit>
void forEachForm(const Verb& verb, Visit visit) {
  for (const Tense tense : kTenses) {
    for (const Person person : kPersons) {
      if (const std::string& form = verb.form(tense, person); !form.empty()) visit(form);
    }
  }
}

// Without pronoun or auxiliary: "t'es lavé" gives "lavé", and "lave-toi" gives "lave".
std::string mainWord(const std::string& form) {
  const std::string last = form.substr(form.find_last_of(" '") + 1);
  return last.substr(0, last.find('-'));
}

template <typename Predicate>
std::string infinitivesWhere(Predicate predicate) {
  std::vector<std::string> infinitives;
  for (const Verb& verb : allVerbs()) {
    if (predicate(verb)) infinitives.push_back(verb.Infinitive);
  }
  return text::join(infinitives, " ");
}

std::string faultIn(const std::string& records) {
  VerbList list;
  list.InitVerbs(records);
  try {
    list.FillVerbs();
  } catch (const std::invalid_argument& fault) {
    return fault.what();
  }
  return "no fault";
}

TEST(VerbRecord, ClassifiesItsVerb) {
  Verb verb;
  readVerbRecord("R>F>2>2>haïr>to hate, loathe>hate>hated>hated>hating", verb);
  EXPECT_TRUE(verb.Reflexive);
  EXPECT_TRUE(verb.WithEtre);
  EXPECT_EQ(verb.CommonVerb, Frequency::Uncommon);
  EXPECT_EQ(verb.Ending, VerbEnding::Ir);
  EXPECT_EQ(verb.Stem, "ha");
  EXPECT_EQ(verb.InfinNoAccent, "hair");
  EXPECT_EQ(verb.EngInfLong, "to hate, loathe");
  EXPECT_EQ(verb.EngPresentPart, "hating");
}

TEST(VerbRecord, AMalformedOneIsRefusedWithItsLine) {
  const std::string good = ">F>0>3>rire>to laugh>laugh>laughed>laughed>laughing\n";
  const std::pair<std::string_view, std::string_view> slips[] = {{">laughing", ""},
                                                                 {"laughing", "laughing>"},
                                                                 {">F", "r>F"},
                                                                 {">F", ">"},
                                                                 {">0", ">3"},
                                                                 {">3", ">x"},
                                                                 {"rire", "se rire"},
                                                                 {"rire", "riez"},
                                                                 {">laugh>", ">laugh >"},
                                                                 {">laugh>", ">>"}};
  for (const auto& [right, wrong] : slips) {
    const std::string fault = faultIn(good + text::replaceAll(good, right, wrong));
    EXPECT_TRUE(text::contains(fault, "line 2:")) << wrong << ": " << fault;
  }
}

TEST(VerbTable, IsSortedForTheSearchBoxWithoutRepeats) {
  ASSERT_EQ(allVerbs().nVerbs(), 702);
  const auto key = [](const Verb& verb) {
    return std::tie(verb.InfinNoAccent, verb.InfinSinSe, verb.Reflexive);
  };
  for (int i = 1; i < allVerbs().nVerbs(); ++i) EXPECT_LT(key(allVerbs()[i - 1]), key(allVerbs()[i]));
}

TEST(VerbTable, EveryFilterFindsVerbs) {
  std::map<std::pair<Frequency, VerbEnding>, int> counts;
  for (const Verb& verb : allVerbs()) ++counts[{verb.CommonVerb, verb.Ending}];
  EXPECT_EQ(counts.size(), 9U);
  for (const auto& [filter, count] : counts) EXPECT_GE(count, 20);
  EXPECT_GE(std::ranges::count_if(allVerbs(), &Verb::Reflexive), 50);
}

TEST(VerbTable, HoldsTheFirstVerbsOfLinkedTests) {
  for (const char* infinitive : {"aimer", "vouloir", "aller", "pouvoir", "décider", "devoir", "commencer",
                                 "préférer", "essayer", "continuer"}) {
    EXPECT_GE(allVerbs().find(infinitive), 0) << infinitive;
  }
}

// No rule can tell these, so a verb that joins one of the groups has to be confirmed here.
TEST(VerbTable, ClosedGroupsHoldTheRightVerbs) {
  EXPECT_EQ(infinitivesWhere([](const Verb& verb) { return verb.WithEtre && !verb.Reflexive; }),
            "accourir advenir aller apparaître arriver décéder descendre devenir entrer intervenir monter "
            "mourir naître partir parvenir passer provenir remonter renaître rentrer repartir rester "
            "retourner revenir sortir survenir tomber venir");
  EXPECT_EQ(infinitivesWhere([](const Verb& verb) { return verb.ThirdPerson != Impersonal::No; }),
            "advenir coûter s'ensuivre falloir neiger pleuvoir suffire");
  const auto hasMuteH = [](const Verb& verb) { return verb.Stem[0] == 'h' && FirstIsVowel(verb.InfinSinSe); };
  EXPECT_EQ(infinitivesWhere(hasMuteH), "s'habiller habiter s'habituer hériter hésiter");
  EXPECT_EQ(
      infinitivesWhere([](const Verb& verb) { return !verb.OtherSpellings.empty(); }),
      "absoudre accroître apparaître s'asseoir balayer brûler céder célébrer connaître considérer coûter "
      "croître décéder déléguer déplaire dîner disparaître dissoudre effrayer s'entraîner épeler espérer "
      "essayer exagérer feuilleter gérer goûter harceler s'inquiéter lécher libérer mouvoir se mouvoir "
      "mûrir naître paraître payer plaire se plaire posséder pouvoir préférer protéger rafraîchir "
      "se rasseoir rayer reconnaître régler régner renaître renouveler répéter sécher suggérer surseoir "
      "vouloir");
}

// The English is the only clue in tests and puzzles.
TEST(VerbTable, EnglishTellsEveryVerbApartAndHoldsWholePhrases) {
  std::set<std::string> meanings, englishVerbs;
  const auto afterFirstWord = [](const std::string& phrase) {
    return phrase.substr((phrase + " ").find(' '));
  };
  for (const Verb& verb : allVerbs()) {
    SCOPED_TRACE(verb.Infinitive);
    EXPECT_TRUE(meanings.insert(verb.EngInfLong).second);
    EXPECT_TRUE(englishVerbs.insert(verb.EngInfShort).second);
    EXPECT_TRUE(verb.EngInfLong.starts_with("to "));
    EXPECT_FALSE(text::contains(verb.EngInfShort, "oneself") || text::contains(verb.EngInfShort, "one's"));
    for (const std::string& phrase : {verb.EngPast, verb.EngPastPart, verb.EngPresentPart}) {
      EXPECT_EQ(afterFirstWord(phrase), afterFirstWord(verb.EngInfShort));
    }
  }
}

TEST(VerbTable, EveryFormFitsTheGameBoards) {
  for (const Verb& verb : allVerbs()) {
    forEachForm(verb, [](const std::string& form) { EXPECT_LE(text::length(form), 31) << form; });
  }
}

// Real words that the word list lacks.
bool isKnownGap(const std::string& word) {
  static const std::set<std::string> gaps = {"faillissons", "faillissez",    "faillissais",
                                             "faillissait", "faillissaient", "renés"};
  return gaps.contains(word) || word.starts_with("télécharg");
}

// The program looks for such circumflexes only in verbs whose infinitive, présent or participle has one.
TEST(VerbTable, EveryCircumflexOnIOrUHasItsReformedSpelling) {
  for (const Verb& verb : allVerbs()) {
    if (verb.InfinSinSe == "croître") continue;
    for (const Tense tense : kTenses) {
      for (const Person person : kPersons) {
        const std::string& form = verb.form(tense, person);
        const bool inTheEnding =
            tense == Tense::PasseSimple && (person == Person::Nous || person == Person::Vous);
        const bool kept = inTheEnding || text::contains(form, "dû");
        if (kept || !(text::contains(form, "î") || text::contains(form, "û"))) continue;
        EXPECT_FALSE(verb.otherForms(tense, person).empty()) << verb.Infinitive << ": " << form;
      }
    }
  }
}

// The word list has few of the 1990 reform's spellings. One that it lacks may differ from the table's word
// only as the reform allows: i and u for î and û, è for é, èl and èt for ell and ett.
bool isReformOf(const std::string& word, const std::string& tableWord) {
  const auto reformed = [](std::string letters) {
    for (const auto& [from, to] : {std::pair{"î", "i"}, {"û", "u"}, {"é", "è"}, {"ell", "èl"}, {"ett", "èt"}})
      letters = text::replaceAll(letters, from, to);
    return letters;
  };
  return reformed(word) == reformed(tableWord);
}

TEST(VerbTable, EveryFormIsInTheWordList) {
  std::ifstream file("/usr/share/dict/french");
  ASSERT_TRUE(file) << "The word list is missing: install the package wfrench.";
  const std::unordered_set<std::string> words(std::istream_iterator<std::string>(file), {});
  for (const Verb& verb : allVerbs()) {
    const auto expectWord = [&](const std::string& form) {
      const std::string word = mainWord(form);
      EXPECT_TRUE(words.contains(word) || isKnownGap(word)) << verb.Infinitive << ": " << form;
    };
    forEachForm(verb, expectWord);
    for (const OtherSpelling& other : verb.OtherSpellings) {
      const std::string word = mainWord(other.form);
      const std::string tableWord = mainWord(verb.form(other.tense, other.person));
      EXPECT_TRUE(words.contains(word) || (words.contains(tableWord) && isReformOf(word, tableWord)))
          << verb.Infinitive << ": " << other.form;
    }
  }
}

}  // namespace
}  // namespace parlemo
