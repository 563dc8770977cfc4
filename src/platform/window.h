// A window of the program. Its geometry is that of the content area, in screen coordinates.
#pragma once

#include <optional>

#include "platform/control.h"

namespace parlemo {

class Window {
public:
  enum class Kind {
    Document,
    Drawer,    // frameless, and stays attached below its parent, as wide as that
    Floating,  // above its parent; the user moves it
  };

  // The strip along the bottom edge of a drawer below its parent by which the user changes its height;
  // controls leave it free.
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
  // The window manager has given the window another size than the one last set, or put a drawer elsewhere
  // than where it was set. Frame() is then the one that it has, and Resized for it has come first. A drawer
  // that follows its parent where the user has moved it asks for nothing, and is refused nothing.
  Event<void()> Refused;
  // A document window has become the active one, after another program's or none was; its drawer and
  // floating windows are active with it. Comes when the handler that was running has ended.
  Event<void()> Activated;

  Rect Frame() const;
  int Left() const { return Frame().left; }
  int Top() const { return Frame().top; }
  int Width() const { return Frame().width; }
  int Height() const { return Frame().height; }
  void SetFrame(Rect frame);
  void SetSize(Size size) { SetFrame({Left(), Top(), size.width, size.height}); }
  // Also for the frames that SetFrame asks for.
  void SetSizeLimits(Size smallest, Size largest);
  // From a refusal until the window system gives the window the frame last set, be it as a late answer or
  // for a frame set later.
  bool FrameRefused() const { return refused_; }
  bool IsMaximized() const;
  void Maximize();
  // The frame that a maximised window goes back to.
  Rect NormalFrame() const;
  void SetTitle(std::string_view title);

  bool Visible() const;
  void Show();
  void Hide();
  // A drawer shown inside its parent lies over the foot of the parent's content area, as wide as that and
  // this high, and stays there as the parent changes size. Its frame is still in screen coordinates. Show()
  // puts it below its parent again. Only a drawer.
  void ShowInside(int height);
  bool IsInside() const { return inside_; }
  int GripHeight() const { return kind_ == Kind::Drawer && !inside_ ? kGripHeight : 0; }
  // Without CancelClose. Once: a close asked for while Closed runs is the same close.
  void Close();

  // In the order of their creation, with those on every page.
  const std::vector<Control*>& Controls() const { return controls_; }
  Container Surface();
  QWidget& widget() const;

private:
  class Widget;

  void reportSize();
  // Qt believes a frame that the window manager answers with the one the window had before, so the answer
  // is read from the window system itself.
  void takeAnswer();
  // The frame that the window system gives the window, where the program may place its windows.
  std::optional<Rect> answer() const;
  bool grants(Rect answer) const;
  // A drawer below its parent goes where the parent has gone. Only where the program moved the parent is
  // that a frame asked for.
  void follow(Rect parent);
  // A frame that comes after the wait for it, or of the window system's own accord.
  void takeLateAnswer();

  Kind kind_;
  Window* parent_;
  std::unique_ptr<Widget> widget_;
  std::vector<Control*> controls_;
  Deferred resize_{Deferred::Stage::Layout, [this] { reportSize(); }};
  Deferred activation_{Deferred::Stage::Layout, [this] { Activated(); }};
  Deferred refusal_{Deferred::Stage::Layout, [this] { Refused(); }};
  Rect asked_;  // the frame last set, until the window system has answered
  Size reportedSize_;
  bool reporting_ = false;
  bool closing_ = false;
  std::pair<Rect, Rect> lastCorrection_;
  bool inside_ = false;
  bool refused_ = false;
};

// False where the platform gives programs no say in where their windows go, and does not tell them where
// they are.
bool ProgramsPlaceWindows();

// The parts of the screens that windows may use; the main screen comes first.
std::vector<Rect> AvailableScreenAreas();

}  // namespace parlemo
