#include <gtest/gtest.h>

#include <algorithm>

#include "selection/offers.h"
#include "selection/selection_geometry.h"
#include "support/driver.h"
#include "support/tour.h"

namespace parlemo {
namespace {

using enum NavButton;
constexpr NavButton kAreas[] = {VerbTests, LinkedVerbs, Crosswords, WordGames};

// One character a control: hidden, disabled, ticked or clear.
std::string states(const auto& choices) {
  std::string text;
  for (const auto& choice : choices)
    text += !choice.IsShown() ? '.' : !choice.Enabled() ? '-' : choice.Value() ? 'x' : 'o';
  return text;
}

// List k holds the ten verbs from number 10 k on.
void giveThreeLists(Preferences& preferences) {
  preferences.CustomListNames = {"Autumn", "Spring", "Winter"};
  for (int verb = 0; verb < 30; ++verb) preferences.CustomLists[verb / 10][verb] = true;
  preferences.CustomListSelected = true;
}

TEST(SelectionPage, EachModeShowsItsOwnChoices) {
  const std::pair<NavButton, std::string> cases[] = {
      // tenses, first verbs, pronouns, verb types, verb source, tests or games, puzzles, Start
      {VerbTests, "xooooooooooooo. .......... xxxxxx xxxxxxxxxx xo xo.. .... Start the test"},
      {LinkedVerbs, "............... xooooooooo xxxxxx xxxxxx..xx xo xo.. .... Start the test"},
      {Crosswords, "xooo....o.ooooo .......... ...... ...xxxxx.. .. .... xooo Start the crossword"},
      {WordGames, "xoooooooooooooo .......... ...... xxxxxxxxxx xo xooo .... Start the game"},
  };
  Driver app;
  for (const auto& [area, expected] : cases) {
    app.open(area);
    EXPECT_EQ(states(app->vt0cbTense) + ' ' + states(app->vt0cbLV) + ' ' + states(app->vt0cbPronoun) + ' ' +
                  states(app->vt0cbVerbTypes) + ' ' + states(app->vt0rbList) + ' ' + states(app->vt0rbTest) +
                  ' ' + states(app->vt0rbXWord) + ' ' + app->vt0bnStart.Caption(),
              expected);
    EXPECT_EQ(app->vt0pmCustomLists.IsShown(), area != Crosswords);
    EXPECT_EQ(app.shows("Grid Size"), area == Crosswords);
  }
}

TEST(SelectionPage, ChoicesOutlastTheModesThatHideThemAndARestart) {
  Driver app;
  app.click(app->vt0cbTense[Tense::PasseCompose]);
  app.click(app->vt0cbPronoun[Person::Nous]);
  app.click(app->vt0cbVerbTypes[VerbType::Ir]);
  app.open(LinkedVerbs);
  app.click(app->vt0cbLV[3]);
  app.click(app->vt0rbTest[TestType::Translate]);
  app.open(Crosswords);
  app.click(app->vt0rbXWord[PuzzleType::SearchAllDirections]);
  app.open(WordGames);
  app.click(app->vt0rbTest[WordGame::CodeWords]);
  app.restart();

  EXPECT_EQ(states(app->vt0cbTense), "xoooxooooooooo.");
  EXPECT_EQ(states(app->vt0cbPronoun), "xxxoxx");
  EXPECT_EQ(states(app->vt0cbVerbTypes), "xoxxxxxxxx");
  EXPECT_EQ(states(app->vt0rbTest), "ox..");
  app.open(LinkedVerbs);
  EXPECT_EQ(states(app->vt0cbLV), "xooxoooooo");
  app.open(Crosswords);
  EXPECT_EQ(states(app->vt0rbXWord), "ooox");
  app.open(WordGames);
  EXPECT_EQ(states(app->vt0rbTest), "ooxo");
  EXPECT_EQ(app->vt0rbTest[WordGame::CodeWords].Caption(), " Code words");
}

TEST(SelectionPage, StoredValuesThatThePageDoesNotOfferGiveWayToDefaults) {
  Driver app({.settings = [](Preferences& p) {
    giveThreeLists(p);
    p.CustomListNo = 5;
    p.VerbTestIdx = static_cast<TestType>(3);
    p.GridSizeIdx = 0;
    p.nFreeWords = 9;
    p.nSearchWords = 26;
  }});
  EXPECT_EQ(app->vt0pmCustomLists.ListIndex(), 0);
  EXPECT_EQ(states(app->vt0rbTest), "xo..");
  app.open(Crosswords);
  EXPECT_TRUE(app.shows("11 x 11"));
  EXPECT_EQ(std::ranges::count(app.texts(), "15", &SeenText::text), 2);
}

TEST(SelectionPage, FitsEveryWindowInEveryMode) {
  const std::pair<Size, int> windows[] = {
      {{800, 578}, 14}, {{1000, 678}, 17}, {{1140, 795}, 22}, {{2000, 1200}, 22}};
  for (const auto& [size, textSize] : windows) {
    Driver app({.size = size, .settings = [wanted = textSize](Preferences& p) { p.MainFont = wanted; }});
    ASSERT_EQ(app->preferences.MainFont, textSize);
    for (const std::array<bool, 4> groups :
         {std::array{true, true, true, true}, {true, true, false, true}, {}}) {
      app->preferences.TenseGroups = {groups};
      for (const NavButton area : kAreas) {
        app.open(area);
        EXPECT_EQ(app.layoutFaults(), "") << size.width << " area " << indexOf(area);
        EXPECT_EQ(app.shows("For more tenses, click the Options"), !groups[2] && area != LinkedVerbs);
      }
    }
  }
}

TEST(SelectionPage, EachExampleStandsBesideItsTense) {
  const std::pair<Tense, std::string_view> examples[] = {{Tense::Infinitif, "to eat"},
                                                         {Tense::Futur, "I will eat"},
                                                         {Tense::SubjPresent, ".. that I may eat"},
                                                         {Tense::PasseSimple, "I ate"}};
  Driver app;
  for (const NavButton area : {Crosswords, WordGames}) {
    app.open(area);
    for (const auto& [tense, example] : examples)
      EXPECT_NEAR(app.find(example).value().box.center().y, app->vt0cbTense[tense].Frame().center().y, 2)
          << example;
  }
}

TEST(SelectionPage, TheTwoBoxesOfPuzzleVerbTypesShareTheirRows) {
  for (const Size size : {Size{800, 578}, {1000, 678}, {1920, 1058}}) {
    Driver app({.size = size, .settings = tourSettings});
    app.open(Crosswords);
    const auto& boxes = app->vt0cbVerbTypes;
    EXPECT_EQ(boxes[VerbType::Common].Top(), boxes[VerbType::Regular].Top()) << size.width;
    EXPECT_EQ(boxes[VerbType::LessCommon].Top(), boxes[VerbType::Irregular].Top()) << size.width;
  }
}

// The blocks of tenses fill a tall step, a few pixels apart, until their rows stand a row apart.
TEST(SelectionGeometry, StackedBlocksFillTheirStepUntilTheRowsAreARowApart) {
  constexpr int kRowHeight = 28;
  const std::vector<int> counts = {1, 4, 1, 4};
  for (const int height : {300, 450, 600, 1200}) {
    const Rect body{0, 100, 700, height};
    const std::vector<Block> blocks = stackedBlocks(body, counts, kRowHeight);
    const int rowGap = blocks[1].rows[1].top - blocks[1].rows[0].bottom();
    const int blockGap = blocks[1].frame.top - blocks[0].frame.bottom();
    EXPECT_LE(rowGap, kRowHeight + 1) << height;
    if (rowGap < kRowHeight) {
      EXPECT_LE(blockGap, 5) << height;
    }
    EXPECT_LE(blocks.back().frame.bottom(), body.bottom()) << height;
  }
}

TEST(Start, OpensTheScreenOfTheChosenExercise) {
  const std::pair<NavButton, std::vector<Screen>> cases[] = {
      {VerbTests, {Screen::OneVerbTest, Screen::TwentyRowTest}},
      {LinkedVerbs, {Screen::LinkedOneVerbTest, Screen::LinkedTwentyRowTest}},
      {Crosswords,
       {Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch, Screen::WordSearch}},
      {WordGames, {Screen::ScrambledWords, Screen::MatchWords, Screen::CodeWords, Screen::SelectLetters}},
  };
  Driver app;
  for (const auto& [area, screens] : cases) {
    for (size_t radio = 0; radio < screens.size(); ++radio) {
      app.open(area);
      app.click(area == Crosswords ? app->vt0rbXWord[radio] : app->vt0rbTest[radio]);
      app.click(app->vt0bnStart);
      EXPECT_EQ(app->ThisScreen, screens[radio]);
    }
  }
  EXPECT_TRUE(app.messages.empty());
}

TEST(Start, AsksOnlyWhatIsTickedAndShown) {
  Driver app({.settings = [](Preferences& p) {
    p.Tenses[Tense::PasseCompose] = true;
    p.TenseGroups[TenseGroup::Compound] = false;
    p.Pronouns = {{false, true}};
  }});
  app.click(app->vt0cbTense[Tense::Present]);
  app.click(app->vt0bnStart);
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
  ASSERT_EQ(app.messages.size(), 1U);
  EXPECT_EQ(app.messages[0].message, "At least one tense must be selected");

  app.click(app->vt0cbTense[Tense::Futur]);
  app.click(app->vt0cbVerbTypes[VerbType::Er]);
  app.click(app->vt0bnStart);
  ASSERT_EQ(app->testData.exercise.items.size(), 20U);
  for (const Item& item : app->testData.exercise.items) {
    EXPECT_EQ(item.Tense, Tense::Futur);
    EXPECT_EQ(item.Pronoun, Person::Tu);
    EXPECT_NE(app->verbs[item.Index].Ending, VerbEnding::Er);
  }
}

TEST(Start, TakesTheVerbsOfTheChosenListAndAsksIfTheyAreFew) {
  Driver app({.settings = [](Preferences& p) {
    giveThreeLists(p);
    p.CustomLists[2][29] = false;
  }});
  EXPECT_EQ(states(app->vt0cbVerbTypes), "----------");
  app.run([&] { app->vt0pmCustomLists.SetListIndex(2); });
  app.open(VerbTests);
  EXPECT_EQ(app->vt0pmCustomLists.ListIndex(), 2);

  app.answers = {false, true};
  app.click(app->vt0bnStart);
  EXPECT_EQ(app->ThisScreen, Screen::VerbTestSelection);
  app.click(app->vt0bnStart);
  EXPECT_EQ(app.messages.size(), 2U);
  ASSERT_EQ(app->testData.exercise.items.size(), 20U);
  for (const Item& item : app->testData.exercise.items) EXPECT_EQ(item.Index / 10, 2);
}

TEST(Start, RefusesACustomListThatIsNotThereButPuzzlesNeedNone) {
  Driver app;
  EXPECT_FALSE(app->vt0pmCustomLists.Enabled());
  app.click(app->vt0rbList[VerbSource::CustomList]);
  EXPECT_TRUE(app->vt0pmCustomLists.Enabled());
  for (const NavButton area : {VerbTests, LinkedVerbs, WordGames}) {
    app.open(area);
    app.click(app->vt0bnStart);
    EXPECT_EQ(iPage(app->ThisScreen), Page::Selection);
  }
  app.open(Crosswords);
  EXPECT_EQ(states(app->vt0cbVerbTypes), "...xxxxx..");
  app.click(app->vt0bnStart);
  EXPECT_EQ(app->ThisScreen, Screen::FreeCrossword);
  EXPECT_EQ(std::ranges::count(app.messages, "Error - No custom list", &ShownMessage::message), 3);
}

TEST(Spinners, StopAtTheirLimitsAndChooseTheirPuzzleByArrowsOrKeys) {
  const std::tuple<Spin, int, std::string_view, std::string_view> steps[] = {
      {Spin::GridSize, 5, "19 x 19", "oxoo"}, {Spin::FreeWords, 6, "20", "xooo"},
      {Spin::SearchWords, 11, "25", "ooxo"},  {Spin::GridSize, -5, "11 x 11", "oxoo"},
      {Spin::FreeWords, -11, "10", "xooo"},   {Spin::SearchWords, -16, "10", "ooxo"},
  };
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "keys" : "arrows");
    Driver app;
    app.open(Crosswords);
    for (const auto& [spin, clicks, value, chosen] : steps) {
      if (byKeys) {
        app.run([&] { app->SpinCanvas[spin].SetFocus(); });
        for (int step = 0; step < std::abs(clicks); ++step) app.key(clicks > 0 ? Key::Up : Key::Down);
      } else {
        app.spin(app->Spinner[spin], clicks);
      }
      EXPECT_EQ(app->SpinCanvas[spin].graphics.DrawnTexts().back().text, value);
      EXPECT_EQ(states(app->vt0rbXWord), chosen);
    }

