// The texts of a linked-verb item: one of ten first verbs in the présent, then an infinitive.
#include "engine/names.h"
#include "exercises/item.h"

namespace parlemo {
namespace {

struct EnglishPresent {
  std::string_view afterI;
  std::string_view afterHe;
  std::string_view afterOthers;
};

struct FirstVerbForms {
  std::string_view infinitive;  // where the verb table has the other spellings of `present`
  PerPerson<std::string_view> present;
  std::string_view preposition;
  EnglishPresent english;
};

// clang-format off
constexpr EnumArray<FirstVerb, FirstVerbForms, kLinkVerbCount> kFirstVerbs = {{{
    {"aimer",       {{"aime", "aimes", "aime", "aimons", "aimez", "aiment"}},
     "",   {"like", "likes", "like"}},
    {"vouloir",     {{"veux", "veux", "veut", "voulons", "voulez", "veulent"}},
     "",   {"want", "wants", "want"}},
    {"aller",       {{"vais", "vas", "va", "allons", "allez", "vont"}},
     "",   {"am going", "is going", "are going"}},
    {"pouvoir",     {{"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"}},
     "",   {"am able", "is able", "are able"}},
    {"décider",     {{"décide", "décides", "décide", "décidons", "décidez", "décident"}},
     "de", {"decide", "decides", "decide"}},
    {"devoir",      {{"dois", "dois", "doit", "devons", "devez", "doivent"}},
     "",   {"have", "has", "have"}},
    {"commencer",   {{"commence", "commences", "commence", "commençons", "commencez", "commencent"}},
     "à",  {"start", "starts", "start"}},
    {"préférer",    {{"préfère", "préfères", "préfère", "préférons", "préférez", "préfèrent"}},
     "",   {"prefer", "prefers", "prefer"}},
    {"essayer",     {{"essaie", "essaies", "essaie", "essayons", "essayez", "essaient"}},
     "de", {"try", "tries", "try"}},
    {"continuer",   {{"continue", "continues", "continue", "continuons", "continuez", "continuent"}},
     "à",  {"continue", "continues", "continue"}},
}}};
// clang-format on

std::string englishClause(const EnglishPresent& english, Person person) {
  const std::string_view verb = person == Person::Je   ? english.afterI
                                : person == Person::Il ? english.afterHe
                                                       : english.afterOthers;
  return std::string(kEnglishSubjects[person]) + " " + std::string(verb);
}

// The infinitive as the person says it: "parler", "me laver".
std::string infinitiveFor(const Verb& verb, std::string_view bare, Person person) {
  return verb.Reflexive ? withReflexivePronoun(person, bare) : std::string(bare);
}

// Without the pronoun that the verb table gives them, which is that of il.
std::vector<std::string> otherBareInfinitives(const Verb& verb) {
  std::vector<std::string> infinitives = verb.otherForms(Tense::Infinitif, Person::Il);
  const std::size_t pronoun = verb.Infinitive.size() - verb.InfinSinSe.size();
  for (std::string& infinitive : infinitives) infinitive.erase(0, pronoun);
  return infinitives;
}

}  // namespace

Item LinkVerbsCalc(const VerbList& verbs, FirstVerb first, int index, Person person) {
  const FirstVerbForms& forms = kFirstVerbs[first];
  const Verb& second = verbs[index];
  Item item{.Index = index, .Pronoun = person, .LinkVerb = first};
  item.Infin = infinitiveFor(second, second.InfinSinSe, person);
  for (const std::string& other : otherBareInfinitives(second))
    item.otherInfins.push_back(infinitiveFor(second, other, person));
  const auto answerWith = [&](std::string_view firstVerb) {
    std::string answer = std::string(firstVerb) + " ";
    if (!forms.preposition.empty()) answer += leadingTo(forms.preposition, item.Infin);
    return answer;
  };
  item.Answer = answerWith(forms.present[person]);
  if (const int firstIndex = verbs.find(forms.infinitive); firstIndex >= 0) {
    for (const std::string& other : verbs[firstIndex].otherForms(Tense::Present, person))
      item.otherAnswers.push_back(answerWith(other));
  }
  item.EngTrans = englishClause(forms.english, person) + " to " + second.EngInfShort;
  item.PronounStr = subjectBefore(person, item.Answer);
  return item;
}

}  // namespace parlemo
