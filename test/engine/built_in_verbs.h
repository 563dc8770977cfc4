// The built-in verb table, conjugated once for all the tests that need no window.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/verb_list.h"

namespace parlemo {

inline const VerbList& allVerbs() {
  static const VerbList verbs = VerbList::builtIn();
  return verbs;
}

// `infinitive` has its pronoun: "se laver".
inline int verbIndex(std::string_view infinitive) {
  const int index = allVerbs().find(infinitive);
  if (index < 0) throw std::invalid_argument("the table has no verb " + std::string(infinitive));
  return index;
}

inline const Verb& verbNamed(std::string_view infinitive) { return allVerbs()[verbIndex(infinitive)]; }

}  // namespace parlemo
