// Prints the whole verb table for proof-reading, one form a line, with tabs between the columns:
// infinitive, tense, person (0 for a participle or the infinitive), form (empty if there is none), regular
// (1 or 0), English, and the other spellings that an answer may have, joined by "|". The infinitive, which
// begins every line, has a line of its own only where it has another spelling: asseoir, assoir.
#include <iostream>

#include "engine/verb_list.h"
#include "text/text.h"

namespace parlemo {
namespace {

void printForm(const Verb& verb, Tense tense, Person person) {
  std::cout << verb.Infinitive << '\t' << indexOf(tense) << '\t' << indexOf(person) << '\t'
            << verb.form(tense, person) << '\t' << verb.isRegular(tense, person) << '\t'
            << verb.Eng(tense, person) << '\t' << text::join(verb.otherForms(tense, person), "|") << '\n';
}

void printTense(const Verb& verb, Tense tense) {
  if (isFinite(tense)) {
    for (const Person person : kPersons) printForm(verb, tense, person);
  } else if (tense != Tense::Infinitif || !verb.otherForms(tense, Person::Je).empty()) {
    printForm(verb, tense, Person::Je);
  }
}

}  // namespace
}  // namespace parlemo

int main() {
  for (const auto& verb : parlemo::VerbList::builtIn()) {
    for (const auto tense : parlemo::kTenses) parlemo::printTense(verb, tense);
  }
  return std::cout.flush() ? 0 : 1;
}
