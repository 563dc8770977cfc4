#include "crossword/button_row.h"

#include <algorithm>
#include <numeric>

#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr std::array<std::string_view, kAidCount> kAidLabels = {"Clear", "Fill", "Check"};
constexpr Instructions kListHelp = {"Click the first column to show the Dorove word",
                                    "Click the last column for a clue to the word position"};
constexpr int kAidButtonPadding = 6;
constexpr int kLeastGaps = 48;  // together, across a crossword's row

int buttonHeight(int textSize) { return buttonSize(Graphics(textSize), "").height; }

// Round the small buttons of a box, and between them.
int aidMargin(int textSize) { return textSize * 3 / 7; }
int aidGap(int textSize) { return textSize / 4; }

int aidBoxWidth(const Graphics& g) {
  const int pitch = whole(g.StringWidth("Letterxx")) + aidGap(g.TextSize);
  return kScopeCount * pitch - aidGap(g.TextSize) + 2 * aidMargin(g.TextSize);
}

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

ButtonRow::ButtonRow(Rect row, int textSize, bool wordSearch) : aidTextSize(textSize), metrics_(textSize) {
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
    const int roomForBoxes = row.width - optionsWidth - printWidth - kLeastGaps;
    const int boxWidth = std::min(aidBoxWidth(metrics_), roomForBoxes / kAidCount);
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

// The buttons stand at the foot of the box.
void ButtonRow::addAid(Rect box) {
  const int margin = aidMargin(metrics_.TextSize);
  const int gap = aidGap(metrics_.TextSize);
  const Rect inside = withClosingLines(box).inset(margin, margin);
  const Size button{(inside.width + gap) / kScopeCount - gap, metrics_.TextHeight() + kAidButtonPadding};
  const int left = inside.centered({kScopeCount * (button.width + gap) - gap, 0}).left;
  for (int scope = 0; scope < kScopeCount; ++scope) {
    aidButtons[aidBoxes_.size() * kScopeCount + scope] = {
        left + scope * (button.width + gap), inside.bottom() - button.height, button.width, button.height};
  }
  aidTextSize = fittingTextSize(metrics_, "Letter", button.width - kAidButtonPadding);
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
