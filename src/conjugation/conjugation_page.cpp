// The conjugation page: a verb is chosen from the list and shown in all its tenses, and a click on a tense
// shows how it is formed.
#include <algorithm>

#include "conjugation/conjugation_drawing.h"
#include "conjugation/conjugation_geometry.h"
#include "conjugation/verb_search.h"
#include "engine/names.h"
#include "layout/wnd_main.h"
#include "settings/custom_lists.h"
#include "shell/controls.h"
#include "shell/drawing.h"
#include "text/accents.h"

namespace parlemo {
namespace {

// What the check boxes stand for: this page does not tell regular from irregular verbs.
constexpr VerbType kBoxTypes[] = {VerbType::Er,     VerbType::Ir,         VerbType::Re,
                                  VerbType::Common, VerbType::LessCommon, VerbType::Uncommon,
                                  VerbType::Normal, VerbType::Reflexive};

constexpr Key kEmptySearchKey{.code = U'x', .command = true};
constexpr int kRowsAboveFoundVerb = 3;

ConjugationGeometry geometryOf(const wndMain& window) {
  return {window.Pages.Frame().size(), window.preferences.MainFont, window.HeadHeight};
}

std::vector<int> verbsIn(const Listbox& list) {
  std::vector<int> listed(list.ListCount());
  std::ranges::transform(list.Rows(), listed.begin(), &ListRow::tag);
  return listed;
}

void placeControls(wndMain& window) {
  const ConjugationGeometry geometry = geometryOf(window);
  const SideBar& side = geometry.side;
  const auto place = [&](Control& control, Rect frame, int textSize) {
    control.SetTextSize(textSize);
    window.placeOnPage(control, frame);
  };
  const int mainSize = window.preferences.MainFont;
  place(window.cn0lbVerbs, side.list, mainSize);
  place(window.vtEdit[Field::VerbSearch], side.searchField, mainSize);
  place(window.cn0bnClear, side.clearButton, side.textSize);
  for (RadioButton& button : window.cn0rbList) place(button, side.listChoices[button.Index], side.textSize);
  for (CheckBox& box : window.cn0cbVerbTypes) place(box, side.verbTypes[box.Index], side.textSize);
  place(window.cn0pmCustomLists, side.customLists, side.textSize);
  place(window.cn0bnClose, geometry.rule.closeButton, mainSize);
  window.cn0bnPrint.SetSize({window.cn0bnPrint.Width(), 0});
}

void showFilterChoices(wndMain& window) {
  const bool custom = window.preferences.CustomListSelected;
  window.cn0rbList[custom ? VerbSource::CustomList : VerbSource::Groups].SetValue(true);
  window.cn0pmCustomLists.SetEnabled(custom);
  for (CheckBox& box : window.cn0cbVerbTypes) {
    box.SetValue(window.preferences.VerbTypes[kBoxTypes[box.Index]]);
    box.SetEnabled(!custom);
  }
}

void drawTenses(Graphics& g, const ConjugationGeometry& geometry, const Verb& verb) {
  g.TextSize = geometry.side.textSize;
  drawLegend(g, geometry.side.legend);
  g.ForeColor = kFrameColor;
  drawText(g, "Click a tense to see its rule", geometry.side.hint);

  g.TextSize = geometry.table.textSize;
  drawVerbTitle(g, geometry.table.title, verb);
  for (const Tense tense : kTensesInTableOrder) drawTenseBlock(g, geometry.table.blocks[tense], verb, tense);
}

void drawRule(Graphics& g, const ConjugationGeometry& geometry, const Verb& verb, Tense tense,
              std::string_view rule) {
  g.TextSize = geometry.table.textSize;
  drawVerbTitle(g, geometry.rule.title, verb);
  g.TextSize = geometry.rule.exampleTextSize;
  drawTenseBlock(g, isFinite(tense) ? geometry.rule.tenseExample : geometry.rule.participleExample, verb,
                 tense);
  g.TextSize = geometry.rule.textSize;
  DrawConj(g, geometry.rule.box, kTenseNames[tense], rule);
}

}  // namespace

void wndMain::FillVerbSelectBox() {
  ensureCurrentList(preferences);
  const std::vector<int> listed = verbsToList(verbs, preferences);
  // A resize, or a visit to another page, does not take the verb from under the reader's eyes.
  if (listed == verbsIn(cn0lbVerbs)) return;

  // A verb that the reader chose stays while it is listed; else the typed text finds one.
  const int row = cn0lbVerbs.ListIndex();
  const auto kept =
      cn0VerbChosen && row != kNoRow ? std::ranges::find(listed, cn0lbVerbs.Rows()[row].tag) : listed.end();
  std::vector<ListRow> rows;
  rows.reserve(listed.size());
  for (const int verb : listed) rows.push_back({{verbs[verb].Infinitive}, verb});
  cn0lbVerbs.SetRows(std::move(rows));
  if (kept == listed.end()) return searchVerb();
  const int keptRow = static_cast<int>(kept - listed.begin());
  cn0lbVerbs.SetListIndex(keptRow);
  cn0lbVerbs.SetScrollPosition(keptRow - kRowsAboveFoundVerb);
}

void wndMain::UpdateCNScreen() {
  coverPage(cn0Canvas);
  placeControls(*this);
  cn0lbVerbs.SetListIndex(cn0lbVerbs.ListIndex());  // back into view, should the list have shrunk
  fillCustomListMenu(cn0pmCustomLists, preferences);
  showFilterChoices(*this);
  ResetConj();
}

void wndMain::ResetConj(std::optional<Tense> rule) {
  ConjMode = rule;
  for (CheckBox& box : cn0cbVerbTypes) box.SetVisible(!rule);
  for (RadioButton& button : cn0rbList) button.SetVisible(!rule);
  cn0pmCustomLists.SetVisible(!rule);
  cn0bnClose.SetVisible(rule.has_value());
  cn0Canvas.Refresh();
}

const Verb* wndMain::conjugatedVerb() const {
  const int row = cn0lbVerbs.ListIndex();
  return row == kNoRow ? nullptr : &verbs[cn0lbVerbs.Rows()[row].tag];
}

void wndMain::cn0Canvas_Paint(Graphics& g) {
  const ConjugationGeometry geometry = geometryOf(*this);
  g.TextSize = geometry.side.textSize;
  g.ForeColor = kBlack;
  drawText(g, kSearchLabel, geometry.side.searchLabel, Align::Left);
  if (!ConjMode) DrawBox(g, geometry.side.filterBox, kGreyText, ColorBox, kFilterTitle, HeadHeight);

  const Verb* verb = conjugatedVerb();
  if (!verb) return;
  if (!ConjMode) return drawTenses(g, geometry, *verb);
  const auto ruleIndex = std::ranges::find(kTensesInTableOrder, *ConjMode) - kTensesInTableOrder.begin();
  drawRule(g, geometry, *verb, *ConjMode, verbs.RegStrs[ruleIndex]);
}

bool wndMain::cn0Canvas_MouseDown(Point click) {
  if (ConjMode || !conjugatedVerb()) return false;
  if (const auto tense = geometryOf(*this).table.tenseAt(click)) ResetConj(tense);
  return false;
}

void wndMain::cn0bnClose_Action() { ResetConj(); }

void wndMain::cn0lbVerbs_Change() {
  cn0VerbChosen = true;  // until searchVerb, which sets the list itself, says otherwise
  ResetConj();
}

bool wndMain::cn0lbVerbs_KeyDown(Key key) {
  EditField& search = vtEdit[Field::VerbSearch];
  if (key == kEmptySearchKey) {
    search.SetText("");
    return true;
  }
  if (key.command || !text::isDoroveLetter(key.code)) return false;
  search.SetFocus();
  // After a choice in the list, a letter begins a new search.
  const std::string typed = (cn0VerbChosen ? "" : search.Text()) + text::encode(key.code);
  if (typed == search.Text()) {
    searchVerb();
  } else {
    search.SetText(typed);  // which searches
  }
  return true;
}

void wndMain::cn0bnClear_Action() { vtEdit[Field::VerbSearch].SetText(""); }

void wndMain::searchVerb() {
  const int row = rowForSearch(vtEdit[Field::VerbSearch].Text(), verbsIn(cn0lbVerbs), verbs);
  cn0lbVerbs.SetListIndex(row);
  cn0lbVerbs.SetScrollPosition(row - kRowsAboveFoundVerb);
  cn0VerbChosen = false;
  ResetConj();
}

void wndMain::verbSearchKey(Key key) {
  if (key == kEmptySearchKey) vtEdit[Field::VerbSearch].SetText("");
  if (key.code != Key::Up && key.code != Key::Down) return;
  cn0lbVerbs.SetFocus();
  const int row = cn0lbVerbs.ListIndex() + (key.code == Key::Up ? -1 : 1);
  if (row >= 0 && row < cn0lbVerbs.ListCount()) cn0lbVerbs.SetListIndex(row);
}

void wndMain::cn0cbVerbTypes_Action(CheckBox& box) {
  preferences.VerbTypes[kBoxTypes[box.Index]] = box.Value();
  FillVerbSelectBox();
}

void wndMain::cn0rbList_Action(RadioButton& button) {
  preferences.CustomListSelected = button.Index == indexOf(VerbSource::CustomList);
  showFilterChoices(*this);
  FillVerbSelectBox();
}

void wndMain::cn0pmCustomLists_Change() {
  preferences.CustomListNo = cn0pmCustomLists.ListIndex();
  FillVerbSelectBox();
}

void wndMain::cn0bnPrint_Action() { showScreen(Screen::PrintSelection); }

}  // namespace parlemo
