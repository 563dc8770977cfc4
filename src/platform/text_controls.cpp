#include "platform/text_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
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

class TextAreaWidget : public QTextEdit {
public:
  explicit TextAreaWidget(QWidget* parent) : QTextEdit(parent) {
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kMargin);
    // What the viewport leaves below the lines is the colour of the page.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
  }

private:
  static constexpr int kMargin = 8;

  void changeEvent(QEvent* event) override {
    constexpr int kEmsInColumn = 7;
    QTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    setTabStopDistance(kEmsInColumn * font().pixelSize());
    showWholeLines();
  }

  void resizeEvent(QResizeEvent* event) override {
    showWholeLines();
    QTextEdit::resizeEvent(event);
  }

  // Ends the viewport below the last line that it shows whole, at the top of the text.
  void showWholeLines() {
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(0);
    probe.setPlainText("\n");
    const double line = probe.size().height() / 2;
    const int height = contentsRect().height();
    const double lines = std::floor((height - 2 * kMargin) / line);
    const int shown = std::max(static_cast<int>(std::ceil(kMargin + lines * line)), 0);
    setViewportMargins(0, 0, 0, std::max(height - shown, 0));
  }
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
