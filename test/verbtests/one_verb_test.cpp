#include <gtest/gtest.h>

#include <set>

#include "text/accents.h"
#include "verbtests/buttons.h"
#include "verbtests/fixtures.h"
#include "verbtests/one_verb_geometry.h"
#include "verbtests/scoring.h"
#include "verbtests/typing.h"

namespace parlemo {
namespace {

using enum OneVerbButton;

class OneVerbTest : public testing::Test {
protected:
  void start(const std::vector<Item>& items) { startTest(app, TestType::VerbEndings, items); }
  void press(OneVerbButton button) { app.click(app->vt1bn[button]); }
  void press(AddButton button) { app.click(app->vt1bnAdd[button]); }
  int itemOnShow() { return app->testData.exercise.ShowTestNo; }

  std::string mark() { return markBesideAnswer(app); }

  Driver app;
  EditField& field = app->vtEdit[Field::OneVerbAnswer];
  const Item mange = formOf(app, "manger", Tense::PartPasse);
};

TEST_F(OneVerbTest, AWholeTestEndsWithItsScoreAndTheSelectionPage) {
  const std::tuple<ExerciseMode, int, std::string, Screen> cases[] = {
      {ExerciseMode::VerbTests, 20, "Your score is 17 out of 20", Screen::VerbTestSelection},
      {ExerciseMode::LinkVerbs, 10, "Your score is 14 out of 20", Screen::LinkedSelection}};
  for (const auto& [mode, count, message, screen] : cases) {
    Selection selection{.mode = mode};
    selection.Tenses.fill(true);
    selection.LinkVerbs.fill(true);
    ASSERT_TRUE(app.start(selection));
    EXPECT_TRUE(app.shows("0 out of 0"));
    for (int item = 0; item < count; ++item) {
      ASSERT_TRUE(app.messages.empty());
      EXPECT_EQ(app.layoutFaults(), "");
      if (item == 0 || item == 4 || item == count - 1) {
        press(ShowAnswer);
        press(Continue);
      } else {
        app.type(app->currentItem().wholeAnswer() + "\r");
      }
    }
    ASSERT_EQ(app.messages.size(), 1U);
    EXPECT_EQ(std::exchange(app.messages, {}).front().message, message);
    EXPECT_EQ(app->ThisScreen, screen);
  }
}

TEST_F(OneVerbTest, AWrongAnswerStaysUntilItIsCorrectedAndEarnsNothing) {
  start({mange, mange, mange});
  EXPECT_FALSE(app.shows("mangé"));
  press(CheckAnswer);
  app.type("mange");
  EXPECT_EQ(mark(), "none");
  app.type("\r");
  EXPECT_EQ(mark(), "cross");
  EXPECT_EQ(itemOnShow(), 0);

  app.type("\b/e");
  EXPECT_EQ(mark(), "tick");
  EXPECT_TRUE(app.shows("0"));
  app.type("\r");
  EXPECT_EQ(itemOnShow(), 1);
  EXPECT_EQ(mark(), "none");
  EXPECT_TRUE(app.shows("0 out of 1"));

  app.type("MANG");
  app.commitText("é");
  press(CheckAnswer);
  press(ShowAnswer);
  EXPECT_TRUE(app.shows("1 out of 2"));
  EXPECT_EQ(field.HelpTag(), "MANGé");
  app.type("\r\r");
  EXPECT_TRUE(app.shows("1 out of 3")) << "an empty answer is a wrong one";
}

TEST_F(OneVerbTest, ReviewingChangesNothingAndKeepsTheUnfinishedAnswer) {
  start({formOf(app, "parler"), mange, mange});
  EXPECT_FALSE(app->vt1bn[Review].Enabled());
  app.type("parle\rmang/e\rman");
  press(Review);
  press(Review);
  EXPECT_FALSE(app->vt1bn[Review].Enabled());
  EXPECT_TRUE(app.shows("1 out of 1"));
  EXPECT_EQ(app->vt1bn[Continue].Caption(), "Show next verb");

  app.type("x");
  app.commitText("é");
  app.click(app.find("é")->box.center());
  for (const auto button : {AddStem, ShowAnswer, Clear}) press(button);
  app.resize({900, 628});
  EXPECT_EQ(field.Text(), "parle");

  app.type("\r\rg/e");
  EXPECT_EQ(field.Text(), "mangé");
  app.type("\r");
  EXPECT_EQ(field.Text(), "");
  EXPECT_TRUE(app.shows("3 out of 3"));

  press(Review);
  press(Quit);
  app.click(app->vt0bnStart);
  app.type("new");
  EXPECT_EQ(field.Text(), "new");
}

TEST_F(OneVerbTest, QuickAddAndTheLetterKeyboardTypeAtTheCaret) {
  start({formOf(app, "parler", Tense::Futur), formOf(app, "entrer", Tense::PlusQueParfait),
         formOf(app, "être")});
  EXPECT_FALSE(app->vt1bn[AddParticiple].IsShown());
  press(AddStem);
  app.type("ai\r");
  press(AddParticiple);
  field.SetSelStart(0);
  app.type("/etais \r");
  EXPECT_TRUE(app.shows("2 out of 2"));
  EXPECT_FALSE(app.shows("Quick add buttons (press to save typing these letters)"));

  // The keyboard is drawn before the table of accents, which also has an é and a ç.
  const std::string letters = "abcdefghijklmnopqrstuvwxyzàèùäëïüâêîôûéç";
  for (const std::string& letter : text::characters(letters)) app.click(app.find(letter)->box.center());
  EXPECT_EQ(field.Text(), letters);

  press(Clear);
  app.type("^ x");
  field.SetSelStart(1);
  for (const auto* letter : {"e", "t"}) app.click(app.find(letter)->box.center());
  EXPECT_EQ(field.Text(), "êt x");
  app.key(U'a', Modifier::Command);
  app.click(app.find("b")->box.center());
  EXPECT_EQ(field.Text(), "bêt x");
}

TEST_F(OneVerbTest, AnAddButtonCostsOnlyItsOwnPart) {
  const Item elided = phraseOf(app, FirstVerb::Decider, "entrer");
  start({phraseOf(app, FirstVerb::Aimer, "manger"), elided, elided, elided});
  app.type("aime");
  press(AddButton::Infinitive);
  EXPECT_TRUE(app.shows("-/0"));
  app.type("\rd/ecide d’");
  press(AddButton::Infinitive);
  EXPECT_EQ(field.Text(), "décide d'entrer");
  app.type("\r");
  press(AddButton::Infinitive);
  app.type("d/ecide d'\rentrer");
  press(AddButton::FirstVerb);
  app.type("\r");
  EXPECT_TRUE(app.shows("4 out of 8"));

  press(Review);
  press(AddButton::FirstVerb);
  press(AddButton::Infinitive);
  press(Continue);
  EXPECT_EQ(itemOnShow(), 4);
}

TEST_F(OneVerbTest, ALinkedItemsInfinitiveCountsAndIsTickedOnlyAfterItsFirstVerb) {
  const Item entrainer = phraseOf(app, FirstVerb::Aimer, "s'entraîner");
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"n'aime pas m'entrainer", "1/1", "tick"},
      {"m'entrainer aime", "1/0", "cross"},
  };
  for (const auto& [typed, scores, mark] : cases) {
    start({entrainer});
    app.type(typed);
    press(CheckAnswer);
    EXPECT_TRUE(app.shows(scores)) << typed;
    EXPECT_EQ(this->mark(), mark) << typed;
  }
}

