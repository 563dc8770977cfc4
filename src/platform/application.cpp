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
#include <csignal>
#include <thread>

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

// A signal handler may do next to nothing, so it only wakes the event loop through a pipe.
int pipeOfEndingSignals() {
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
    std::signal(ending,
                [](int /*signal*/) { [[maybe_unused]] const auto written = write(signalPipe[1], "", 1); });
  }
  return signalPipe[0];
}

std::unique_ptr<QApplication> connectToWindowSystem() {
  // Wayland lets no program place its windows, which the saved position and the help drawer need.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  return std::make_unique<QApplication>(argumentCount, arguments);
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
Application::Application(std::string_view iconSvg) {
  const std::jthread fontConfiguration([] { FcInit(); });
  application_ = connectToWindowSystem();
  QApplication::setDesktopFileName("parlemo");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(iconOf(iconSvg));
  applyStyle();
}

Application::~Application() = default;

int Application::Run(Window& mainWindow) {
  QSocketNotifier endingSignal(pipeOfEndingSignals(), QSocketNotifier::Read);
  const auto close = [&mainWindow] { mainWindow.Close(); };
  QObject::connect(&endingSignal, &QSocketNotifier::activated, close);
  QObject::connect(application_.get(), &QApplication::commitDataRequest, &endingSignal, close);
  return QApplication::exec();
}

void Quit() {
  // Without a running loop, Qt would end every later one at once instead.
  if (QThread::currentThread()->loopLevel() > 0) QApplication::exit();
}

}  // namespace parlemo
