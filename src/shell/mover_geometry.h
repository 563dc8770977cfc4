// The page on which verbs are moved between two lists: the verb types on the left, the lists on the right,
// and below them a box that the list editor and the print selection each fill in their own way.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "settings/choices.h"

namespace parlemo {

enum class MoverList { ToChoose, Chosen };
enum class MoveButton { AddSelected, AddAll, RemoveSelected, RemoveAll };

// In the page's own coordinates.
struct MoverGeometry {
  MoverGeometry(Size page, int textSize, int headHeight);

  Rect typesBox;
  std::array<Rect, 4> typeGroups;  // ending, frequency, regularity, reflexivity
  std::array<Rect, kVerbTypeCount> typeBoxes;

  Rect listsBox;
  EnumArray<MoverList, Rect, 2> lists;
  EnumArray<MoverList, Rect, 2> counts;
  EnumArray<MoveButton, Rect, 4> moveButtons;
  int rowHeight = 0;
  int infinitiveWidth = 0;

  Rect lastBox;
  Rect lastBoxBody;  // below its title
};

// A page's own controls stand in the middle of the last box, its two buttons one above the other beside them.
struct LastStepGeometry {
  LastStepGeometry(Rect body, Size controlsSize, Size buttonSize);

  Rect controls;
  Rect upperButton;
  Rect lowerButton;
};

}  // namespace parlemo