TEST_F(OneVerbTest, TheFieldTakesThePlaceOfTheAskedForm) {
  const std::tuple<Item, std::string_view, std::string_view> cases[] = {
      {formOf(app, "aimer", Tense::Imparfait, Person::Je), "j'", "aimions"},
      {formOf(app, "haïr", Tense::Present, Person::Je), "je", "hait"},
      {formOf(app, "aller", Tense::Present, Person::Ils), "ils / elles", "vais"},
      {formOf(app, "aller", Tense::Imperatif, Person::Nous), "nous", "allez"},
      {formOf(app, "aller", Tense::PartPresent), "Present participle", "allé"},
      {formOf(app, "aller", Tense::PartPasse), "Past Participle", "allant"}};
  for (const auto& [item, label, otherForm] : cases) {
    start({item});
    ASSERT_TRUE(app.shows(label)) << label;
    EXPECT_TRUE(field.Frame().contains(Point{field.Left(), app.find(label)->box.center().y})) << label;
    EXPECT_TRUE(app.shows(otherForm)) << label;
  }
}

std::string withMarkers(std::string form) {
  for (const text::Accent& accent : text::kAccents) {
    for (size_t i = 0; i < accent.letters.size(); ++i) {
      const std::u32string keys{accent.marker, accent.letters[i]};
      form = text::replaceAll(form, text::encode(accent.accented[i]), text::encode(keys));
    }
  }
  return form;
}

