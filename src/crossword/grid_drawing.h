// The grid of a puzzle, on screen and on paper, in the layers that are drawn one over the other.
#pragma once

#include "puzzles/xwords.h"
#include "shell/drawing.h"

namespace parlemo {

// White, with a word search's drag line, first click or hint and the outlines of the words found. On top, the
// outlines would hide the letters of small cells.
void drawUnderlay(Graphics& g, const Grid& grid, const XWords& puzzle);
// A crossword's selected word and cursor.
void drawCursor(Graphics& g, const Grid& grid, const XWords& puzzle);
// All that never changes: black cells, lines, clue numbers and a word search's letters. The layers below
// show through.
void DrawGrid(Graphics& g, const Grid& grid, const XWords& puzzle);
// A crossword's, with their check frames.
void drawTypedLetters(Graphics& g, const Grid& grid, const XWords& puzzle);

}  // namespace parlemo
