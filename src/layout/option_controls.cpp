// The controls of the options page, of the word-search page behind it, and of the overview and set-up page.
#include "layout/design.h"
#include "layout/wnd_main.h"

namespace parlemo {

namespace {

// The sizes include the title bar.
constexpr Design kScreenSizes[] = {
    {{436, 75, 184, 20}, " Screen size :   800 x 600"},
    {{436, 101, 191, 20}, " Screen size :   900 x 650"},
    {{436, 133, 183, 20}, " Screen size : 1000 x 700"},
};

}  // namespace

void wndMain::createOptionsPage() {
  const Container parent = page(Page::Options);
  op0Canvas.Create(parent, {23, 66, 112, 39});
  createAll(parent, op0cbTenseGroups,
            {
                {{23, 115, 113, 20}, "Simple tenses"},
                {{23, 141, 146, 20}, "Compound tenses"},
                {{23, 165, 146, 20}, " Subjunctive tenses"},
                {{23, 189, 138, 20}, " Additional tenses"},
            });
  createAll(parent, op0rbScreen, kScreenSizes);
  op0cbOverview.Create(parent, {368, 253, 188, 20}, " Show overview on startup");
  createSpinner(Page::Options, Spin::OptionsTextSize, {443, 189, 150, 30}, {561, 189});
  SetTabOrder(inOrder(op0cbTenseGroups, op0rbScreen, SpinCanvas[Spin::OptionsTextSize], op0cbOverview));

  connect(op0Canvas.Paint, this, &wndMain::op0Canvas_Paint);
  connect(op0cbTenseGroups, &Button::Action, this, &wndMain::op0cbTenseGroups_Action);
  connect(op0rbScreen, &Button::Action, this, &wndMain::op0rbScreen_Action);
  connect(op0cbOverview.Action, this, &wndMain::op0cbOverview_Action);
}

void wndMain::createSearchForWordsPage() {
  const Container parent = page(Page::SearchForWords);
  op1Canvas.Create(parent, {239, 106, 381, 29});
  op1CanvasHeader.Create(parent, {94, 214, 100, 25});
  op1List.Create(parent, {94, 251, 612, 227});
  op1Text.Create(parent, {64, 158, 232, 20}, "Search for words starting with :  ");
  vtEdit[Field::WordSearch].Create(parent, {321, 157, 169, 22});
  vtEdit[Field::WordSearch].CenterText();
  op1bnClear.Create(parent, {492, 157, 60, 22}, "Clear");
  createAll(parent, op1bnSearch,
            {
                {{571, 140, 158, 20}, "Search Spanish"},
                {{571, 172, 158, 20}, "Search English"},
            });
  op1bnReturn.Create(parent, {308, 508, 205, 20}, "Return to options screen");

  connect(op1Canvas.Paint, this, &wndMain::op1Canvas_Paint);
  connect(op1CanvasHeader.Paint, this, &wndMain::op1CanvasHeader_Paint);
  connect(op1bnClear.Action, this, &wndMain::op1bnClear_Action);
  connect(op1bnReturn.Action, this, &wndMain::op1bnReturn_Action);
}

void wndMain::createOverviewPage() {
  const Container parent = page(Page::Overview);
  ovCanvas.Create(parent, {420, 86, 100, 100});
  createAll(parent, ovcb,
            {
                {{43, 86, 110, 20}, "Simple tenses"},
                {{43, 107, 156, 20}, "Compound tenses"},
                {{63, 126, 161, 20}, "Subjunctive tenses"},
                {{63, 148, 161, 20}, "Additional tenses"},
                {{62, 414, 188, 20}, " Show overview on startup"},
            });
  createAll(parent, ovrb, kScreenSizes);
  createSpinner(Page::Overview, Spin::SetUpTextSize, {271, 351, 150, 30}, {348, 358});
  opFontCanvas.Create(parent, {45, 226, 98, 37});
  opFontCanvas.SetVisible(false);
  ovbnContinue.Create(parent, {88, 482, 124, 20}, "Continue");
  ovbnContinue.MakeDefault();
  const auto tenseGroups = std::span(ovcb).first<kTenseGroupCount>();
  SetTabOrder(inOrder(tenseGroups, ovrb, SpinCanvas[Spin::SetUpTextSize], ovcb.back(), ovbnContinue));

  connect(ovCanvas.Paint, this, &wndMain::ovCanvas_Paint);
  connect(ovcb, &Button::Action, this, &wndMain::ovcb_Action);
  connect(ovrb, &Button::Action, this, &wndMain::ovrb_Action);
  connect(ovbnContinue.Action, this, &wndMain::ovbnContinue_Action);
}

}  // namespace parlemo
