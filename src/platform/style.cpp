#include "platform/style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "platform/buttons.h"
#include "platform/graphics.h"
#include "platform/lists.h"
#include "platform/qt.h"

namespace parlemo {
namespace {

constexpr Color kBorder{0x9AA1AB};
constexpr Color kPressedFace{0xD6E9FF};
constexpr Color kHoveredFace{0xF0F7FF};
constexpr Color kPressedAccent{0x0066CC};
constexpr Color kDisabledBorder{0xCFD2D6};
constexpr Color kDisabledText{0x9A9A9A};
constexpr Color kFocusColor{0x0060C0};
constexpr Color kFocusBackground{0xBFDFFF};
constexpr Color kThumbColor{0xBCC2CA};
constexpr Color kHeldThumbColor{0xA3AAB4};
constexpr double kCornerRadius = 4.5;

struct Look {
  Color face;
  Color border;
};

Look lookOf(const QStyleOption& option, bool accented) {
  const bool pressed = option.state & QStyle::State_Sunken;
  if (!(option.state & QStyle::State_Enabled))
    return {accented ? kDisabledBorder : kWindowColor, kDisabledBorder};
  if (accented) return {pressed ? kPressedAccent : kSelectionColor, kPressedAccent};
  if (pressed) return {kPressedFace, kSelectionColor};
  if (option.state & QStyle::State_MouseOver) return {kHoveredFace, kSelectionColor};
  return {kWhite, kBorder};
}

void paintShape(QPainter& painter, QRect area, double radius, Look look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(toQt(look.border));
  painter.setBrush(toQt(look.face));
  painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

// Up to the usual text sizes, the arrows of pop-up menus and scroll bars stay the usual ones, drawn by the
// base style. Above them our own arrows, like the spinners', grow with the text.
bool grownArrows(const QWidget* widget) {
  return widget && textSizeOf(widget->font()) > kLargestUsualTextSize;
}

// The scale of an arrow that is `usualWidth` wide at the usual text sizes.
double arrowScale(const QWidget* widget, int usualWidth) {
  return static_cast<double>(grownWithText(usualWidth, textSizeOf(widget->font()))) / kDrawnArrowWidth;
}

// Gives pop-up menus and the print dialog the face of our own buttons.
class Style : public QProxyStyle {
public:
  Style() : QProxyStyle("Fusion") {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand) {
      paintButtonFace(*painter, *option);
    } else {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const auto* menu = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ScrollBar && bar && grownArrows(widget)) {
      QStyleOptionSlider track = *bar;
      track.subControls &= ~(SC_ScrollBarSubLine | SC_ScrollBarAddLine);
      QProxyStyle::drawComplexControl(control, &track, painter, widget);
      paintLineButton(*painter, *bar, SC_ScrollBarSubLine, widget);
      paintLineButton(*painter, *bar, SC_ScrollBarAddLine, widget);
    } else if (control == CC_ComboBox && menu && grownArrows(widget)) {
      QStyleOptionComboBox face = *menu;
      face.subControls &= ~SC_ComboBoxArrow;
      QProxyStyle::drawComplexControl(control, &face, painter, widget);
      paintArrow(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget), Qt::DownArrow,
                 option->palette.buttonText().color(), arrowScale(widget, kUsualMenuArrowWidth));
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    if (control == CC_ScrollBar && bar) paintThumb(*painter, *bar, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent && widget) return Listbox::scrollBarWidth(textSizeOf(widget->font()));
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

private:
  static constexpr int kUsualMenuArrowWidth = 15;

  // The thumb is drawn over the usual one, so that it stands out from the light track.
  void paintThumb(QPainter& painter, const QStyleOptionSlider& bar, const QWidget* widget) const {
    if (bar.minimum == bar.maximum) return;
    const bool held = (bar.activeSubControls & SC_ScrollBarSlider) && (bar.state & State_Sunken);
    const QRect thumb = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    paintShape(painter, thumb, 3, {held ? kHeldThumbColor : kThumbColor, kBorder});
  }

  void paintLineButton(QPainter& painter, const QStyleOptionSlider& bar, SubControl end,
                       const QWidget* widget) const {
    QStyleOption button = bar;
    button.rect = subControlRect(CC_ScrollBar, &bar, end, widget);
    if (!(bar.activeSubControls & end)) button.state &= ~(State_Sunken | State_MouseOver);
    paintShape(painter, button.rect, kCornerRadius, lookOf(button, false));
    const bool upward = end == SC_ScrollBarSubLine;
    const Qt::ArrowType direction = bar.orientation == Qt::Vertical
                                        ? (upward ? Qt::UpArrow : Qt::DownArrow)
                                        : (upward ? Qt::LeftArrow : Qt::RightArrow);
    paintArrow(painter, button.rect, direction, button.palette.buttonText().color(),
               button.rect.width() / kDrawnArrowWidth);
  }
};

QPalette lightPalette() {
  QPalette palette(toQt(kWindowColor), toQt(kWindowColor));
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, toQt(kDisabledText));
  }
  for (const auto role : {QPalette::Base, QPalette::ToolTipBase, QPalette::HighlightedText}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Highlight, toQt(kSelectionColor));
  return palette;
}

}  // namespace