// All pass the typing rules; those that bring a new pair of characters also pass through the window.
TEST_F(OneVerbTest, EveryFormCanBeTypedAndIsThenRight) {
  std::set<std::string> forms;
  for (const Verb& verb : app->verbs) {
    for (const Tense tense : kTenses) {
      for (const Person person : kPersons) forms.insert(verb.form(tense, person));
    }
  }
  start({mange});
  std::set<std::string> pairsSeen;
  for (const std::string& form : forms) {
    const std::string keys = withMarkers(form);
    ASSERT_TRUE(std::ranges::all_of(text::decode(form + keys), isAllowedKey)) << form;
    ASSERT_EQ(tidy({keys}).text, form);

    const size_t known = pairsSeen.size();
    for (int i = 0; i < text::length(form); ++i) pairsSeen.insert(text::mid(form, i, 2));
    if (pairsSeen.size() == known) continue;
    app->currentItem() = {.Answer = form};
    field.SetText("");
    app.type(keys);
    ASSERT_TRUE(isRight(app->currentItem(), field.Text())) << form;
  }
}

TEST_F(OneVerbTest, PastedTextHarmsNothing) {
  start({mange, mange});
  app.paste("\t mange\u0301\u200B\r\n");
  app.type("\r");
  EXPECT_TRUE(app.shows("1 out of 1"));

  const std::string hostile[] = {std::string(1'000'000, 'x'),
                                 std::string(1000, ' '),
                                 std::string(3, '\0'),
                                 "<b>++a**>##</b>",
                                 "\xFF\xC3",
                                 "\u202Eشد",
                                 text::encode(U"x" + std::u32string(200, U'😀'))};
  for (const std::string& pasted : hostile) {
    app.paste(pasted);
    app.type("^e\r");
    EXPECT_LT(text::length(field.HelpTag()), 100);
    press(Clear);
  }
  app.type("mangé\r");
  EXPECT_EQ(itemOnShow(), 2);
}

// The question's column starts where it does for the tallest question, so it keeps its place from item to
// item, and both columns end on one line, the shorter spreading its boxes out.
TEST_F(OneVerbTest, TheColumnsStartAndEndLevelWhateverTheQuestion) {
  const VerbQuestion questions[] = {
      {6, 5, "ils / elles", true}, {3, 1, "nous", true}, {2, 0, "Present participle", false}};
  for (const Size size : {Size{800, 578}, {1000, 678}, {1280, 800}, {1920, 1058}}) {
    app.resize(size);
    for (const int textSize : {kTextSizes.lowest, app->FontMax}) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", text " +
                   std::to_string(textSize));
      app->preferences.MainFont = textSize;
      const PageMetrics page = measurePage(app.window());
      const SideColumn side = sideColumn(page, false);
      for (const VerbQuestion& question : questions) {
        const VerbColumn column = verbColumn(page, question);
        EXPECT_EQ(column.instruction.top, side.scoreTitle.top);
        EXPECT_EQ(column.buttonBox.bottom(), side.buttonBox.bottom()) << question.rows << " rows";
      }
      const LinkedColumn linked = linkedColumn(page);
      const SideColumn linkedSide = sideColumn(page, true);
      EXPECT_EQ(linked.firstVerbs.area.top, linkedSide.scoreTitle.top);
      EXPECT_EQ(linked.buttonBox.bottom(), linkedSide.buttonBox.bottom());
    }
  }
}

TEST_F(OneVerbTest, TheLongestTextsFitEveryWindow) {
  for (const auto mode : {ExerciseMode::VerbTests, ExerciseMode::LinkVerbs}) {
    for (const Item& item : longestItems(app->verbs, mode)) {
      start({item});
      press(ShowAnswer);
      EXPECT_EQ(faultsAtAllSizes(app), "") << item.wholeAnswer();
      EXPECT_LT(Graphics(field.TextSize()).StringWidth(field.Text()), field.Width());
    }
  }
}

}  // namespace
}  // namespace parlemo
