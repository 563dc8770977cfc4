// The list editor. It works on a copy of the list, which reaches the settings only by "Save changes", and
// only when it has reached the file.
#include "exercises/message.h"
#include "lists/list_buttons.h"
#include "settings/custom_lists.h"
#include "shell/drawing.h"
#include "shell/verb_mover.h"
#include "text/text.h"

namespace parlemo {
namespace {

VerbMover moverOf(wndMain& w) {
  return {w, w.cl1cbVerbTypes, w.cl1lbVerbs, w.cl1Text, w.cl1bnMove, w.InThis2, "Verbs in list : "};
}

Message messageFor(ListFault fault) {
  switch (fault) {
    case ListFault::NoRoom:
      return {"Error - Too many lists", "There is room for " + std::to_string(kMaxCustomLists) +
                                            " custom lists. Please delete a list before you add another."};
    case ListFault::NoName:
      return {"Error - No list name", "Please enter a name for your custom list in the box provided."};
    case ListFault::DuplicateName:
      return {"Error - Duplicate list name", "There is another list with this list name."};
    case ListFault::NoVerbs: break;
  }
  return {"Error - No verbs entered",
          "Please select the required verbs and add them to the list on the right hand side of the screen, "
          "using the arrows between the lists."};
}

// What the other copy of the program has done meanwhile that stands in the way of a save.
Message messageFor(const ListConflict& conflict) {
  switch (conflict.kind) {
    case ListConflict::Kind::NameTaken: return messageFor(ListFault::DuplicateName);
    case ListConflict::Kind::NoRoom:
      return {"Error - Too many lists",
              "Another copy of Parlemo has saved a list meanwhile, and there is room for " +
                  std::to_string(kMaxCustomLists) +
                  " custom lists. The list is still in the editor: it can be saved "
                  "once a list is deleted."};
    case ListConflict::Kind::ChangedMeanwhile: break;
  }
  return {"Error - List not saved",
          keptForTheOtherCopy(conflict.list) +
              " The list is still in the editor: save it again to put your changes in its place."};
}

void report(wndMain& window, const Message& message) {
  window.OKCancelMessage(message.text, message.explanation, false);
}

void report(wndMain& window, ListFault fault) { report(window, messageFor(fault)); }

void markUnsaved(wndMain& window) {
  window.preferences.CustomChanges = true;
  window.cl1bnSave.SetEnabled(true);
}

}  // namespace

void wndMain::openListEditor(ListEditMode editMode) {
  // Said before the user has put work into a list that could not be saved. The other copy may have made room.
  if (!hasRoomFor(preferences, editMode) && settingsFile.catchUp(preferences)) {
    UpdateCLScreen();
    if (!preferences.isCustomList(preferences.CustomListNo) && editMode != ListEditMode::New) return;
  }
  if (!hasRoomFor(preferences, editMode)) return report(*this, ListFault::NoRoom);

  InThis2 = LoadCustomList(preferences, editMode);
  const bool keepsName = editMode == ListEditMode::Edit;
  vtEdit[Field::ListName].SetText(keepsName ? preferences.CustomListNames[preferences.CustomListNo] : "");
  preferences.CustomChanges = false;  // only now, since setting the name counts as a change
  showScreen(Screen::ListEditor);
}

void wndMain::UpdateCL1Screen() {
  const VerbMover mover = moverOf(*this);
  mover.setUp();

  const Graphics g(preferences.MainFont);
  const Size button = buttonSize(g, cl1bnCancel.Caption());
  const int labelWidth = whole(g.StringWidth(cl1lblName.Caption()));
  const int fieldWidth = whole(kMaxListNameLength * g.StringWidth("0"));
  const LastStepGeometry at(mover.geometry().lastBoxBody, {labelWidth + fieldWidth, button.height}, button);
  const Rect name = at.controls;
  mover.place(cl1lblName, {name.left, name.top, labelWidth, name.height});
  mover.place(vtEdit[Field::ListName], {name.left + labelWidth, name.top, fieldWidth, name.height});
  mover.place(cl1bnCancel, at.upperButton);
  mover.place(cl1bnSave, at.lowerButton);
  cl1bnSave.SetEnabled(preferences.CustomChanges);
}

void wndMain::cl1Canvas_Paint(Graphics& /*g*/) {
  moverOf(*this).paint(cl1Canvas, "Step 3 - Save the changes");
}

void wndMain::cl1cbVerbTypes_Action(CheckBox& box) { moverOf(*this).typeChanged(box); }

void wndMain::cl1lbVerbs_GotFocus(Listbox& list) { moverOf(*this).gotFocus(list); }

void wndMain::cl1bnMove_Action(BevelButton& button) {
  moverOf(*this).move(button);
  markUnsaved(*this);
}

void wndMain::listNameChanged() { markUnsaved(*this); }

void wndMain::cl1bnSave_Action() {
  const std::string name = text::trim(vtEdit[Field::ListName].Text());
  const int verbCount = cl1lbVerbs[MoverList::Chosen].ListCount();
  if (!hasRoomFor(preferences, preferences.CustomListMode)) settingsFile.catchUp(preferences);
  if (const auto fault = findListFault(preferences, name, verbCount)) return report(*this, *fault);
  Preferences saved = preferences;
  CommitCustomList(saved, name, InThis2);
  // At once, since a power cut, or a log-out that takes the display away, ends the program without a close.
  // A list that could not be written stays in the editor, unsaved.
  const auto fault = writeSettings(saved, name);
  if (isWritten(fault)) {
    preferences = std::move(saved);
    showScreen(Screen::CustomLists);
    if (fault) tellOfUnsyncedWrite(std::get<faults::NotSynced>(*fault), "The list is saved");
    return;
  }
  const auto* conflict = std::get_if<faults::OtherCopysChange>(&*fault);
  if (!conflict)
    return tellOfFailedWrite(*fault, "Error - List not saved", "The list is still in the editor.",
                             "save it again");
  takeListsOf(saved);
  report(*this, messageFor(conflict->conflict));
}

void wndMain::cl1bnCancel_Action() {
  if (preferences.CustomChanges &&
      !OKCancelMessage("Confirmation : Return without saving changes ?",
                       "Press 'O.K.' to return to the main screen without saving the changes.\r\r"
                       "Press 'Cancel' to cancel the return request",
                       true)) {
    return;
  }
  showScreen(Screen::CustomLists);
}

}  // namespace parlemo
