// A window of the program. Its geometry is that of the content area, in screen coordinates.
#pragma once

#include <optional>

#include "platform/control.h"

namespace parlemo {

class Window {
public:
  enum class Kind {
    Document,
    Drawer,    // a panel along the foot of its parent's window, as wide as that, below the parent's frame
    Floating,  // above its parent; the user moves it
  };

  // The strip along the bottom edge of a drawer by which the user changes its height; controls leave it
  // free.
  static constexpr int kGripHeight = 7;

  // A drawer or a floating window leaves the keyboard with its parent.
  explicit Window(Kind kind = Kind::Document, Window* parent = nullptr);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Once a drag has settled, or when the handler that set a new size has ended. It never nests, and does not
  // come for the size that the window is first shown with.
  Event<void()> Resized;
  // The user asks to close the window; true keeps it open.
  Event<bool()> CancelClose;
  Event<void()> Closed;
  // A document window has become the active one, after another program's or none was; its drawer and
  // floating windows are active with it. Comes when the handler that was running has ended.
  Event<void()> Activated;

  // A window with a drawer shown is the drawer's height taller than its frame: the frame is what lies above
  // the drawer. A drawer's frame lies below its parent's.
  Rect Frame() const;
  int Left() const { return Frame().left; }
  int Top() const { return Frame().top; }
  int Width() const { return Frame().width; }
  int Height() const { return Frame().height; }
  // Of a drawer, only the height counts. Its parent's frame stays where it is and the window grows or
  // shrinks around it, unless the window manager keeps the window's size: then the frame takes what the
  // drawer leaves, as it does in a maximised window.
  void SetFrame(Rect frame);
  void SetSize(Size size) { SetFrame({Left(), Top(), size.width, size.height}); }
  // Also for the frames that SetFrame asks for.
  void SetSizeLimits(Size smallest, Size largest);
  bool IsMaximized() const;
  void Maximize();
  // The frame that a maximised window goes back to, above the drawer that it then has.
  Rect NormalFrame() const;
  // The window's whole content area, a drawer's included.
  Rect WindowFrame() const;
  void SetTitle(std::string_view title);

  bool Visible() const;
  void Show();
  void Hide();
  // Of a drawer: gives it this height, or hides it for 0, within its parent's window as that is, whose
  // frame gives or takes the difference.
  void FitWithin(int height);
  int GripHeight() const { return kind_ == Kind::Drawer ? kGripHeight : 0; }
  // Without CancelClose. Once: a close asked for while Closed runs is the same close.
  void Close();

  // In the order of their creation, with those on every page.
  const std::vector<Control*>& Controls() const { return controls_; }
  Container Surface();
  QWidget& widget() const;

private:
  class Widget;

  void reportSize();
  // The height of the drawer shown at the foot, if one is.
  int footHeight() const;
  // For a drawer shown or hidden, or given another height: the window grows or shrinks by the change,
  // below its frame. A maximised one keeps its size.
  void footChanged(int change);
  void placeFoot();
  void showAsFoot();
  // The size limits are the frame's.
  void limitSize();
  void setWindowGeometry(Rect whole);

  Kind kind_;
  Window* parent_;
  std::unique_ptr<Widget> widget_;
  std::vector<Control*> controls_;
  Deferred resize_{Deferred::Stage::Layout, [this] { reportSize(); }};
  Deferred activation_{Deferred::Stage::Layout, [this] { Activated(); }};
  Window* foot_ = nullptr;  // the drawer shown
  // The height of the drawer that a window had when it was maximised, until it has been put back.
  std::optional<int> normalFoot_;
  Size smallest_, largest_;
  Size reportedSize_;
  bool reporting_ = false;
  bool closing_ = false;
  std::pair<Rect, Rect> lastCorrection_;
};

// The parts of the screens that windows may use; the main screen comes first.
std::vector<Rect> AvailableScreenAreas();

}  // namespace parlemo
