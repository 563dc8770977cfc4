#include "platform/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>

#include "platform/application.h"
#include "platform/button_widget.h"
#include "platform/qt.h"

namespace parlemo {
namespace {

constexpr int kTextWidth = 420;
constexpr int kIconSize = 56;
constexpr int kMargin = 20;
constexpr QSize kButtonSize(92, 28);

QLabel* paragraph(const char* name, std::string_view text, const QFont& font) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setText(toQt(text).replace(u'\r', u'\n'));
  label->setFont(font);
  label->setWordWrap(true);
  label->setFixedWidth(kTextWidth);
  return label;
}

QLayout* buttonRow(QDialog& dialog, const MessageDialog& content) {
  auto* row = new QHBoxLayout;
  row->setSpacing(kMargin / 2);
  row->setContentsMargins(0, kMargin / 2, 0, 0);
  row->addStretch();
  const auto addButton = [&](const QString& caption, QDialog::DialogCode result) {
    auto* button = new ButtonWidget(caption, &dialog);
    button->setFixedSize(kButtonSize);
    button->setFont(fontOf(kStandardTextSize));
    button->setDefault(result == QDialog::Accepted);
    QObject::connect(button, &QPushButton::clicked, [&dialog, result] { dialog.done(result); });
    row->addWidget(button);
    return button;
  };
  if (content.CancelVisible) addButton("Cancel", QDialog::Rejected);
  addButton(toQt(content.ActionCaption), QDialog::Accepted)->setFocus();
  return row;
}

void fill(QDialog& dialog, const MessageDialog& content) {
  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap({kIconSize, kIconSize}, dialog.devicePixelRatio()));

  auto* texts = new QVBoxLayout;
  texts->setSpacing(kMargin / 2);
  texts->addWidget(paragraph("message", content.Message, fontOf(15, true)));
  if (!content.Explanation.empty())
    texts->addWidget(paragraph("explanation", content.Explanation, fontOf(14)));

  auto* grid = new QGridLayout(&dialog);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setHorizontalSpacing(kMargin);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->addWidget(icon, 0, 0, Qt::AlignTop);
  grid->addLayout(texts, 0, 1);
  grid->addLayout(buttonRow(dialog, content), 1, 1);
}

bool show(const MessageDialog& content, Window& window, Qt::WindowModality modality) {
  if (isToldToEnd()) return !content.CancelVisible;
  Deferred::runAll();
  QDialog dialog(&window.widget());
  dialog.setWindowTitle(window.widget().windowTitle());
  dialog.setWindowModality(modality);
  fill(dialog, content);
  if (modality == Qt::WindowModal) {
    dialog.adjustSize();
    dialog.move(window.Frame().center().x - dialog.width() / 2, window.Top());
  }
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  window.widget().activateWindow();
  return confirmed || !content.CancelVisible;
}

}  // namespace

bool MessageDialog::ShowModalWithin(Window& window) const { return show(*this, window, Qt::WindowModal); }

bool MessageDialog::ShowModal(Window& window) const { return show(*this, window, Qt::ApplicationModal); }

}  // namespace parlemo
