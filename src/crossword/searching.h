// The rules of a word search: marking a word from one end to the other, and the help that the list gives.
#pragma once

#include "platform/geometry.h"
#include "puzzles/xwords.h"
#include "settings/random.h"

namespace parlemo {

// What a cell's LetterTyped may hold.
inline constexpr char32_t kDragMark = U'+';
inline constexpr char32_t kHintMark = U'*';

void startDrag(XWords& puzzle, GridPos at);
// The line takes the bearing nearest to `offset`, which leads from the middle of the start cell to the
// pointer, and runs as far towards `under`, the grid's nearest cell to the pointer, as that bearing allows.
// Where that line completes no word, but one that ends on `under`, or a diagonal that ends in a cell beside
// it, does, the line is that one instead. The drag ends where the line does. Once it leaves its first cell,
// it is no second click.
void continueDrag(XWords& puzzle, GridPos under, Point offset);
// Finds the word between the two ends of the drag. Two clicks, one on each end, do the same; the first is
// kept in `search.clicked` until the second.
void endDrag(XWords& puzzle);

void clickWordList(XWords& puzzle, SearchColumn column, int line, Random& random);
// "Fill" and "Clear".
void setAllFound(XWords& puzzle, bool found);

}  // namespace parlemo
