// The texts that tell the learner how the regular forms of each tense are made.
#include "engine/verb_list.h"
#include "text/text.h"

namespace parlemo {
namespace {

using Lines = std::vector<std::string>;

Lines futureRule(const std::string& endings) {
  return {"Add the endings " + endings, "to the infinitive (er and ir verbs)",
          "or the infinitive minus the final e (re verbs)"};
}

Lines compoundRule(const std::string& auxiliaryTense) {
  return {"Use the " + auxiliaryTense + " of the auxiliary verb, avoir or être,",
          "and add the past participle."};
}

Lines nousStemRule(const std::string& addition) {
  return {"Remove the letters 'ons' from the nous form of the present tense", "and add the " + addition};
}

Lines formationRule(Tense tense) {
  switch (tense) {
    case Tense::Present:
      return {"Replace the er ending with e,es,e,ons,ez,ent",
              "Replace the ir ending with is,is,it,issons,issez,issent",
              "Replace the re ending with s,s,-,ons,ez,ent"};
    case Tense::Imparfait: return nousStemRule("endings ais,ais,ait,ions,iez,aient");
    case Tense::Futur: return futureRule("ai,as,a,ons,ez,ont");
    case Tense::Conditionnel: return futureRule("ais,ais,ait,ions,iez,aient");
    case Tense::PasseCompose: return compoundRule("présent");
    case Tense::PlusQueParfait: return compoundRule("imparfait");
    case Tense::FuturAnterieur: return compoundRule("futur");
    case Tense::CondPasse: return compoundRule("conditionnel");
    case Tense::SubjPresent:
      return {"nous,vous - use ions,iez instead of ons,ez of present tense.",
              "je,tu,il,ils - ER verbs use present tense", "je,tu,il,ils - IR/RE verbs - remove 'ent' from",
              "ils of present tense and add e,es,e,ent"};
    case Tense::SubjPasse: return compoundRule("subjonctif présent");
    case Tense::Imperatif:
      return {"Use the present tense.", "If 'tu' ends in 'es' or 'as', remove the final 's'."};
    case Tense::PasseSimple:
      return {"Replace the er ending with ai,as,a,âmes,âtes,èrent",
              "Replace the ir/re ending with is,is,it,îmes,îtes,irent"};
    case Tense::PartPresent: return nousStemRule("letters 'ant'. ");
    case Tense::PartPasse: return {"Replace the er/ir/ïr/re ending with é/i/ï/u"};
    case Tense::Infinitif: break;
  }
  return {};
}

}  // namespace

void VerbList::InitRegStrs() {
  for (std::size_t i = 0; i < RegStrs.size(); ++i) {
    const Lines lines = formationRule(kTensesInTableOrder[i]);
    RegStrs[i] = std::to_string(lines.size()) + text::join(lines, "*");
  }
}

}  // namespace parlemo
