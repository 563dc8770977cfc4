#include "platform/text_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt.h"
#include "text/text.h"

namespace parlemo {
namespace {

QString plainLine(QString text) {
  for (QChar& character : text) {
    if (character.isSpace() || character.category() == QChar::Other_Control) character = u' ';
  }
  return text.normalized(QString::NormalizationForm_C);
}

class PlainLineValidator : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& text, int& caret) const override {
    const QString line = plainLine(text);
    if (line != text) caret = static_cast<int>(plainLine(text.left(caret)).size());
    text = line;
    return Acceptable;
  }
};

// The margins lie outside the viewport, so that its top is always the top of a line.
class TextAreaWidget : public QTextEdit {
public:
  explicit TextAreaWidget(QWidget* parent) : QTextEdit(parent) {
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    // What the viewport leaves around the lines is the colour of the page.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &TextAreaWidget::keepToLines);
  }

private:
  static constexpr int kMargin = 8;

  // The wheel scrolls over the margins too.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QTextEdit::event(event);
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }

  void changeEvent(QEvent* event) override {
    constexpr int kEmsInColumn = 7;
    QTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    setTabStopDistance(kEmsInColumn * textSizeOf(font()));
    showWholeLines();
  }

  void resizeEvent(QResizeEvent* event) override {
    showWholeLines();
    QTextEdit::resizeEvent(event);
  }

  int lineTop(long line) const { return static_cast<int>(std::lround(static_cast<double>(line) * line_)); }

  // Ends the viewport below the last line that it shows whole; one step of the arrows is a line. After a new
  // text size, the old scroll position may cut a line.
  void showWholeLines() {
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(0);
    probe.setPlainText("\n");
    line_ = probe.size().height() / 2;
    const int height = contentsRect().height();
    const int shown = std::max(lineTop(static_cast<long>((height - 2 * kMargin) / line_)), 0);
    setViewportMargins(kMargin, kMargin, kMargin, std::max(height - kMargin - shown, 0));
    QScrollBar& bar = *verticalScrollBar();
    bar.setSingleStep(std::max(lineTop(1), 1));
    bar.setValue(lineTop(std::lround(bar.value() / line_)));
  }

  // Whatever moved the scroll bar (its arrows, a page step, the wheel or a drag) stops at the top of the
  // nearest line, and at least one line further than it was.
  void keepToLines() {
    QScrollBar& bar = *verticalScrollBar();
    const int moved = bar.sliderPosition() - bar.value();
    if (moved == 0) return;
    long line = std::lround(bar.sliderPosition() / line_);
    const long now = std::lround(bar.value() / line_);
    if (line == now) line += moved > 0 ? 1 : -1;
    bar.setSliderPosition(std::clamp(lineTop(line), bar.minimum(), bar.maximum()));
  }

  double line_ = 1;
};

}  // namespace

std::unique_ptr<QWidget> EditField::makeWidget(QWidget* parent) {
  auto field = std::make_unique<QLineEdit>(parent);
  field->setValidator(new PlainLineValidator(field.get()));
  QObject::connect(field.get(), &QLineEdit::textChanged, [this] { TextChange(); });
  offerKeysTo(*field, KeyDown);
  watchEvents(*field, [this](QEvent& event) {
    // Qt lets what a dead key commits into a read-only field.
    if (event.type() == QEvent::InputMethod) return ReadOnly();
    return event.type() == QEvent::MouseButtonPress &&
           MouseDown(fromQt(static_cast<QMouseEvent&>(event).pos()));
  });
  return field;
}

std::string EditField::Text() const { return widgetAs<QLineEdit>().text().toStdString(); }

void EditField::SetText(std::string_view text) {
  if (text != Text()) widgetAs<QLineEdit>().setText(toQt(text));
}

int EditField::SelStart() const {
  const auto& field = widgetAs<QLineEdit>();
  const int caret = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
  return text::length(field.text().left(caret).toStdString());
}

void EditField::SetSelStart(int position) {
  widgetAs<QLineEdit>().setCursorPosition(static_cast<int>(toQt(text::left(Text(), position)).size()));
}

void EditField::Insert(std::string_view text) { widgetAs<QLineEdit>().insert(toQt(text)); }

bool EditField::ReadOnly() const { return widgetAs<QLineEdit>().isReadOnly(); }

void EditField::SetReadOnly(bool readOnly) { widgetAs<QLineEdit>().setReadOnly(readOnly); }

Color EditField::BackColor() const { return {widget().palette().color(QPalette::Base).rgb() & kWhite.rgb}; }

void EditField::SetBackColor(Color color) {
  whenMade([color](QWidget& field) {
    QPalette palette = field.palette();
    if (palette.color(QPalette::Base) == toQt(color)) return;
    palette.setColor(QPalette::Base, toQt(color));
    field.setPalette(palette);
  });
}

void EditField::SetHelpTag(std::string_view tag) {
  helpTag_ = tag;
  widget().setToolTip(tag.empty() ? QString() : "<nobr>" + toQt(tag).toHtmlEscaped() + "</nobr>");
}

void EditField::RemoveBorder() {
  whenMade([](QWidget& field) { static_cast<QLineEdit&>(field).setFrame(false); });
}

void EditField::CenterText() {
  whenMade([](QWidget& field) { static_cast<QLineEdit&>(field).setAlignment(Qt::AlignCenter); });
}

void EditField::LimitText(int characters) {
  whenMade([characters](QWidget& field) { static_cast<QLineEdit&>(field).setMaxLength(characters); });
}

std::unique_ptr<QWidget> StaticText::makeWidget(QWidget* parent) {
  auto label = std::make_unique<QLabel>(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void StaticText::CenterText() {
  whenMade([](QWidget& label) { static_cast<QLabel&>(label).setAlignment(Qt::AlignCenter); });
}

void StaticText::captionChanged() { widgetAs<QLabel>().setText(toQt(Caption())); }

std::unique_ptr<QWidget> TextArea::makeWidget(QWidget* parent) {
  return std::make_unique<TextAreaWidget>(parent);
}

std::string TextArea::Text() const {
  return widgetAs<QTextEdit>().toPlainText().replace(u'\n', u'\r').toStdString();
}

void TextArea::SetText(std::string_view text) { widgetAs<QTextEdit>().setPlainText(toQt(text)); }

}  // namespace parlemo
