// The five compound tenses: a form of avoir or être, then the participe passé. They always count as regular.
#include "engine/rules.h"
#include "engine/tenses.h"

namespace parlemo {
namespace {

// The pronoun of these reflexive verbs means "to oneself", and a participle does not agree with an indirect
// object: ils se sont demandé, but ils se sont lavés.
constexpr Family kIndirectReflexives = is("demander", "parler", "permettre", "plaire", "procurer", "rappeler",
                                          "ressembler", "sourire", "succéder", "téléphoner");

bool agreesWithSubject(const Verb& verb) {
  return verb.WithEtre && !(verb.Reflexive && kIndirectReflexives.has(verb));
}

// Only the masculine is shown. The circumflex of mû is for the singular alone.
std::string pluralParticiple(const Verb& verb) {
  const std::string& participle = verb.PartPasse;
  if (!agreesWithSubject(verb) || participle.ends_with('s')) return participle;
  return participle == "mû" ? "mus" : participle + "s";
}

void compound(Conjugation& tense, const Verb& verb, const Endings& avoir, const Endings& etre) {
  const Endings& auxiliary = verb.WithEtre ? etre : avoir;
  const std::string plural = pluralParticiple(verb);
  for (const Person person : kPersons) {
    tense.forms[person] = concat(auxiliary[person], " ", person >= Person::Nous ? plural : verb.PartPasse);
  }
  tense.Reg.fill(true);
}

}  // namespace

void CalcCompoundTenses(Verb& verb) {
  compound(verb.PasseCompose, verb, "ai/as/a/avons/avez/ont", "suis/es/est/sommes/êtes/sont");
  compound(verb.PlusQueParfait, verb, "avais/avais/avait/avions/aviez/avaient",
           "étais/étais/était/étions/étiez/étaient");
  compound(verb.FuturAnterieur, verb, "aurai/auras/aura/aurons/aurez/auront",
           "serai/seras/sera/serons/serez/seront");
}

void CalcCondPasseTense(Verb& verb) {
  compound(verb.CondPasse, verb, "aurais/aurais/aurait/aurions/auriez/auraient",
           "serais/serais/serait/serions/seriez/seraient");
}

void CalcSubjPasseTense(Verb& verb) {
  compound(verb.SubjPasse, verb, "aie/aies/ait/ayons/ayez/aient", "sois/sois/soit/soyons/soyez/soient");
}

}  // namespace parlemo
