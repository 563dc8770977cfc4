#include <gtest/gtest.h>

#include <algorithm>

#include "conjugation/conjugation_drawing.h"
#include "conjugation/conjugation_geometry.h"
#include "engine/built_in_verbs.h"
#include "engine/names.h"
#include "support/driver.h"
#include "text/text.h"

namespace parlemo {
namespace {

using Lines = std::vector<std::string>;

struct Reader : Driver {
  explicit Reader(Launch launch = {}) : Driver(std::move(launch)) { open(NavButton::Conjugate); }

  Listbox& list() { return window().cn0lbVerbs; }
  EditField& search() { return window().vtEdit[Field::VerbSearch]; }
  std::string verb() { return window().conjugatedVerb() ? window().conjugatedVerb()->Infinitive : ""; }
  // While the list holds every verb.
  void choose(std::string_view infinitive) {
    run([&] { list().SetListIndex(allVerbs().find(infinitive)); });
  }

  void clickVerb(std::string_view infinitive) {
    const Lines rows = listed();
    clickRow(list(), static_cast<int>(std::ranges::find(rows, infinitive) - rows.begin()));
  }

  Lines listed() {
    Lines rows;
    for (const ListRow& row : list().Rows()) rows.push_back(row.cells.front());
    return rows;
  }

  ConjugationGeometry geometry() {
    return {window().Pages.Frame().size(), window().preferences.MainFont, window().HeadHeight};
  }
  Rect inWindow(Rect area) { return area.movedBy(window().Pages.Frame().topLeft()); }
  Rect block(Tense tense) { return inWindow(geometry().table.blocks[tense]); }

  // A block's lines, joined by commas; those on the irregular colour have a star.
  std::string read(Tense tense) {
    const Rect area = block(tense);
    Lines lines;
    int baseline = 0;
    for (const SeenText& seen : texts()) {
      if (!area.contains(seen.box)) continue;
      if (std::exchange(baseline, seen.box.bottom()) != seen.box.bottom())
        lines.emplace_back(pixel({area.left + 2, seen.box.center().y}) == kIrregularColor ? "*" : "");
      lines.back() += seen.text;
    }
    return text::join(lines, ", ");
  }

