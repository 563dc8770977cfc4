// Which verbs may appear in an exercise.
#pragma once

#include "exercises/selection.h"

namespace parlemo {

struct QualifyingVerbs {
  int nVerbsInList() const { return static_cast<int>(InThis.count()); }

  VerbSet InThis;
  bool VerbsOmitted = false;  // a puzzle or game cannot use some verbs of the chosen types
};

// `selection` holds the choices in force.
QualifyingVerbs GetVerbList(const Selection& selection, const VerbList& verbs);

}  // namespace parlemo
