// The one-verb test: the items come one at a time, and each must be right before the next. The earlier ones
// can be reviewed, but not changed.
#include "layout/wnd_main.h"
#include "text/text.h"
#include "verbtests/buttons.h"
#include "verbtests/one_verb_geometry.h"
#include "verbtests/scoring.h"

namespace parlemo {
namespace {

using enum OneVerbButton;

bool isAnswering(const Exercise& test) { return test.ShowTestNo == test.ThisTest; }

void replaceText(EditField& field, std::string_view text) {
  field.SetText(text);
  field.SetSelStart(text::length(text));
  field.SetFocus();
}

// In front of the selection, if there is one, and not in its place.
void insertAtCaret(EditField& field, std::string_view text) {
  field.SetSelStart(field.SelStart());
  field.Insert(text);
  field.SetFocus();
}

void appendInfinitive(EditField& field, std::string_view infinitive) {
  const std::string typed = text::trim(field.Text());
  const bool needsBlank = !typed.empty() && !typed.ends_with('\'');
  replaceText(field, typed + (needsBlank ? " " : "") + std::string(infinitive));
  // The first verb is still to be typed.
  if (typed.empty()) field.SetSelStart(0);
}

}  // namespace

void wndMain::UpdateTest1Screen() {
  const Item& item = currentItem();
  const bool answering = isAnswering(testData.exercise);

  EditField& field = vtEdit[Field::OneVerbAnswer];
  field.SetTextSize(preferences.MainFont);
  field.SetReadOnly(!answering);

  for (PushButton& button : vt1bn) button.SetTextSize(preferences.MainFont);
  for (const auto button : {AddStem, AddParticiple, ShowAnswer, CheckAnswer, Clear})
    vt1bn[button].SetEnabled(answering);
  vt1bn[Review].SetEnabled(testData.exercise.ShowTestNo > 0);
  vt1bn[Continue].SetCaption(answering ? "Check and continue" : "Show next verb");
  vt1bn[AddStem].SetVisible(!item.StemStr.empty());
  vt1bn[AddStem].SetCaption(item.StemStr);
  vt1bn[AddParticiple].SetVisible(isCompound(item.Tense));
  vt1bn[AddParticiple].SetCaption(" " + verbs[item.Index].PartPasse);

  for (PushButton& button : vt1bnAdd) {
    button.SetTextSize(preferences.MainFont);
    button.SetVisible(item.LinkVerb.has_value());
    button.SetEnabled(answering);
  }
}

void wndMain::vt1bn_Action(PushButton& button) {
  EditField& field = vtEdit[Field::OneVerbAnswer];
  switch (static_cast<OneVerbButton>(button.Index)) {
    case AddStem:
    case AddParticiple: return insertAtCaret(field, button.Caption());
    case ShowAnswer:
      showAnswer(currentItem());
      replaceText(field, currentItem().wholeAnswer());
      return refreshScores();
    case CheckAnswer:
      if (!text::trim(field.Text()).empty()) scoreParts(currentItem(), field.Text());
      return refreshScores();
    case Review:
      if (isAnswering(testData.exercise)) Vt1ThisTyped = field.Text();
      return showItem(testData.exercise.ShowTestNo - 1);
    case Clear: return replaceText(field, "");
    case Quit: return returnToSelection();
    case Continue: return checkAndContinue();
  }
}

void wndMain::vt1bnAdd_Action(PushButton& button) {
  EditField& field = vtEdit[Field::OneVerbAnswer];
  Item& item = currentItem();
  if (button.Index == indexOf(AddButton::FirstVerb)) {
    replaceText(field, item.Answer + field.Text());
    scoreOnce(item.Score, false);
  } else {
    appendInfinitive(field, item.Infin);
    scoreOnce(item.Score2, false);
  }
  refreshScores();
}

bool wndMain::vt1Canvas_MouseDown(Point click) {
  EditField& field = vtEdit[Field::OneVerbAnswer];
  const auto key =
      sideColumn(measurePage(*this), currentItem().LinkVerb.has_value()).keyboard.cellInFrameAt(click);
  if (key && !field.ReadOnly()) insertAtCaret(field, keyboardLetter(*key));
  return false;
}

void wndMain::checkAndContinue() {
  Exercise& test = testData.exercise;
  const std::string typed = vtEdit[Field::OneVerbAnswer].Text();
  scoreParts(currentItem(), typed);
  refreshScores();
  if (!isRight(currentItem(), typed)) return;

  if (test.ShowTestNo == test.nVerbsInTest() - 1) {
    OKCancelMessage("Your score is " + toText(TotalScore(test.items)), "", false);
    return returnToSelection();
  }
  if (isAnswering(test)) {
    ++test.ThisTest;
    Vt1ThisTyped.clear();
  }
  showItem(test.ShowTestNo + 1);
}

void wndMain::showItem(int number) {
  testData.exercise.ShowTestNo = number;
  UpdateTest1Screen();
  replaceText(vtEdit[Field::OneVerbAnswer],
              isAnswering(testData.exercise) ? Vt1ThisTyped : currentItem().wholeAnswer());
  refreshScores();
}

void wndMain::refreshScores() {
  vt1Canvas.Refresh();
  vt1CanvasAns.Refresh();
}

}  // namespace parlemo
