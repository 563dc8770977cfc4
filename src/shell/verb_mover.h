// Choosing verbs by moving them between two lists, as the list editor and the print selection do. The left
// list has the verbs of the ticked types that are not chosen yet, the right one all chosen verbs.
#pragma once

#include "layout/wnd_main.h"
#include "shell/mover_geometry.h"

namespace parlemo {

// A view of one page's controls and choice, made for the handler at hand.
struct VerbMover {
  wndMain& window;
  ControlArray<CheckBox, kVerbTypeCount>& typeBoxes;
  ControlArray<Listbox, 2>& lists;
  ControlArray<StaticText, 2>& counts;
  ControlArray<BevelButton, 4>& moveButtons;
  VerbSet& chosen;
  std::string_view chosenCaption;  // stands before the number of chosen verbs

  MoverGeometry geometry() const;
  // Places and fills the controls, and selects the first verb to choose.
  void setUp() const;
  // Also for the page's own controls: gives the text size too.
  void place(Control& control, Rect frame) const;
  void paint(Canvas& canvas, std::string_view lastTitle) const;

  void typeChanged(const CheckBox& box) const;
  // Only the "Selected" button that takes verbs out of this list can be pressed.
  void gotFocus(const Listbox& list) const;
  void move(const BevelButton& button) const;
};

}  // namespace parlemo
