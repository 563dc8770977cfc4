#include "verbtests/test_sheet.h"

#include <algorithm>

#include "shell/drawing.h"

namespace parlemo {
namespace {

// Heights are counted in units, of which the sheet has 250 above its footer.
constexpr int kUnitsOnSheet = 250;
constexpr int kLineUnits = 5;
constexpr int kRowUnits = 2 * kLineUnits + 1;
constexpr int kAnswersTop = 224;
constexpr int kAnswersInLine = 4;

constexpr int kLinePadding = 2;
constexpr int kLargestTextSize = 20;
constexpr int kSmallestRowTextSize = 5;

struct Row {
  std::string number;
  std::string tense;  // none for linked verbs
  std::string verb;
  std::string translation;
  std::string answer;
};

std::vector<Row> rowsOf(std::span<const Item> items, const VerbList& verbs) {
  std::vector<Row> rows;
  for (const Item& item : items) {
    const Verb& verb = verbs[item.Index];
    rows.push_back({std::to_string(rows.size() + 1), item.TenseStr, verb.EngInfLong,
                    item.EngTrans + (verb.Reflexive ? " (reflexive) " : ""), item.wholeAnswer()});
  }
  return rows;
}

const std::string& longest(const Graphics& g, const std::vector<Row>& rows, std::string Row::*text) {
  return (*std::ranges::max_element(rows, {}, [&](const Row& row) { return g.StringWidth(row.*text); })).*
         text;
}

struct Widths {
  int total() const { return number + question + answer; }

  int number;
  int tense;  // part of the question
  int question;
  int answer;
};

Widths neededWidths(const Graphics& g, const std::vector<Row>& rows) {
  const auto widthOf = [&](std::string Row::*text) {
    const std::string& widest = longest(g, rows, text);
    return widest.empty() ? 0 : whole(g.StringWidth("xxxx" + widest));
  };
  const int tense = widthOf(&Row::tense);
  // Handwriting takes twice the room of print.
  return {whole(g.StringWidth("x20x")), tense,
          std::max(tense + widthOf(&Row::verb), widthOf(&Row::translation)), 2 * widthOf(&Row::answer)};
}

class Sheet {
public:
  Sheet(Graphics& paper, std::vector<Row> rows)
      : paper_(paper),
        rows_(std::move(rows)),
        width_(paper.Bounds().width - 2),
        unit_(static_cast<double>(paper.Bounds().height - footerHeight()) / kUnitsOnSheet) {}

  void drawQuestions() {
    const Widths needed = fitQuestions();
    const int gap = std::max(width_ - needed.total(), 0) / 10;
    const int question = needed.number + gap;
    const int verb = needed.tense > 0 ? question + needed.tense + 2 * gap : question;
    const int answer = std::min(verb - needed.tense + needed.question + 2 * gap, width_);

    int top = 0;
    for (const Row& row : rows_) {
      drawEntry(row.number, 0, question, top, 2);
      if (!row.tense.empty()) drawEntry(row.tense, question, verb, top, 1);
      drawEntry(row.verb, verb, answer, top, 1);
      drawEntry(row.translation, question, answer, top + kLineUnits, 1);
      drawEntry("", answer, width_, top, 2);
      top += kRowUnits;
    }
  }

  void drawAnswers() {
    const auto edge = [&](int column) { return width_ * column / kAnswersInLine; };
    paper_.TextSize = fittingTextSize(paper_, " 20  xx" + longest(paper_, rows_, &Row::answer), edge(1));
    const int numberWidth = whole(paper_.StringWidth(" 20  "));
    for (int i = 0; i < std::ssize(rows_); ++i) {
      const int column = i % kAnswersInLine;
      const int top = kAnswersTop + i / kAnswersInLine * kLineUnits;
      drawEntry(rows_[i].number, edge(column), edge(column) + numberWidth, top, 1);
      drawEntry(rows_[i].answer, edge(column) + numberWidth, edge(column + 1), top, 1);
    }
  }

private:
  // Sets the largest text size at which a line fits its height and a row the sheet's width.
  Widths fitQuestions() {
    paper_.TextSize = kLargestTextSize;
    while (paper_.TextSize > 1 && paper_.TextHeight() + kLinePadding > kLineUnits * unit_) --paper_.TextSize;
    for (;; --paper_.TextSize) {
      const Widths needed = neededWidths(paper_, rows_);
      if (needed.total() <= width_ || paper_.TextSize <= kSmallestRowTextSize) return needed;
    }
  }

  void drawEntry(std::string_view text, int left, int right, int topInUnits, int lines) {
    const int top = whole(topInUnits * unit_);
    const int bottom = whole((topInUnits + lines * kLineUnits) * unit_);
    drawCell(paper_, {left, top, right - left, bottom - top}, text, kWhite);
  }

  Graphics& paper_;
  std::vector<Row> rows_;
  int width_;
  double unit_;
};

}  // namespace

void drawTestSheet(Graphics& paper, std::span<const Item> items, const VerbList& verbs) {
  Sheet sheet(paper, rowsOf(items, verbs));
  sheet.drawQuestions();
  sheet.drawAnswers();
  drawFooter(paper);
}

}  // namespace parlemo
