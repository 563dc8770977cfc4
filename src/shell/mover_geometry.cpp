#include "shell/mover_geometry.h"

#include <algorithm>

#include "platform/buttons.h"
#include "platform/lists.h"
#include "shell/pictures.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kMargin = 10;
constexpr int kGap = 4;

// Height beyond the least is shared four to one between the upper boxes and the last.
void placeBoxes(MoverGeometry& at, Size page) {
  constexpr int kLeastUpperHeight = 400;
  constexpr int kLeastLastHeight = 100;
  constexpr double kLargestShare = 100;
  const int spareHeight = page.height - kLeastUpperHeight - kLeastLastHeight - 3 * kMargin;
  const double share = std::clamp(spareHeight / 5.0, 0.0, kLargestShare);
  const int upperHeight = whole(kLeastUpperHeight + 4 * share);
  const int lastHeight = whole(kLeastLastHeight + share);
  const int gap = (page.height - upperHeight - lastHeight) / 3;

  at.typesBox = {kMargin, gap, page.width / 5, upperHeight};
  at.listsBox = {at.typesBox.right() + kMargin, gap, page.width - at.typesBox.width - 3 * kMargin,
                 upperHeight};
  at.lastBox = {kMargin, at.typesBox.bottom() + gap, page.width - 2 * kMargin, lastHeight};
}

// The room that the captions leave is cut into steps: one between the boxes of a group, and one and a half
// on either side of the border between two groups and of the first and the last border.
void placeVerbTypes(MoverGeometry& at, Rect body, const Graphics& g) {
  constexpr int kGroupSizes[] = {3, 3, 2, 2};
  constexpr double kSteps = 21;
  const int line = g.TextHeight() + 2;
  const double step = (body.height - kVerbTypeCount * line) / kSteps;
  const int width = whole(g.StringWidth("Reflexive verbs ")) + CheckBox::markWidth(g.TextSize);
  const int left = body.centered({width, line}).left;

  double border = body.top + 1.5 * step;
  int type = 0;
  for (size_t group = 0; group < at.typeGroups.size(); ++group) {
    const int boxCount = kGroupSizes[group];
    for (int i = 0; i < boxCount; ++i)
      at.typeBoxes[type++] = {left, whole(border + 1.5 * step + i * (line + step)), width, line};
    const double height = boxCount * (line + step) + 2 * step;
    at.typeGroups[group] = Rect{body.left, whole(border), body.width, whole(height)}.inset(kGap + 2, kGap);
    border += height;
  }
}

void placeLists(MoverGeometry& at, Rect body, const Graphics& g, int widthBetween) {
  constexpr int kWidestInTextSizes = 24;
  constexpr double kInfinitiveShare = 0.44;
  const int countHeight = g.TextHeight() + 2 * kGap;
  at.rowHeight = g.TextHeight() + 2;
  const int rows = (body.height - countHeight - kMargin - Listbox::trim(g.TextSize).height) / at.rowHeight;
  const int height = rows * at.rowHeight + Listbox::trim(g.TextSize).height;
  const int width = std::min((body.width - widthBetween) / 2 - kMargin, kWidestInTextSizes * g.TextSize);
  at.infinitiveWidth = whole(kInfinitiveShare * (width - Listbox::trim(g.TextSize).width));

  const Rect both = body.centered({2 * width + widthBetween, height + countHeight - kGap});
  at.lists = {
      {Rect{both.left, both.top, width, height}, Rect{both.right() - width, both.top, width, height}}};
  for (const MoverList side : {MoverList::ToChoose, MoverList::Chosen})
    at.counts[side] = {at.lists[side].left, at.lists[side].bottom(), width, countHeight};
}

// The pair that adds verbs is level with the top of the lists, the pair that removes them with the bottom.
void placeMoveButtons(MoverGeometry& at, Size button) {
  const Rect list = at.lists[MoverList::ToChoose];
  const auto buttonAt = [&](int top) { return Rect{list.right() + kGap, top, button.width, button.height}; };
  const int pitch = button.height + kGap;
  const int lowest = list.bottom() - button.height;
  at.moveButtons = {
      {buttonAt(list.top), buttonAt(list.top + pitch), buttonAt(lowest - pitch), buttonAt(lowest)}};
}

}  // namespace

MoverGeometry::MoverGeometry(Size page, int textSize, int headHeight) {
  const Graphics g(textSize);
  const Size moveButton{whole(g.StringWidth("xSelectedx")),
                        ArrowLeft().grownFor(textSize).Height() + g.TextHeight() + 2 * kGap};
  placeBoxes(*this, page);
  placeVerbTypes(*this, bodyOf(typesBox, headHeight), g);
  placeLists(*this, bodyOf(listsBox, headHeight), g, moveButton.width + 2 * kGap);
  placeMoveButtons(*this, moveButton);
  lastBoxBody = bodyOf(lastBox, headHeight);
}

LastStepGeometry::LastStepGeometry(Rect body, Size controlsSize, Size buttonSize) {
  const int gapBeside = 2 * buttonSize.height;
  const int gapBetween = std::min((body.height - 2 * buttonSize.height) / 3, buttonSize.height / 2);
  const Rect row = body.centered({controlsSize.width + gapBeside + buttonSize.width, controlsSize.height});
  const int buttonsTop = body.centered({0, 2 * buttonSize.height + gapBetween}).top;
  controls = {row.left, row.top, controlsSize.width, controlsSize.height};
  upperButton = {controls.right() + gapBeside, buttonsTop, buttonSize.width, buttonSize.height};
  lowerButton = upperButton.movedBy({0, buttonSize.height + gapBetween});
}

}  // namespace parlemo
