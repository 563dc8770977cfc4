#include "platform/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt.h"

namespace parlemo {

struct Picture::Content {
  std::shared_ptr<QSvgRenderer> svg;  // read once, for the size and for every scale
  QImage image;                       // for an SVG drawing: at the scale it was last shown at
  std::vector<DrawnText> texts;
};

namespace {

QImage transparentImage(Size size, double scale) {
  QImage image(toQt(size) * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

Picture::Picture(std::string_view svg) : content_(std::make_shared<Content>()) {
  content_->svg = std::make_shared<QSvgRenderer>(QByteArray::fromRawData(svg.data(), std::ssize(svg)));
  const QSize declared = content_->svg->defaultSize();
  size_ = {declared.width(), declared.height()};
}

Picture::Picture(Size size, const std::function<void(Graphics&)>& draw)
    : size_(size), content_(std::make_shared<Content>()) {
  content_->image = transparentImage(size, qApp->devicePixelRatio());
  QPainter painter(&content_->image);
  Graphics graphics;
  const Graphics::Painting painting(graphics, painter, size);
  draw(graphics);
  content_->texts = graphics.DrawnTexts();
}

Picture Picture::scaledTo(Size size) const {
  Picture scaled;
  scaled.size_ = size;
  scaled.content_ = std::make_shared<Content>(Content{content_->svg});
  return scaled;
}

Picture Picture::grownFor(int textSize) const {
  const Size grown{grownWithText(Width(), textSize), grownWithText(Height(), textSize)};
  return grown == size_ ? *this : scaledTo(grown);
}

std::span<const DrawnText> Picture::DrawnTexts() const {
  return content_ ? content_->texts : std::span<const DrawnText>();
}

void Picture::paint(QPainter& painter, Point topLeft) const {
  if (!content_) return;
  QImage& image = content_->image;
  const double scale = painter.deviceTransform().m11();
  if (content_->svg && (image.isNull() || image.devicePixelRatio() != scale)) {
    image = transparentImage(size_, scale);
    QPainter imagePainter(&image);
    content_->svg->render(&imagePainter, QRectF({}, toQt(size_)));
  }
  painter.drawImage(toQt(topLeft), image);
}

}  // namespace parlemo
