#include "platform/window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/qt.h"
#include "platform/wait.h"

namespace parlemo {
namespace {

constexpr std::chrono::milliseconds kSettlingTime{60};

Qt::WindowFlags flagsOf(Window::Kind kind) {
  switch (kind) {
    case Window::Kind::Drawer: return Qt::Widget;
    case Window::Kind::Floating:
      return Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    default: return Qt::Window;
  }
}

// The drawer's lower edge, to drag.
class Grip : public QWidget {
public:
  Grip(QWidget* drawer, std::function<void(int)> stretch) : QWidget(drawer), stretch_(std::move(stretch)) {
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
  void mouseMoveEvent(QMouseEvent* event) override { stretch_(event->pos().y() - heldAt_); }

  std::function<void(int)> stretch_;
  int heldAt_ = 0;
};

// Under X, Qt takes a size that it asks for as the window's, also where the window manager keeps another,
// as a tiling one does, and then tells the window nothing. Once the window system has told Qt of a window's
// size and place, each window is given them.
class WindowSystemFrames : public QAbstractNativeEventFilter {
public:
  WindowSystemFrames() { QCoreApplication::instance()->installNativeEventFilter(this); }

private:
  static constexpr std::uint8_t kConfigureNotify = 22;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    constexpr std::uint8_t kSentByAClient = 0x80;
    if (type == "xcb_generic_event_t" &&
        (*static_cast<const std::uint8_t*>(message) & ~kSentByAClient) == kConfigureNotify)
      QMetaObject::invokeMethod(QCoreApplication::instance(), &takeFrames, Qt::QueuedConnection);
    return false;
  }

  static void takeFrames() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      QWindow* handle = widget->windowHandle();
      if (handle == nullptr || !widget->isVisible()) continue;
      // The window's own handling of these events reads the frame from the window system.
      QResizeEvent resized(handle->size(), widget->size());
      QCoreApplication::sendEvent(handle, &resized);
      QMoveEvent moved(handle->position(), widget->pos());
      QCoreApplication::sendEvent(handle, &moved);
    }
  }
};

}  // namespace

class Window::Widget : public QWidget {
public:
  Widget(Window& window, Kind kind, QWidget* parent)
      : QWidget(parent, flagsOf(kind)), window_(window), kind_(kind) {
    setAttribute(Qt::WA_ShowWithoutActivating, kind == Kind::Floating);
    if (kind == Kind::Drawer) {
      hide();
      new Grip(this, [&window](int stretch) { window.SetSize({window.Width(), window.Height() + stretch}); });
      // Its own background, over the window's.
      setAutoFillBackground(true);
    }
  }

private:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (kind_ != Kind::Drawer) return;
    QPainter painter(this);
    for (const int y : {0, height() - 1}) painter.fillRect(0, y, width(), 1, palette().dark());
  }

  void resizeEvent(QResizeEvent* /*event*/) override {
    window_.placeFoot();
    if (isVisible()) settling_.start();
  }

  void settled() {
    // A handler that waits in a message box must not find its page set up anew.
    if (HandlerScope::active()) {
      settling_.start();
    } else {
      window_.resize_.request();
    }
  }

  void changeEvent(QEvent* event) override {
    if (kind_ != Kind::Document) return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) window_.activation_.request();
    // Its normal frame was kept with the drawer that it had then.
    if (event->type() == QEvent::WindowStateChange && window_.IsMaximized() && !window_.normalFoot_)
      window_.normalFoot_ = window_.footHeight();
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

  Window& window_;
  Kind kind_;
  Wait settling_{kSettlingTime, [this] { settled(); }};
};

Window::Window(Kind kind, Window* parent)
    : kind_(kind),
      parent_(parent),
      widget_(std::make_unique<Widget>(*this, kind, parent ? &parent->widget() : nullptr)),
      largest_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX} {
  static const WindowSystemFrames frames;
}

Window::~Window() = default;

Rect Window::Frame() const {
  if (kind_ == Kind::Drawer) {
    const Rect above = parent_->Frame();
    return {above.left, above.bottom(), above.width, widget_->height()};
  }
  const Rect whole = fromQt(widget_->geometry());
  return {whole.left, whole.top, whole.width, whole.height - footHeight()};
}

Rect Window::WindowFrame() const {
  return kind_ == Kind::Drawer ? parent_->WindowFrame() : fromQt(widget_->geometry());
}

