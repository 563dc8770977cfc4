// The spelling changes of the -er verbs.
#include "engine/spelling.h"

namespace parlemo {
namespace {

// clang-format off
constexpr WordRule kBeforeAOrORules[] = {
    {endsIn("cer"), "ç"},
    {endsIn("ger"), "ge"},
};

constexpr WordRule kBeforeMuteERules[] = {
    // Most verbs in -eler and -eter double the consonant; these take è instead.
    {endsIn("geler", "modeler"),                                  "eler", "èl"},
    {is("celer", "déceler", "receler", "ciseler", "peler"),       "eler", "èl"},
    {is("démanteler", "écarteler", "marteler"),                   "eler", "èl"},
    {is("acheter", "racheter", "crocheter", "fureter", "haleter"), "eter", "èt"},
    {endsIn("eler"),  "ell"},
    {endsIn("eter"),  "ett"},

    {endsIn("ecer"),  "èc"},
    {endsIn("emer"),  "èm"},
    {endsIn("ener"),  "èn"},
    {endsIn("eper"),  "èp"},
    {endsIn("eser"),  "ès"},
    {endsIn("ever"),  "èv"},
    {endsIn("evrer"), "èvr"},

    {endsIn("ayer", "oyer", "uyer"), "yer", "i"},
};

constexpr WordRule kOtherBeforeMuteERules[] = {
    {endsIn("ayer"), "yer",  "y"},   // the y may stay
    // Since the 1990 reform any -eler or -eter verb may take è, as peler and acheter do.
    {endsIn("eler"), "eler", "èl"},
    {endsIn("eter"), "eter", "èt"},
};
// clang-format on

// But for these, whose double consonant stays the only spelling.
constexpr Family kDoubleConsonantOnly = endsIn("appeler", "jeter");

// The u of "gu" and "qu" is no vowel: déléguer.
bool isConsonantGroup(std::string_view letters) {
  if (letters == "gu" || letters == "qu") return true;
  return !letters.empty() && letters.find_first_not_of("bcdfghjklmnpqrstvwxz") == std::string_view::npos;
}

// An é opens to è when it is the stem's last vowel and a consonant follows: cèd-, règl-, but cré-, atténu-.
std::string withOpenE(std::string_view stem) {
  constexpr std::string_view kClosedE = "é";
  const auto position = stem.rfind(kClosedE);
  if (position == std::string_view::npos) return std::string(stem);
  const auto rest = stem.substr(position + kClosedE.size());
  return isConsonantGroup(rest) ? concat(stem.substr(0, position), "è", rest) : std::string(stem);
}

}  // namespace

std::string stemBeforeAOrO(const Verb& verb) {
  return applyRules(kBeforeAOrORules, verb).value_or(verb.Stem);
}

std::string stemBeforeMuteE(const Verb& verb) {
  return applyRules(kBeforeMuteERules, verb).value_or(verb.Stem);
}

std::string stemBeforeFinalMuteE(const Verb& verb) { return withOpenE(stemBeforeMuteE(verb)); }

std::optional<std::string> otherStemBeforeMuteE(const Verb& verb) {
  if (kDoubleConsonantOnly.has(verb)) return std::nullopt;
  auto stem = applyRules(kOtherBeforeMuteERules, verb);
  // peler and acheter have it already.
  return stem && *stem == stemBeforeMuteE(verb) ? std::nullopt : stem;
}

}  // namespace parlemo
