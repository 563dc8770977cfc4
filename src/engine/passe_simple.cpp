// The passé simple: the ai series for -er verbs, the is series for the others, and an us series for many of
// the verbs whose participe passé ends in u.
#include "engine/rules.h"
#include "engine/spelling.h"
#include "engine/tenses.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Endings kAiSeries = "ai/as/a/âmes/âtes/èrent";
constexpr Endings kIsSeries = "is/is/it/îmes/îtes/irent";
constexpr Endings kIsSeriesWithTrema = "ïs/ïs/ït/ïmes/ïtes/ïrent";
constexpr Endings kUsSeries = "us/us/ut/ûmes/ûtes/urent";
constexpr Endings kNoForms = "/////";

// clang-format off
constexpr RowRule kPasseSimpleRules[] = {
    {endsIn("absoudre", "clore", "dissoudre", "traire"), kNoForms},

    {endsIn("tenir", "venir"),                   "enir",  "ins/ins/int/înmes/întes/inrent"},
    {endsIn("quérir"),                           "érir",  kIsSeries},
    {endsIn("seoir"),                            "eoir",  kIsSeries},
    {is("voir", "entrevoir", "prévoir", "revoir"), "oir", kIsSeries},
    {is("mourir"),                               "ir",    kUsSeries},

    {is("être"),        "fus/fus/fut/fûmes/fûtes/furent"},
    {is("croître"),     "crûs/crûs/crût/crûmes/crûtes/crûrent"},
    {endsIn("coudre"),  "cousis/cousis/cousit/cousîmes/cousîtes/cousirent"},
    {endsIn("crire"),   "crivis/crivis/crivit/crivîmes/crivîtes/crivirent"},
    {endsIn("vaincre"), "vainquis/vainquis/vainquit/vainquîmes/vainquîtes/vainquirent"},
    {is("naître", "renaître"),                   "ître",  "quis/quis/quit/quîmes/quîtes/quirent"},
    {endsIn("aindre", "eindre", "oindre"),       "ndre",  "gnis/gnis/gnit/gnîmes/gnîtes/gnirent"},
    {endsIn("dire", "fire", "luire", "rire"),    "ire",   kIsSeries},
    {endsIn("uire"),                             "re",    "sis/sis/sit/sîmes/sîtes/sirent"},
    {endsIn("faire"),                            "aire",  kIsSeries},
    {endsIn("mettre"),                           "ettre", kIsSeries},
    {endsIn("prendre"),                          "endre", kIsSeries},
    {endsIn("clure"),                            "ure",   kUsSeries},
};
// clang-format on

// Unless a rule above names them, these take the us series on their participe passé: su, sus; vécu, vécus.
constexpr Family kBuiltOnParticiple =
    endsIn("courir", "oir", "aire", "aître", "lire", "oire", "oître", "oudre", "vivre");

Row withSpellingChanges(const Verb& verb) {
  Row row = withEndings(stemBeforeAOrO(verb), kAiSeries);
  row[Person::Ils] = concat(verb.Stem, kAiSeries[Person::Ils]);
  return row;
}

std::optional<Row> ApplyPasseSimpleIrreg(const Verb& verb) {
  if (kSoftStemVerbs.has(verb)) return withSpellingChanges(verb);
  if (verb.Ending == VerbEnding::Er) return std::nullopt;
  if (auto row = applyRules(kPasseSimpleRules, verb)) return row;
  if (kBuiltOnParticiple.has(verb)) return withEndings(text::dropRight(verb.PartPasse, 1), kUsSeries);
  return std::nullopt;
}

const Endings& regularSeries(const Verb& verb) {
  if (verb.Ending == VerbEnding::Er) return kAiSeries;
  return kTremaVerbs.has(verb) ? kIsSeriesWithTrema : kIsSeries;
}

}  // namespace

void CalcPasseSimpleTense(Verb& verb) {
  const Endings& series = regularSeries(verb);
  commit(verb.PasseSimple, withEndings(verb.Stem, series), ApplyPasseSimpleIrreg(verb));
}

}  // namespace parlemo
