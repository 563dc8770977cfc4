#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt.h"
#include "platform/wait.h"

namespace parlemo {
namespace {

constexpr std::chrono::milliseconds kSettlingTime{60};
// Time for the window manager to answer a new frame.
constexpr std::chrono::milliseconds kAnswerTime{150};

Qt::WindowFlags flagsOf(Window::Kind kind) {
  const Qt::WindowFlags companion = Qt::Tool | Qt::WindowDoesNotAcceptFocus;
  switch (kind) {
    case Window::Kind::Drawer: return companion | Qt::FramelessWindowHint;
    case Window::Kind::Floating: return companion | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    default: return Qt::Window;
  }
}

// A drawer has no frame of the window manager's, so it brings its own edge to drag.
class Grip : public QWidget {
public:
  explicit Grip(QWidget* drawer) : QWidget(drawer) {
    setCursor(Qt::SizeVerCursor);
    watchEvents(*drawer, [this, drawer](QEvent& event) {
      if (event.type() == QEvent::Resize)
        setGeometry(0, drawer->height() - Window::kGripHeight, drawer->width(), Window::kGripHeight);
      return false;
    });
  }

private:
  void paintEvent(QPaintEvent* /*event*/) override {
    constexpr Size kHandle{36, 2};
    QPainter(this).fillRect(toQt(fromQt(rect()).centered(kHandle)), palette().dark());
  }

  void mousePressEvent(QMouseEvent* event) override { heldAt_ = event->pos().y(); }

  void mouseMoveEvent(QMouseEvent* event) override {
    window()->resize(window()->width(), window()->height() + event->pos().y() - heldAt_);
  }

  int heldAt_ = 0;
};

}  // namespace

class Window::Widget : public QWidget {
public:
  Widget(Window& window, Kind kind, QWidget* parent)
      : QWidget(parent, flagsOf(kind)), window_(window), kind_(kind) {
    setAttribute(Qt::WA_ShowWithoutActivating, kind != Kind::Document);
    if (kind == Kind::Drawer) {
      parent->installEventFilter(this);
      grip_ = new Grip(this);
      // Its own background, also where it lies inside its parent.
      setAutoFillBackground(true);
    }
  }

  void awaitAnswer() {
    if (isWindow()) answer_.start();
  }
  bool awaitsAnswer() const { return answer_.isActive(); }
  void awaitNoAnswer() { answer_.stop(); }

  QWidget* grip_ = nullptr;

private:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (kind_ != Kind::Drawer) return;
    QPainter painter(this);
    for (const int y : {0, height() - 1}) painter.fillRect(0, y, width(), 1, palette().dark());
  }

  void resizeEvent(QResizeEvent* event) override {
    if (isVisible()) settling_.start();
    if (event->spontaneous()) window_.takeLateAnswer();
  }

  void moveEvent(QMoveEvent* event) override {
    if (event->spontaneous()) window_.takeLateAnswer();
  }

  void settled() {
    // A handler that waits in a message box must not find its page set up anew.
    if (HandlerScope::active()) {
      settling_.start();
    } else {
      window_.resize_.request();
    }
  }

  void answered() {
    if (HandlerScope::active()) {
      answer_.start();
    } else {
      window_.takeAnswer();
    }
  }

  void changeEvent(QEvent* event) override {
    if (kind_ == Kind::Document && event->type() == QEvent::ActivationChange && isActiveWindow())
      window_.activation_.request();
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (!HandlerScope::active() && !window_.CancelClose()) window_.Close();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isVisible() && button->window() == this) return button->click();
    }
  }

  bool eventFilter(QObject* /*parent*/, QEvent* event) override {
    if (kind_ == Kind::Drawer && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
      window_.follow(fromQt(parentWidget()->geometry()));
    return false;
  }

  Window& window_;
  Kind kind_;
  Wait settling_{kSettlingTime, [this] { settled(); }};
  Wait answer_{kAnswerTime, [this] { answered(); }};
};

Window::Window(Kind kind, Window* parent)
    : kind_(kind),
      parent_(parent),
      widget_(std::make_unique<Widget>(*this, kind, parent ? &parent->widget() : nullptr)) {}

Window::~Window() = default;

Rect Window::Frame() const {
  const Rect frame = fromQt(widget_->geometry());
  return inside_ ? frame.movedBy(fromQt(widget_->parentWidget()->geometry()).topLeft()) : frame;
}

