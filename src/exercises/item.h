// One question of an exercise: a verb in a tense and a person, with every text that a page shows for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/selection.h"

namespace parlemo {

// The conjugated verbs of linked-verb tests, in the order of their check boxes.
enum class FirstVerb {
  Aimer,
  Vouloir,
  Aller,
  Pouvoir,
  Decider,
  Devoir,
  Commencer,
  Preferer,
  Essayer,
  Continuer
};

// The value of a scored answer is its points.
enum class ItemScore { Unscored = -1, Wrong = 0, Right = 1 };

struct Item {
  // All that is to be typed: "ai parlé", "aime parler".
  std::string wholeAnswer() const { return Answer + Infin; }

  int Index = 0;  // the verb's position in the verb table; of a linked-verb item, the second verb's
  parlemo::Tense Tense = parlemo::Tense::Present;
  std::optional<Person> Pronoun;  // none for a participle or an infinitive
  std::optional<FirstVerb> LinkVerb;

  // Without the subject. Of a linked-verb item, all that comes before `Infin`: "aime ", "décide d'".
  std::string Answer;
  // Of `Answer`, the other spellings that are right as well: "paye" beside "paie", "essaye de" beside
  // "essaie de". What the pages show is `Answer`.
  std::vector<std::string> otherAnswers;
  std::string Infin;                     // linked verbs: "parler", "me laver"
  std::vector<std::string> otherInfins;  // of `Infin`, as `otherAnswers` of `Answer`: "diner" beside "dîner"
  std::string EngTrans;
  std::string PronounStr;

  // Empty in a linked-verb item.
  std::string Header;               // the tense's name, as a heading
  std::string TenseStr;             // the tense's name, in tables and details
  PerPerson<std::string> VerbStrs;  // the whole tense; for a participle, the present and the past one
  std::string StemStr;              // verb tests: what those forms begin with, if that is worth a button

  // Kept by the test pages.
  ItemScore Score = ItemScore::Unscored;
  ItemScore Score2 = ItemScore::Unscored;  // for `Infin`, where the two parts are scored apart
  bool AnsShow = false;                    // the program, not the user, has filled in the answer
  bool verbShown = false;                  // the twenty-row test has revealed the infinitive

  bool englishShown = false;  // a word game has revealed `EngTrans`
};

// The item that asks for the verb at `index`. A participle or an infinitive ignores `person`.
// Only a verb test elides "je" and offers a stem.
Item makeItem(const VerbList& verbs, int index, Tense tense, Person person,
              ExerciseMode mode = ExerciseMode::VerbTests);

// The item that asks for `first` in the présent, followed by the infinitive of the verb at `index`.
Item LinkVerbsCalc(const VerbList& verbs, FirstVerb first, int index, Person person);

// "tu", "il"; "j'" when `form` begins with a vowel.
std::string subjectBefore(Person person, std::string_view form);

}  // namespace parlemo
