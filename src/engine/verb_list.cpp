// Loads the verb records, takes each verb through the steps of tenses.h, and answers questions on the result.
#include "engine/verb_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/tenses.h"
#include "engine/verb_record.h"
#include "text/embedded.h"
#include "text/text.h"

namespace parlemo {
namespace {

void conjugate(Verb& verb) {
  CalcPresentTense(verb);
  CalcImparfaitTense(verb);
  CalcFuturConditionnelTense(verb);
  CalcPartPasse(verb);
  CalcCompoundTenses(verb);
  CalcCondPasseTense(verb);
  CalcPartPresent(verb);
  CalcSubjPresentTense(verb);
  CalcSubjPasseTense(verb);
  CalcImperatifTense(verb);
  CalcPasseSimpleTense(verb);

  Del3rdPerson(verb);
  CalcOtherSpellings(verb);
  AddReflexive(verb);
  UpdateTotals(verb);
}

void readLine(const std::string& record, int line, Verb& verb) {
  try {
    readVerbRecord(record, verb);
  } catch (const std::invalid_argument& fault) {
    throw std::invalid_argument("verb records, line " + std::to_string(line) + ": " + fault.what() + ": " +
                                record);
  }
}

}  // namespace

const Conjugation& Verb::conjugation(Tense tense) const {
  switch (tense) {
    case Tense::Present: return Present;
    case Tense::Imparfait: return Imparfait;
    case Tense::Futur: return Futur;
    case Tense::Conditionnel: return Conditionnel;
    case Tense::PasseCompose: return PasseCompose;
    case Tense::PlusQueParfait: return PlusQueParfait;
    case Tense::FuturAnterieur: return FuturAnterieur;
    case Tense::CondPasse: return CondPasse;
    case Tense::SubjPresent: return SubjPresent;
    case Tense::SubjPasse: return SubjPasse;
    case Tense::Imperatif: return Imperatif;
    case Tense::PasseSimple: return PasseSimple;
    default: throw std::logic_error("only a finite tense has a conjugation");
  }
}

Conjugation& Verb::conjugation(Tense tense) {
  return const_cast<Conjugation&>(std::as_const(*this).conjugation(tense));
}

const std::string& Verb::form(Tense tense, Person person) const {
  switch (tense) {
    case Tense::PartPresent: return PartPresent;
    case Tense::PartPasse: return PartPasse;
    case Tense::Infinitif: return Infinitive;
    default: return conjugation(tense).forms[person];
  }
}

bool Verb::isRegular(Tense tense, Person person) const {
  switch (tense) {
    case Tense::PartPresent: return PartPresentReg;
    case Tense::PartPasse: return PartPasseReg;
    case Tense::Infinitif: return true;
    default: return conjugation(tense).Reg[person];
  }
}

std::vector<std::string> Verb::otherForms(Tense tense, Person person) const {
  std::vector<std::string> forms;
  for (const OtherSpelling& other : OtherSpellings) {
    if (other.tense == tense && (other.person == person || !isFinite(tense))) forms.push_back(other.form);
  }
  return forms;
}

VerbList VerbList::builtIn() {
  VerbList list;
  list.InitVerbs();
  list.FillVerbs();
  list.InitRegStrs();
  return list;
}

void VerbList::InitVerbs() { InitVerbs(embeddedFile("engine/verbs.txt")); }

void VerbList::InitVerbs(std::string_view records) { VerbStrs = text::lines(records); }

void VerbList::FillVerbs() {
  verbs_.clear();
  verbs_.reserve(VerbStrs.size());
  for (const std::string& record : VerbStrs) {
    Verb& verb = verbs_.emplace_back();
    readLine(record, nVerbs(), verb);
    conjugate(verb);
  }
}

int VerbList::find(std::string_view infinitive) const {
  const auto found = std::ranges::find(verbs_, infinitive, &Verb::Infinitive);
  return found == verbs_.end() ? -1 : static_cast<int>(found - verbs_.begin());
}

}  // namespace parlemo