void Window::SetFrame(Rect frame) {
  // Qt keeps the window within its size limits, which are no refusal of the window manager's.
  const QSize size = toQt(frame.size()).expandedTo(widget_->minimumSize()).boundedTo(widget_->maximumSize());
  frame = {frame.left, frame.top, size.width(), size.height()};
  if (frame == Frame()) return;
  if (inside_) {
    const Point parent = fromQt(widget_->parentWidget()->geometry()).topLeft();
    widget_->setGeometry(toQt(frame.movedBy({-parent.x, -parent.y})));
    return resize_.request();
  }
  // A window manager may refuse a frame and resize us back; asking again each time would never end.
  const std::pair correction{Frame(), frame};
  if (reporting_ && std::exchange(lastCorrection_, correction) == correction) return;
  if (!reporting_) lastCorrection_ = {};

  if (IsMaximized()) widget_->showNormal();
  widget_->setGeometry(toQt(frame));
  asked_ = frame;
  if (Visible()) widget_->awaitAnswer();
  resize_.request();
}

void Window::takeAnswer() {
  const auto answer = this->answer();
  if (!answer) return;
  if (*answer != Frame()) {
    widget_->setGeometry(toQt(*answer));
    resize_.request();
  }
  refused_ = !grants(*answer);
  if (refused_) refusal_.request();
}

std::optional<Rect> Window::answer() const {
  // A maximised window's frame is the window manager's to choose.
  const QWindow* handle = widget_->windowHandle();
  if (!Visible() || inside_ || handle == nullptr || IsMaximized()) return std::nullopt;
  const Rect answer = fromQt(handle->geometry());
  // Where programs may not place their windows, the position that Qt reports means nothing.
  if (!ProgramsPlaceWindows()) return Rect{Left(), Top(), answer.width, answer.height};
  return answer;
}

bool Window::grants(Rect answer) const {
  return kind_ == Kind::Drawer ? answer == asked_ : answer.size() == asked_.size();
}

void Window::takeLateAnswer() {
  if (!refused_ || widget_->awaitsAnswer()) return;
  if (const auto answer = this->answer(); answer && grants(*answer)) refused_ = false;
}

void Window::follow(Rect parent) {
  const Rect frame{parent.left, parent.bottom() - (inside_ ? Height() : 0), parent.width, Height()};
  if (inside_ || parent_->widget_->awaitsAnswer()) return SetFrame(frame);
  if (frame == Frame()) return;
  widget_->setGeometry(toQt(frame));
  asked_ = frame;
  widget_->awaitNoAnswer();
  resize_.request();
}

void Window::reportSize() {
  if (!Visible() || std::exchange(reportedSize_, Frame().size()) == Frame().size()) return;
  reporting_ = true;
  Resized();
  reporting_ = false;
}

void Window::SetSizeLimits(Size smallest, Size largest) {
  widget_->setMinimumSize(toQt(smallest));
  widget_->setMaximumSize(toQt(largest));
}

bool Window::IsMaximized() const { return widget_->isMaximized() || widget_->isFullScreen(); }

void Window::Maximize() { widget_->showMaximized(); }

Rect Window::NormalFrame() const { return fromQt(widget_->normalGeometry()); }

void Window::SetTitle(std::string_view title) { widget_->setWindowTitle(toQt(title)); }

bool Window::Visible() const { return widget_->isVisible(); }

void Window::Show() {
  if (std::exchange(inside_, false)) {
    const Rect frame = Frame();
    widget_->hide();
    widget_->setParent(widget_->parentWidget(), flagsOf(kind_));
    widget_->grip_->show();
    widget_->setGeometry(toQt(frame));
  }
  if (Visible()) return;
  reportedSize_ = Frame().size();
  asked_ = Frame();
  widget_->show();
  widget_->awaitAnswer();
}

void Window::ShowInside(int height) {
  QWidget& parent = *widget_->parentWidget();
  if (!std::exchange(inside_, true)) {
    widget_->hide();
    widget_->setParent(&parent, Qt::Widget);
    widget_->grip_->hide();
  }
  widget_->setGeometry(0, parent.height() - height, parent.width(), height);
  widget_->raise();
  if (Visible()) return resize_.request();
  reportedSize_ = Frame().size();
  widget_->show();
}

void Window::Hide() { widget_->hide(); }

void Window::Close() {
  if (!Visible() || closing_) return;
  closing_ = true;
  Closed();
  Hide();
  closing_ = false;
}

Container Window::Surface() { return {widget_.get(), &controls_}; }

QWidget& Window::widget() const { return *widget_; }

// A Wayland compositor tells no client where its windows are, also not the X clients that it serves, whose
// outputs it names.
bool ProgramsPlaceWindows() {
  const auto xwayland = [](const QScreen* screen) { return screen->name().startsWith("XWAYLAND"); };
  return !QGuiApplication::platformName().startsWith("wayland") &&
         std::ranges::none_of(QGuiApplication::screens(), xwayland);
}

std::vector<Rect> AvailableScreenAreas() {
  std::vector<Rect> areas;
  for (const QScreen* screen : QApplication::screens()) areas.push_back(fromQt(screen->availableGeometry()));
  return areas;
}

}  // namespace parlemo
