// One line of verbs.txt. It has ten fields, separated by ">":
//
//   R>T>0>1>lever>to get up>get up>got up>got up>getting up
//
//   0  "R" for a reflexive verb, else empty
//   1  the auxiliary: "T" for être, "F" for avoir; a reflexive verb takes être in any case
//   2  0 common, 1 less common, 2 uncommon
//   3  the conjugation group, 1 to 3; only for the reader
//   4  the infinitive, without a pronoun
//   5  the English meaning as it is shown
//   6  the English verb, which must read well after "to", "I will" and "he"; no two verbs share one
//   7  its simple past, 8 its past participle and 9 its present participle, each as a whole phrase
//
// The search box relies on the order: by infinitive without accents, a verb before its reflexive.
// Saved lists refer to verbs by position, so a released record never moves.
#pragma once

#include <string_view>

#include "engine/verb_list.h"

namespace parlemo {

// Fills in all of `verb` but its tenses. A malformed record throws std::invalid_argument.
void readVerbRecord(std::string_view record, Verb& verb);

}  // namespace parlemo
