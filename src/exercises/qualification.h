// Which verbs may appear in an exercise.
#pragma once

#include "exercises/selection.h"

namespace parlemo {

struct QualifyingVerbs {
  int nVerbsInList() const { return static_cast<int>(InThis.count()); }

  VerbSet InThis;
  bool VerbsOmitted = false;  // a puzzle or game cannot use some verbs of the chosen types
};

// Here and below, `selection` holds the choices in force.
QualifyingVerbs GetVerbList(const Selection& selection, const VerbList& verbs);

// Whether an item may ask for the verb in the tense: the tense is chosen, and the verb has a form in it for a
// chosen pronoun.
bool canAsk(const Verb& verb, Tense tense, const Selection& selection);
bool canAsk(const Verb& verb, Tense tense, Person person, const Selection& selection);
// Whether an item can be drawn from the verb in the tense: it may be asked, and the verb is as regular or
// irregular in it as chosen. A verb counts toward an exercise only if this holds in some tense.
bool canDraw(const Verb& verb, Tense tense, const Selection& selection);

}  // namespace parlemo
