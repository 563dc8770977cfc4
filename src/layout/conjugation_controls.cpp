// The controls of the conjugation page and of the print-selection page behind it.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::createConjugationPage() {
  const Container parent = page(Page::Conjugation);
  cn0Canvas.Create(parent, {217, 73, 76, 66});
  cn0lbVerbs.Create(parent, {30, 73, 100, 100});
  vtEdit[Field::VerbSearch].Create(parent, {30, 177, 80, 16});
  cn0bnClear.Create(parent, {116, 177, 39, 22}, "Clear");
  createAll(parent, cn0cbVerbTypes,
            {
                {{151, 194, 80, 20}, " ER verbs"},
                {{151, 219, 80, 20}, " IR verbs"},
                {{151, 243, 80, 20}, " RE verbs"},
                {{238, 194, 120, 20}, " Common verbs"},
                {{238, 219, 120, 20}, " Less common"},
                {{238, 243, 120, 20}, " Uncommon"},
                {{375, 194, 120, 20}, " Normal verbs"},
                {{375, 219, 120, 20}, " Reflexive verbs"},
            });
  createAll(parent, cn0rbList,
            {
                {{111, 235, 19, 20}, " Select verb groups"},
                {{114, 310, 16, 20}, " Select from custom lists"},
            });
  cn0pmCustomLists.Create(parent, {172, 309, 310, 20});
  cn0bnClose.Create(parent, {341, 116, 51, 22}, "Close");
  cn0bnPrint.Create(parent, {375, 251, 144, 20}, "Print options");
  cn0bnPrint.SetVisible(false);

  connect(cn0Canvas.Paint, this, &wndMain::cn0Canvas_Paint);
  connect(cn0Canvas.MouseDown, this, &wndMain::cn0Canvas_MouseDown);
  connect(cn0lbVerbs.Change, this, &wndMain::cn0lbVerbs_Change);
  connect(cn0lbVerbs.KeyDown, this, &wndMain::cn0lbVerbs_KeyDown);
  connect(cn0bnClear.Action, this, &wndMain::cn0bnClear_Action);
  connect(cn0cbVerbTypes, &Button::Action, this, &wndMain::cn0cbVerbTypes_Action);
  connect(cn0rbList, &Button::Action, this, &wndMain::cn0rbList_Action);
  connect(cn0pmCustomLists.Change, this, &wndMain::cn0pmCustomLists_Change);
  connect(cn0bnClose.Action, this, &wndMain::cn0bnClose_Action);
  connect(cn0bnPrint.Action, this, &wndMain::cn0bnPrint_Action);
}

void wndMain::createPrintSelectionPage() {
  const Container parent = page(Page::PrintSelection);
  cn1Canvas.Create(parent, {204, 302, 100, 55});
  createAll(parent, cn1cbVerbTypes,
            {
                {{34, 69, 120, 20}, " ER verbs"},
                {{34, 89, 120, 20}, " IR verbs"},
                {{34, 109, 120, 20}, " RE verbs"},
                {{34, 141, 120, 20}, " Common verbs"},
                {{34, 161, 120, 20}, " Less common"},
                {{34, 182, 120, 20}, " Uncommon"},
                {{34, 212, 120, 20}, " Regular verbs"},
                {{34, 234, 120, 20}, " Irregular verbs"},
                {{34, 274, 120, 20}, " Normal verbs"},
                {{34, 302, 120, 20}, " Reflexive verbs"},
            });
  createAll(parent, cn1lbVerbs, {{{224, 105, 210, 157}}, {{542, 105, 213, 157}}});
  for (Listbox& list : cn1lbVerbs) list.AllowSeveralRows();
  createAll(parent, cn1CanvasHeader, {{{305, 72, 100, 25}}, {{542, 72, 100, 25}}});
  createAll(parent, cn1Text,
            {
                {{256, 265, 132, 20}, "Verbs to choose : 33"},
                {{585, 265, 126, 20}, "Verbs to print : 33"},
            });
  createAll(parent, cn1bnMove,
            {
                {{446, 109, 70, 35}, "Selected"},
                {{446, 146, 70, 35}, "All"},
                {{446, 193, 70, 35}, "Selected"},
                {{446, 227, 70, 35}, "All"},
            });
  createAll(parent, cn1rbTense,
            {
                {{83, 380, 100, 20}, " Présent"},
                {{83, 402, 100, 20}, " Imparfait"},
                {{83, 424, 100, 20}, " Futur"},
                {{211, 380, 116, 20}, " Conditionnel"},
                {{211, 402, 154, 20}, " Subjonctif présent"},
                {{211, 424, 160, 20}, " Impératif"},
            });
  cn1rbTense.Select(0);
  cn1bnPrint.Create(parent, {436, 510, 124, 20}, "Print");
  cn1bnReturn.Create(parent, {148, 510, 193, 20}, "Return to conjugation");

  connect(cn1Canvas.Paint, this, &wndMain::cn1Canvas_Paint);
  connect(cn1cbVerbTypes, &Button::Action, this, &wndMain::cn1cbVerbTypes_Action);
  connect(cn1lbVerbs, &Listbox::GotFocus, this, &wndMain::cn1lbVerbs_GotFocus);
  connect(cn1bnMove, &Button::Action, this, &wndMain::cn1bnMove_Action);
  connect(cn1rbTense, &Button::Action, this, &wndMain::cn1rbTense_Action);
  connect(cn1bnPrint.Action, this, &wndMain::cn1bnPrint_Action);
  connect(cn1bnReturn.Action, this, &wndMain::cn1bnReturn_Action);
}

}  // namespace parlemo
