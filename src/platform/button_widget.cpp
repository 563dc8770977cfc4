#include "platform/button_widget.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "platform/qt.h"
#include "platform/style.h"

namespace parlemo {

void ButtonWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  paintButtonFace(painter, option, isDefault());
  const QRect captionArea = paintPicture(painter);
  if (isDefault() && isEnabled()) painter.setPen(Qt::white);
  paintCaption(painter, captionArea, Qt::AlignHCenter, text());
}

QRect ButtonWidget::paintPicture(QPainter& painter) const {
  constexpr int kMargin = 3;
  QRect rest = rect().adjusted(kMargin, 0, -kMargin, 0);
  if (picture.Width() == 0) return rest;

  Point place = fromQt(rect()).centered(picture.size()).topLeft();
  switch (picturePlace) {
    case BevelButton::IconPlace::Above:
      place.y = (height() - picture.Height() - fontMetrics().height()) / 2 + 1;
      rest.setTop(place.y + picture.Height());
      rest.setHeight(fontMetrics().height());
      break;
    case BevelButton::IconPlace::Before:
      place.x = kMargin;
      rest.adjust(picture.Width(), 0, -kMargin, 0);
      break;
    case BevelButton::IconPlace::After:
      place.x = width() - kMargin - picture.Width();
      rest.adjust(kMargin, 0, -picture.Width(), 0);
      break;
  }
  painter.setOpacity(isEnabled() ? 1 : 0.3);
  picture.paint(painter, place);
  painter.setOpacity(1);
  return rest;
}

}  // namespace parlemo
