// The pieces that the conjugation page is drawn from, each at the graphics' text size or smaller.
#pragma once

#include "engine/verb_list.h"
#include "platform/graphics.h"

namespace parlemo {

inline constexpr Color kIrregularColor{0xFF8E7B};

void drawVerbTitle(Graphics& g, Rect strip, const Verb& verb);
// The tense's name over its six persons, or a participle's name over its one form.
void drawTenseBlock(Graphics& g, Rect block, const Verb& verb, Tense tense);
void drawLegend(Graphics& g, Rect area);
// `rule` is one of VerbList::RegStrs.
void DrawConj(Graphics& g, Rect box, std::string_view title, std::string_view rule);

}  // namespace parlemo
