// The custom-list page: the names of the lists, beside the buttons that add, edit, copy and delete one.
#include <algorithm>

#include "layout/wnd_main.h"
#include "lists/list_buttons.h"
#include "settings/custom_lists.h"
#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr Range kRowsInView{6, 15};

struct ListPageGeometry {
  Rect box;
  Rect list;
  std::array<Rect, 4> buttons;
  int rowHeight = 0;
};

// The buttons stand in a column as high as the list, with three equal gaps across the box.
ListPageGeometry listPageGeometry(Rect page, const Graphics& g, int headHeight, int listCount) {
  ListPageGeometry at{.rowHeight = g.TextHeight() + 6};
  const int rows = std::clamp(listCount + 1, kRowsInView.lowest, kRowsInView.highest);
  const Size list{whole(kMaxListNameLength * g.StringWidth("0")) + 40,
                  rows * at.rowHeight + Listbox::trim(g.TextSize).height};
  const Size button = buttonSize(g, "Delete selected list");
  const int margin = 2 * at.rowHeight;

  at.box =
      page.centered({std::min(3 * list.width, page.width * 3 / 4), headHeight + list.height + 2 * margin});
  const int gap = (at.box.width - button.width - list.width) / 3;
  at.list = {at.box.left + button.width + 2 * gap, at.box.top + headHeight + margin, list.width, list.height};
  const int lastButton = indexOf(ListButton::Delete);
  for (int i = 0; i <= lastButton; ++i) {
    const int top = at.list.top + (list.height - button.height) * i / lastButton;
    at.buttons[i] = {at.box.left + gap, top, button.width, button.height};
  }
  return at;
}

void showListNames(Listbox& list, Preferences& store) {
  std::vector<ListRow> rows(store.nCustomLists);
  for (int slot = 0; slot < store.nCustomLists; ++slot) rows[slot].cells = {store.CustomListNames[slot]};
  list.SetRows(std::move(rows));
  ensureCurrentList(store);
  list.SetListIndex(store.CustomListNo);
}

}  // namespace

void wndMain::UpdateCLScreen() {
  const ListPageGeometry at =
      listPageGeometry(Pages.Frame(), Graphics(preferences.MainFont), HeadHeight, preferences.nCustomLists);
  cl0Canvas.SetFrame(at.box);
  for (PushButton& button : cl0bnTop) {
    button.SetTextSize(preferences.MainFont);
    button.SetFrame(at.buttons[button.Index]);
    button.SetEnabled(button.Index == indexOf(ListButton::Add) || preferences.nCustomLists > 0);
  }
  cl0lbLists.SetTextSize(preferences.MainFont);
  cl0lbLists.SetFrame(at.list);
  cl0lbLists.SetLook({.rowHeight = at.rowHeight, .gridLines = true});
  showListNames(cl0lbLists, preferences);
}

void wndMain::cl0Canvas_Paint(Graphics& g) {
  g.TextSize = preferences.MainFont;
  DrawBox(g, g.Bounds(), kFrameColor, ColorBox, "Manage custom lists", HeadHeight);
}

void wndMain::cl0lbLists_Change() {
  if (cl0lbLists.ListIndex() != kNoRow) preferences.CustomListNo = cl0lbLists.ListIndex();
}

void wndMain::cl0bnTop_Action(PushButton& button) {
  switch (static_cast<ListButton>(button.Index)) {
    case ListButton::Add: return openListEditor(ListEditMode::New);
    case ListButton::Edit: return openListEditor(ListEditMode::Edit);
    case ListButton::Copy: return openListEditor(ListEditMode::Copy);
    case ListButton::Delete: return deleteCurrentList();
  }
}

void wndMain::deleteCurrentList() {
  const int row = preferences.CustomListNo;
  if (!OKCancelMessage("Confirmation : Delete custom list : " + preferences.CustomListNames[row] + " ?", "",
                       true))
    return;
  Preferences remaining = preferences;
  DeleteCustomList(remaining, row);
  // At once, as a save is: a list that came back after a power cut would pass for one still wanted.
  const auto fault = writeSettings(remaining);
  if (isWritten(fault)) {
    preferences = std::move(remaining);
    if (fault) {
      UpdateCLScreen();
      tellOfUnsyncedWrite(std::get<faults::NotSynced>(*fault), "The list is deleted");
    }
  } else if (const auto* conflict = std::get_if<faults::OtherCopysChange>(&*fault)) {
    takeListsOf(remaining);
    OKCancelMessage(
        "Error - List not deleted",
        keptForTheOtherCopy(conflict->conflict.list) + " To delete it all the same, delete it again.", false);
  } else {
    tellOfFailedWrite(*fault, "Error - List not deleted", "The list is still there.", "delete it again");
  }
  UpdateCLScreen();
}

}  // namespace parlemo
