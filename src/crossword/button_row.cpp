#include "crossword/button_row.h"

#include <numeric>

#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr std::array<std::string_view, kAidCount> kAidLabels = {"Clear", "Fill", "Check"};
constexpr Instructions kListHelp = {"Click the first column to show the Dorove word",
                                    "Click the last column for a clue to the word position"};
constexpr int kAidButtonPadding = 6;
constexpr int kAidBoxMargin = 3;

int buttonHeight(int textSize) { return buttonSize(Graphics(textSize), "").height; }

// Side by side, with equal gaps before, between and after.
template <std::size_t Count>
std::array<Rect, Count> spread(Rect row, const int (&widths)[Count]) {
  const double gap = (row.width - std::accumulate(widths, widths + Count, 0)) / (Count + 1.0);
  std::array<Rect, Count> places;
  double left = row.left + gap;
  for (std::size_t i = 0; i < Count; ++i) {
    places[i] = {whole(left), row.top, widths[i], row.height};
    left += widths[i] + gap;
  }
  return places;
}

}  // namespace

int buttonRowHeight(int textSize) { return 2 * buttonHeight(textSize) + textSize / 2; }

ButtonRow::ButtonRow(Rect row, int textSize, bool wordSearch) : metrics_(textSize) {
  using enum PuzzleButton;
  const int optionsWidth = buttonSize(metrics_, "Change options").width;
  const int printWidth = buttonSize(metrics_, "Print answer").width;
  if (wordSearch) {
    const int helpWidth = whole(metrics_.StringWidth(kListHelp.back()) + metrics_.StringWidth("xxxxx"));
    const auto [options, fill, print, help] =
        spread(row, {optionsWidth, buttonSize(metrics_, "Clear").width, printWidth, helpWidth});
    placePair(ChangeOptions, NewPuzzle, options);
    placePair(Fill, Clear, fill);
    placePair(Print, PrintAnswer, print);
    instructions_ = help;
  } else {
    const int boxWidth = kScopeCount * whole(metrics_.StringWidth("Letterxx"));
    const auto [clear, fill, check, options, print] =
        spread(row, {boxWidth, boxWidth, boxWidth, optionsWidth, printWidth});
    for (const Rect box : {clear, fill, check}) addAid(box);
    placePair(ChangeOptions, NewPuzzle, options);
    placePair(Print, PrintAnswer, print);
  }
}

void ButtonRow::placePair(PuzzleButton upper, PuzzleButton lower, Rect column) {
  const int height = buttonHeight(metrics_.TextSize);
  pushButtons[upper] = {column.left, column.top, column.width, height};
  pushButtons[lower] = {column.left, column.bottom() - height, column.width, height};
}

// The buttons stand at the foot of the box, and neighbours share a border.
void ButtonRow::addAid(Rect box) {
  const int height = metrics_.TextHeight() + kAidButtonPadding;
  const Rect inside = withClosingLines(box).inset(kAidBoxMargin, kAidBoxMargin);
  const Grid foot{{inside.left, inside.bottom() - height, inside.width - 1, height}, kScopeCount};
  for (int scope = 0; scope < kScopeCount; ++scope) {
    Rect& button = aidButtons[aidBoxes_.size() * kScopeCount + scope];
    button = foot.cell(scope, 0);
    ++button.width;
  }
  aidBoxes_.push_back(box);
}

void ButtonRow::draw(Graphics& g) const {
  for (int aid = 0; const Rect box : aidBoxes_) {
    drawCell(g, box, "", kBandColor);
    drawText(g, kAidLabels[aid++], {box.left, box.top, box.width, aidButtons.front().top - box.top});
  }
  if (instructions_) drawInstructions(g, *instructions_, kListHelp);
}

}  // namespace parlemo
