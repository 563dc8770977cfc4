// The pages of boxes and check boxes have no fixed margins: they deal their spare room out in equal shares.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace parlemo {

// Cuts an area into bands from the top. What `contentHeight` leaves of it is divided into `shares`.
class Bands {
public:
  explicit Bands(Rect area, int contentHeight = 0, int shares = 1);

  void skip(int shares) { top_ += shares * share_; }
  // The next band: `height` pixels, and `shares` on top of that.
  Rect take(double height, int shares = 0);

private:
  Rect area_;
  double share_;
  double top_;
};

// Rows one share apart, with `endShares` above the first and below the last.
std::vector<Rect> spreadRows(Rect area, int count, int rowHeight, int endShares = 1);

// The left edges of two columns, with a share on either side and one between them.
struct TwoColumns {
  int first;
  int second;
};
TwoColumns spreadColumns(Rect area, int firstWidth, int secondWidth);

// What the title leaves of a box.
constexpr Rect bodyOf(Rect box, int titleHeight) {
  return {box.left, box.top + titleHeight, box.width, box.height - titleHeight};
}

// The part of a row that begins at `left`.
constexpr Rect rowFrom(Rect row, int left) { return {left, row.top, row.right() - left, row.height}; }

// Something of the given size at `left`, in the middle of the row's height.
constexpr Rect inRow(Rect row, int left, Size size) {
  return {left, row.centered(size).top, size.width, size.height};
}

}  // namespace parlemo
