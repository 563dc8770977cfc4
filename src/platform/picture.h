// A picture that stays sharp at the screen's scale factor: an SVG drawing, or something drawn off screen.
// Copies share their pixels.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/graphics.h"

namespace parlemo {

class Picture {
public:
  // No picture: it has no size and draws nothing.
  Picture() = default;
  // The size is the one the SVG text declares. The text must outlive the picture.
  explicit Picture(std::string_view svg);
  // Transparent wherever `draw` leaves it alone.
  Picture(Size size, const std::function<void(Graphics&)>& draw);

  // The same SVG drawing, sharp at another size.
  Picture scaledTo(Size size) const;
  // The same SVG drawing, grown with text larger than the usual sizes as the marks of check boxes are.
  Picture grownFor(int textSize) const;

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Size size() const { return size_; }
  std::span<const DrawnText> DrawnTexts() const;

  void paint(QPainter& painter, Point topLeft) const;

private:
  struct Content;

  Size size_;
  std::shared_ptr<Content> content_;
};

}  // namespace parlemo
