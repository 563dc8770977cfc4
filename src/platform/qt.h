// Between our values and Qt's. Only this folder's sources, and the tests' robot, include it.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace parlemo {

inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
inline QPoint toQt(Point point) { return {point.x, point.y}; }
inline QSize toQt(Size size) { return {size.width, size.height}; }
inline QRect toQt(Rect rect) { return {rect.left, rect.top, rect.width, rect.height}; }
inline QColor toQt(Color color) { return QColor::fromRgb(color.rgb); }

inline Point fromQt(QPoint point) { return {point.x(), point.y()}; }
inline Rect fromQt(QRect rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The program's one face, at a size in pixels.
QFont fontOf(int size, bool bold = false);
// The size in pixels of any font, also of one that a desktop theme gives in points.
int textSizeOf(const QFont& font);

// Shows `filter` every event of `target` first, for as long as that lives; true keeps the event from it.
inline void watchEvents(QObject& target, std::function<bool(QEvent&)> filter) {
  struct Watcher : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* /*target*/, QEvent* event) override { return filter(*event); }
    std::function<bool(QEvent&)> filter;
  };
  auto* watcher = new Watcher(&target);
  watcher->filter = std::move(filter);
  target.installEventFilter(watcher);
}

}  // namespace parlemo
