#include "platform/canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/qt.h"
#include "platform/style.h"

namespace parlemo {

constexpr double kFocusCornerRadius = 3;

class Canvas::Widget : public QWidget {
public:
  Widget(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QImage& blankImage() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (image_.size() != devicePixels().size()) image_ = QImage(devicePixels().size(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio());
    image_.fill(toQt(kWindowColor));
    return image_;
  }

  // At a fractional scale factor a canvas covers a fraction of a pixel more than its drawing, at its right
  // and at its bottom. The pixels there take the colour of their neighbours inside, which the drawing covers
  // whole; so the drawing is never stretched and its pictures stay sharp.
  void fillEdges(Size drawn) {
    const auto drawnWhole = [this](int length, int pixels) {
      constexpr double kRounding = 1e-6;
      return std::min(static_cast<int>(std::floor(length * devicePixelRatio() + kRounding)), pixels);
    };
    const int columns = drawnWhole(drawn.width, image_.width());
    const int rows = drawnWhole(drawn.height, image_.height());
    if (columns < 1 || rows < 1) return;
    for (int y = 0; y < rows; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(line + columns, line + image_.width(), line[columns - 1]);
    }
    for (int y = rows; y < image_.height(); ++y)
      std::copy_n(image_.constScanLine(rows - 1), image_.bytesPerLine(), image_.scanLine(y));
  }

private:
  // The pixels of the window that the canvas covers. Its edges are rounded alike for every canvas, so that
  // neighbours share an edge at any scale factor and leave no column of pixels between them.
  QRect devicePixels() const {
    const double scale = devicePixelRatio();
    const QRect inWindow(mapTo(window(), QPoint()), size());
    const auto pixel = [scale](int position) { return static_cast<int>(std::lround(position * scale)); };
    return QRect(QPoint(pixel(inWindow.left()), pixel(inWindow.top())),
                 QPoint(pixel(inWindow.left() + width()), pixel(inWindow.top() + height())) - QPoint(1, 1));
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    if (image_.isNull()) return;
    const QRect pixels = devicePixels();
    if (image_.devicePixelRatio() != devicePixelRatio() || image_.size() != pixels.size()) canvas_.Refresh();
    QPainter painter(this);
    const double scale = devicePixelRatio();
    const QPointF origin = mapTo(window(), QPoint());
    painter.drawImage(QRectF(QPointF(pixels.topLeft()) / scale - origin, QSizeF(pixels.size()) / scale),
                      image_);
    // One that takes the focus from a click shows where it is by its own drawing.
    if (!hasFocus() || focusPolicy() != Qt::TabFocus) return;
    const Rect frame = canvas_.FocusFrame;
    paintFocusFrame(painter, frame.width > 0 ? toQt(frame) : rect(), kFocusCornerRadius);
  }

  void showEvent(QShowEvent* event) override {
    if (!event->spontaneous()) canvas_.Refresh();
  }
  void hideEvent(QHideEvent* event) override {
    if (!event->spontaneous()) image_ = {};
  }
  void resizeEvent(QResizeEvent* /*event*/) override { canvas_.Refresh(); }

  // QWidget passes a double click on to this as a second press.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) claimed_ = canvas_.MouseDown(fromQt(event->pos()));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (claimed_) canvas_.MouseDrag(fromQt(event->pos()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && std::exchange(claimed_, false))
      canvas_.MouseUp(fromQt(event->pos()));
  }

  Canvas& canvas_;
  QImage image_;
  bool claimed_ = false;
};

std::unique_ptr<QWidget> Canvas::makeWidget(QWidget* parent) {
  return std::make_unique<Widget>(*this, parent);
}

void Canvas::AcceptFocus() {
  whenMade([](QWidget& canvas) {
    canvas.setFocusPolicy(Qt::StrongFocus);
    canvas.setAttribute(Qt::WA_InputMethodEnabled);
  });
  offerKeys();
}

void Canvas::AllowTabFocus() {
  Control::AllowTabFocus();
  offerKeys();
}

void Canvas::offerKeys() {
  if (!std::exchange(keysOffered_, true)) whenMade([this](QWidget& canvas) { offerKeysTo(canvas, KeyDown); });
}

void Canvas::paintImage() {
  const Size size = Frame().size();
  if (!Paint.connected() || !IsShown() || toQt(size).isEmpty()) return;
  auto& surface = widgetAs<Widget>();
  {
    QPainter painter(&surface.blankImage());
    const Graphics::Painting painting(graphics, painter, size);
    Paint(graphics);
  }
  surface.fillEdges(size);
  // A paint never asks for another of the same size.
  if (Frame().size() == size) repaint_.cancel();
  widget().update();
}

}  // namespace parlemo
