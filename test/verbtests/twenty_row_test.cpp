#include <gtest/gtest.h>

#include "platform/files.h"
#include "verbtests/buttons.h"
#include "verbtests/fixtures.h"
#include "verbtests/test_sheet.h"

namespace parlemo {
namespace {

using enum TableButton;

class TwentyRowTest : public testing::Test {
protected:
  void start(const std::vector<Item>& first) { startTest(app, TestType::Translate, first); }
  void press(TableButton button) { app.click(app->vt2bn[button]); }
  void clickBelow(std::string_view header, int row) {
    app.click({app.find(header).value().box.center().x, app->vtEdit[row].Frame().center().y});
  }
  bool rowShows(int row, std::string_view text) {
    return std::ranges::any_of(app.texts(), [&](const SeenText& seen) {
      return seen.text == text &&
             app->vtEdit[row].Frame().contains(Point{app->vtEdit[row].Left(), seen.box.top});
    });
  }

  Driver app;
  std::vector<Item>& items = app->testData.exercise.items;
  const Item parle = formOf(app, "parler");
};

TEST_F(TwentyRowTest, ReturnChecksARowAndAWrongFirstLetterOnlyShowsTheVerb) {
  start({parle, parle, parle, parle});
  EXPECT_FALSE(app.shows("parler") || app.shows("parle"));
  app.type("PARLE \rParles\r\r");
  EXPECT_TRUE(app.shows("1/2"));
  EXPECT_TRUE(rowShows(0, "parler"));
  EXPECT_FALSE(rowShows(1, "parler"));

  app.type("dis\r");
  EXPECT_TRUE(rowShows(3, "parler"));
  EXPECT_TRUE(app.shows("1/2"));
  app.type("\r");
  EXPECT_TRUE(app.shows("1/3"));
  app.resize({900, 628});
  EXPECT_TRUE(app->vtEdit[4].HasFocus());

  app.click(app->vtEdit[19]);
  app.type("\r\r\b");
  EXPECT_EQ(app->vtEdit[1].Text(), "Parle");
  EXPECT_TRUE(rowShows(1, "parler")) << "a corrected row gets its tick, and with it its verb";
  EXPECT_TRUE(rowShows(1, "0"));
}

TEST_F(TwentyRowTest, TabGoesRoundTheRowsAloneAndAButtonLeavesTheRowItsFocus) {
  start({parle});
  app.click(app->vtEdit[19]);
  app.key(Key::Tab);
  EXPECT_TRUE(app->vtEdit[0].HasFocus());
  press(CheckAll);
  app.key(Key::Tab, Modifier::Shift);
  EXPECT_TRUE(app->vtEdit[19].HasFocus());
}

TEST_F(TwentyRowTest, TheArrowColumnsShowFillAndCheck) {
  start({parle, parle, parle, parle, parle});
  for (const auto* header : {"English", "Tense", "R", "0/0"}) clickBelow(header, 0);
  app.click(app.find("Pronoun")->box.center());
  clickBelow("Dorove", 1);
  EXPECT_TRUE(rowShows(1, "parler"));
  EXPECT_FALSE(rowShows(0, "parler"));

  app.type("parle");
  clickBelow("0/0", 0);
  clickBelow("Pronoun", 1);
  EXPECT_EQ(app->vtEdit[1].Text(), "parle");
  EXPECT_TRUE(app.shows("1/2"));
  app.type("PARLE");
  clickBelow("Pronoun", 2);
  EXPECT_TRUE(app.shows("2/3"));

  app.type("dis");
  clickBelow("Pronoun", 3);
  EXPECT_EQ(app->vtEdit[3].Text(), "dis");
  clickBelow("Pronoun", 3);
  EXPECT_EQ(app->vtEdit[3].Text(), "parle");
  EXPECT_EQ(app->vtEdit[3].HelpTag(), "dis");

  app.key(U'i', Modifier::Command);
  EXPECT_TRUE(rowShows(4, "parler"));
  clickBelow("Pronoun", 19);
  EXPECT_TRUE(app.shows("2/5"));
  EXPECT_TRUE(app->vtEdit[4].HasFocus());
}

TEST_F(TwentyRowTest, TheButtonsActOnTheWholeTable) {
  start({parle, parle, parle, parle});
  app.type("parle\tdis\t\t");
  press(CheckAll);
  EXPECT_TRUE(app.shows("1/2"));
  EXPECT_FALSE(rowShows(1, "parler"));
  press(ShowVerbs);
  EXPECT_TRUE(rowShows(1, "parler"));

  app.type("parle");
  press(FillAll);
  EXPECT_TRUE(app.shows("1/20"));
  EXPECT_TRUE(app->vtEdit[0].HasFocus());
  for (int row = 0; row < kAnswerRows; ++row) EXPECT_EQ(app->vtEdit[row].Text(), items[row].Answer);

  press(NewTest);
  EXPECT_TRUE(app.shows("0/0"));
  for (int row = 0; row < kAnswerRows; ++row) {
    EXPECT_EQ(app->vtEdit[row].Text() + app->vtEdit[row].HelpTag(), "");
    EXPECT_FALSE(app.shows(app->verbs[items[row].Index].Infinitive));
  }
  press(ChangeOptions);
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
}

TEST_F(TwentyRowTest, AFailedNewTestLeavesTheOldOneAsItWas) {
  start({parle, parle});
  app.type("parle\rpar");
  app->testData.plan.InThis.reset();
  press(NewTest);
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "Error creating test");
  app.type("le\r");
  EXPECT_TRUE(app.shows("2/2"));
}

TEST_F(TwentyRowTest, ALinkedRowIsRightOnlyAsAWholeAndHasNoFirstLetterRule) {
  const Item phrase = phraseOf(app, FirstVerb::Decider, "aller");
  start({phrase, phrase, phrase, phrase});
  EXPECT_FALSE(app.shows("Dorove") || app.shows("Tense") || app->vt2bn[ShowVerbs].IsShown());
  app.type("d/ecide d'aller\rd/ecide\rveux aller\r");
  EXPECT_TRUE(app.shows("1/3"));
  clickBelow("Pronoun", 3);
  EXPECT_EQ(app->vtEdit[3].Text(), "décide d'aller");
  press(ChangeOptions);
  EXPECT_EQ(app->ThisScreen, Screen::LinkedSelection);
}

TEST_F(TwentyRowTest, TheLongestTextsFitEveryWindow) {
  for (const auto mode : {ExerciseMode::VerbTests, ExerciseMode::LinkVerbs}) {
    start(longestItems(app->verbs, mode));
    press(FillAll);
    EXPECT_EQ(faultsAtAllSizes(app), "");
    for (const EditField& field : std::span(app->vtEdit).first(kAnswerRows))
      EXPECT_LT(Graphics(field.TextSize()).StringWidth(field.Text()) + 6, field.Width());
  }
}

TEST_F(TwentyRowTest, PrintsOnePageAndTheTestGoesOnAlsoAfterACancel) {
  start({parle});
  app.type("pa");
  press(Print);
  app.type("r");
  app.printTo = app.home() / "test.pdf";
  press(Print);
  EXPECT_TRUE(text::contains(readFile(app.printTo), "/Count 1\n"));
  app.type("le\r");
  EXPECT_TRUE(app.shows("1/1"));
}

TEST_F(TwentyRowTest, TheSheetHasEveryQuestionAndEveryAnswerAfterItsNumber) {
  for (const auto mode : {ExerciseMode::VerbTests, ExerciseMode::LinkVerbs}) {
    start(longestItems(app->verbs, mode));
    const Picture sheet({535, 732}, [&](Graphics& g) { drawTestSheet(g, items, app->verbs); });
    std::string printed;
    for (const DrawnText& drawn : sheet.DrawnTexts()) {
      printed += "|" + text::trim(drawn.text);
      EXPECT_GE(drawn.size, 7) << drawn.text;
    }

    std::string questions;
    std::string answers;
    for (int number = 0; const Item& item : items) {
      const Verb& verb = app->verbs[item.Index];
      const std::string label = "|" + std::to_string(++number) + "|";
      questions += label + (item.LinkVerb ? "" : item.TenseStr + "|") + verb.EngInfLong + "|" + item.EngTrans;
      if (verb.Reflexive) questions += " (reflexive)";
      answers += label + item.wholeAnswer();
    }
    EXPECT_EQ(printed.substr(0, printed.rfind('|')), questions + answers);
  }
}

}  // namespace
}  // namespace parlemo
