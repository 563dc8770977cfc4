// What the user has chosen on the selection page, as a plain value.
#pragma once

#include <array>
#include <optional>

#include "settings/choices.h"

namespace parlemo {

enum class ExerciseMode { VerbTests, LinkVerbs, Crosswords, WordGames };

// Starts as a verb test in the présent, with every pronoun and verb type.
struct Selection {
  bool hasOnly(Tense tense) const;

  ExerciseMode mode = ExerciseMode::VerbTests;
  PerTense<bool> Tenses{{true}};
  PerPerson<bool> Pronouns{{true, true, true, true, true, true}};
  VerbTypeChoice VerbTypes{{true, true, true, true, true, true, true, true, true, true}};
  std::optional<VerbSet> customList;  // takes the place of the verb types
  std::array<bool, kLinkVerbCount> LinkVerbs{true};

  TestType testType = TestType::VerbEndings;
  WordGame wordGame = WordGame::ScrambledWords;
  PuzzleType puzzleType = PuzzleType::FreeCrossword;
  int nFreeWords = 15;
  int GridSizeIdx = 1;
  int nSearchWords = 15;
};

// Whether the mode has a check box for the tense.
bool offersTense(ExerciseMode mode, Tense tense);

constexpr bool isTest(ExerciseMode mode) {
  return mode == ExerciseMode::VerbTests || mode == ExerciseMode::LinkVerbs;
}

// The selection without the effect of the boxes that its mode hides or disables: such a pronoun or verb type
// restricts nothing, and such a tense is never asked. Checks and draws then need not know what a mode shows.
Selection choicesInForce(Selection selection);

}  // namespace parlemo
