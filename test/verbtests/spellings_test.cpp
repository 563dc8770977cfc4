// A form that a dictionary spells two ways is right either way, on both test pages and in a phrase.
#include <gtest/gtest.h>

#include "verbtests/buttons.h"
#include "verbtests/fixtures.h"
#include "verbtests/scoring.h"

namespace parlemo {
namespace {

using enum Person;
using enum Tense;

using Cases = std::initializer_list<std::tuple<Item, std::string_view, int>>;

Item phrase(Driver& app, FirstVerb first, Person person, std::string_view second) {
  return LinkVerbsCalc(app->verbs, first, app->verbs.find(second), person);
}

// Each typed answer earns its points on the one-verb page, with its mark and the move on, and on the
// twenty-row page.
void expectPoints(Driver& app, Cases cases) {
  for (const auto& [item, typed, points] : cases) {
    SCOPED_TRACE(typed);
    const int outOf = item.LinkVerb ? 2 : 1;
    const bool right = points == outOf;

    startTest(app, TestType::VerbEndings, {item, item});
    app.type(typed);
    app.click(app->vt1bn[OneVerbButton::CheckAnswer]);
    EXPECT_TRUE(app.shows(toText({points, outOf})));
    if (!item.LinkVerb) {
      EXPECT_EQ(markBesideAnswer(app), right ? "tick" : "cross");
    }
    app.type("\r");
    EXPECT_EQ(app->testData.exercise.ShowTestNo, right ? 1 : 0);

    startTest(app, TestType::Translate, {item});
    app.type(std::string(typed) + "\r");
    EXPECT_TRUE(app.shows(right ? "1/1" : "0/1"));
  }
}

TEST(Spellings, EveryCorrectOneIsRightOnBothPages) {
  Driver app;
  expectPoints(app, {
                        {formOf(app, "payer", Present, Je), "paye", 1},
                        {formOf(app, "payer", Present, Je), "paie", 1},
                        {formOf(app, "payer", Present, Ils), "payent", 1},
                        {formOf(app, "payer", Futur, Je), "payerai", 1},
                        {formOf(app, "payer", SubjPresent, Je), "paye", 1},
                        {formOf(app, "payer", Imperatif, Tu), "paye", 1},
                        {formOf(app, "payer", Present, Nous), "paions", 0},
                        {formOf(app, "s'asseoir", Present, Je), "m'assois", 1},
                        {formOf(app, "s'asseoir", Present, Nous), "nous assoyons", 1},
                        {formOf(app, "s'asseoir", Imparfait, Il), "s'assoyait", 1},
                        {formOf(app, "s'asseoir", Futur, Je), "m'assoirai", 1},
                        {formOf(app, "s'asseoir", SubjPresent, Je), "m'assoie", 1},
                        {formOf(app, "s'asseoir", Imperatif, Nous), "assoyons-nous", 1},
                        {formOf(app, "s'asseoir", PartPresent), "s'assoyant", 1},
                        {formOf(app, "s'asseoir", Present, Je), "m'assoie", 0},
                        {formOf(app, "s'asseoir", Futur, Je), "m'asseoirai", 0},
                        {formOf(app, "se rasseoir", Present, Je), "me rassieds", 1},
                        {formOf(app, "harceler", Present, Je), "harcèle", 1},
                        {formOf(app, "harceler", Futur, Je), "harcèlerai", 1},
                        {formOf(app, "appeler", Present, Je), "appèle", 0},
                        {formOf(app, "nettoyer", Present, Je), "nettoye", 0},
                        {formOf(app, "pouvoir", Present, Je), "puis", 1},
                        {formOf(app, "pouvoir", Present, Tu), "puis", 0},
                        {phrase(app, FirstVerb::Essayer, Je, "se disputer"), "essaye de me disputer", 2},
                        {phrase(app, FirstVerb::Essayer, Ils, "se disputer"), "essayent de se disputer", 2},
                        {phrase(app, FirstVerb::Essayer, Je, "se disputer"), "essayes de me disputer", 1},
                        {phrase(app, FirstVerb::Pouvoir, Je, "manger"), "puis manger", 2},
                        {phrase(app, FirstVerb::Pouvoir, Tu, "manger"), "puis manger", 1},
                    });
}

TEST(Spellings, VouloirHasBothImperatifs) {
  Driver app;
  expectPoints(app, {
                        {formOf(app, "vouloir", Imperatif, Tu), "veux", 1},
                        {formOf(app, "vouloir", Imperatif, Tu), "veuille", 1},
                        {formOf(app, "vouloir", Imperatif, Nous), "veuillons", 1},
                        {formOf(app, "vouloir", Imperatif, Vous), "voulez", 1},
                        {formOf(app, "vouloir", Imperatif, Vous), "veuillez", 1},
                        {formOf(app, "vouloir", Imperatif, Vous), "veux", 0},
                        {formOf(app, "vouloir", Imperatif, Tu), "veut", 0},
                        {formOf(app, "vouloir", Imperatif, Vous), "veuilliez", 0},
                        {formOf(app, "vouloir", Present, Vous), "veuillez", 0},
                    });
}

TEST(Spellings, TheReformsAreRightAndNothingElse) {
  Driver app;
  expectPoints(app, {
                        {formOf(app, "connaître", Present, Il), "connait", 1},
                        {formOf(app, "dîner", Present, Nous), "dinons", 1},
                        {formOf(app, "goûter", PasseCompose, Je), "ai gouté", 1},
                        {formOf(app, "s'entraîner", Present, Je), "m'entraine", 1},
                        {formOf(app, "connaître", Futur, Je), "connaitrai", 1},
                        {formOf(app, "dîner", PasseSimple, Nous), "dinâmes", 1},
                        {formOf(app, "dîner", PasseSimple, Nous), "dinames", 0},
                        {formOf(app, "connaître", PasseSimple, Nous), "connumes", 0},
                        {formOf(app, "devoir", PasseCompose, Je), "ai du", 0},
                        {formOf(app, "croître", Present, Il), "croit", 0},
                        {formOf(app, "mûrir", Present, Je), "muris", 1},
                        {formOf(app, "mûrir", Present, Il), "murit", 1},
                        {formOf(app, "mûrir", Present, Nous), "murissons", 1},
                        {formOf(app, "mûrir", Futur, Je), "murirai", 1},
                        {formOf(app, "mûrir", PasseCompose, Je), "ai muri", 1},
                        {formOf(app, "mûrir", PasseSimple, Nous), "murimes", 0},
                        {formOf(app, "mouvoir", PartPasse), "mu", 1},
                        {formOf(app, "mouvoir", PasseCompose, Je), "ai mu", 1},
                        {formOf(app, "se mouvoir", PasseCompose, Je), "me suis mu", 1},
                        {formOf(app, "se mouvoir", PasseCompose, Nous), "nous sommes mûs", 0},
                        {formOf(app, "devoir", PartPasse), "du", 0},
                        {formOf(app, "croître", PasseSimple, Je), "crus", 0},
                        {formOf(app, "absoudre", PartPasse), "absout", 1},
                        {formOf(app, "dissoudre", PasseCompose, Je), "ai dissout", 1},
                        {formOf(app, "dissoudre", PlusQueParfait, Nous), "avions dissout", 1},
                        {formOf(app, "dissoudre", Present, Je), "dissout", 0},
                        {formOf(app, "résoudre", PartPasse), "résout", 0},
                        {formOf(app, "surseoir", Futur, Je), "sursoirai", 1},
                        {formOf(app, "céder", Futur, Je), "cèderai", 1},
                        {formOf(app, "préférer", Conditionnel, Nous), "préfèrerions", 1},
                        {formOf(app, "céder", Present, Nous), "cèdons", 0},
                        {formOf(app, "renouveler", Present, Il), "renouvèle", 1},
                        {formOf(app, "renouveler", Futur, Je), "renouvèlerai", 1},
                        {formOf(app, "feuilleter", Present, Ils), "feuillètent", 1},
                        {formOf(app, "appeler", Present, Je), "appèle", 0},
                        {formOf(app, "jeter", Present, Je), "jète", 0},
                        {formOf(app, "se rappeler", Present, Je), "me rappèle", 0},
                        {formOf(app, "projeter", Present, Je), "projète", 0},
                        {phrase(app, FirstVerb::Essayer, Je, "dîner"), "essaye de diner", 2},
                        {phrase(app, FirstVerb::Pouvoir, Je, "connaître"), "puis connaitre", 2},
                        {phrase(app, FirstVerb::Essayer, Je, "s'asseoir"), "essaye de m'assoir", 2},
                        {phrase(app, FirstVerb::Vouloir, Nous, "s'entraîner"), "voulons nous entrainer", 2},
                        {phrase(app, FirstVerb::Aimer, Je, "mûrir"), "aime murir", 2},
                        {phrase(app, FirstVerb::Essayer, Je, "se rasseoir"), "essaie de me rassoir", 2},
                        {phrase(app, FirstVerb::Devoir, Il, "surseoir"), "doit sursoir", 2},
                        {phrase(app, FirstVerb::Devoir, Il, "surseoir"), "doit sursoire", 1},
                        {phrase(app, FirstVerb::Aimer, Je, "mûrir"), "aime mûrîr", 1},
                    });
}

// The letter keyboard types the other one as well as the keys do, but the program fills in the table's.
TEST(Spellings, ThePagesFillInTheTablesForm) {
  Driver app;
  const Item paie = formOf(app, "payer");
  startTest(app, TestType::VerbEndings, {paie, paie});
  for (const auto* letter : {"p", "a", "y", "e"}) app.click(app.find(letter)->box.center());
  app.click(app->vt1bn[OneVerbButton::CheckAnswer]);
  EXPECT_EQ(markBesideAnswer(app), "tick");
  app.click(app->vt1bn[OneVerbButton::ShowAnswer]);
  EXPECT_EQ(app->vtEdit[Field::OneVerbAnswer].Text(), "paie");
  EXPECT_TRUE(app.shows("1 out of 1"));

  startTest(app, TestType::Translate, {paie});
  app.click(app->vt2bn[TableButton::FillAll]);
  EXPECT_EQ(app->vtEdit[0].Text(), "paie");
}

}  // namespace
}  // namespace parlemo
