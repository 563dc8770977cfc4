// The box beside the one-verb page's answer. Its marks judge the text as it now stands, while its digits
// keep the score.
#include "layout/wnd_main.h"
#include "shell/pictures.h"
#include "verbtests/scoring.h"

namespace parlemo {
namespace {

constexpr int kLabelSize = 12;
constexpr int kOneDigitSize = 22;
constexpr int kTwoDigitsSize = 18;
constexpr int kMargin = 2;

std::string digitOf(ItemScore score) { return isScored(score) ? std::to_string(indexOf(score)) : "-"; }

// The small letters of the label and the digits need far less room than their lines would.
void drawScore(Graphics& g, Rect area, std::string_view digits, int digitSize) {
  constexpr int kLabelHeight = 7;
  constexpr int kGap = 3;
  const int digitHeight = digitSize * 7 / 10;
  const Rect letters = area.centered({area.width, kLabelHeight + kGap + digitHeight});
  const auto draw = [&](std::string_view text, int size, int baseline) {
    g.TextSize = size;
    g.DrawString(text, {area.left + whole((area.width - g.StringWidth(text)) / 2), baseline});
  };
  g.ForeColor = kBlack;
  draw("score", kLabelSize, letters.top + kLabelHeight);
  draw(digits, digitSize, letters.bottom());
}

// At the right end of the box. Returns the room that is left.
Rect drawMarks(Graphics& g, std::initializer_list<std::optional<bool>> marks) {
  const Rect box = g.Bounds();
  const Size size = VTCorrect().size();
  const int start = box.right() - kMargin - static_cast<int>(marks.size()) * size.width;
  Point place{start, box.centered(size).top};
  for (const auto& right : marks) {
    if (right) g.DrawPicture(*right ? VTCorrect() : VTWrong(), place);
    place.x += size.width;
  }
  return {0, 0, start, box.height};
}

}  // namespace

void wndMain::vt1CanvasAns_Paint(Graphics& g) {
  g.ForeColor = kWhite;
  g.FillRect(g.Bounds());
  const Item& item = currentItem();
  if (!isScored(item)) return;

  const std::string typed = vtEdit[Field::OneVerbAnswer].Text();
  if (item.LinkVerb) {
    const PartMarks marks = partMarks(item, typed);
    const Rect rest = drawMarks(g, {marks.firstVerb, marks.infinitive});
    drawScore(g, rest, digitOf(item.Score) + "/" + digitOf(item.Score2), kTwoDigitsSize);
  } else {
    const Rect rest = drawMarks(g, {isRight(item, typed)});
    drawScore(g, rest, digitOf(item.Score), kOneDigitSize);
  }
}

}  // namespace parlemo
