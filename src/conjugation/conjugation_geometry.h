// Where everything stands on the conjugation page: a side bar with the verb list and its filter, and beside
// it the verb, its participles and its twelve tenses. The side bar follows the user's text size; the forms
// take the largest size that the rest of the page has room for.
#pragma once

#include <array>
#include <optional>

#include "engine/grammar.h"
#include "platform/geometry.h"

namespace parlemo {

inline constexpr std::string_view kSearchLabel = "Find";
inline constexpr std::string_view kFilterTitle = "Select the verb types to show";

struct SideBar {
  int textSize = 0;  // of all but the verb list and the search field
  Rect list, searchLabel, searchField, clearButton;
  Rect filterBox;
  std::array<Rect, 2> listChoices;
  std::array<Rect, 8> verbTypes;
  Rect customLists;
  Rect legend, hint;
};

struct TenseTable {
  int textSize = 0;
  Rect title;
  PerTense<Rect> blocks;  // the infinitive has none

  std::optional<Tense> tenseAt(Point point) const;
};

// The rule takes the place of the filter and the lower tenses; above it, its tense stands enlarged.
struct RuleView {
  int textSize = 0;
  Rect box, closeButton;
  int exampleTextSize = 0;
  Rect title, tenseExample, participleExample;
};

struct ConjugationGeometry {
  ConjugationGeometry(Size page, int textSize, int headHeight);

  SideBar side;
  TenseTable table;
  RuleView rule;
};

}  // namespace parlemo
