// The participe passé (masculine singular) and the participe présent.
#include "engine/rules.h"
#include "engine/tenses.h"
#include "text/text.h"

namespace parlemo {
namespace {

// clang-format off
constexpr WordRule kPartPasseRules[] = {
    {endsIn("courir", "tenir", "venir", "vêtir"),         "ir",   "u"},
    {endsIn("offrir", "ouvrir", "souffrir"),              "rir",  "ert"},
    {is("mourir"),      "mort"},
    {endsIn("quérir"),  "quis"},

    {is("avoir"),       "eu"},
    {endsIn("cevoir"),  "çu"},
    {is("devoir"),      "dû"},
    {is("mouvoir"),     "mû"},
    {endsIn("mouvoir"), "mu"},
    {is("pleuvoir"),    "plu"},
    {is("pouvoir"),     "pu"},
    {is("savoir"),      "su"},
    {endsIn("seoir"),   "sis"},
    {endsIn("falloir", "valoir", "voir", "vouloir"),      "oir",  "u"},

    {is("être"),        "été"},

    {endsIn("aindre", "eindre", "oindre"),                "dre",  "t"},
    {is("absoudre", "dissoudre"),                         "dre",  "s"},
    {endsIn("coudre"),  "cousu"},
    {endsIn("moudre"),  "moulu"},
    {endsIn("prendre"), "pris"},
    {is("résoudre"),    "résolu"},

    {is("naître", "renaître"),                            "aître", "é"},
    {endsIn("aître"),   "u"},
    {is("croître"),     "crû"},
    {endsIn("croître"), "cru"},
    {endsIn("mettre"),  "mis"},

    {endsIn("crire"),   "crit"},
    {endsIn("luire", "nuire", "rire", "suffire"),         "ire",  "i"},
    {endsIn("confire", "dire", "faire", "traire", "uire"), "re",  "t"},
    {endsIn("plaire", "taire"),                           "aire", "u"},
    {endsIn("boire", "croire"),                           "oire", "u"},
    {endsIn("lire"),    "lu"},

    {endsIn("clore", "inclure", "occlure"),               "re",   "s"},
    {endsIn("clure"),   "clu"},
    {endsIn("suivre"),  "suivi"},
    {endsIn("vivre"),   "vécu"},
};

constexpr WordRule kPartPresentRules[] = {
    {is("avoir"),   "ayant"},
    {is("être"),    "étant"},
    {is("falloir"), ""},
    {is("savoir"),  "sachant"},
};
// clang-format on

std::string regularPartPasse(const Verb& verb) {
  if (verb.Ending == VerbEnding::Ir) return text::dropRight(verb.InfinSinSe, 1);  // keeps the ï of haïr
  return verb.Stem + (verb.Ending == VerbEnding::Er ? "é" : "u");
}

}  // namespace

void CalcPartPasse(Verb& verb) {
  const std::string regular = regularPartPasse(verb);
  verb.PartPasse =
      verb.Ending == VerbEnding::Er ? regular : applyRules(kPartPasseRules, verb).value_or(regular);
  verb.PartPasseReg = verb.PartPasse == regular;
}

void CalcPartPresent(Verb& verb) {
  const std::string regular = presentStem(verb, Person::Nous) + "ant";
  verb.PartPresent = applyRules(kPartPresentRules, verb).value_or(regular);
  verb.PartPresentReg = verb.PartPresent.empty() || verb.PartPresent == regular;
}

}  // namespace parlemo