    app.click(app->vt0rbXWord[PuzzleType::SearchAllDirections]);
    app.spin(app->Spinner[Spin::SearchWords], 2);
    EXPECT_EQ(states(app->vt0rbXWord), "ooox");
    app.click(app->vt0bnStart);
    EXPECT_EQ(app->testData.exercise.items.size(), 12U);
  }
}

// A group of round buttons is one stop, at its chosen button.
TEST(Keyboard, TabWalksEachModeInReadingOrderPassingOverWhatIsHiddenOrDisabled) {
  const std::pair<NavButton, std::string_view> cases[] = {
      {VerbTests,
       "Présent, Imparfait, Futur, Conditionnel, Passé composé, Plus-que-parfait, Futur antérieur, "
       "Conditionnel passé, Subjonctif présent, Subjonctif passé, Impératif, Participe présent, "
       "Participe passé, Passé simple, je, tu, il / elle, nous, vous, ils / elles, Select from custom lists, "
       "menu, Fill in verb endings, Start the test, Présent"},
      {LinkedVerbs,
       "aimer, vouloir, aller, pouvoir, décider de, devoir, commencer à, préférer, essayer de, continuer à, "
       "je, tu, il / elle, nous, vous, ils / elles, Select from custom lists, menu, Fill in verb endings, "
       "Start the test, aimer"},
      {Crosswords,
       "Infinitif, Présent, Imparfait, Futur, Conditionnel, Subjonctif présent, Impératif, Participe "
       "présent, "
       "Participe passé, Passé simple, Common verbs, Less common verbs, Uncommon verbs, Regular verbs, "
       "Irregular verbs, Free format crossword, spinner, spinner, spinner, Start the crossword, Infinitif"},
      {WordGames,
       "Infinitif, Présent, Imparfait, Futur, Conditionnel, Passé composé, Plus-que-parfait, Futur "
       "antérieur, "
       "Conditionnel passé, Subjonctif présent, Subjonctif passé, Impératif, Participe présent, "
       "Participe passé, Passé simple, Scrambled words, Select from custom lists, menu, Start the game, "
       "Infinitif"},
  };
  // A custom list stands in for the verb types, whose boxes are then disabled; crosswords still offer them.
  Driver app({.settings = giveThreeLists});
  for (const auto& [area, walk] : cases) {
    SCOPED_TRACE(indexOf(area));
    app.open(area);
    const int stops = static_cast<int>(std::ranges::count(walk, ',')) + 1;
    EXPECT_EQ(app.tabThrough(stops), walk);
    EXPECT_EQ(app.tabThrough(1, Modifier::Shift), app->vt0bnStart.Caption());
  }
}

