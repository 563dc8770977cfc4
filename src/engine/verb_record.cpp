// Checks a verb record and classifies its verb.
#include "engine/verb_record.h"

#include "engine/rules.h"
#include "text/text.h"

namespace parlemo {
namespace {

enum Field {
  kReflexive,
  kAuxiliary,
  kFrequency,
  kGroup,
  kInfinitive,
  kMeaning,
  kEnglishVerb,
  kEnglishPast,
  kEnglishPastPart,
  kEnglishPresentPart,
  kFieldCount
};

constexpr Family kIlOnly = is("advenir", "ensuivre", "falloir", "neiger", "pleuvoir", "suffire");
constexpr Family kIlAndIls = is("coûter");

void require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(fault);
}

bool isOneOf(std::string_view field, std::initializer_list<std::string_view> values) {
  return std::ranges::find(values, field) != values.end();
}

bool isLowerCaseWord(std::string_view word) {
  return std::ranges::all_of(text::withoutAccents(word), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> checkedFields(std::string_view record) {
  auto fields = text::split(record, ">");
  require(fields.size() == kFieldCount, "a record has ten fields");
  require(isOneOf(fields[kReflexive], {"", "R"}), "the reflexive mark is R or nothing");
  require(isOneOf(fields[kAuxiliary], {"T", "F"}), "the auxiliary is T or F");
  require(isOneOf(fields[kFrequency], {"0", "1", "2"}), "the frequency is 0, 1 or 2");
  require(isOneOf(fields[kGroup], {"1", "2", "3"}), "the group is 1, 2 or 3");
  require(isLowerCaseWord(fields[kInfinitive]), "the infinitive is one word in lower case");
  for (const std::string& english : std::span(fields).subspan(kMeaning)) {
    require(!english.empty() && english == text::trim(english), "an English field is empty or padded");
  }
  return fields;
}

VerbEnding endingOf(std::string_view infinitive) {
  if (infinitive.ends_with("er")) return VerbEnding::Er;
  if (infinitive.ends_with("ir") || infinitive.ends_with("ïr")) return VerbEnding::Ir;
  require(infinitive.ends_with("re"), "the infinitive ends in er, ir, ïr or re");
  return VerbEnding::Re;
}

Impersonal personsOf(const Verb& verb) {
  if (kIlOnly.has(verb)) return Impersonal::IlOnly;
  return kIlAndIls.has(verb) ? Impersonal::IlAndIls : Impersonal::No;
}

}  // namespace

void readVerbRecord(std::string_view record, Verb& verb) {
  const auto fields = checkedFields(record);
  verb.Reflexive = fields[kReflexive] == "R";
  verb.WithEtre = verb.Reflexive || fields[kAuxiliary] == "T";
  verb.CommonVerb = static_cast<Frequency>(std::stoi(fields[kFrequency]));

  verb.Infinitive = verb.InfinSinSe = fields[kInfinitive];
  verb.InfinNoAccent = text::withoutAccents(verb.InfinSinSe);
  verb.Stem = text::dropRight(verb.InfinSinSe, 2);
  verb.Ending = endingOf(verb.InfinSinSe);
  verb.ThirdPerson = personsOf(verb);

  verb.EngInfLong = fields[kMeaning];
  verb.EngInfShort = fields[kEnglishVerb];
  verb.EngPast = fields[kEnglishPast];
  verb.EngPastPart = fields[kEnglishPastPart];
  verb.EngPresentPart = fields[kEnglishPresentPart];
}

}  // namespace parlemo
