// One set of handlers serves all edit fields: the answers of the tests, the two searches and the list name.
#include "layout/wnd_main.h"
#include "verbtests/scoring.h"
#include "verbtests/typing.h"

namespace parlemo {
namespace {

bool isRow(const EditField& field) { return field.Index < kAnswerRows; }

bool is(const EditField& field, Field which) { return field.Index == indexOf(which); }

// The last word of the answer, where a button of the one-verb page offers it.
std::string_view offeredEnding(const Item& item, const Verb& verb) {
  return isCompound(item.Tense) ? verb.PartPasse : item.Infin;
}

// Once the program has filled in the answer, the help tag still shows what the user had typed.
void keepAttempt(EditField& field, const Item& item) {
  if (!item.AnsShow) field.SetHelpTag(field.Text());
}

}  // namespace

void wndMain::vtEdit_TextChange(EditField& field) {
  const Typing typed{field.Text(), field.SelStart()};
  const Typing tidied = is(field, Field::OneVerbAnswer)
                            ? tidy(typed, offeredEnding(currentItem(), verbs[currentItem().Index]))
                            : tidy(typed);
  if (tidied.text != typed.text) {
    // This raises the event again, and that run does the rest.
    field.SetText(tidied.text);
    return field.SetSelStart(tidied.caret);
  }

  if (isRow(field)) {
    Item& item = testData.exercise.items[field.Index];
    keepAttempt(field, item);
    showVerbIfTicked(item, typed.text);
    if (isScored(item)) vt2Canvas.Refresh();
  }
  if (is(field, Field::OneVerbAnswer)) {
    keepAttempt(field, currentItem());
    vt1CanvasAns.Refresh();
  }
  if (is(field, Field::VerbSearch)) searchVerb();
  if (is(field, Field::ListName)) listNameChanged();
}

bool wndMain::vtEdit_KeyDown(EditField& field, Key key) {
  if (isRow(field) && mode == ExerciseMode::VerbTests && key == Key{U'i', true}) {
    testData.exercise.items[field.Index].verbShown = true;
    vt2Canvas.Refresh();
    return true;
  }
  if (is(field, Field::VerbSearch)) verbSearchKey(key);
  if (is(field, Field::ListName)) cl1bnSave.SetEnabled(true);
  if (!isAllowedKey(key.code)) return true;

  SelectedVTRow = field.Index;
  if (key.code != Key::Return) return false;
  if (isRow(field)) checkRowAndMoveOn(field.Index);
  if (is(field, Field::OneVerbAnswer)) checkAndContinue();
  return true;
}

bool wndMain::vtEdit_MouseDown(EditField& field, Point /*click*/) {
  SelectedVTRow = field.Index;
  return false;
}

}  // namespace parlemo
