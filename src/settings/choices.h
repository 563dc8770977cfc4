// The things that a user chooses between. Each enumeration is in the order of its check boxes or radio
// buttons, and the settings file stores these numbers.
#pragma once

#include <span>

#include "engine/verb_list.h"

namespace parlemo {

enum class TestType { VerbEndings, Translate };
enum class PuzzleType { FreeCrossword, StandardCrossword, SearchForward, SearchAllDirections };
enum class WordGame { ScrambledWords, MatchWords, CodeWords, SelectLetters };

inline constexpr int kLinkVerbCount = 10;

enum class TenseGroup { Simple, Compound, Subjunctive, Additional };
inline constexpr int kTenseGroupCount = 4;
inline constexpr auto kTenseGroups = allOf<TenseGroup, kTenseGroupCount>();

// The infinitive is in no group.
std::span<const Tense> tensesOf(TenseGroup group);

enum class VerbSource { Groups, CustomList };

enum class VerbType { Er, Ir, Re, Common, LessCommon, Uncommon, Regular, Irregular, Normal, Reflexive };
inline constexpr int kVerbTypeCount = 10;
using VerbTypeChoice = EnumArray<VerbType, bool, kVerbTypeCount>;

// Whether the verb's ending, its frequency and its being normal or reflexive are all chosen.
bool matchesVerbClass(const Verb& verb, const VerbTypeChoice& chosen);
// The same, and its being regular or irregular as a whole is chosen too.
bool matchesVerbTypes(const Verb& verb, const VerbTypeChoice& chosen);

// Whether the verb, in this tense, is as regular or irregular as `chosen` asks. An infinitive always is.
bool CheckVerbOK(const Verb& verb, Tense tense, const VerbTypeChoice& chosen);

}  // namespace parlemo
