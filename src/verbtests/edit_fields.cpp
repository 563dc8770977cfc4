// One set of handlers serves all edit fields: the answers of the tests, the two searches and the list name.
#include "layout/wnd_main.h"
#include "verbtests/typing.h"

namespace parlemo {

void wndMain::vtEdit_TextChange(EditField& field) {
  const Typing typed{field.Text(), field.SelStart()};
  const Typing tidied = tidy(typed);
  if (tidied.text != typed.text) {
    // This raises the event again, and that run does the rest.
    field.SetText(tidied.text);
    return field.SetSelStart(tidied.caret);
  }
  if (field.Index == indexOf(Field::VerbSearch)) searchVerb();
  if (field.Index == indexOf(Field::ListName)) listNameChanged();
}

bool wndMain::vtEdit_KeyDown(EditField& field, Key key) {
  if (field.Index == indexOf(Field::VerbSearch)) verbSearchKey(key);
  if (field.Index == indexOf(Field::ListName)) cl1bnSave.SetEnabled(true);
  if (!isAllowedKey(key.code)) return true;
  SelectedVTRow = field.Index;
  return key.code == Key::Return;
}

bool wndMain::vtEdit_MouseDown(EditField& field, Point /*click*/) {
  SelectedVTRow = field.Index;
  return false;
}

}  // namespace parlemo
