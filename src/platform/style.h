// The look of the controls: light, flat and blue, whatever the desktop's theme, because the pages around
// them paint fixed light colours.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOption;

namespace parlemo {

void applyStyle();

// An accented face is filled with the selection colour. A face that has the focus shows it.
void paintButtonFace(QPainter& painter, const QStyleOption& option, bool accented = false);
// The mark of a check box, or of a radio button if `round`, at the left of the option's rectangle.
void paintChoiceMark(QPainter& painter, const QStyleOption& option, bool round);
// An arrow drawn this wide is drawn at scale 1.
inline constexpr double kDrawnArrowWidth = 15;
// A chevron in the middle of `area`, pointing its way.
void paintArrow(QPainter& painter, QRectF area, Qt::ArrowType direction, const QColor& color, double scale);
// Shows the keyboard focus of a control, inside `area`; it also stands out on an accented face.
void paintFocusFrame(QPainter& painter, QRect area, double radius);
// Shows the keyboard focus behind a caption that has no room around it for a frame.
void paintFocusBackground(QPainter& painter, QRect area);
// One line in the painter's font and pen, made smaller where it would not fit.
void paintCaption(QPainter& painter, QRect area, Qt::Alignment alignment, const QString& caption);

}  // namespace parlemo
