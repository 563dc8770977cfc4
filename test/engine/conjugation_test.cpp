// The right form in the right place, with the right mark, for one verb of each kind. The word list in
// verb_table_test.cpp finds non-words in all the others.
#include <gtest/gtest.h>

#include "engine/built_in_verbs.h"
#include "text/text.h"

namespace parlemo {
namespace {

// The forms of a tense with "/" between them and "*" after each irregular one.
std::string marked(const Verb& verb, Tense tense) {
  PerPerson<std::string> forms;
  for (const Person person : kPersons) {
    forms[person] = verb.form(tense, person) + (verb.isRegular(tense, person) ? "" : "*");
  }
  return isFinite(tense) ? text::join(forms, "/") : forms.front();
}

// The other spellings of a tense's forms, by person as above, with "|" between those of one form.
std::string otherSpellings(const Verb& verb, Tense tense) {
  PerPerson<std::string> others;
  for (const Person person : kPersons) others[person] = text::join(verb.otherForms(tense, person), "|");
  return isFinite(tense) ? text::join(others, "/") : others.front();
}

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void expectTense(Tense tense, Cases cases) {
  for (const auto& [infinitive, forms] : cases)
    EXPECT_EQ(marked(verbNamed(infinitive), tense), forms) << infinitive;
}

void expectForm(Tense tense, Person person, Cases cases) {
  for (const auto& [infinitive, form] : cases) EXPECT_EQ(verbNamed(infinitive).form(tense, person), form);
}

void expectOtherSpellings(Tense tense, Cases cases) {
  for (const auto& [infinitive, forms] : cases)
    EXPECT_EQ(otherSpellings(verbNamed(infinitive), tense), forms) << infinitive << " " << indexOf(tense);
}

// clang-format off
TEST(Conjugation, Present) {
  expectTense(Tense::Present, {
      {"parler",    "parle/parles/parle/parlons/parlez/parlent"},
      {"finir",     "finis/finis/finit/finissons/finissez/finissent"},
      {"vendre",    "vends/vends/vend/vendons/vendez/vendent"},
      {"commencer", "commence/commences/commence/commençons*/commencez/commencent"},
      {"protéger",  "protège*/protèges*/protège*/protégeons*/protégez/protègent*"},
      {"payer",     "paie*/paies*/paie*/payons/payez/paient*"},
      {"aller",     "vais*/vas*/va*/allons/allez/vont*"},
      {"avoir",     "ai*/as*/a*/avons*/avez*/ont*"},
      {"être",      "suis*/es*/est*/sommes*/êtes*/sont*"},
      {"venir",     "viens*/viens*/vient*/venons*/venez*/viennent*"},
      {"haïr",      "hais*/hais*/hait*/haïssons/haïssez/haïssent"},
      {"prendre",   "prends/prends/prend/prenons*/prenez*/prennent*"},
      {"rompre",    "romps/romps/rompt*/rompons/rompez/rompent"},
      {"faire",     "fais/fais/fait*/faisons*/faites*/font*"},
      {"clore",     "clos/clos/clôt*/closons*/closez*/closent*"},
  });
  expectForm(Tense::Present, Person::Je, {
      {"appeler", "appelle"},  {"jeter", "jette"},       {"harceler", "harcelle"},  {"acheter", "achète"},
      {"modeler", "modèle"},   {"déceler", "décèle"},    {"haleter", "halète"},     {"sevrer", "sèvre"},
      {"régler", "règle"},     {"déléguer", "délègue"},  {"créer", "crée"},         {"atténuer", "atténue"},
      {"repartir", "repars"},  {"répartir", "répartis"}, {"assortir", "assortis"},  {"asservir", "asservis"},
      {"revêtir", "revêts"},   {"prévaloir", "prévaux"}, {"assaillir", "assaille"}, {"défaillir", "défaille"},
      {"faillir", "faillis"},  {"croître", "croîs"},     {"accroître", "accrois"},
      {"se repentir", "me repens"}, {"s'asseoir", "m'assieds"}, {"se rasseoir", "me rassois"},
  });
  expectForm(Tense::Present, Person::Vous, {
      {"dire", "dites"},        {"redire", "redites"},  {"interdire", "interdisez"}, {"maudire", "maudissez"},
      {"recoudre", "recousez"}, {"moudre", "moulez"},   {"résoudre", "résolvez"},    {"peindre", "peignez"},
  });
}

TEST(Conjugation, Imparfait) {
  expectTense(Tense::Imparfait, {
      {"faire",     "faisais/faisais/faisait/faisions/faisiez/faisaient"},
      {"commencer", "commençais/commençais/commençait/commencions*/commenciez*/commençaient"},
      {"manger",    "mangeais/mangeais/mangeait/mangions*/mangiez*/mangeaient"},
      {"être",      "étais*/étais*/était*/étions*/étiez*/étaient*"},
      {"clore",     "/////"},
  });
}

TEST(Conjugation, FuturAndConditionnel) {
  expectTense(Tense::Futur, {
      {"prendre", "prendrai/prendras/prendra/prendrons/prendrez/prendront"},
      {"céder",   "céderai/céderas/cédera/céderons/céderez/céderont"},
      {"payer",   "paierai*/paieras*/paiera*/paierons*/paierez*/paieront*"},
  });
  expectTense(Tense::Conditionnel, {
      {"aller",   "irais*/irais*/irait*/irions*/iriez*/iraient*"},
      {"saillir", "saillirais/saillirais/saillirait/saillirions/sailliriez/sailliraient"},
  });
  expectForm(Tense::Futur, Person::Il, {
      {"racheter", "rachètera"}, {"dépecer", "dépècera"},   {"sevrer", "sèvrera"},    {"jeter", "jettera"},
      {"renvoyer", "renverra"},  {"vouvoyer", "vouvoiera"}, {"revoir", "reverra"},    {"prévoir", "prévoira"},
      {"avoir", "aura"},         {"savoir", "saura"},       {"être", "sera"},         {"pouvoir", "pourra"},
      {"vouloir", "voudra"},     {"valoir", "vaudra"},      {"saillir", "saillera"},  {"assaillir", "assaillira"},
      {"s'asseoir", "s'assiéra"}, {"se rasseoir", "se rassoira"},
  });
}

TEST(Conjugation, SubjonctifPresent) {
  expectTense(Tense::SubjPresent, {
      {"boire",      "boive/boives/boive/buvions/buviez/boivent"},
      {"appeler",    "appelle/appelles/appelle/appelions/appeliez/appellent"},
      {"manger",     "mange/manges/mange/mangions*/mangiez/mangent"},
      {"dire",       "dise/dises/dise/disions/disiez*/disent"},
      {"aller",      "aille*/ailles*/aille*/allions/alliez/aillent*"},
      {"avoir",      "aie*/aies*/ait*/ayons*/ayez*/aient*"},
      {"être",       "sois*/sois*/soit*/soyons*/soyez*/soient*"},
      {"défaire",    "défasse*/défasses*/défasse*/défassions*/défassiez*/défassent*"},
      {"prévaloir",  "prévale/prévales/prévale/prévalions/prévaliez/prévalent"},
      {"équivaloir", "équivaille*/équivailles*/équivaille*/équivalions/équivaliez/équivaillent*"},
  });
}

TEST(Conjugation, Imperatif) {
  expectTense(Tense::Imperatif, {
      {"ouvrir",  "/ouvre//ouvrons/ouvrez/"},
      {"aller",   "/va//allons/allez/"},
      {"faire",   "/fais//faisons/faites/"},
      {"haïr",    "/hais*//haïssons/haïssez/"},
      {"être",    "/sois*//soyons*/soyez*/"},
      {"vouloir", "/veuille*//voulons/veuillez*/"},
      {"pouvoir", "/////"},
  });
}

TEST(Conjugation, PasseSimple) {
  expectTense(Tense::PasseSimple, {
      {"aller",     "allai/allas/alla/allâmes/allâtes/allèrent"},
      {"commencer", "commençai*/commenças*/commença*/commençâmes*/commençâtes*/commencèrent"},
      {"vendre",    "vendis/vendis/vendit/vendîmes/vendîtes/vendirent"},
      {"haïr",      "haïs/haïs/haït/haïmes/haïtes/haïrent"},
      {"rire",      "ris*/ris*/rit*/rîmes*/rîtes*/rirent*"},
      {"avoir",     "eus*/eus*/eut*/eûmes*/eûtes*/eurent*"},
      {"venir",     "vins*/vins*/vint*/vînmes*/vîntes*/vinrent*"},
  });
  expectForm(Tense::PasseSimple, Person::Il, {
      {"voir", "vit"},      {"pourvoir", "pourvut"}, {"devoir", "dut"},        {"croître", "crût"},
      {"croire", "crut"},   {"vivre", "vécut"},      {"coudre", "cousit"},     {"moudre", "moulut"},
      {"faire", "fit"},     {"mettre", "mit"},       {"écrire", "écrivit"},    {"nuire", "nuisit"},
      {"luire", "luit"},    {"inclure", "inclut"},   {"connaître", "connut"},  {"renaître", "renaquit"},
      {"mourir", "mourut"}, {"acquérir", "acquit"},  {"réélire", "réélut"},    {"vêtir", "vêtit"},
      {"clore", ""},        {"traire", ""},          {"distraire", ""},        {"dissoudre", ""},
  });
}

TEST(Conjugation, Participles) {
  expectTense(Tense::PartPasse, {
      {"parler", "parlé"},      {"haïr", "haï"},        {"vendre", "vendu"},     {"venir", "venu*"},
      {"devoir", "dû*"},        {"mouvoir", "mû*"},     {"émouvoir", "ému*"},    {"croître", "crû*"},
      {"naître", "né*"},        {"connaître", "connu*"}, {"inclure", "inclus*"}, {"exclure", "exclu*"},
      {"confire", "confit*"},   {"suffire", "suffi*"},  {"cuire", "cuit*"},      {"nuire", "nui*"},
      {"écrire", "écrit*"},     {"sourire", "souri*"},  {"réélire", "réélu*"},   {"clore", "clos*"},
      {"découdre", "décousu*"}, {"absoudre", "absous*"}, {"prévaloir", "prévalu*"},
  });
  expectTense(Tense::PartPresent, {
      {"manger", "mangeant"}, {"faire", "faisant"},   {"avoir", "ayant*"}, {"être", "étant*"},
      {"savoir", "sachant*"}, {"neiger", "neigeant"}, {"falloir", ""},
  });
}

TEST(Conjugation, ParticipleAgreesInThePluralAfterEtre) {
  expectTense(Tense::PasseCompose, {
      {"prendre", "ai pris/as pris/a pris/avons pris/avez pris/ont pris"},
      {"mourir",  "suis mort/es mort/est mort/sommes morts/êtes morts/sont morts"},
  });
  expectForm(Tense::PasseCompose, Person::Ils, {
      {"s'asseoir", "se sont assis"},     {"se mouvoir", "se sont mus"},      {"se taire", "se sont tus"},
      {"se plaire", "se sont plu"},       {"se demander", "se sont demandé"}, {"se rappeler", "se sont rappelé"},
      {"se procurer", "se sont procuré"}, {"s'appeler", "se sont appelés"},
  });
}

TEST(Conjugation, ImpersonalVerbsKeepTheThirdPersonOnly) {
  expectTense(Tense::Present, {{"falloir", "//faut*///"}, {"coûter", "//coûte///coûtent"}});
  expectTense(Tense::Imparfait, {{"falloir", "//fallait*///"}, {"neiger", "//neigeait///"}});
  expectTense(Tense::PasseCompose, {{"pleuvoir", "//a plu///"}, {"s'ensuivre", "//s'est ensuivi///"}});
  expectTense(Tense::Imperatif, {{"suffire", "/////"}, {"s'ensuivre", "/////"}, {"coûter", "/////"}});
}

TEST(Conjugation, ReflexiveVerbsCarryTheirPronouns) {
  expectTense(Tense::Present, {
      {"s'habiller", "m'habille/t'habilles/s'habille/nous habillons/vous habillez/s'habillent"},
      {"se hâter",   "me hâte/te hâtes/se hâte/nous hâtons/vous hâtez/se hâtent"},
  });
  expectTense(Tense::PasseCompose, {
      {"se laver", "me suis lavé/t'es lavé/s'est lavé/nous sommes lavés/vous êtes lavés/se sont lavés"},
  });
  expectTense(Tense::Imperatif, {{"se laver", "/lave-toi//lavons-nous/lavez-vous/"}});
  expectTense(Tense::PartPresent, {{"se laver", "se lavant"}, {"s'écrier", "s'écriant"}});
  expectTense(Tense::PartPasse, {{"se laver", "lavé"}});
}

// The table has one form for each; the answers may have the other.
TEST(Conjugation, OtherSpellingsFollowTheirPresentAndStem) {
  expectOtherSpellings(Tense::Present, {
      {"payer",       "paye/payes/paye///payent"},
      {"harceler",    "harcèle/harcèles/harcèle///harcèlent"},
      {"s'asseoir",   "m'assois/t'assois/s'assoit/nous assoyons/vous assoyez/s'assoient"},
      {"se rasseoir", "me rassieds/te rassieds/se rassied/nous rasseyons/vous rasseyez/se rasseyent"},
      {"pouvoir",     "puis/////"},
      {"nettoyer", "/////"}, {"appeler", "/////"}, {"surseoir", "/////"}, {"parler", "/////"},
  });
  expectOtherSpellings(Tense::Imparfait, {
      {"payer",       "/////"},
      {"s'asseoir",   "m'assoyais/t'assoyais/s'assoyait/nous assoyions/vous assoyiez/s'assoyaient"},
      {"se rasseoir", "me rasseyais/te rasseyais/se rasseyait/nous rasseyions/vous rasseyiez/se rasseyaient"},
  });
  expectOtherSpellings(Tense::Futur, {
      {"essayer",     "essayerai/essayeras/essayera/essayerons/essayerez/essayeront"},
      {"harceler",    "harcèlerai/harcèleras/harcèlera/harcèlerons/harcèlerez/harcèleront"},
      {"s'asseoir",   "m'assoirai/t'assoiras/s'assoira/nous assoirons/vous assoirez/s'assoiront"},
      {"se rasseoir", "me rassiérai/te rassiéras/se rassiéra/nous rassiérons/vous rassiérez/se rassiéront"},
      {"pouvoir",     "/////"},
  });
  expectOtherSpellings(Tense::Conditionnel, {
      {"payer",       "payerais/payerais/payerait/payerions/payeriez/payeraient"},
  });
  expectOtherSpellings(Tense::SubjPresent, {
      {"payer",       "paye/payes/paye///payent"},
      {"s'asseoir",   "m'assoie/t'assoies/s'assoie/nous assoyions/vous assoyiez/s'assoient"},
      {"pouvoir",     "/////"},
  });
  expectOtherSpellings(Tense::Imperatif, {
      {"payer",       "/paye////"},
      {"s'asseoir",   "/assois-toi//assoyons-nous/assoyez-vous/"},
      {"se rasseoir", "/rassieds-toi//rasseyons-nous/rasseyez-vous/"},
  });
  expectOtherSpellings(Tense::PartPresent, {{"s'asseoir", "s'assoyant"}, {"se rasseoir", "se rasseyant"}});

  // The passé simple and the participe passé have one spelling, and so the compound tenses too.
  for (const Tense tense : {Tense::PasseCompose, Tense::SubjPasse, Tense::PasseSimple, Tense::PartPasse}) {
    for (const char* infinitive : {"payer", "harceler", "s'asseoir", "se rasseoir"})
      EXPECT_EQ(otherSpellings(verbNamed(infinitive), tense), isFinite(tense) ? "/////" : "") << infinitive;
  }
}

TEST(Conjugation, VouloirHasBothImperatifs) {
  expectOtherSpellings(Tense::Imperatif, {{"vouloir", "/veux//veuillons/voulez/"}});
  expectOtherSpellings(Tense::Present, {{"vouloir", "/////"}});
}

// What the 1990 reform allows beside the table's forms, and no more.
TEST(Conjugation, TheReformsSpellingsAreOtherSpellings) {
  // No circumflex on i or u, but in the passé simple's endings, in dû, and where croître would read as
  // croire.
  expectOtherSpellings(Tense::Present, {
      {"dîner",       "dine/dines/dine/dinons/dinez/dinent"},
      {"connaître",   "//connait///"},
      {"plaire",      "//plait///"},
      {"se plaire",   "//se plait///"},
      {"accroître",   "//accroit///"},
      {"coûter",      "//coute///coutent"},
      {"s'entraîner", "m'entraine/t'entraines/s'entraine/nous entrainons/vous entrainez/s'entrainent"},
      {"mûrir",       "muris/muris/murit/murissons/murissez/murissent"},
      {"croître",     "/////"}, {"être", "/////"}, {"mouvoir", "/////"}, {"dissoudre", "/////"},
  });
  expectOtherSpellings(Tense::Futur, {
      {"connaître",   "connaitrai/connaitras/connaitra/connaitrons/connaitrez/connaitront"},
      {"croître",     "croitrai/croitras/croitra/croitrons/croitrez/croitront"},
      {"mûrir",       "murirai/muriras/murira/murirons/murirez/muriront"},
  });
  expectOtherSpellings(Tense::PasseSimple, {
      {"dîner",       "dinai/dinas/dina/dinâmes/dinâtes/dinèrent"},
      {"rafraîchir",  "rafraichis/rafraichis/rafraichit/rafraichîmes/rafraichîtes/rafraichirent"},
      {"mûrir",       "muris/muris/murit/murîmes/murîtes/murirent"},
      {"connaître",   "/////"}, {"croître", "/////"}, {"venir", "/////"}, {"devoir", "/////"},
  });
  expectOtherSpellings(Tense::PasseCompose, {
      {"goûter",      "ai gouté/as gouté/a gouté/avons gouté/avez gouté/ont gouté"},
      {"s'entraîner", "me suis entrainé/t'es entrainé/s'est entrainé/nous sommes entrainés/"
                      "vous êtes entrainés/se sont entrainés"},
      {"mûrir",       "ai muri/as muri/a muri/avons muri/avez muri/ont muri"},
      {"mouvoir",     "ai mu/as mu/a mu/avons mu/avez mu/ont mu"},
      {"se mouvoir",  "me suis mu/t'es mu/s'est mu///"},
      {"dissoudre",   "ai dissout/as dissout/a dissout/avons dissout/avez dissout/ont dissout"},
      {"devoir",      "/////"}, {"croître", "/////"}, {"résoudre", "/////"},
  });
  expectOtherSpellings(Tense::SubjPasse, {
      {"absoudre",    "aie absout/aies absout/ait absout/ayons absout/ayez absout/aient absout"},
  });
  expectOtherSpellings(Tense::Imperatif, {{"s'entraîner", "/entraine-toi//entrainons-nous/entrainez-vous/"}});
  expectOtherSpellings(Tense::PartPresent, {{"s'entraîner", "s'entrainant"}, {"brûler", "brulant"}});
  expectOtherSpellings(Tense::PartPasse, {
      {"s'entraîner", "entrainé"}, {"dîner", "diné"}, {"mûrir", "muri"}, {"mouvoir", "mu"},
      {"se mouvoir", "mu"}, {"absoudre", "absout"}, {"dissoudre", "dissout"},
      {"devoir", ""}, {"croître", ""}, {"émouvoir", ""}, {"résoudre", ""},
  });
  expectOtherSpellings(Tense::Infinitif, {
      {"connaître", "connaitre"}, {"s'entraîner", "s'entrainer"}, {"croître", "croitre"},
      {"s'asseoir", "s'assoir"}, {"mûrir", "murir"}, {"se rasseoir", "se rassoir"}, {"surseoir", "sursoir"},
      {"pourvoir", ""},
  });
  // The futur and the conditionnel follow the infinitive.
  expectOtherSpellings(Tense::Futur, {
      {"surseoir",    "sursoirai/sursoiras/sursoira/sursoirons/sursoirez/sursoiront"},
  });

  // The présent's è in the futur and the conditionnel.
  expectOtherSpellings(Tense::Futur, {
      {"céder",       "cèderai/cèderas/cèdera/cèderons/cèderez/cèderont"},
      {"s'inquiéter", "m'inquièterai/t'inquièteras/s'inquiètera/nous inquièterons/vous inquièterez/"
                      "s'inquièteront"},
      {"créer",       "/////"}, {"aller", "/////"},
  });
  expectOtherSpellings(Tense::Conditionnel, {
      {"répéter",     "répèterais/répèterais/répèterait/répèterions/répèteriez/répèteraient"},
  });
  expectOtherSpellings(Tense::Present, {{"céder", "/////"}, {"préférer", "/////"}});

  // è for every -eler and -eter verb but appeler, jeter and theirs.
  expectOtherSpellings(Tense::Present, {
      {"renouveler",  "renouvèle/renouvèles/renouvèle///renouvèlent"},
      {"épeler",      "épèle/épèles/épèle///épèlent"},
      {"feuilleter",  "feuillète/feuillètes/feuillète///feuillètent"},
      {"appeler",     "/////"}, {"s'appeler", "/////"}, {"rappeler", "/////"},
      {"jeter",       "/////"}, {"projeter",  "/////"}, {"rejeter",  "/////"},
      {"peler",       "/////"}, {"acheter",   "/////"},
  });
  expectOtherSpellings(Tense::Futur, {
      {"renouveler",  "renouvèlerai/renouvèleras/renouvèlera/renouvèlerons/renouvèlerez/renouvèleront"},
      {"appeler",     "/////"},
  });
  expectOtherSpellings(Tense::SubjPresent, {{"feuilleter", "feuillète/feuillètes/feuillète///feuillètent"}});
  expectOtherSpellings(Tense::Imperatif, {{"épeler", "/épèle////"}});
}
// clang-format on

TEST(Conjugation, CompoundTensesUseTheAuxiliarysOwnForms) {
  const std::pair<Tense, Tense> tenses[] = {{Tense::PasseCompose, Tense::Present},
                                            {Tense::PlusQueParfait, Tense::Imparfait},
                                            {Tense::FuturAnterieur, Tense::Futur},
                                            {Tense::CondPasse, Tense::Conditionnel},
                                            {Tense::SubjPasse, Tense::SubjPresent}};
  for (const auto& [compound, simple] : tenses) {
    for (const Person person : kPersons) {
      EXPECT_EQ(verbNamed("savoir").form(compound, person), verbNamed("avoir").form(simple, person) + " su");
      EXPECT_EQ(verbNamed("venir").form(compound, person),
                verbNamed("être").form(simple, person) + (person < Person::Nous ? " venu" : " venus"));
    }
  }
}

TEST(Conjugation, OneIrregularFormMakesItsTenseAndItsVerbIrregular) {
  const Verb& rompre = verbNamed("rompre");
  const Verb& hair = verbNamed("haïr");
  for (const Tense tense : kFiniteTenses) {
    EXPECT_EQ(rompre.conjugation(tense).allRegular, tense != Tense::Present);
    EXPECT_EQ(hair.conjugation(tense).allRegular, tense != Tense::Present && tense != Tense::Imperatif);
  }
  EXPECT_FALSE(rompre.RegularVerb);
  EXPECT_TRUE(verbNamed("se laver").RegularVerb);
  EXPECT_TRUE(verbNamed("neiger").Present.allRegular) << "neigeons is not among its forms";
}

TEST(Elision, BeforeAVowelOrAMuteH) {
  for (const char* word : {"aime", "écris", "êtes", "ôte", "Étais", "hérite", "habite", "ai haï"}) {
    EXPECT_TRUE(FirstIsVowel(word)) << word;
  }
  for (const char* word : {"", "parle", "m'appelle", "hais", "haïssais", "Hâte", "halète", "hérisse"}) {
    EXPECT_FALSE(FirstIsVowel(word)) << word;
  }
}

}  // namespace
}  // namespace parlemo