void Window::SetFrame(Rect frame) {
  const QSize size = toQt(frame.size()).expandedTo(toQt(smallest_)).boundedTo(toQt(largest_));
  frame = {frame.left, frame.top, size.width(), size.height()};
  if (frame == Frame()) return;
  if (kind_ == Kind::Drawer) {
    const int change = frame.height - widget_->height();
    widget_->resize(widget_->width(), frame.height);
    if (parent_->foot_ == this) parent_->footChanged(change);
    return;
  }
  // A window manager may refuse a frame and resize us back; asking again each time would never end.
  const std::pair correction{Frame(), frame};
  if (reporting_ && std::exchange(lastCorrection_, correction) == correction) return;
  if (!reporting_) lastCorrection_ = {};

  if (IsMaximized()) {
    widget_->showNormal();
    normalFoot_.reset();
  }
  setWindowGeometry({frame.left, frame.top, frame.width, frame.height + footHeight()});
}

int Window::footHeight() const { return foot_ != nullptr ? foot_->widget_->height() : 0; }

void Window::footChanged(int change) {
  // Qt would bring a maximised window within them, and forget its normal frame.
  if (IsMaximized()) {
    placeFoot();
    return resize_.request();
  }
  // Lower limits first, and higher ones last, so that Qt keeps neither frame within the other's.
  if (change <= 0) limitSize();
  if (change == 0) return;
  const Rect whole = WindowFrame();
  setWindowGeometry({whole.left, whole.top, whole.width, whole.height + change});
  if (change > 0) limitSize();
}

void Window::limitSize() {
  const int foot = footHeight();
  widget_->setMinimumSize(smallest_.width, smallest_.height + foot);
  widget_->setMaximumSize(largest_.width, std::min(largest_.height, QWIDGETSIZE_MAX - foot) + foot);
}

void Window::placeFoot() {
  if (foot_ == nullptr) return;
  const int height = footHeight();
  foot_->widget_->setGeometry(0, widget_->height() - height, widget_->width(), height);
  foot_->widget_->raise();
}

void Window::setWindowGeometry(Rect whole) {
  widget_->setGeometry(toQt(whole));
  // A hidden window has its resize event only when it is shown.
  placeFoot();
  resize_.request();
}

void Window::reportSize() {
  // A window maximised with a drawer of one height and put back with another, or none, gets its frame back
  // above the one that it has.
  if (normalFoot_ && !IsMaximized()) {
    const int change = footHeight() - *std::exchange(normalFoot_, std::nullopt);
    footChanged(change);
    if (change != 0) return;
  }
  if (!Visible() || std::exchange(reportedSize_, Frame().size()) == Frame().size()) return;
  reporting_ = true;
  Resized();
  reporting_ = false;
}

void Window::SetSizeLimits(Size smallest, Size largest) {
  smallest_ = smallest;
  largest_ = largest;
  if (kind_ == Kind::Drawer) {
    widget_->setMinimumSize(toQt(smallest));
    widget_->setMaximumSize(toQt(largest));
  } else {
    footChanged(0);
  }
}

bool Window::IsMaximized() const { return widget_->isMaximized() || widget_->isFullScreen(); }

void Window::Maximize() { widget_->showMaximized(); }

Rect Window::NormalFrame() const {
  if (!IsMaximized()) return Frame();
  const Rect whole = fromQt(widget_->normalGeometry());
  return {whole.left, whole.top, whole.width, whole.height - normalFoot_.value_or(footHeight())};
}

void Window::SetTitle(std::string_view title) { widget_->setWindowTitle(toQt(title)); }

bool Window::Visible() const { return widget_->isVisible(); }

void Window::Show() {
  if (Visible()) return;
  if (kind_ == Kind::Drawer) {
    showAsFoot();
    return parent_->footChanged(widget_->height());
  }
  reportedSize_ = Frame().size();
  widget_->show();
}

void Window::showAsFoot() {
  // It leaves the keyboard with the page.
  for (QWidget* child : widget_->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
  reportedSize_ = Frame().size();
  widget_->show();
  parent_->foot_ = this;
}

void Window::Hide() {
  widget_->hide();
  if (kind_ != Kind::Drawer || parent_->foot_ != this) return;
  parent_->foot_ = nullptr;
  parent_->footChanged(-widget_->height());
}

void Window::FitWithin(int height) {
  Window& parent = *parent_;
  if (height == 0) {
    widget_->hide();
    if (parent.foot_ == this) parent.foot_ = nullptr;
  } else {
    widget_->resize(widget_->width(), height);
    if (parent.foot_ != this) showAsFoot();
  }
  if (!parent.IsMaximized()) parent.limitSize();
  parent.placeFoot();
  parent.resize_.request();
}

void Window::Close() {
  if (!Visible() || closing_) return;
  closing_ = true;
  Closed();
  Hide();
  closing_ = false;
}

Container Window::Surface() { return {widget_.get(), &controls_}; }

QWidget& Window::widget() const { return *widget_; }

std::vector<Rect> AvailableScreenAreas() {
  std::vector<Rect> areas;
  for (const QScreen* screen : QApplication::screens()) areas.push_back(fromQt(screen->availableGeometry()));
  return areas;
}

}  // namespace parlemo
