// One drawing interface for the screen, off-screen pictures and paper. It keeps its pen and text settings
// between uses, and measures text even when it has nothing to draw on.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

class QPainter;

namespace parlemo {

class Picture;

inline constexpr int kStandardTextSize = 13;
inline constexpr int kLargestUsualTextSize = 16;

// A size that stays `usual` up to the usual text sizes and grows in proportion with larger text.
constexpr int grownWithText(int usual, int textSize) {
  return std::max(usual, usual * textSize / kLargestUsualTextSize);
}

struct DrawnText {
  std::string text;
  Point baseline;
  int size;
  bool bold;
  Color color;
};

class Graphics {
public:
  explicit Graphics(int textSize = kStandardTextSize) : TextSize(textSize) {}

  Color ForeColor = kBlack;
  int TextSize;  // in pixels
  bool Bold = false;
  bool Underline = false;
  int PenWidth = 1;

  double StringWidth(std::string_view text) const;
  int TextHeight() const;
  int TextAscent() const;
  // Where the caption of a control that is as high as `row` stands, for a text that is to line up with it.
  int CaptionBaseline(Rect row) const;

  // The surface being drawn on.
  Rect Bounds() const { return {0, 0, size_.width, size_.height}; }

  void FillRect(Rect rect);
  // Frames lie inside their rectangle. `oval` is the diameter of the corners.
  void DrawRect(Rect rect);
  void FillRoundRect(Rect rect, int oval);
  void DrawRoundRect(Rect rect, int oval);
  // Both ends are drawn, and the pen is centred on the line.
  void DrawLine(Point from, Point to);
  void DrawString(std::string_view text, Point baseline);
  void DrawPicture(const Picture& picture, Point topLeft);

  // What the last drawing says, in the order it was drawn.
  const std::vector<DrawnText>& DrawnTexts() const { return texts_; }

  // Lends a Graphics a painter for as long as it lives. Used by the surfaces of this folder.
  class Painting {
  public:
    Painting(Graphics& graphics, QPainter& painter, Size size);
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { graphics_.painter_ = nullptr; }

  private:
    Graphics& graphics_;
  };

private:
  QPainter* painter_ = nullptr;
  Size size_;
  std::vector<DrawnText> texts_;
};

// The largest size, from the graphics' own down to 1, at which `text` is no wider than `width`.
int fittingTextSize(const Graphics& g, std::string_view text, double width);

}  // namespace parlemo
