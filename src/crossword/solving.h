// The rules of solving a crossword: where the cursor goes, what a key writes, and clearing, filling and
// checking. An accent marker waits in its cell for the letter that completes it.
#pragma once

#include "puzzles/xwords.h"

namespace parlemo {

// In the order of the nine small buttons: three aids, each with three scopes.
enum class Aid { Clear, Fill, Check };
enum class Scope { Letter, Word, All };
inline constexpr int kAidCount = 3;
inline constexpr int kScopeCount = 3;

const Clue& selectedWord(const XWords& puzzle);
GridPos cursorCell(const XWords& puzzle);

// Whether every cell of the word holds a letter, right or wrong.
bool ClueFilled(const XWords& puzzle, const Clue& clue);
// Accents count, capitals do not.
bool isRight(const PuzzleCell& cell);

// A new cell takes its across word if it has one; the cursor cell turns to its other word.
void selectCell(XWords& puzzle, GridPos at);
// A line below the end of its list changes nothing.
void selectClue(XWords& puzzle, Direction list, int line);

// Takes letters, accent markers, Tab, Backspace and Delete, and ignores the rest.
void typeKey(XWords& puzzle, char32_t key);
void applyAid(XWords& puzzle, Aid aid, Scope scope);

}  // namespace parlemo
