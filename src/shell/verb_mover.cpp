#include "shell/verb_mover.h"

#include <algorithm>

#include "shell/drawing.h"
#include "shell/pictures.h"

namespace parlemo {
namespace {

using enum MoverList;
using enum MoveButton;

struct Place {
  MoverList list = ToChoose;
  int row = 0;
  int topRow = 0;
};

ListRow rowOf(const VerbList& verbs, int verb) {
  return {{verbs[verb].Infinitive, "to " + verbs[verb].EngInfShort}, verb};
}

void show(const VerbMover& mover, MoverList side, std::vector<ListRow> rows) {
  const std::string_view caption = side == Chosen ? mover.chosenCaption : "Verbs to choose : ";
  mover.counts[side].SetCaption(std::string(caption) + std::to_string(rows.size()));
  mover.moveButtons[side == Chosen ? RemoveAll : AddAll].SetEnabled(!rows.empty());
  mover.lists[side].SetRows(std::move(rows));
}

// Selects the row nearest to `place`. When no verb is chosen, the other list takes the selection.
void select(const VerbMover& mover, Place place) {
  Listbox& list = mover.lists[mover.lists[Chosen].ListCount() == 0 ? ToChoose : place.list];
  list.SetScrollPosition(place.topRow);
  list.SetListIndex(std::min(place.row, list.ListCount() - 1));
  // A box ticked from the keyboard keeps the focus, so that the next one is a Tab away.
  if (std::ranges::any_of(mover.typeBoxes, &Control::HasFocus)) return mover.gotFocus(list);
  list.SetFocus();
}

void refill(const VerbMover& mover, Place place = {}) {
  const VerbList& verbs = mover.window.verbs;
  std::vector<ListRow> toChoose;
  std::vector<ListRow> chosen;
  for (int verb = 0; verb < verbs.nVerbs(); ++verb) {
    if (mover.chosen[verb]) {
      chosen.push_back(rowOf(verbs, verb));
    } else if (matchesVerbTypes(verbs[verb], mover.window.preferences.VerbTypes)) {
      toChoose.push_back(rowOf(verbs, verb));
    }
  }
  show(mover, ToChoose, std::move(toChoose));
  show(mover, Chosen, std::move(chosen));
  select(mover, place);
}

// The list stays where it was scrolled to, with the next verb selected.
void moveSelected(const VerbMover& mover, MoverList from) {
  const Listbox& list = mover.lists[from];
  for (const int row : list.SelectedRows()) mover.chosen.flip(list.Rows()[row].tag);
  refill(mover, {from, std::max(list.ListIndex(), 0), list.ScrollPosition()});
}

void moveAll(const VerbMover& mover, MoverList from, MoverList to) {
  for (const ListRow& row : mover.lists[from].Rows()) mover.chosen.flip(row.tag);
  refill(mover, {to});
}

// The buttons that add verbs point to the chosen list, the others away from it.
void giveArrows(const VerbMover& mover) {
  const int textSize = mover.window.preferences.MainFont;
  for (BevelButton& button : mover.moveButtons) {
    const bool adds = button.Index < indexOf(RemoveSelected);
    button.SetIcon((adds ? ArrowRight() : ArrowLeft()).grownFor(textSize), BevelButton::IconPlace::Above);
  }
}

}  // namespace

MoverGeometry VerbMover::geometry() const {
  return {window.Pages.Frame().size(), window.preferences.MainFont, window.HeadHeight};
}

void VerbMover::setUp() const {
  const MoverGeometry at = geometry();
  for (CheckBox& box : typeBoxes) {
    place(box, at.typeBoxes[box.Index]);
    box.SetValue(window.preferences.VerbTypes[box.Index]);
  }
  for (Listbox& list : lists) {
    place(list, at.lists[list.Index]);
    list.SetLook({.columnWidths = {at.infinitiveWidth}, .rowHeight = at.rowHeight, .gridLines = true});
  }
  for (StaticText& count : counts) {
    place(count, at.counts[count.Index]);
    count.CenterText();
  }
  for (BevelButton& button : moveButtons) place(button, at.moveButtons[button.Index]);
  giveArrows(*this);
  refill(*this);
}

void VerbMover::place(Control& control, Rect frame) const {
  control.SetTextSize(window.preferences.MainFont);
  window.placeOnPage(control, frame);
}

void VerbMover::paint(Canvas& canvas, std::string_view lastTitle) const {
  window.coverPage(canvas);
  const MoverGeometry at = geometry();
  Graphics& g = canvas.graphics;
  g.TextSize = window.preferences.MainFont;
  const auto drawStep = [&](Rect box, std::string_view title) {
    DrawBox(g, box, kFrameColor, ColorBox, title, window.HeadHeight);
  };
  drawStep(at.typesBox, "Select verb types");
  for (const Rect group : at.typeGroups) DrawBox(g, group, kFrameColor);
  drawStep(at.listsBox, "Step 2 - Select the verbs to be included");
  drawStep(at.lastBox, lastTitle);
}

void VerbMover::typeChanged(const CheckBox& box) const {
  window.preferences.VerbTypes[box.Index] = box.Value();
  refill(*this);
}

void VerbMover::gotFocus(const Listbox& list) const {
  const bool hasRows = list.ListCount() > 0;
  moveButtons[AddSelected].SetEnabled(hasRows && list.Index == indexOf(ToChoose));
  moveButtons[RemoveSelected].SetEnabled(hasRows && list.Index == indexOf(Chosen));
}

void VerbMover::move(const BevelButton& button) const {
  switch (static_cast<MoveButton>(button.Index)) {
    case AddSelected: return moveSelected(*this, ToChoose);
    case AddAll: return moveAll(*this, ToChoose, Chosen);
    case RemoveSelected: return moveSelected(*this, Chosen);
    case RemoveAll: return moveAll(*this, Chosen, ToChoose);
  }
}

}  // namespace parlemo
