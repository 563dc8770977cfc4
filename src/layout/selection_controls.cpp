// The controls of the selection page.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

void wndMain::createSelectionPage() {
  const Container parent = page(Page::Selection);
  vt0Canvas.Create(parent, {262, 78, 100, 43});
  createSelectionBoxes();
  createSelectionChoices();
  createSpinner(Page::Selection, Spin::FreeWords, {592, 128, 150, 30}, {710, 128});
  createSpinner(Page::Selection, Spin::GridSize, {592, 169, 150, 30}, {710, 169});
  createSpinner(Page::Selection, Spin::SearchWords, {592, 212, 150, 30}, {710, 212});
  vt0bnStart.Create(parent, {501, 534, 134, 20}, "Start the test");
  vt0bnStart.MakeDefault();

  connect(vt0Canvas.Paint, this, &wndMain::vt0Canvas_Paint);
  connect(vt0bnStart.Action, this, &wndMain::vt0bnStart_Action);
}

void wndMain::createSelectionBoxes() {
  const Container parent = page(Page::Selection);
  createAll(parent, vt0cbTense,
            {
                {{23, 66, 100, 20}, " Présent"},
                {{23, 83, 100, 20}, " Imparfait"},
                {{23, 101, 100, 20}, " Futur"},
                {{23, 120, 115, 20}, " Conditionnel"},
                {{23, 151, 200, 20}, " Passé composé"},
                {{23, 171, 200, 20}, " Plus-que-parfait"},
                {{23, 191, 200, 20}, " Futur antérieur"},
                {{23, 212, 200, 20}, " Conditionnel passé"},
                {{23, 244, 200, 20}, " Subjonctif présent"},
                {{23, 263, 200, 20}, " Subjonctif passé"},
                {{23, 295, 200, 20}, " Impératif"},
                {{23, 314, 200, 20}, " Participe présent"},
                {{23, 334, 200, 20}, " Participe passé"},
                {{23, 353, 200, 20}, " Passé simple"},
                {{150, 78, 100, 20}, "Infinitif"},
            });
  createAll(parent, vt0cbPronoun,
            {
                {{56, 440, 100, 20}, " je"},
                {{56, 459, 100, 20}, " tu"},
                {{56, 478, 100, 20}, " il / elle"},
                {{184, 440, 100, 20}, " nous"},
                {{184, 459, 100, 20}, " vous"},
                {{184, 478, 100, 20}, " ils / elles"},
            });
  createAll(parent, vt0cbVerbTypes,
            {
                {{385, 66, 170, 20}, " ER verbs"},
                {{385, 86, 170, 20}, " IR verbs"},
                {{385, 106, 170, 20}, " RE verbs"},
                {{385, 137, 170, 20}, " Common verbs"},
                {{385, 158, 170, 20}, " Less common verbs"},
                {{385, 179, 170, 20}, " Uncommon verbs"},
                {{385, 209, 170, 20}, " Regular verbs"},
                {{385, 234, 170, 20}, " Irregular verbs"},
                {{385, 282, 120, 20}, " Normal verbs"},
                {{385, 312, 120, 20}, " Reflexive verbs"},
            });

  connect(vt0cbTense, &Button::Action, this, &wndMain::vt0cbTense_Action);
  connect(vt0cbPronoun, &Button::Action, this, &wndMain::vt0cbPronoun_Action);
  connect(vt0cbVerbTypes, &Button::Action, this, &wndMain::vt0cbVerbTypes_Action);
}

void wndMain::createSelectionChoices() {
  const Container parent = page(Page::Selection);
  createAll(parent, vt0cbLV,
            {
                {{242, 128, 120, 20}, " aimer"},
                {{242, 152, 120, 20}, " vouloir"},
                {{242, 176, 120, 20}, " aller"},
                {{242, 200, 120, 20}, " pouvoir"},
                {{242, 224, 120, 20}, " décider de"},
                {{242, 248, 120, 20}, " devoir"},
                {{242, 275, 120, 20}, " commencer à"},
                {{242, 296, 120, 20}, " préférer"},
                {{242, 320, 120, 20}, " essayer de"},
                {{242, 344, 120, 20}, " continuer à"},
            });
  vt0gbTest.Create(parent, {362, 391, 380, 131});
  createAll(parent, vt0rbTest,
            {
                {{398, 408, 320, 20}, " Fill in verb endings"},
                {{392, 427, 320, 20}, " Translate English to Dorove"},
                {{392, 452, 320, 20}, "Game 3"},
                {{392, 478, 320, 20}, "Game 4"},
            });
  createAll(parent, vt0rbXWord,
            {
                {{557, 246, 174, 20}, "Free format crossword"},
                {{557, 266, 168, 20}, "Standard crossword"},
                {{557, 286, 155, 20}, "Word Search puzzle"},
                {{557, 307, 149, 20}, "Word Search puzzle"},
            });
  createAll(parent, vt0rbList,
            {
                {{557, 328, 153, 20}, " Select verb groups"},
                {{557, 353, 199, 20}, " Select from custom lists"},
            });
  vt0pmCustomLists.Create(parent, {362, 352, 177, 20});

  connect(vt0cbLV, &Button::Action, this, &wndMain::vt0cbLV_Action);
  connect(vt0rbTest, &Button::Action, this, &wndMain::vt0rbTest_Action);
  connect(vt0rbXWord, &Button::Action, this, &wndMain::vt0rbXWord_Action);
  connect(vt0rbList, &Button::Action, this, &wndMain::vt0rbList_Action);
  connect(vt0pmCustomLists.Change, this, &wndMain::vt0pmCustomLists_Change);
}

}  // namespace parlemo
