// The rules of the four games, as functions on their boards.
//
// `play` is given the spot that was clicked, or none for a click beside the board. What is solved takes no
// more moves. A tile that displaces another sends it back; the two never swap. Every move leaves `CheckIt`
// set if, and only if, no cell is empty.
#pragma once

#include "exercises/boards.h"

namespace parlemo {

// Each word of Scrambled words is a game of its own.
void play(ScrambledWordsBoard::Row& word, Spot spot);
// Reveals the first missing letter, or, if some letter is wrong, turns the colours on instead.
void giveClue(ScrambledWordsBoard::Row& word);
void fill(ScrambledWordsBoard::Row& word);
bool isSolved(const ScrambledWordsBoard::Row& word);

void play(MatchWordsBoard& board, std::optional<Spot> spot);
void fill(MatchWordsBoard& board);
bool isSolved(const MatchWordsBoard& board);

void play(CodeWordsBoard& board, std::optional<Spot> spot);
void fill(CodeWordsBoard& board);
bool isSolved(const CodeWordsBoard& board);

void play(SelectLettersBoard& board, std::optional<Spot> spot);
void fill(SelectLettersBoard& board);
bool isSolved(const SelectLettersBoard& board);

}  // namespace parlemo
