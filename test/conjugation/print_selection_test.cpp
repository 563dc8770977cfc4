#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "conjugation/conjugation_sheet.h"
#include "shell/mover_geometry.h"
#include "support/driver.h"

namespace parlemo {
namespace {

using Texts = std::set<std::string>;

void openPrintSelection(Driver& app) {
  app.run([&] { app->showScreen(Screen::PrintSelection); });
}

std::vector<DrawnText> sheetOf(const std::vector<const Verb*>& verbs, Tense tense, int sheet = 0) {
  constexpr Size kNarrowAndShortPaper{535, 732};
  const Picture paper(kNarrowAndShortPaper,
                      [&](Graphics& g) { drawConjugationSheet(g, verbs, tense, sheet); });
  return {paper.DrawnTexts().begin(), paper.DrawnTexts().end()};
}

Texts textsOf(const std::vector<DrawnText>& sheet, bool bold) {
  Texts texts;
  for (const DrawnText& drawn : sheet) {
    if (drawn.bold == bold) texts.insert(drawn.text);
  }
  return texts;
}

TEST(PrintSelection, TheTwentyNinthVerbBeginsASecondSheet) {
  Driver app;
  openPrintSelection(app);
  EXPECT_EQ(app->cn1bnPrint.Caption(), "Print");
  EXPECT_FALSE(app->cn1bnPrint.Enabled());

  app.clickRow(app->cn1lbVerbs[MoverList::ToChoose], 27, Modifier::Shift);
  app.click(app->cn1bnMove[MoveButton::AddSelected]);
  EXPECT_EQ(app->cn1bnPrint.Caption(), "Print (1 pages)");
  app.click(app->cn1bnMove[MoveButton::AddSelected]);
  EXPECT_EQ(app->cn1Text[MoverList::Chosen].Caption(), "Verbs to print : 29");
  EXPECT_EQ(app->cn1bnPrint.Caption(), "Print (2 pages)");

  app.printTo = app.home() / "sheets.pdf";
  app.click(app->cn1bnPrint);
  EXPECT_NE(readFile(app.printTo).find("/Count 2"), std::string::npos);
  app.click(app->cn1bnReturn);
  EXPECT_EQ(app->ThisScreen, Screen::Conjugation);
}

TEST(PrintSelection, RemembersTheTenseAndFitsEveryWindow) {
  Driver app;
  openPrintSelection(app);
  app.click(app->cn1rbTense[4]);
  app.restart();
  openPrintSelection(app);
  EXPECT_TRUE(app->cn1rbTense[4].Value());

  app.click(app->cn1bnMove[MoveButton::AddAll]);
  for (const Size size : {Size{1000, 678}, {1200, 850}, {2000, 1200}, {800, 578}}) {
    app->preferences.MainFont = kTextSizes.highest;
    app.resize(size);
    EXPECT_EQ(app.layoutFaults(), "") << size.width;
  }
}

TEST(ConjugationSheet, OnlyIrregularFormsAreBoldAndJeElidesWhereItMust) {
  Driver app;
  const auto verb = [&](std::string_view infinitive) { return &app->verbs[app->verbs.find(infinitive)]; };
  const auto present = sheetOf({verb("aller"), verb("parler")}, Tense::Present);
  EXPECT_EQ(textsOf(present, true), (Texts{"vais", "vas", "va", "vont"}));
  const Texts plain = textsOf(present, false);
  EXPECT_TRUE(std::ranges::includes(plain, Texts{"Présent", "aller", "allons", "je", "parles"}));
  EXPECT_TRUE(textsOf(sheetOf({verb("aller")}, Tense::Imparfait), false).contains("je / j'"));
}

TEST(ConjugationSheet, EveryVerbIsOnItsSheetInReadableType) {
  Driver app;
  std::vector<const Verb*> verbs;
  for (const Verb& verb : app->verbs) verbs.push_back(&verb);
  ASSERT_EQ(sheetCount(702), 26);
  for (int sheet = 0; sheet < 26; ++sheet) {
    const auto drawn = sheetOf(verbs, Tense::Conditionnel, sheet);
    for (const DrawnText& text : drawn) EXPECT_GE(text.size, 7) << text.text;
    const Texts plain = textsOf(drawn, false);
    for (int verb = 0; verb < 702; ++verb)
      EXPECT_EQ(plain.contains(verbs[verb]->Infinitive), verb / 28 == sheet) << verbs[verb]->Infinitive;
  }
}

}  // namespace
}  // namespace parlemo
