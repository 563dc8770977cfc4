#include "conjugation/conjugation_sheet.h"

#include <algorithm>

#include "engine/names.h"
#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr int kCardsInBand = 4;
constexpr int kBands = 7;
constexpr int kVerbsPerSheet = kCardsInBand * kBands;
constexpr int kHeadingRows = 2;  // the infinitive and its meaning
constexpr int kCardRows = kHeadingRows + kPersonCount;

constexpr int kTitleSize = 14;
constexpr int kTitleHeight = 22;
constexpr int kLargestCardText = 10;
constexpr int kLeastBandGap = 5;

using Verbs = std::span<const Verb* const>;

Verbs partOf(Verbs verbs, size_t index, size_t size) {
  const Verbs rest = verbs.subspan(std::min(index * size, verbs.size()));
  return rest.first(std::min(size, rest.size()));
}

Table cardOf(const Verb& verb, Tense tense) {
  Table card{.cells = {{verb.Infinitive}, {verb.EngInfLong}}, .GridColors = {kHeaderColor, kBandColor}};
  for (const Person person : kPersons)
    card.cells.push_back({.text = verb.form(tense, person), .bold = !verb.isRegular(tense, person)});
  return card;
}

// One column serves all the cards of a band, and must not teach "je aime".
Table pronounsFor(Verbs verbs, Tense tense) {
  Table pronouns;
  for (const std::string_view name : kPersonNames) pronouns.cells.push_back({std::string(name)});
  const auto elides = [&](const Verb* verb) { return FirstIsVowel(verb->form(tense, Person::Je)); };
  if (std::ranges::any_of(verbs, elides)) pronouns.cells.front().text = "je / j'";
  return pronouns;
}

void drawBand(Graphics& paper, Rect band, Verbs verbs, Tense tense) {
  const int rowHeight = (band.height - kLeastBandGap) / kCardRows;
  paper.TextSize = std::min(rowHeight - 3, kLargestCardText);
  const int pronounsWidth = whole(paper.StringWidth("xils / ellesx"));
  const Rect pronouns{band.left, band.top + kHeadingRows * rowHeight, pronounsWidth,
                      kPersonCount * rowHeight};
  DrawAll(paper, {pronouns, 1, kPersonCount}, pronounsFor(verbs, tense));

  const Grid cards{{pronouns.right(), band.top, band.width - pronounsWidth, kCardRows * rowHeight},
                   kCardsInBand};
  for (int i = 0; i < std::ssize(verbs); ++i)
    DrawAll(paper, {cards.cell(i, 0), 1, kCardRows}, cardOf(*verbs[i], tense));
}

}  // namespace

int sheetCount(int verbCount) { return (verbCount + kVerbsPerSheet - 1) / kVerbsPerSheet; }

void drawConjugationSheet(Graphics& paper, Verbs verbs, Tense tense, int sheet) {
  const Rect page = paper.Bounds();
  paper.TextSize = kTitleSize;
  drawText(paper, kTenseNames[tense], {0, 0, page.width, kTitleHeight});

  // A table's last line lies just outside its area.
  const Grid bands{{0, kTitleHeight, page.width - 1, page.height - kTitleHeight - footerHeight()}, 1, kBands};
  const Verbs onSheet = partOf(verbs, sheet, kVerbsPerSheet);
  for (int band = 0; band * kCardsInBand < std::ssize(onSheet); ++band)
    drawBand(paper, bands.cell(0, band), partOf(onSheet, band, kCardsInBand), tense);
  drawFooter(paper);
}

}  // namespace parlemo
