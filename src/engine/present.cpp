// The présent. The imparfait, subjonctif, impératif and participe présent are all built on its forms.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Endings kErEndings = "e/es/e/ons/ez/ent";
constexpr Endings kIrEndings = "is/is/it/issons/issez/issent";
constexpr Endings kIrEndingsWithTrema = "ïs/ïs/ït/ïssons/ïssez/ïssent";
constexpr Endings kReEndings = "s/s//ons/ez/ent";  // and il takes the bare stem

// clang-format off
constexpr RowRule kPresentErRules[] = {
    {is("aller"), "vais/vas/va/allons/allez/vont"},
};

constexpr RowRule kPresentIrRules[] = {
    {is("asservir", "assortir", "répartir"),           "ir",   kIrEndings},
    {endsIn("mentir", "partir", "repentir", "sentir", "sortir"),
                                                       "tir",  "s/s/t/tons/tez/tent"},
    {endsIn("cueillir", "défaillir", "saillir"),       "ir",   kErEndings},
    {endsIn("offrir", "ouvrir", "souffrir"),           "ir",   kErEndings},
    {endsIn("tenir", "venir"),                         "enir", "iens/iens/ient/enons/enez/iennent"},
    {endsIn("bouillir"), "bous/bous/bout/bouillons/bouillez/bouillent"},
    {endsIn("courir"),   "cours/cours/court/courons/courez/courent"},
    {endsIn("dormir"),   "dors/dors/dort/dormons/dormez/dorment"},
    {endsIn("fuir"),     "fuis/fuis/fuit/fuyons/fuyez/fuient"},
    {is("haïr"),         "hais/hais/hait/haïssons/haïssez/haïssent"},
    {is("mourir"),       "meurs/meurs/meurt/mourons/mourez/meurent"},
    {endsIn("quérir"),   "quiers/quiers/quiert/quérons/quérez/quièrent"},
    {endsIn("servir"),   "sers/sers/sert/servons/servez/servent"},
    {endsIn("vêtir"),    "vêts/vêts/vêt/vêtons/vêtez/vêtent"},

    {is("asseoir"),      "assieds/assieds/assied/asseyons/asseyez/asseyent"},
    {endsIn("seoir"),    "sois/sois/soit/soyons/soyez/soient"},
    {is("avoir"),        "ai/as/a/avons/avez/ont"},
    {endsIn("cevoir"),   "çois/çois/çoit/cevons/cevez/çoivent"},
    {endsIn("devoir"),   "dois/dois/doit/devons/devez/doivent"},
    {is("falloir"),      "//faut///"},
    {endsIn("mouvoir"),  "meus/meus/meut/mouvons/mouvez/meuvent"},
    {is("pleuvoir"),     "pleus/pleus/pleut/pleuvons/pleuvez/pleuvent"},
    {is("pouvoir"),      "peux/peux/peut/pouvons/pouvez/peuvent"},
    {is("savoir"),       "sais/sais/sait/savons/savez/savent"},
    {endsIn("valoir"),   "vaux/vaux/vaut/valons/valez/valent"},
    {is("vouloir"),      "veux/veux/veut/voulons/voulez/veulent"},
    {endsIn("voir"),     "vois/vois/voit/voyons/voyez/voient"},
};

constexpr RowRule kPresentReRules[] = {
    {is("être"),         "suis/es/est/sommes/êtes/sont"},

    {endsIn("aindre", "eindre", "oindre"),             "ndre", "ns/ns/nt/gnons/gnez/gnent"},
    {endsIn("coudre"),   "couds/couds/coud/cousons/cousez/cousent"},
    {endsIn("moudre"),   "mouds/mouds/moud/moulons/moulez/moulent"},
    {endsIn("prendre"),  "prends/prends/prend/prenons/prenez/prennent"},
    {endsIn("soudre"),   "sous/sous/sout/solvons/solvez/solvent"},

    {endsIn("battre", "mettre"),                       "ttre", "ts/ts/t/ttons/ttez/ttent"},
    {is("croître"),      "croîs/croîs/croît/croissons/croissez/croissent"},
    {endsIn("aître", "oître"),                         "ître", "is/is/ît/issons/issez/issent"},

    {is("boire"),        "bois/bois/boit/buvons/buvez/boivent"},
    {endsIn("crire"),    "cris/cris/crit/crivons/crivez/crivent"},
    {endsIn("faire"),    "fais/fais/fait/faisons/faites/font"},
    {endsIn("plaire"),   "plais/plais/plaît/plaisons/plaisez/plaisent"},
    {is("dire", "redire"),                             "re",   "s/s/t/sons/tes/sent"},
    {is("maudire"),                                    "re",   "s/s/t/ssons/ssez/ssent"},
    {endsIn("dire", "fire", "lire", "taire", "uire"),  "re",   "s/s/t/sons/sez/sent"},
    {endsIn("croire", "traire"),                       "ire",  "is/is/it/yons/yez/ient"},

    {endsIn("clure", "rire", "rompre"),                "re",   "s/s/t/ons/ez/ent"},
    {endsIn("suivre", "vivre"),                        "vre",  "s/s/t/vons/vez/vent"},
    {endsIn("clore"),    "clos/clos/clôt/closons/closez/closent"},
    {endsIn("vaincre"),  "vaincs/vaincs/vainc/vainquons/vainquez/vainquent"},
};
// clang-format on

std::optional<Row> ApplyPresentIrreg(const Verb& verb) {
  if (verb.Ending == VerbEnding::Ir) return applyRules(kPresentIrRules, verb);
  if (verb.Ending == VerbEnding::Re) return applyRules(kPresentReRules, verb);
  if (auto row = applyRules(kPresentErRules, verb)) return row;
  return presentWithSpellingChanges(verb, stemBeforeFinalMuteE(verb));
}

}  // namespace

Row regularPresent(const Verb& verb) {
  if (verb.Ending == VerbEnding::Er) return withEndings(verb.Stem, kErEndings);
  if (verb.Ending == VerbEnding::Ir) {
    return withEndings(verb.Stem, kTremaVerbs.has(verb) ? kIrEndingsWithTrema : kIrEndings);
  }
  Row row = withEndings(verb.Stem, kReEndings);
  row[Person::Il] = verb.Stem;
  return row;
}

void CalcPresentTense(Verb& verb) { commit(verb.Present, regularPresent(verb), ApplyPresentIrreg(verb)); }

Row presentWithSpellingChanges(const Verb& verb, std::string_view stemBeforeMuteE) {
  Row row = withEndings(stemBeforeMuteE, kErEndings);
  row[Person::Nous] = stemBeforeAOrO(verb) + "ons";
  row[Person::Vous] = verb.Stem + "ez";
  return row;
}

std::string presentStem(const Verb& verb, Person person) {
  return text::dropRight(verb.Present.forms[person], text::length(kErEndings[person]));
}

}  // namespace parlemo