void applyStyle() {
  QApplication::setStyle(new Style);
  QApplication::setPalette(lightPalette());
  QApplication::setFont(fontOf(kStandardTextSize));
  QToolTip::setPalette(lightPalette());
}

void paintButtonFace(QPainter& painter, const QStyleOption& option, bool accented) {
  paintShape(painter, option.rect, kCornerRadius, lookOf(option, accented));
  if (option.state & QStyle::State_HasFocus) paintFocusFrame(painter, option.rect, kCornerRadius);
}

void paintChoiceMark(QPainter& painter, const QStyleOption& option, bool round) {
  constexpr double kDrawnSize = 14;  // the size the tick and the dot are drawn at, then scaled
  const bool on = option.state & QStyle::State_On;
  const int side = CheckBox::markSize(textSizeOf(painter.font()));
  const QRect mark(option.rect.left(), (option.rect.height() - side) / 2, side, side);
  paintShape(painter, mark, round ? side / 2.0 : 3 * side / kDrawnSize, lookOf(option, on));
  if (!on) return;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(mark.topLeft());
  painter.scale(side / kDrawnSize, side / kDrawnSize);
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (round) {
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(7, 7), 1.8, 1.8);
  } else {
    painter.drawPolyline(QPolygonF({{3.6, 7.3}, {6, 9.8}, {10.4, 4.4}}));
  }
  painter.restore();
}

void paintArrow(QPainter& painter, QRectF area, Qt::ArrowType direction, const QColor& color, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.translate(area.center());
  if (direction == Qt::LeftArrow || direction == Qt::RightArrow) painter.rotate(90);
  const bool up = direction == Qt::UpArrow || direction == Qt::RightArrow;
  painter.scale(scale, up ? scale : -scale);
  painter.drawPolyline(QPolygonF({{-3, 2.2}, {0, -1}, {3, 2.2}}));
  painter.restore();
}

void paintFocusFrame(QPainter& painter, QRect area, double radius) {
  constexpr double kWidth = 2;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF ring = QRectF(area).adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2);
  painter.setPen(QPen(toQt(kFocusColor), kWidth));
  painter.drawRoundedRect(ring, radius, radius);
  painter.setPen(QPen(Qt::white, 1));
  const QRectF inner = ring.adjusted(kWidth, kWidth, -kWidth, -kWidth);
  const double innerRadius = std::max(radius - kWidth, 0.0);
  painter.drawRoundedRect(inner, innerRadius, innerRadius);
  painter.restore();
}

void paintFocusBackground(QPainter& painter, QRect area) {
  paintShape(painter, area, 4, {kFocusBackground, kFocusBackground});
}

void paintCaption(QPainter& painter, QRect area, Qt::Alignment alignment, const QString& caption) {
  const int size = fittingTextSize(Graphics(textSizeOf(painter.font())), caption.toStdString(), area.width());
  painter.setFont(fontOf(size));
  painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextDontClip, caption);
}

}  // namespace parlemo
