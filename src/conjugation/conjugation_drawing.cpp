#include "conjugation/conjugation_drawing.h"

#include <algorithm>

#include "engine/names.h"
#include "shell/drawing.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Color kRowLineColor{0xECEEF1};
constexpr Color kSubjectOnIrregular{0x4A2620};  // the usual grey is too faint there
constexpr int kPadding = 4;
constexpr std::string_view kNoForm = "–";

// The table holds only the masculine where a participle agrees, and no "elle" ever stands for "il faut".
bool takesElle(const Verb& verb, Tense tense) {
  return verb.ThirdPerson != Impersonal::IlOnly && !(verb.WithEtre && isCompound(tense));
}

// As it stands before the form: with a blank, unless it elides.
std::string subjectOf(const Verb& verb, Tense tense, Person person) {
  const std::string& form = verb.form(tense, person);
  std::string name(kPersonNames[person]);
  if (!takesElle(verb, tense)) name = name.substr(0, name.find(' '));

  // An imperative is said without its subject.
  if (tense == Tense::Imperatif && !form.empty()) return "(" + name + ") ";
  return person == Person::Je && FirstIsVowel(form) ? "j'" : name + " ";
}

std::string_view formOrDash(const std::string& form) { return form.empty() ? kNoForm : form; }

void fill(Graphics& g, Rect area, Color color) {
  g.ForeColor = color;
  g.FillRect(area);
}

// Clear of the frame, and high enough for the tail of a "p" to miss the next line.
Rect textRoomIn(Rect row) { return {row.left + kPadding, row.top, row.width - 2 * kPadding, row.height - 1}; }

// A framed column of rows under a header, the irregular ones coloured.
void drawRows(Graphics& g, const Grid& rows, std::string_view header, std::span<const bool> regular) {
  fill(g, rows.area, kWhite);
  for (int i = 0; i < std::ssize(regular); ++i) {
    const Rect row = rows.cell(0, i + 1);
    if (!regular[i]) fill(g, row, kIrregularColor);
    fill(g, {row.left, row.top, row.width, 1}, i == 0 ? kFrameColor : kRowLineColor);
  }
  fill(g, rows.cell(0, 0), kHeaderColor);
  g.ForeColor = kFrameColor;
  g.DrawRect({rows.area.left, rows.area.top, rows.area.width, rows.area.height + 1});

  g.ForeColor = kBlack;
  g.Bold = true;
  drawText(g, header, textRoomIn(rows.cell(0, 0)));
  g.Bold = false;
}

// The subjects end and the forms begin on one upright line, so that the endings can be compared.
struct FormColumns {
  PerPerson<std::string> subjects;
  PerPerson<double> subjectWidths{};
  double subjectsWidth = 0;
  double formsWidth = 0;

  FormColumns(const Graphics& g, const Verb& verb, Tense tense) {
    for (const Person person : kPersons) {
      subjects[person] = subjectOf(verb, tense, person);
      subjectWidths[person] = g.StringWidth(subjects[person]);
      formsWidth = std::max(formsWidth, g.StringWidth(formOrDash(verb.form(tense, person))));
    }
    subjectsWidth = std::ranges::max(subjectWidths);
  }

  double width() const { return subjectsWidth + formsWidth; }

  // The line stays a little left of the middle from verb to verb, unless long forms need the room.
  int lineIn(int room, int textSize) const {
    const double usual = std::max(room / 2.0 - 1.7 * textSize, subjectsWidth);
    const double margin = std::min<double>((room - width()) / 2, textSize);
    return whole(std::min(usual, room - formsWidth - margin));
  }
};

