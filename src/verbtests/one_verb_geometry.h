// Where things lie on the one-verb page: the question on the left, and a column of aids on the right.
#pragma once

#include <string>

#include "shell/drawing.h"
#include "verbtests/page_metrics.h"

namespace parlemo {

// Cells are drawn with their lines, so the field and its marks lie one pixel further in.
struct AnswerCell {
  Rect cell;
  Rect field;
  Rect marks;
};

struct VerbColumn {
  Rect instruction;
  Grid titles;  // the verb, and the tense
  Grid labels;
  Grid forms;
  AnswerCell answer;
  Rect quickAddBox;  // of no height if it is not wanted
  Rect quickAddButtons;
  Rect buttonBox;
};

struct VerbQuestion {
  int rows;
  int askedRow;
  std::string_view widestLabel;
  bool hasQuickAdd;
};
VerbColumn verbColumn(const PageMetrics& page, const VerbQuestion& question);

struct LinkedColumn {
  Grid firstVerbs;
  Rect definitionLabel, definition;
  Rect translateLabel, translation;
  Rect answerBox;
  Rect pronoun;
  AnswerCell answer;
  Rect addButtons;
  Rect buttonBox;
};
LinkedColumn linkedColumn(const PageMetrics& page);

struct SideColumn {
  Rect scoreTitle, score;
  Rect keyboardTitle;
  Grid keyboard;
  Rect accentsTitle, accents;
  Rect buttonBox;
};
// Level with the question's column, which `linked` says the kind of.
SideColumn sideColumn(const PageMetrics& page, bool linked);

// The letter on the key in column x and row y.
std::string keyboardLetter(Point key);

// Where an item of this size lies in a grid of such items that has equal gaps all round them.
Rect spreadOut(const Grid& grid, Size item, Point place);

}  // namespace parlemo
