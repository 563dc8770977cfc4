// What the tenses and persons are called on screen and on paper.
#pragma once

#include <string_view>

#include "engine/grammar.h"

namespace parlemo {

inline constexpr PerTense<std::string_view> kTenseNames = {
    {"Présent", "Imparfait", "Futur", "Conditionnel", "Passé composé", "Plus-que-parfait", "Futur antérieur",
     "Conditionnel passé", "Subjonctif présent", "Subjonctif passé", "Impératif", "Participe présent",
     "Participe passé", "Passé simple", "Infinitif"}};

inline constexpr PerPerson<std::string_view> kPersonNames = {
    {"je", "tu", "il / elle", "nous", "vous", "ils / elles"}};
inline constexpr PerPerson<std::string_view> kEnglishSubjects = {
    {"I", "you", "he", "we", "you (pl)", "they"}};

}  // namespace parlemo