// All six shrink together, and leave the graphics at their size.
void drawForms(Graphics& g, const Grid& rows, const Verb& verb, Tense tense) {
  const Rect room = textRoomIn(rows.area);
  FormColumns columns(g, verb, tense);
  while (g.TextSize > 1 && columns.width() > room.width) {
    --g.TextSize;
    columns = {g, verb, tense};
  }

  const int line = room.left + columns.lineIn(room.width, g.TextSize);
  for (const Person person : kPersons) {
    const Rect row = textRoomIn(rows.cell(0, 1 + indexOf(person)));
    const int baseline = baselineIn(g, row.top, row.height);
    const std::string& form = verb.form(tense, person);
    const Color subjectColor = verb.isRegular(tense, person) ? kFrameColor : kSubjectOnIrregular;
    g.ForeColor = form.empty() ? kGreyText : subjectColor;
    g.DrawString(columns.subjects[person], {line - whole(columns.subjectWidths[person] + 0.5), baseline});
    g.ForeColor = form.empty() ? kGreyText : kBlack;
    g.DrawString(formOrDash(form), {line, baseline});
  }
}

void drawParticiple(Graphics& g, Rect block, const Verb& verb, Tense tense) {
  const Grid rows{block, 1, 2};
  drawRows(g, rows, kTenseNames[tense], std::array{verb.isRegular(tense, Person::Il)});
  drawText(g, formOrDash(verb.form(tense, Person::Il)), textRoomIn(rows.cell(0, 1)));
}

}  // namespace

void drawVerbTitle(Graphics& g, Rect strip, const Verb& verb) {
  // Like the tables beside it, it has its bottom line just outside.
  DrawBox(g, {strip.left, strip.top, strip.width, strip.height + 1}, kBlack, kHeaderColor);
  const int size = g.TextSize;
  const Rect room = strip.inset(size * 3 / 4, 0);

  g.ForeColor = kBlack;
  g.Bold = true;
  g.TextSize = size * 3 / 2;
  g.TextSize = fittingTextSize(g, verb.Infinitive, room.width / 2.0);
  const int baseline = baselineIn(g, room.top, room.height);
  const int verbWidth = whole(g.StringWidth(verb.Infinitive)) + size * 3 / 4;
  g.DrawString(verb.Infinitive, {room.left, baseline});

  g.Bold = false;
  g.TextSize = size + 1;
  g.TextSize = fittingTextSize(g, verb.EngInfLong, room.width - verbWidth);
  g.DrawString(verb.EngInfLong, {room.left + verbWidth, baseline});
  g.TextSize = size;
}

void drawTenseBlock(Graphics& g, Rect block, const Verb& verb, Tense tense) {
  if (!isFinite(tense)) return drawParticiple(g, block, verb, tense);
  const Grid rows{block, 1, 1 + kPersonCount};
  drawRows(g, rows, kTenseNames[tense], verb.conjugation(tense).Reg);
  const int size = g.TextSize;
  drawForms(g, rows, verb, tense);
  g.TextSize = size;
}

void drawLegend(Graphics& g, Rect area) {
  const Grid rows{area, 1, 2};
  drawRows(g, rows, "Verb legend", std::array{true});
  const Grid kinds{rows.cell(0, 1).inset(1, 0), 2, 1};
  const Rect irregular = kinds.cell(1, 0);
  fill(g, {irregular.left, irregular.top + 1, irregular.width, irregular.height - 1}, kIrregularColor);
  g.ForeColor = kBlack;
  drawText(g, "Regular", kinds.cell(0, 0));
  drawText(g, "Irregular", irregular);
}

void DrawConj(Graphics& g, Rect box, std::string_view title, std::string_view rule) {
  fill(g, box, kWhite);
  g.ForeColor = kBlack;
  g.DrawRect(box);

  const std::vector<std::string> lines = text::split(rule.substr(1), "*");
  const int lineHeight = g.TextSize * 8 / 5;
  const int titleHeight = lineHeight * 3 / 2;
  const Rect all =
      box.centered({box.width - 2 * kPadding, titleHeight + lineHeight * static_cast<int>(lines.size())});
  g.Bold = g.Underline = true;
  drawText(g, title, {all.left, all.top, all.width, lineHeight});
  g.Bold = g.Underline = false;
  for (int i = 0; i < std::ssize(lines); ++i)
    drawText(g, text::trim(lines[i]),
             {all.left, all.top + titleHeight + i * lineHeight, all.width, lineHeight});
}

}  // namespace parlemo
