#include "platform/graphics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "platform/picture.h"
#include "platform/qt.h"

namespace parlemo {
namespace {

// The proportions of the face. Line heights follow from them alone, so that a page is laid out alike at
// every scale factor and on paper.
constexpr double kAscent = 0.905;
constexpr double kLineHeight = 1.117;

// Widths grow in step with the size, so one font measures for all sizes, and few need to be loaded.
double widthAtSizeOne(std::string_view text, bool bold) {
  constexpr int kMeasuringSize = 32;
  return QFontMetricsF(fontOf(kMeasuringSize, bold)).horizontalAdvance(toQt(text)) / kMeasuringSize;
}

}  // namespace

QFont fontOf(int size, bool bold) {
  static std::map<std::pair<int, bool>, QFont> fonts;
  const auto [entry, isNew] = fonts.try_emplace({std::max(size, 1), bold});
  QFont& font = entry->second;
  if (isNew) {
    font.setFamilies({"Liberation Sans", "Arial", "Helvetica"});
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    // Full hinting would round each letter's width to whole pixels of one particular device.
    font.setHintingPreference(QFont::PreferVerticalHinting);
  }
  return font;
}

int textSizeOf(const QFont& font) { return QFontInfo(font).pixelSize(); }

double Graphics::StringWidth(std::string_view text) const { return TextSize * widthAtSizeOne(text, Bold); }

int Graphics::TextHeight() const { return static_cast<int>(std::ceil(TextSize * kLineHeight)); }

int Graphics::TextAscent() const { return static_cast<int>(std::lround(TextSize * kAscent)); }

int Graphics::CaptionBaseline(Rect row) const {
  const double lineTop = row.top + (row.height - TextSize * kLineHeight) / 2;
  return static_cast<int>(std::lround(lineTop + TextSize * kAscent));
}

void Graphics::FillRect(Rect rect) {
  if (painter_ && rect.width > 0 && rect.height > 0) painter_->fillRect(toQt(rect), toQt(ForeColor));
}

// At a fractional scale factor an edge covers some pixels in part. The frame is filled in one piece, so that
// each pixel takes what the frame covers of it: drawn edge by edge, a pixel covered in part by two edges
// comes out lighter where they meet and darker where they overlap. A rectangle too thin to be a frame is
// filled.
void Graphics::DrawRect(Rect rect) {
  if (rect.width <= 2 * PenWidth || rect.height <= 2 * PenWidth) return FillRect(rect);
  if (!painter_) return;
  QPainterPath frame;  // the inner rectangle is a hole, by the path's odd-even rule
  frame.addRect(toQt(rect));
  frame.addRect(toQt(rect).adjusted(PenWidth, PenWidth, -PenWidth, -PenWidth));
  painter_->fillPath(frame, toQt(ForeColor));
}

void Graphics::FillRoundRect(Rect rect, int oval) {
  if (!painter_) return;
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(toQt(ForeColor));
  painter_->drawRoundedRect(toQt(rect), oval / 2.0, oval / 2.0);
}

void Graphics::DrawRoundRect(Rect rect, int oval) {
  if (!painter_) return;
  const double half = PenWidth / 2.0;
  const double radius = oval / 2.0 - half;
  painter_->setPen(QPen(toQt(ForeColor), PenWidth));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRoundedRect(QRectF(toQt(rect)).adjusted(half, half, -half, -half), radius, radius);
}

void Graphics::DrawLine(Point from, Point to) {
  if (from.x == to.x || from.y == to.y) {
    const int overhang = (PenWidth - 1) / 2;
    FillRect({std::min(from.x, to.x) - overhang, std::min(from.y, to.y) - overhang,
              std::abs(to.x - from.x) + PenWidth, std::abs(to.y - from.y) + PenWidth});
  } else if (painter_) {
    constexpr QPointF kPixelCenter(0.5, 0.5);
    painter_->setPen(QPen(toQt(ForeColor), PenWidth, Qt::SolidLine, Qt::RoundCap));
    painter_->drawLine(toQt(from) + kPixelCenter, toQt(to) + kPixelCenter);
  }
}

void Graphics::DrawString(std::string_view text, Point baseline) {
  if (!painter_ || text.find_first_not_of(' ') == std::string_view::npos) return;
  texts_.push_back({std::string(text), baseline, TextSize, Bold, ForeColor});
  QFont font = fontOf(TextSize, Bold);
  if (Underline) font.setUnderline(true);
  painter_->setFont(font);
  painter_->setPen(toQt(ForeColor));
  painter_->drawText(toQt(baseline), toQt(text));
}

void Graphics::DrawPicture(const Picture& picture, Point topLeft) {
  if (!painter_) return;
  picture.paint(*painter_, topLeft);
  for (DrawnText text : picture.DrawnTexts()) {
    text.baseline = {text.baseline.x + topLeft.x, text.baseline.y + topLeft.y};
    texts_.push_back(std::move(text));
  }
}

Graphics::Painting::Painting(Graphics& graphics, QPainter& painter, Size size) : graphics_(graphics) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  graphics.painter_ = &painter;
  graphics.size_ = size;
  graphics.texts_.clear();
}

int fittingTextSize(const Graphics& g, std::string_view text, double width) {
  int size = g.TextSize;
  const double unitWidth = widthAtSizeOne(text, g.Bold);
  while (size > 1 && size * unitWidth > width) --size;
  return size;
}

}  // namespace parlemo
