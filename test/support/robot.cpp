#include "support/robot.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <map>

#include "platform/application.h"
#include "platform/qt.h"
#include "platform/wait.h"
#include "shell/pictures.h"
#include "text/text.h"

namespace parlemo {
namespace {

// Qt remarks on what is normal here: no window manager, no runtime folder, drags that leave the window.
void dropPlatformChatter(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR") ||
      message.startsWith("Mouse event at"))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

void startApplication() {
  if (qApp) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(dropPlatformChatter);
  // Never destroyed: Qt does not like to be taken down after main has returned.
  [[maybe_unused]] static const Application* volatile application = new Application(programIcon());
}

Qt::KeyboardModifiers toQt(Modifier modifier) {
  if (modifier == Modifier::None) return Qt::NoModifier;
  return modifier == Modifier::Shift ? Qt::ShiftModifier : Qt::ControlModifier;
}

// An open pop-up menu takes all input.
QWindow* inputWindow(Window& window) {
  QWidget* popup = QApplication::activePopupWidget();
  return (popup ? popup : window.widget().window())->windowHandle();
}

void sendMouse(QTest::MouseAction action, Window& window, Point point, Modifier modifier) {
  QWindow* target = inputWindow(window);
  const QPoint place = target->mapFromGlobal(window.widget().mapToGlobal(toQt(point)));
  const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
  // QTest would take the corner to mean the centre.
  QTest::mouseEvent(action, target, button, toQt(modifier), place.isNull() ? QPoint(1, 0) : place);
}

std::vector<Color> colorsOf(const QImage& image) {
  std::vector<Color> colors;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colors.push_back({image.pixel(x, y) & kWhite.rgb});
  }
  return colors;
}

std::string labelText(const QDialog& dialog, const char* name) {
  const auto* label = dialog.findChild<QLabel*>(name);
  return label ? label->text().replace(u'\n', u'\r').toStdString() : "";
}

}  // namespace

Robot::Robot() {
  struct DialogWatcher : QObject {
    bool eventFilter(QObject* target, QEvent* event) override {
      auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(target) : nullptr;
      if (dialog) QTimer::singleShot(0, dialog, [this, dialog] { robot->answer(*dialog); });
      return false;
    }
    Robot* robot = nullptr;
  };
  startApplication();
  auto watcher = std::make_unique<DialogWatcher>();
  watcher->robot = this;
  qApp->installEventFilter(watcher.get());
  watcher_ = std::move(watcher);
}

Robot::~Robot() = default;

void Robot::answer(QDialog& dialog) {
  if (!dialogPicture.empty()) dialog.grab().save(dialogPicture.c_str());
  if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
    printDialog->printer()->setOutputFileName(printTo.c_str());
    printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    return dialog.done(printTo.empty() ? QDialog::Rejected : QDialog::Accepted);
  }

  const auto buttons = dialog.findChildren<QPushButton*>();
  messages.push_back({labelText(dialog, "message"), labelText(dialog, "explanation"), buttons.size() > 1});
  const bool confirm = answers.empty() || answers.front();
  if (!answers.empty()) answers.pop_front();
  (confirm ? buttons.back() : buttons.front())->click();
}

void Robot::press(Window& window, Point point, Modifier modifier) {
  sendMouse(QTest::MousePress, window, point, modifier);
  settle();
}

void Robot::moveTo(Window& window, Point point) {
  sendMouse(QTest::MouseMove, window, point, Modifier::None);
  settle();
}

void Robot::release(Window& window, Point point, Modifier modifier) {
  sendMouse(QTest::MouseRelease, window, point, modifier);
  settle();
}

void Robot::wheel(Window& window, Point point, int notches) {
  constexpr int kNotch = 120;  // in eighths of a degree
  QWindow* target = inputWindow(window);
  const QPointF place = target->mapFromGlobal(window.widget().mapToGlobal(toQt(point)));
  const QPoint turn{0, notches < 0 ? kNotch : -kNotch};
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWheelEvent event(place, target->mapToGlobal(place), {}, turn, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
    settle();
  }
}

// Also a control of a window shown inside another.
void Robot::clickControl(const Control& control) {
  const QWidget& widget = control.widget();
  const Point middle = Rect{0, 0, control.Width(), control.Height()}.center();
  QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                    widget.mapTo(widget.window(), toQt(middle)));
  settle();
}

