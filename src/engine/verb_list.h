// The verb table: every verb, conjugated once at start-up and only read afterwards.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grammar.h"

namespace parlemo {

// Saved lists have one flag for each of these places, used or not.
inline constexpr int kMaxVerbs = 711;

// A choice of verbs by their positions in the table.
using VerbSet = std::bitset<kMaxVerbs>;

// One finite tense of one verb.
struct Conjugation {
  // Without the subject, with the reflexive pronoun; empty where the verb has no such form.
  PerPerson<std::string> forms;
  // Whether the form follows the tense's regular rule; true for an empty form.
  PerPerson<bool> Reg{};
  bool allRegular = false;
};

// A form that a current dictionary also spells another way: "paye" beside the table's "paie".
struct OtherSpelling {
  Tense tense;
  Person person;  // il for a participle, whose reflexive pronoun is that of il
  std::string form;
};

struct Verb {
  std::string Infinitive;     // with "se " or "s'" for a reflexive verb
  std::string InfinSinSe;     // without the pronoun
  std::string InfinNoAccent;  // without the pronoun and without accents
  std::string Stem;
  bool Reflexive = false;
  bool WithEtre = false;
  bool RegularVerb = false;  // in every finite tense; the participles do not count
  Frequency CommonVerb = Frequency::Common;
  VerbEnding Ending = VerbEnding::Er;
  Impersonal ThirdPerson = Impersonal::No;

  std::string EngInfLong;   // "to speak, talk"
  std::string EngInfShort;  // "speak"
  std::string EngPast;
  std::string EngPastPart;
  std::string EngPresentPart;

  Conjugation Present, Imparfait, Futur, Conditionnel;
  Conjugation PasseCompose, PlusQueParfait, FuturAnterieur, CondPasse;
  Conjugation SubjPresent, SubjPasse, Imperatif, PasseSimple;
  std::string PartPresent, PartPasse;
  bool PartPresentReg = false;
  bool PartPasseReg = false;
  // Only the answer checks know these; all that shows a form shows the one that the rules give.
  std::vector<OtherSpelling> OtherSpellings;

  // `tense` must be finite.
  const Conjugation& conjugation(Tense tense) const;
  Conjugation& conjugation(Tense tense);
  // For any tense; the participles and the infinitive ignore `person`. The infinitive counts as regular.
  const std::string& form(Tense tense, Person person) const;
  bool isRegular(Tense tense, Person person) const;
  // The other correct spellings of `form`, written like it; mostly none.
  std::vector<std::string> otherForms(Tense tense, Person person) const;
  // "he speaks", "spoken", "to speak". Put together when asked for: storing it would double the table.
  std::string Eng(Tense tense, Person person) const;
};

class VerbList {
public:
  // The built-in verbs, conjugated, with the formation rules.
  static VerbList builtIn();

  void InitVerbs();
  // Takes other records than the built-in ones, one a line; verb_record.h describes them.
  void InitVerbs(std::string_view records);
  // A malformed record throws std::invalid_argument, which names its line.
  void FillVerbs();
  void InitRegStrs();

  int nVerbs() const { return static_cast<int>(verbs_.size()); }
  const Verb& operator[](int index) const { return verbs_[index]; }
  auto begin() const { return verbs_.begin(); }
  auto end() const { return verbs_.end(); }
  // The position of the verb with this `Infinitive` ("se laver"), or -1.
  int find(std::string_view infinitive) const;

  // How each tense is formed, in the order of kTensesInTableOrder.
  // A text is its line count, then its lines joined by "*".
  std::array<std::string, kTensesInTableOrder.size()> RegStrs;

private:
  std::vector<std::string> VerbStrs;
  std::vector<Verb> verbs_;
};

}  // namespace parlemo
