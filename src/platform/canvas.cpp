#include "platform/canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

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
    if (image_.size() != size() * devicePixelRatio())
      image_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio());
    image_.fill(toQt(kWindowColor));
    return image_;
  }

private:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (image_.isNull()) return;
    if (image_.devicePixelRatio() != devicePixelRatio()) canvas_.Refresh();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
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
  QPainter painter(&widgetAs<Widget>().blankImage());
  const Graphics::Painting painting(graphics, painter, size);
  Paint(graphics);
  // A paint never asks for another of the same size.
  if (Frame().size() == size) repaint_.cancel();
  widget().update();
}

}  // namespace parlemo
