// Draws the one-verb page and puts its controls in place.
#include "engine/names.h"
#include "layout/wnd_main.h"
#include "text/text.h"
#include "verbtests/buttons.h"
#include "verbtests/one_verb_geometry.h"
#include "verbtests/scoring.h"

namespace parlemo {
namespace {

using enum OneVerbButton;

// The forms among which the asked one is left out.
struct Paradigm {
  void add(std::string_view label, const std::string& form, bool asked) {
    if (asked) askedRow = static_cast<int>(forms.size());
    labels.push_back({std::string(label)});
    forms.push_back({asked ? "" : form});
  }

  std::string_view widestLabel;
  std::vector<TableCell> labels;
  std::vector<TableCell> forms;
  int askedRow = 0;
};

Paradigm participlesOf(const Item& item) {
  Paradigm paradigm{"Present participle"};
  paradigm.add("Present participle", item.VerbStrs[0], item.Tense == Tense::PartPresent);
  paradigm.add("Past Participle", item.VerbStrs[1], item.Tense == Tense::PartPasse);
  return paradigm;
}

Paradigm personsOf(const Item& item) {
  const bool imperative = item.Tense == Tense::Imperatif;
  Paradigm paradigm{kPersonNames[imperative ? Person::Nous : Person::Ils]};
  for (const Person person : kPersons) {
    if (imperative && person != Person::Tu && person != Person::Nous && person != Person::Vous) continue;
    const std::string& form = item.VerbStrs[person];
    paradigm.add(person == Person::Je ? subjectBefore(person, form) : kPersonNames[person], form,
                 person == item.Pronoun);
  }
  return paradigm;
}

// The buttons of a box are as wide as each other, with room to spare round the longest caption.
Size wideButton(const Graphics& g, const PushButton& longest) {
  constexpr int kPadding = 68;
  return {whole(g.StringWidth(longest.Caption())) + kPadding, buttonSize(g, "").height};
}

// Row by row.
void placeButtons(const wndMain& window, const std::vector<PushButton*>& buttons, Size size, Rect area,
                  int columns) {
  const int count = static_cast<int>(buttons.size());
  const Grid grid{area, columns, count / columns};
  for (int i = 0; i < count; ++i)
    window.placeOnPage(*buttons[i], spreadOut(grid, size, {i % columns, i / columns}));
}

void drawAnswerCell(wndMain& window, Graphics& g, const AnswerCell& answer) {
  drawCell(g, answer.cell, "", kWhite);
  window.placeOnPage(window.vtEdit[Field::OneVerbAnswer], answer.field);
  window.placeOnPage(window.vt1CanvasAns, answer.marks);
}

void drawButtonBox(wndMain& window, Graphics& g, Rect box) {
  auto& buttons = window.vt1bn;
  DrawBox(g, box, kBlack, ColorBox);
  placeButtons(window, {&buttons[ShowAnswer], &buttons[CheckAnswer], &buttons[Review], &buttons[Clear]},
               wideButton(g, buttons[Review]), box, 2);
}

void drawVerbQuestion(wndMain& window, Graphics& g, const PageMetrics& page) {
  const Item& item = window.currentItem();
  const Verb& verb = window.verbs[item.Index];
  const Paradigm paradigm = isFinite(item.Tense) ? personsOf(item) : participlesOf(item);
  std::vector<PushButton*> quickAdd{&window.vt1bn[AddStem], &window.vt1bn[AddParticiple]};
  std::erase_if(quickAdd, [](const PushButton* button) { return !button->Visible(); });
  const VerbColumn column = verbColumn(page, {static_cast<int>(paradigm.forms.size()), paradigm.askedRow,
                                              paradigm.widestLabel, !quickAdd.empty()});

  drawCell(g, column.instruction, "Type the answer in the empty box", kBandColor);
  DrawAll(g, column.titles,
          {.cells = {{verb.Infinitive + "  :  " + verb.EngInfLong}, {item.Header}},
           .GridColors = {kWhite, kHeaderColor}});
  DrawAll(g, column.labels, {.cells = paradigm.labels, .cellColor = kHeaderColor});
  // The offset lines the forms up with the answer, which has its marks beside it.
  DrawAll(g, column.forms,
          {.cells = paradigm.forms, .cellColor = ColorBox, .xOffset = -column.answer.marks.width / 2});
  drawAnswerCell(window, g, column.answer);

  if (!quickAdd.empty()) {
    DrawBox(g, column.quickAddBox, kBlack, ColorBox, "Quick add buttons (press to save typing these letters)",
            page.HeadHeight);
    placeButtons(window, quickAdd, wideButton(g, window.vt1bn[Review]), column.quickAddButtons,
                 static_cast<int>(quickAdd.size()));
  }
  drawButtonBox(window, g, column.buttonBox);
}

// Those that the test does not use are grey.
void drawFirstVerbs(const wndMain& window, Graphics& g, const Grid& grid) {
  DrawBox(g, grid.area, kBlack, ColorBox);
  const Size size{whole(g.StringWidth("commencer à ")), g.TextHeight()};
  for (const CheckBox& box : window.vt0cbLV) {
    g.ForeColor = window.testData.plan.selection.LinkVerbs[box.Index] ? kBlack : kGreyText;
    const Rect place = spreadOut(grid, size, {box.Index / grid.rows, box.Index % grid.rows});
    drawText(g, text::trim(box.Caption()), place, Align::Left);
  }
  g.ForeColor = kBlack;
}

void drawLinkedQuestion(wndMain& window, Graphics& g, const PageMetrics& page) {
  const Item& item = window.currentItem();
  const Verb& verb = window.verbs[item.Index];
  const LinkedColumn column = linkedColumn(page);

  drawFirstVerbs(window, g, column.firstVerbs);
  drawText(g, "Definition :", column.definitionLabel, Align::Left);
  drawCell(g, column.definition, verb.EngInfLong + (verb.Reflexive ? " (reflexive)" : ""), kWhite);
  drawText(g, "Translate :", column.translateLabel, Align::Left);
  drawCell(g, column.translation, item.EngTrans, kWhite);

  DrawBox(g, column.answerBox, kBlack, ColorBox, "Type the answer in the box below", page.HeadHeight);
  drawCell(g, column.pronoun, item.PronounStr, kHeaderColor);
  drawAnswerCell(window, g, column.answer);
  placeButtons(window, {&window.vt1bnAdd[AddButton::FirstVerb], &window.vt1bnAdd[AddButton::Infinitive]},
               wideButton(g, window.vt1bn[Review]), column.addButtons, 2);
  drawButtonBox(window, g, column.buttonBox);
}

void drawKeyboard(Graphics& g, const Grid& keyboard) {
  Table keys;
  for (int col = 0; col < keyboard.cols; ++col) {
    for (int row = 0; row < keyboard.rows; ++row) keys.cells.push_back({keyboardLetter({col, row})});
  }
  DrawAll(g, keyboard, keys);
}

void drawAccentTable(Graphics& g, Rect area) {
  constexpr int kLines = 5;
  const std::pair<std::string_view, std::vector<TableCell>> columnsAndWidest[] = {
      {"For", std::vector<TableCell>(kLines, {"For"})},
      {"â,â,â,â,â", {{"â,ê,î,ô,û"}, {"ä,ë,ï,ü"}, {"à,è,ù"}, {"é"}, {"ç"}}},
      {"Type", std::vector<TableCell>(kLines, {"Type"})},
      {"^ then vowel",
       {{"^ then vowel"}, {"\" then vowel"}, {"\\ then vowel"}, {"/ then vowel"}, {", then c"}}},
  };
  double spare = area.width;
  for (const auto& [widest, cells] : columnsAndWidest) spare -= g.StringWidth(widest);
  const double gap = spare / (std::size(columnsAndWidest) + 1);

  drawCell(g, area, "", kWhite);
  double left = area.left + gap / 2;
  for (const auto& [widest, cells] : columnsAndWidest) {
    const double width = g.StringWidth(widest) + gap;
    const Rect column = Rect{whole(left), area.top, whole(width), area.height}.inset(0, 2);
    DrawAll(g, {column, 1, kLines}, {.cells = cells, .noGrid = true});
    left += width;
  }
}

void drawSideColumn(wndMain& window, Graphics& g, const SideColumn& column) {
  const Exercise& test = window.testData.exercise;
  drawCell(g, column.scoreTitle, "Current score", kBandColor);
  drawCell(g, column.score, toText(TotalScore(std::span(test.items).first(test.ShowTestNo + 1))), kWhite);
  drawCell(g, column.keyboardTitle, "Use keyboard - or letters below", kBandColor);
  drawKeyboard(g, column.keyboard);
  drawCell(g, column.accentsTitle, "Typing accents", kBandColor);
  drawAccentTable(g, column.accents);

  DrawBox(g, column.buttonBox, kBlack, ColorBox);
  placeButtons(window, {&window.vt1bn[Quit], &window.vt1bn[Continue]}, wideButton(g, window.vt1bn[Continue]),
               column.buttonBox, 1);
}

}  // namespace

void wndMain::vt1Canvas_Paint(Graphics& g) {
  const Rect area = coverPage(vt1Canvas);
  g.ForeColor = kBehindBoxesColor;
  g.FillRect(area);
  g.TextSize = preferences.MainFont;

  const PageMetrics metrics = measurePage(*this);
  if (currentItem().LinkVerb.has_value()) {
    drawLinkedQuestion(*this, g, metrics);
  } else {
    drawVerbQuestion(*this, g, metrics);
  }
  drawSideColumn(*this, g, sideColumn(metrics, currentItem().LinkVerb.has_value()));
}

}  // namespace parlemo
