// The columns of the twenty-row test, and where they and the rest of its page lie.
#pragma once

#include <span>

#include "exercises/item.h"
#include "shell/drawing.h"
#include "verbtests/page_metrics.h"

namespace parlemo {

enum class Column { Verb, English, Tense, Reflexive, Translation, Pronoun, Answer, Score };

// A click in such a column does something to its row.
constexpr bool hasArrow(Column column) {
  return column == Column::Verb || column == Column::Pronoun || column == Column::Score;
}

// The texts of a test's table. A linked-verb test has no columns for the verb and the tense.
struct TestTable {
  bool isLinked() const { return items.front().LinkVerb.has_value(); }
  std::vector<Column> columns() const;
  std::string_view instruction() const;
  std::string header(Column column) const;
  // Also a verb or an answer that is not on show; nothing for the score.
  std::string entry(Column column, const Item& item) const;

  std::span<const Item> items;
  const VerbList& verbs;
};

struct TableColumn {
  Column column;
  Rect header;
  Grid rows;
};

struct TableGeometry {
  Rect instruction;
  int instructionSize;
  std::vector<TableColumn> columns;
  int CalcFont;  // the page's text size, or the largest below it at which the table fits
  int buttonTextSize;
  Rect buttonRow;
};
TableGeometry tableGeometry(const PageMetrics& page, const TestTable& table);

}  // namespace parlemo