void Robot::key(Window& window, char32_t code, Modifier modifier) {
  static const std::map<char32_t, Qt::Key> kEditingKeys = {{Key::Backspace, Qt::Key_Backspace},
                                                           {Key::Tab, Qt::Key_Tab},
                                                           {Key::Return, Qt::Key_Return},
                                                           {Key::Escape, Qt::Key_Escape},
                                                           {Key::Left, Qt::Key_Left},
                                                           {Key::Right, Qt::Key_Right},
                                                           {Key::Up, Qt::Key_Up},
                                                           {Key::Down, Qt::Key_Down},
                                                           {Key::Delete, Qt::Key_Delete}};
  const auto editing = kEditingKeys.find(code);
  const bool isCharacter = editing == kEditingKeys.end();
  const auto qtKey = isCharacter ? static_cast<Qt::Key>(text::uppercase(code)) : editing->second;
  const QString typed = isCharacter && modifier != Modifier::Command ? toQt(text::encode(code)) : QString();
  QTest::sendKeyEvent(QTest::Click, inputWindow(window), qtKey, typed, toQt(modifier));
  settle();
}

void Robot::commitText(Window& window, std::string_view text) {
  QWidget* focus = window.widget().focusWidget();
  if (!focus || !focus->isVisible()) return;
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(focus, &query);
  if (!query.value(Qt::ImEnabled).toBool()) return;
  QInputMethodEvent event;
  event.setCommitString(toQt(text));
  QApplication::sendEvent(focus, &event);
  settle();
}

void Robot::paste(Window& window, std::string_view text) {
  QApplication::clipboard()->setText(toQt(text));
  key(window, U'v', Modifier::Command);
}

void Robot::requestClose(Window& window) {
  window.widget().close();
  settle();
}

void Robot::activate(Window& window) {
  window.widget().activateWindow();
  settle();
}

void Robot::settle() {
  Deferred::runAll();
  QApplication::processEvents();
  QApplication::sendPostedEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Robot::letTimePass(std::chrono::milliseconds time) {
  if (Wait::clockStopped()) {
    Wait::passTime(time);
  } else {
    QTest::qWait(static_cast<int>(time.count()));
  }
  settle();
}

bool Robot::showsBusy() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

void Robot::manage(Window& window, Rect frame) {
  window.widget().windowHandle()->setGeometry(toQt(frame));
  using namespace std::chrono_literals;
  // Longer than a drag takes to settle.
  letTimePass(100ms);
}

void Robot::restore(Window& window) {
  window.widget().showNormal();
  using namespace std::chrono_literals;
  letTimePass(100ms);
}

void Robot::keepAt(Window& window, Rect frame) {
  QWindow* handle = window.widget().windowHandle();
  // At once, before the program can read the answer, however late the event loop runs.
  const auto keep = [handle, kept = toQt(frame)] {
    if (handle->geometry() != kept) handle->setGeometry(kept);
  };
  watchEvents(window.widget(), [keep](QEvent& event) {
    if (event.type() == QEvent::Move || event.type() == QEvent::Resize) keep();
    return false;
  });
  manage(window, frame);
}

Color Robot::pixel(Window& window, Point point) {
  return {window.widget().grab({point.x, point.y, 1, 1}).toImage().pixel(0, 0) & kWhite.rgb};
}

std::vector<Color> Robot::pixels(Window& window) { return colorsOf(window.widget().grab().toImage()); }

void Robot::screenshot(Window& window, const std::filesystem::path& png) {
  window.widget().grab().save(png.c_str());
}

std::vector<Color> drawnAt(double scale, Size size, const std::function<void(Graphics&)>& draw) {
  QImage image(toQt(size) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(toQt(kWhite));
  {
    QPainter painter(&image);
    Graphics graphics;
    const Graphics::Painting painting(graphics, painter, size);
    draw(graphics);
  }
  return colorsOf(image);
}

DesktopFont::DesktopFont(int size, Unit unit) : usual_(std::make_unique<QFont>(QApplication::font())) {
  QFont font("Sans Serif");
  unit == Unit::Points ? font.setPointSize(size) : font.setPixelSize(size);
  QApplication::setFont(font);
}

DesktopFont::~DesktopFont() { QApplication::setFont(*usual_); }

}  // namespace parlemo