TEST(Keyboard, ChoosesAndStartsATestWithoutTheMouse) {
  Driver app;
  EXPECT_EQ(app.tabThrough(5), "Présent, Imparfait, Futur, Conditionnel, Passé composé");
  app.key(U' ');
  app.tabThrough(4, Modifier::Shift);
  app.key(U' ');
  EXPECT_TRUE(
      app.tabThrough(31).ends_with("ils / elles, Select verb groups, ER verbs, IR verbs, RE verbs, "
                                   "Common verbs, Less common verbs, Uncommon verbs, Regular verbs, "
                                   "Irregular verbs, Normal verbs, Reflexive verbs, Fill in verb endings"));
  // The arrows choose as they go, round the ends and past the hidden game buttons, and the choice is kept.
  app.key(Key::Down);
  EXPECT_EQ(states(app->vt0rbTest), "ox..");
  EXPECT_TRUE(app->vt0rbTest[TestType::Translate].HasFocus());
  app.key(Key::Right);
  EXPECT_EQ(states(app->vt0rbTest), "xo..");
  app.key(Key::Up);
  EXPECT_EQ(states(app->vt0rbTest), "ox..");
  EXPECT_EQ(app->preferences.VerbTestIdx, TestType::Translate);
  EXPECT_EQ(app.tabThrough(1), "Start the test");
  EXPECT_EQ(app.tabThrough(2, Modifier::Shift), "Translate English to Dorove, Reflexive verbs");
  EXPECT_TRUE(app.tabThrough(10, Modifier::Shift).ends_with("ER verbs, Select verb groups"));
  // The page's own action runs on the new choice, as after a click: here it disables the verb types, so
  // that the group's one stop, now the button below them, comes straight after the pronouns.
  app.key(Key::Left);
  EXPECT_TRUE(app->preferences.CustomListSelected);
  EXPECT_TRUE(app->vt0pmCustomLists.Enabled());
  EXPECT_EQ(app.tabThrough(2, Modifier::Shift), "ils / elles, vous");
  EXPECT_EQ(app.tabThrough(2), "ils / elles, Select from custom lists");
  app.key(Key::Down);
  EXPECT_FALSE(app->preferences.CustomListSelected);
  EXPECT_TRUE(app->vt0rbList[VerbSource::Groups].HasFocus());
  app.key(Key::Return);
  ASSERT_EQ(app->ThisScreen, Screen::TwentyRowTest);
  for (const Item& item : app->testData.exercise.items) EXPECT_EQ(item.Tense, Tense::PasseCompose);
  EXPECT_TRUE(app->vtEdit[0].HasFocus());

  app.open(WordGames);
  EXPECT_EQ(app.tabThrough(1, Modifier::Shift), "Start the game");
  app.key(U' ');
  EXPECT_EQ(app->ThisScreen, Screen::ScrambledWords);
}

}  // namespace
}  // namespace parlemo
