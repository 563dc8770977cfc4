// The page for looking words up. It is only a layout: nothing leads to it, and its search buttons do nothing.
#include <algorithm>

#include "layout/wnd_main.h"
#include "shell/controls.h"
#include "shell/drawing.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr std::array kInstructions = {
    "Enter required word or partial word in the box below.",
    "Then press 'Search English' or 'Search Spanish' to search for words.",
    "Note : 'Search Spanish' searches all tenses for the word or partial word."};
constexpr int kInstructionLines = 5;  // with the margins
constexpr int kButtonPadding = 68;
constexpr int kClearPadding = 16;
constexpr int kWidestGap = 40;
constexpr int kMostRows = 15;
constexpr int kListMargins = 40;

void sizeControls(wndMain& window, int textSize) {
  fitButton(window.op1Text, textSize, 0);
  fitButton(window.op1bnClear, textSize, kClearPadding);
  fitButton(window.op1bnReturn, textSize, kButtonPadding);
  for (PushButton& button : window.op1bnSearch) {
    fitButton(button, textSize, kButtonPadding);
    button.SetSize(window.op1bnSearch.front().Frame().size());
  }
  EditField& field = window.vtEdit[Field::WordSearch];
  field.SetTextSize(textSize);
  field.SetSize({field.Width(), window.op1bnClear.Height()});
  window.op1List.SetTextSize(textSize);
}

// The label, the field and "Clear" touch; the search buttons follow, one above the other.
void placeSearchRow(wndMain& window, Rect row) {
  const std::array<Control*, 3> entry = {&window.op1Text, &window.vtEdit[Field::WordSearch],
                                         &window.op1bnClear};
  const Size button = window.op1bnSearch.front().Frame().size();
  int spare = row.width - button.width;
  for (const Control* control : entry) spare -= control->Width();
  const int gap = std::min(spare / 3, kWidestGap);

  int left = (spare - gap) / 2;
  for (Control* control : entry) {
    window.placeInRow(*control, row, left);
    left += control->Width();
  }
  const std::vector<Rect> buttonRows = spreadRows(row, 2, button.height, 0);
  for (PushButton& search : window.op1bnSearch)
    window.placeInRow(search, buttonRows[search.Index], left + gap);
}

void placeList(wndMain& window, Rect frame, int rowHeight) {
  window.placeOnPage(window.op1CanvasHeader, frame);
  window.placeOnPage(window.op1List, bodyOf(frame, window.HeadHeight));
  window.op1List.SetLook({.columnWidths = {frame.width / 2}, .rowHeight = rowHeight, .centered = true});
}

}  // namespace

void wndMain::UpdateOP1Screen() {
  sizeControls(*this, preferences.MainFont);
  const Graphics g(preferences.MainFont);
  const Rect page{0, 0, Pages.Width(), Pages.Height()};
  const int line = g.TextHeight();
  const int rowHeight = line + 6;
  const int instructionsHeight = kInstructionLines * line;
  const int searchHeight = 2 * op1bnReturn.Height() + line / 2;
  const int fixedHeight = instructionsHeight + searchHeight + HeadHeight + op1bnReturn.Height();

  constexpr int kGaps = 5;
  const int rows = std::min((page.height - fixedHeight - kGaps * line) / rowHeight, kMostRows);
  const int listHeight = rows * rowHeight + Listbox::trim(g.TextSize).height;
  const int listWidth = std::min(8 * whole(g.StringWidth(" necesitar ")), page.width - kListMargins);

  Bands bands(page, fixedHeight + listHeight, kGaps);
  const auto next = [&](int height) {
    bands.skip(1);
    return bands.take(height);
  };
  placeOnPage(op1Canvas, next(instructionsHeight));
  placeSearchRow(*this, next(searchHeight));
  const Rect listBand = next(HeadHeight + listHeight);
  placeList(*this, listBand.centered({listWidth, listBand.height}), rowHeight);
  centerIn(op1bnReturn, next(op1bnReturn.Height()));
}

void wndMain::op1Canvas_Paint(Graphics& g) {
  g.TextSize = preferences.MainFont;
  const int width = whole(g.StringWidth(kInstructions.back()) + g.StringWidth("xxxxxxxx"));
  const Rect band = g.Bounds().centered({width, op1Canvas.Height()});
  g.ForeColor = kBandColor;
  g.FillRect(band);
  g.ForeColor = kBlack;
  g.DrawRect(band);

  const std::vector<Rect> rows = spreadRows(band, kInstructions.size(), g.TextHeight(), 3);
  for (size_t line = 0; line < rows.size(); ++line) drawText(g, kInstructions[line], rows[line]);
}

void wndMain::op1CanvasHeader_Paint(Graphics& g) {
  g.TextSize = preferences.MainFont;
  DrawAll(g, {{0, 0, op1CanvasHeader.Width() - 1, HeadHeight}, 2, 1},
          {.cells = {{"English Infinitive"}, {"Spanish Infinitive"}}, .cellColor = kHeaderColor});
}

void wndMain::op1bnClear_Action() { vtEdit[Field::WordSearch].SetText(""); }

void wndMain::op1bnReturn_Action() { showScreen(Screen::Options); }

}  // namespace parlemo