  // With the texts that cross the frame of a block or of the title.
  std::string tableFaults() {
    const TenseTable table = geometry().table;
    std::vector<Rect> frames{table.title};
    for (const Tense tense : kTensesInTableOrder) frames.push_back(table.blocks[tense]);

    std::string faults = layoutFaults();
    for (const SeenText& seen : texts()) {
      for (const Rect frame : frames) {
        if (inWindow(frame).intersects(seen.box) && !inWindow(frame).inset(2, 1).contains(seen.box))
          faults += seen.text + " crosses a frame\n";
      }
    }
    return faults;
  }
};

Launch largestText(Size size) {
  return {.size = size, .settings = [](Preferences& p) { p.MainFont = kTextSizes.highest; }};
}

void addList(Preferences& preferences, const std::string& name, const Lines& infinitives) {
  const int number = preferences.nCustomLists++;
  preferences.CustomListNames[number] = name;
  for (const std::string& infinitive : infinitives)
    preferences.CustomLists[number].set(allVerbs().find(infinitive));
}

TEST(ConjugationPage, ShowsEachFormWithItsSubjectAndMarksTheIrregularOnes) {
  const std::tuple<std::string_view, Tense, std::string_view> cases[] = {
      {"aller", Tense::Present,
       "*je vais, *tu vas, *il / elle va, nous allons, vous allez, *ils / elles vont"},
      {"aller", Tense::PasseCompose,
       "je suis allé, tu es allé, il est allé, nous sommes allés, vous êtes allés, ils sont allés"},
      {"dire", Tense::SubjPasse,
       "j'aie dit, tu aies dit, il / elle ait dit, nous ayons dit, vous ayez dit, ils / elles aient dit"},
      {"hésiter", Tense::Present,
       "j'hésite, tu hésites, il / elle hésite, nous hésitons, vous hésitez, ils / elles hésitent"},
      {"hurler", Tense::Present,
       "je hurle, tu hurles, il / elle hurle, nous hurlons, vous hurlez, ils / elles hurlent"},
      {"se laver", Tense::Imperatif,
       "je –, (tu) lave-toi, il / elle –, (nous) lavons-nous, (vous) lavez-vous, ils / elles –"},
      {"falloir", Tense::Futur, "je –, tu –, *il faudra, nous –, vous –, ils –"},
      {"falloir", Tense::PartPresent, "–"},
      {"être", Tense::PartPasse, "*été"},
  };
  Reader app;
  for (const auto& [verb, tense, forms] : cases) {
    app.choose(verb);
    EXPECT_EQ(app.read(tense), std::string(kTenseNames[tense]) + ", " + std::string(forms));
    EXPECT_TRUE(app.shows(verb) && app.shows(verbNamed(verb).EngInfLong) && app.shows("Verb legend"));
  }
}

TEST(ConjugationPage, EveryVerbFitsTheSmallestWindow) {
  Reader app;
  for (const Verb& verb : allVerbs()) {
    ASSERT_TRUE(app.shows(verb.Infinitive));
    ASSERT_EQ(app.tableFaults(), "") << verb.Infinitive;
    app.key(Key::Down);
  }
}

TEST(ConjugationPage, TheLongestTextsAndEveryRuleFitAtTheLargestTextSize) {
  for (const Size size :
       {kSmallestWindow, {1000, 678}, {1140, 800}, {2000, 1200}, {2000, 578}, {800, 1200}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    Reader app(largestText(size));
    for (const std::string_view verb : {"rater", "télécharger", "recommander", "se débarrasser"}) {
      app.choose(verb);
      EXPECT_EQ(app.tableFaults(), "") << verb;
    }
    for (const Tense tense : kTensesInTableOrder) {
      app.click(app.block(tense).center());
      EXPECT_EQ(app.layoutFaults(), "") << kTenseNames[tense];
      app.click(app->cn0bnClose);
    }
  }
}

// The last row that shows, chosen, colours the list down to its frame.
TEST(ConjugationPage, TheVerbListShowsOnlyWholeRows) {
  for (const Size size : {kSmallestWindow, {900, 628}, {1000, 678}, {1280, 800}, {1600, 900}, {1920, 1058}}) {
    for (const int textSize : {kTextSizes.lowest, kTextSizes.highest}) {
      SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", text " << textSize);
      Reader app({.size = size, .settings = [=](Preferences& p) { p.MainFont = textSize; }});
      Listbox& list = app.list();
      const Rect frame = list.Frame();
      const int rows = (frame.height - Listbox::trim(textSize).height) / list.RowHeight();
      app.run([&] { list.SetListIndex(rows - 1); });
      ASSERT_EQ(list.ScrollPosition(), 0);
      // Inside the frame, and inside the ring of the list's focus with its light inner edge.
      constexpr int kInside = 6;
      const int x = frame.left + kInside;
      EXPECT_EQ(app.pixel({x, frame.bottom() - kInside}), app.pixel({x, frame.bottom() - list.RowHeight()}));
    }
  }
}

TEST(ConjugationPage, EachBlockOpensItsOwnRuleInPlaceOfTheFilter) {
  Reader app;
  for (std::size_t i = 0; i < kTensesInTableOrder.size(); ++i) {
    const Tense tense = kTensesInTableOrder[i];
    app.click(app.find(kTenseNames[tense])->box.center());
    for (const std::string& line : text::split(app->verbs.RegStrs[i].substr(1), "*"))
      EXPECT_TRUE(app.shows(line)) << line;
    EXPECT_TRUE(app.shows(app->verbs[0].form(tense, Person::Nous)));
    EXPECT_FALSE(app->cn0cbVerbTypes[0].IsShown());

    app.click(app.block(Tense::Futur).center());
    EXPECT_EQ(app->ConjMode, tense) << "the blocks behind the rule take no clicks";
    app.click(app->cn0bnClose);
    EXPECT_TRUE(app->cn0cbVerbTypes[0].IsShown());
    EXPECT_FALSE(app->cn0bnClose.IsShown());
  }
}

TEST(ConjugationPage, ChoosingAVerbOrSearchingClosesTheRule) {
  Reader app;
  const std::function<void()> ways[] = {[&] { app.type("a"); }, [&] { app.clickRow(app.list(), 2); },
                                        [&] { app.open(NavButton::Conjugate); }};
  for (const auto& close : ways) {
    app.click(app.block(Tense::Present).center());
    ASSERT_TRUE(app->cn0bnClose.IsShown());
    close();
    EXPECT_TRUE(app.shows("Verb legend"));
    EXPECT_FALSE(app->cn0bnClose.IsShown());
  }
}

TEST(ConjugationPage, TypingFindsAVerbAndTheArrowsGoOnFromIt) {
  Reader app;
  app.type("etre");
  EXPECT_EQ(app.verb(), "être");
  EXPECT_TRUE(app.search().HasFocus());
  EXPECT_EQ(app.list().ScrollPosition(), app.list().ListIndex() - 3);

  app.key(Key::Down);
  EXPECT_EQ(app.verb(), "étudier");
  EXPECT_TRUE(app.list().HasFocus());

  app.key(U'x', Modifier::Command);
  app.type("se lav");
  EXPECT_EQ(app.verb(), "se laver");
  app.key(U'x', Modifier::Command);
  EXPECT_EQ(app.search().Text(), "");
  app.key(Key::Up);
  EXPECT_EQ(app.verb(), "abandonner");

  app.type("éc");
  EXPECT_EQ(app.verb(), "échanger");
  app.click(app->cn0bnClear);
  EXPECT_EQ(app.verb(), "abandonner");
}

TEST(ConjugationPage, TheVerbOutlastsAResizeAndAVisitToAnotherPage) {
  Reader app({.size = {1400, 1000}});
  app.clickRow(app.list(), 20);
  app.resize(kSmallestWindow);
  app.open(NavButton::Options);
  app.open(NavButton::Conjugate);
  EXPECT_EQ(app.list().ListIndex(), 20);
  EXPECT_GT(app.list().ScrollPosition(), 10) << "still in view";
}

TEST(ConjugationPage, AVerbChosenInTheListOutlastsTheFiltersAndALetterThenStartsANewSearch) {
  Reader app({.settings = [](Preferences& p) { addList(p, "Morning", {"boire", "se lever"}); }});
  app.type("boi");
  app.key(Key::Down);
  EXPECT_EQ(app.verb(), "bondir");
  app.click(app->cn0cbVerbTypes[7]);
  EXPECT_EQ(app.verb(), "bondir") << "still listed";
  app.click(app->cn0cbVerbTypes[1]);
  EXPECT_EQ(app.verb(), "boire") << "the search's again, once the choice is gone";

  app.click(app->cn0cbVerbTypes[7]);
  app.clickVerb("se lever");
  app.click(app->cn0rbList[1]);
  EXPECT_EQ(app.verb(), "se lever");
  app.click(app->cn0rbList[0]);
  EXPECT_EQ(app.verb(), "se lever");

  app.clickVerb("parler");
  app.type("lire");
  EXPECT_EQ(app.search().Text(), "lire");
  EXPECT_EQ(app.verb(), "lire");
}

TEST(ConjugationPage, TheFiltersAreTheSharedSettingsAndRegularityIsNotAmongThem) {
  Reader app({.settings = [](Preferences& p) {
    p.VerbTypes[VerbType::Regular] = p.VerbTypes[VerbType::Irregular] = p.VerbTypes[VerbType::Er] = false;
  }});
  EXPECT_FALSE(app->cn0cbVerbTypes[0].Value());
  app.type("sou");
  for (const int box : {2, 4, 5, 6}) app.click(app->cn0cbVerbTypes[box]);
  EXPECT_EQ(app.listed(), (Lines{"s'asseoir", "se sentir", "se souvenir"}));
  EXPECT_EQ(app.verb(), "se souvenir");
  EXPECT_FALSE(app->preferences.VerbTypes[VerbType::Normal]);

  app.click(app->cn0cbVerbTypes[7]);
  app.type("v");
  app.key(Key::Down);
  app.click(app.block(Tense::Present).center());
  EXPECT_EQ(app.list().ListCount(), 0);
  EXPECT_EQ(app.list().ListIndex(), kNoRow);
  EXPECT_FALSE(app.shows("Présent") || app->cn0bnClose.IsShown());
}

TEST(ConjugationPage, ACustomListTakesThePlaceOfTheFilters) {
  Reader app;
  app.click(app->cn0rbList[1]);
  EXPECT_EQ(app.list().ListCount(), 0) << "there is no list yet";
  EXPECT_FALSE(app.shows("Présent"));

  addList(app->preferences, "Morning", {"se lever", "boire"});
  addList(app->preferences, "Weather", {"pleuvoir"});
  app->preferences.CustomListNo = kNoList;
  app.open(NavButton::Conjugate);
  EXPECT_EQ(app.listed(), (Lines{"boire", "se lever"}));
  EXPECT_TRUE(app->cn0pmCustomLists.Enabled());
  EXPECT_FALSE(app->cn0cbVerbTypes[0].Enabled());

  app.run([&] { app->cn0pmCustomLists.SetListIndex(1); });
  app.restart();
  app.open(NavButton::Conjugate);
  EXPECT_TRUE(app.shows("il") && app.shows("pleut"));

  app.click(app->cn0rbList[0]);
  EXPECT_EQ(app.list().ListCount(), allVerbs().nVerbs());
  EXPECT_FALSE(app->cn0pmCustomLists.Enabled());
}

}  // namespace
}  // namespace parlemo
