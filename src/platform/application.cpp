#include "platform/application.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "platform/qt.h"
#include "platform/style.h"

#ifdef __SANITIZE_ADDRESS__
// What these two libraries keep until the end is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace parlemo {
namespace {

// The program takes no options, so Qt is shown none.
char programName[] = "parlemo";
char* arguments[] = {programName, nullptr};
int argumentCount = 1;

int signalPipe[2] = {-1, -1};
bool toldToEnd = false;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing, so it only wakes the event loop through a pipe. One that comes
// during start-up waits there for the loop, and then ends the program as a later one does; so they are let
// through even if whoever started the program held them back.
void tellTheLoop(int /*signal*/) {
  // The write may change errno in the middle of the code that the signal interrupted.
  const int interrupted = errno;
  [[maybe_unused]] const auto written = write(signalPipe[1], "", 1);
  errno = interrupted;
}

int pipeOfEndingSignals() {
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction telling {};
  telling.sa_handler = tellTheLoop;
  telling.sa_flags = SA_RESTART;
  sigemptyset(&telling.sa_mask);
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : kEndingSignals) {
    sigaction(ending, &telling, nullptr);
    sigaddset(&endings, ending);
  }
  pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);
  return signalPipe[0];
}

// What Qt says while it connects is held back: if it cannot connect, it ends the program with advice to
// reinstall it, and the user is told in one line instead which display could not be opened.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void holdUntilConnected(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  const QByteArray x11 = qgetenv("DISPLAY");
  const QByteArray display = x11.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : x11;
  if (display.isEmpty()) {
    std::fputs("Parlemo cannot open a display: none is set.\n", stderr);
  } else {
    std::fprintf(stderr, "Parlemo cannot open the display \"%s\".\n", display.constData());
  }
  std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> connectToWindowSystem() {
  // Wayland lets no program place its windows, which the saved position needs. It is tried only where a
  // Wayland display is named: without one, its library only adds a line of its own to the one that says
  // which display could not be opened.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "xcb;wayland" : "xcb");
  const QtMessageHandler usual = qInstallMessageHandler(holdUntilConnected);
  auto application = std::make_unique<QApplication>(argumentCount, arguments);
  qInstallMessageHandler(usual);
  for (const auto& [type, message] : std::exchange(heldMessages, {}))
    qt_message_output(type, QMessageLogContext(), message);
  return application;
}

QIcon iconOf(std::string_view svg) {
  QSvgRenderer renderer(QByteArray(svg.data(), std::ssize(svg)));
  QIcon icon;
  for (const int size : {32, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

// Reading the system's font configuration takes longer than anything else before the first screen, and
// needs no window, so it is done while Qt connects to the window system. It has ended before any window is
// made.
Application::Application(std::string_view iconSvg) : endingSignals_(pipeOfEndingSignals()) {
  const std::jthread fontConfiguration([] { FcInit(); });
  application_ = connectToWindowSystem();
  QApplication::setDesktopFileName("parlemo");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(iconOf(iconSvg));
  applyStyle();
  // From now on, as a message of the start-up may wait for its answer.
  endingSignal_ = std::make_unique<QSocketNotifier>(endingSignals_, QSocketNotifier::Read);
  QObject::connect(endingSignal_.get(), &QSocketNotifier::activated, [this] { end(); });
  QObject::connect(application_.get(), &QApplication::commitDataRequest, endingSignal_.get(),
                   [this] { end(); });
}

Application::~Application() = default;

int Application::Run(Window& mainWindow) {
  mainWindow_ = &mainWindow;
  // Told during the start-up, while its message waited.
  if (toldToEnd) {
    mainWindow.Close();
    return 0;
  }
  return QApplication::exec();
}

void Application::end() {
  // Left unread, the signal would be reported again and again while a message of the close is open.
  char signal = 0;
  while (read(endingSignals_, &signal, 1) == 1) continue;
  // A log-out kills the program soon anyway, and no one may be there to answer.
  toldToEnd = true;
  if (mainWindow_) mainWindow_->Close();
  Quit();
}

void Quit() {
  // Without a running loop, Qt would end every later one at once instead.
  if (QThread::currentThread()->loopLevel() > 0) QApplication::exit();
}

bool isToldToEnd() { return toldToEnd; }

void showBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace parlemo
