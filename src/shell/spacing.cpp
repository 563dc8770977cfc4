#include "shell/spacing.h"

#include <cmath>

namespace parlemo {

Bands::Bands(Rect area, int contentHeight, int shares)
    : area_(area), share_(static_cast<double>(area.height - contentHeight) / shares), top_(area.top) {}

Rect Bands::take(double height, int shares) {
  const int top = whole(std::round(top_));
  top_ += height + shares * share_;
  return {area_.left, top, area_.width, whole(std::round(top_)) - top};
}

std::vector<Rect> spreadRows(Rect area, int count, int rowHeight, int endShares) {
  Bands bands(area, count * rowHeight, count - 1 + 2 * endShares);
  bands.skip(endShares);
  std::vector<Rect> rows(count);
  for (Rect& row : rows) {
    row = bands.take(rowHeight);
    bands.skip(1);
  }
  return rows;
}

TwoColumns spreadColumns(Rect area, int firstWidth, int secondWidth) {
  const int share = (area.width - firstWidth - secondWidth) / 3;
  return {area.left + share, area.left + share + firstWidth + share};
}

}  // namespace parlemo
