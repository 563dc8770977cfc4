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
  PerPerson<std::string_view> present;
  std::string_view preposition;
  EnglishPresent english;
};

// clang-format off
constexpr EnumArray<FirstVerb, FirstVerbForms, kLinkVerbCount> kFirstVerbs = {{{
    {{{"aime", "aimes", "aime", "aimons", "aimez", "aiment"}},
     "",   {"like", "likes", "like"}},
    {{{"veux", "veux", "veut", "voulons", "voulez", "veulent"}},
     "",   {"want", "wants", "want"}},
    {{{"vais", "vas", "va", "allons", "allez", "vont"}},
     "",   {"am going", "is going", "are going"}},
    {{{"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"}},
     "",   {"am able", "is able", "are able"}},
    {{{"décide", "décides", "décide", "décidons", "décidez", "décident"}},
     "de", {"decide", "decides", "decide"}},
    {{{"dois", "dois", "doit", "devons", "devez", "doivent"}},
     "",   {"have", "has", "have"}},
    {{{"commence", "commences", "commence", "commençons", "commencez", "commencent"}},
     "à",  {"start", "starts", "start"}},
    {{{"préfère", "préfères", "préfère", "préférons", "préférez", "préfèrent"}},
     "",   {"prefer", "prefers", "prefer"}},
    {{{"essaie", "essaies", "essaie", "essayons", "essayez", "essaient"}},
     "de", {"try", "tries", "try"}},
    {{{"continue", "continues", "continue", "continuons", "continuez", "continuent"}},
     "à",  {"continue", "continues", "continue"}},
}}};
// clang-format on

std::string englishClause(const EnglishPresent& english, Person person) {
  const std::string_view verb = person == Person::Je   ? english.afterI
                                : person == Person::Il ? english.afterHe
                                                       : english.afterOthers;
  return std::string(kEnglishSubjects[person]) + " " + std::string(verb);
}

}  // namespace

Item LinkVerbsCalc(const VerbList& verbs, FirstVerb first, int index, Person person) {
  const FirstVerbForms& forms = kFirstVerbs[first];
  const Verb& second = verbs[index];
  Item item{.Index = index, .Pronoun = person, .LinkVerb = first};
  item.Infin = second.Reflexive ? withReflexivePronoun(person, second.InfinSinSe) : second.InfinSinSe;
  item.Answer = std::string(forms.present[person]) + " ";
  if (!forms.preposition.empty()) item.Answer += leadingTo(forms.preposition, item.Infin);
  item.EngTrans = englishClause(forms.english, person) + " to " + second.EngInfShort;
  item.PronounStr = subjectBefore(person, item.Answer);
  return item;
}

}  // namespace parlemo
