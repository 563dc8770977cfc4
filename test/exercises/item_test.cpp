// The texts of plain and of linked-verb items.
#include <gtest/gtest.h>

#include "exercises/fixtures.h"
#include "text/text.h"

namespace parlemo {
namespace {

using enum Person;
using enum Tense;

Item itemFor(std::string_view verb, Tense tense, Person person, ExerciseMode mode = ExerciseMode::VerbTests) {
  return makeItem(allVerbs(), verbIndex(verb), tense, person, mode);
}

TEST(Item, HasItsTensePronounAnswerAndEnglish) {
  const struct {
    Item item;
    std::string_view texts;
  } cases[] = {
      {itemFor("parler", Present, Il), "Présent|il|parle|he speaks"},
      {itemFor("parler", PasseCompose, Je), "Passé composé|j'|ai parlé|I have spoken"},
      {itemFor("ouvrir", Futur, Je), "Futur|j'|ouvrirai|I will open"},
      {itemFor("ouvrir", Futur, Je, ExerciseMode::Crosswords), "Futur|je|ouvrirai|I will open"},
      {itemFor("ouvrir", Futur, Je, ExerciseMode::WordGames), "Futur|je|ouvrirai|I will open"},
      {itemFor("haïr", Present, Je), "Présent|je|hais|I loathe"},
      {itemFor("s'habiller", Present, Je), "Présent|je|m'habille|I get dressed"},
      {itemFor("parler", Imperatif, Tu), "Impératif|tu|parle|speak"},
      {itemFor("parler", Imperatif, Nous), "Impératif|nous|parlons|Let's speak"},
      {itemFor("parler", Imperatif, Vous), "Impératif|vous|parlez|speak (plural)"},
      {itemFor("ouvrir", PartPasse, Je), "Participe passé|-|ouvert|opened"},
      {itemFor("se hâter", PartPresent, Je), "Participe présent|-|se hâtant|hastening"},
      {itemFor("se hâter", Infinitif, Je, ExerciseMode::WordGames), "Infinitive|---|se hâter|to hasten"},
  };
  for (const auto& [item, texts] : cases) {
    EXPECT_EQ(item.Header + "|" + item.PronounStr + "|" + item.Answer + "|" + item.EngTrans, texts);
    EXPECT_EQ(item.TenseStr, item.Header);
  }
}

TEST(Item, HoldsTheFormsOfItsWholeTense) {
  using Forms = PerPerson<std::string>;
  EXPECT_EQ(itemFor("aller", Present, Tu).VerbStrs,
            (Forms{{"vais", "vas", "va", "allons", "allez", "vont"}}));
  EXPECT_EQ(itemFor("aller", PartPasse, Tu).VerbStrs, (Forms{{"allant", "allé"}}));
}

TEST(Item, TheStemIsWhatAllFormsBeginWithIfThatIsTwoLettersOrMore) {
  const struct {
    std::string_view verb;
    Tense tense;
    std::string_view stem;
  } cases[] = {
      {"parler", Present, "parl"},   {"parler", Futur, "parler"},   {"se laver", Present, "lav"},
      {"préférer", Present, "préf"},  // è and é begin with the same byte
      {"être", Imparfait, "ét"},     {"parler", PartPasse, "parl"}, {"se laver", PartPresent, "lav"},
      {"s'habiller", Present, ""},   {"faire", Present, ""},        {"être", PartPasse, "ét"},
      {"parler", PasseCompose, ""},  {"parler", Imperatif, ""},
  };
  for (const auto& [verb, tense, stem] : cases) {
    EXPECT_EQ(itemFor(verb, tense, Nous).StemStr, stem) << verb << " in tense " << indexOf(tense);
  }
}

TEST(LinkedItem, JoinsItsTwoVerbsInBothLanguages) {
  using enum FirstVerb;
  const struct {
    FirstVerb first;
    Person person;
    std::string_view second;
    std::string_view texts;
  } cases[] = {
      {Aimer, Je, "parler", "j'|aime |parler|I like to speak"},
      {Vouloir, Il, "se hâter", "il|veut |se hâter|he wants to hasten"},
      {Aller, Je, "s'habiller", "je|vais |m'habiller|I am going to get dressed"},
      {Aller, Il, "ouvrir", "il|va |ouvrir|he is going to open"},
      {Pouvoir, Vous, "s'habiller", "vous|pouvez |vous habiller|you (pl) are able to get dressed"},
      {Decider, Nous, "parler", "nous|décidons de |parler|we decide to speak"},
      {Decider, Tu, "aller", "tu|décides d'|aller|you decide to go"},
      {Decider, Tu, "s'habiller", "tu|décides de |t'habiller|you decide to get dressed"},
      {Devoir, Il, "parler", "il|doit |parler|he has to speak"},
      {Commencer, Ils, "ouvrir", "ils|commencent à |ouvrir|they start to open"},
      {Preferer, Nous, "se hâter", "nous|préférons |nous hâter|we prefer to hasten"},
      {Essayer, Je, "être", "j'|essaie d'|être|I try to be"},
      {Essayer, Il, "haïr", "il|essaie de |haïr|he tries to loathe"},
      {Continuer, Ils, "s'habiller", "ils|continuent à |s'habiller|they continue to get dressed"},
  };
  for (const auto& [first, person, second, texts] : cases) {
    const Item item = LinkVerbsCalc(allVerbs(), first, verbIndex(second), person);
    EXPECT_EQ(item.PronounStr + "|" + item.Answer + "|" + item.Infin + "|" + item.EngTrans, texts);
  }
}

TEST(Item, AcceptsTheOtherSpellingsOfItsAnswer) {
  const auto phrase = [](FirstVerb first, Person person, std::string_view second) {
    return LinkVerbsCalc(allVerbs(), first, verbIndex(second), person);
  };
  const std::pair<Item, std::string_view> cases[] = {
      {itemFor("payer", Present, Je), "paye"},
      {itemFor("payer", Present, Nous), ""},
      {itemFor("s'asseoir", Imperatif, Tu), "assois-toi"},
      {itemFor("s'asseoir", PartPresent, Je), "s'assoyant"},
      {itemFor("pouvoir", Present, Je), "puis"},
      {phrase(FirstVerb::Essayer, Je, "être"), "essaye d'"},
      {phrase(FirstVerb::Essayer, Ils, "se disputer"), "essayent de "},
      {phrase(FirstVerb::Essayer, Nous, "se disputer"), ""},
      {phrase(FirstVerb::Pouvoir, Je, "manger"), "puis "},
      {phrase(FirstVerb::Aimer, Je, "manger"), ""},
  };
  for (const auto& [item, others] : cases)
    EXPECT_EQ(text::join(item.otherAnswers, "|"), others) << item.Answer;
}

TEST(LinkedItem, AcceptsTheOtherSpellingsOfItsInfinitive) {
  const std::tuple<FirstVerb, Person, std::string_view, std::string_view> cases[] = {
      {FirstVerb::Essayer, Je, "dîner", "diner"},
      {FirstVerb::Pouvoir, Je, "connaître", "connaitre"},
      {FirstVerb::Essayer, Je, "s'asseoir", "m'assoir"},
      {FirstVerb::Preferer, Nous, "s'entraîner", "nous entrainer"},
      {FirstVerb::Aimer, Il, "s'entraîner", "s'entrainer"},
      {FirstVerb::Aimer, Je, "payer", ""},
      {FirstVerb::Aimer, Je, "mûrir", "murir"},
      {FirstVerb::Essayer, Je, "se rasseoir", "me rassoir"},
  };
  for (const auto& [first, person, second, others] : cases) {
    const Item item = LinkVerbsCalc(allVerbs(), first, verbIndex(second), person);
    EXPECT_EQ(text::join(item.otherInfins, "|"), others) << second;
  }
}

TEST(LinkedItem, AgreesWithTheVerbTable) {
  constexpr std::string_view kInfinitives[] = {"aimer",  "vouloir",   "aller",    "pouvoir", "décider",
                                               "devoir", "commencer", "préférer", "essayer", "continuer"};
  for (const FirstVerb first : allOf<FirstVerb, kLinkVerbCount>()) {
    const Verb& verb = verbNamed(kInfinitives[indexOf(first)]);
    for (const Person person : kPersons) {
      const std::string answer = LinkVerbsCalc(allVerbs(), first, 0, person).Answer;
      EXPECT_EQ(answer.substr(0, answer.find(' ')), verb.Present.forms[person]);
    }
  }
  for (int index = 0; index < allVerbs().nVerbs(); ++index) {
    EXPECT_EQ(LinkVerbsCalc(allVerbs(), FirstVerb::Aimer, index, Il).Infin, allVerbs()[index].Infinitive);
  }
}

}  // namespace
}  // namespace parlemo
