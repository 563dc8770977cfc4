// Whole pixels, with y growing downwards.
#pragma once

#include <cstdint>

namespace parlemo {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// right() and bottom() lie just outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  constexpr Point topLeft() const { return {left, top}; }
  constexpr Point center() const { return {left + width / 2, top + height / 2}; }
  constexpr Size size() const { return {width, height}; }

  constexpr bool contains(Point p) const {
    return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
  }
  constexpr bool contains(Rect r) const {
    return r.left >= left && r.right() <= right() && r.top >= top && r.bottom() <= bottom();
  }
  constexpr bool intersects(Rect r) const {
    return r.left < right() && left < r.right() && r.top < bottom() && top < r.bottom();
  }

  constexpr Rect movedBy(Point offset) const { return {left + offset.x, top + offset.y, width, height}; }
  constexpr Rect inset(int dx, int dy) const {
    return {left + dx, top + dy, width - 2 * dx, height - 2 * dy};
  }
  // A rectangle of the given size in the middle of this one.
  constexpr Rect centered(Size inner) const {
    return {left + (width - inner.width) / 2, top + (height - inner.height) / 2, inner.width, inner.height};
  }

  bool operator==(const Rect&) const = default;
};

// Layouts are worked out with fractions, which are then dropped.
constexpr int whole(double value) { return static_cast<int>(value); }

struct Color {
  std::uint32_t rgb = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0x000000};
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kWindowColor{0xF2F2F2};
inline constexpr Color kSelectionColor{0x0080FF};

}  // namespace parlemo
