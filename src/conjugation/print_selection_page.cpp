// The print-selection page: which verbs go on the conjugation sheets, and in which tense.
#include "conjugation/conjugation_sheet.h"
#include "platform/printer.h"
#include "shell/drawing.h"
#include "shell/verb_mover.h"

namespace parlemo {
namespace {

// In the order of the radio buttons, which stand in two columns.
constexpr Tense kPrintTenses[] = {Tense::Present,      Tense::Imparfait,   Tense::Futur,
                                  Tense::Conditionnel, Tense::SubjPresent, Tense::Imperatif};
constexpr int kTenseColumns = 2;
constexpr int kTenseRows = 3;

VerbMover moverOf(wndMain& w) {
  return {w, w.cn1cbVerbTypes, w.cn1lbVerbs, w.cn1Text, w.cn1bnMove, w.verbsToPrint, "Verbs to print : "};
}

void showSheetCount(wndMain& window) {
  const int sheets = sheetCount(window.cn1lbVerbs[MoverList::Chosen].ListCount());
  window.cn1bnPrint.SetCaption(sheets == 0 ? "Print" : "Print (" + std::to_string(sheets) + " pages)");
  window.cn1bnPrint.SetEnabled(sheets > 0);
}

}  // namespace

void wndMain::UpdateCNPrintScreen() {
  const VerbMover mover = moverOf(*this);
  mover.setUp();

  const Graphics g(preferences.MainFont);
  const Size tense{whole(g.StringWidth("Subjonctif présent ")) + CheckBox::markWidth(g.TextSize),
                   g.TextHeight() + 6};
  const LastStepGeometry at(mover.geometry().lastBoxBody,
                            {kTenseColumns * tense.width, kTenseRows * tense.height},
                            buttonSize(g, cn1bnReturn.Caption()));
  const Grid tenses{at.controls, kTenseColumns, kTenseRows};
  for (RadioButton& button : cn1rbTense)
    mover.place(button, tenses.cell(button.Index / kTenseRows, button.Index % kTenseRows));
  mover.place(cn1bnReturn, at.upperButton);
  mover.place(cn1bnPrint, at.lowerButton);
  cn1rbTense.Select(preferences.PrintIdx);
  showSheetCount(*this);
}

void wndMain::cn1Canvas_Paint(Graphics& /*g*/) {
  moverOf(*this).paint(cn1Canvas, "Step 3 - Select the tense(s) to be printed");
}

void wndMain::cn1cbVerbTypes_Action(CheckBox& box) { moverOf(*this).typeChanged(box); }

void wndMain::cn1lbVerbs_GotFocus(Listbox& list) { moverOf(*this).gotFocus(list); }

void wndMain::cn1bnMove_Action(BevelButton& button) {
  moverOf(*this).move(button);
  showSheetCount(*this);
}

void wndMain::cn1rbTense_Action(RadioButton& button) { preferences.PrintIdx = button.Index; }

void wndMain::cn1bnPrint_Action() { PrintCJ1(); }

void wndMain::cn1bnReturn_Action() { showScreen(Screen::Conjugation); }

void wndMain::PrintCJ1() {
  std::vector<const Verb*> chosen;
  for (const ListRow& row : cn1lbVerbs[MoverList::Chosen].Rows()) chosen.push_back(&verbs[row.tag]);
  const Tense tense = kPrintTenses[preferences.PrintIdx];
  PrintPages(*this, "Parlemo conjugation sheets", sheetCount(static_cast<int>(chosen.size())),
             [&](Graphics& paper, int sheet) { drawConjugationSheet(paper, chosen, tense, sheet); });
}

}  // namespace parlemo
