// What every control has. A control is a member of its window, and is given its widget by Create(), or on a
// page of a page panel with the rest of that page.
// Positions are the window's, whatever page the control lies on. Setting a value that is already set does
// nothing, so a paint handler may place controls freely.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/graphics.h"
#include "text/enum_array.h"

class QWidget;

namespace parlemo {

class Control;

// The controls of one page. Their widgets are made together, in the order the controls were created, when
// the page is first shown or one of them is first reached, so a start-up makes those of its first page only.
class PageWidgets {
public:
  void make();

private:
  friend class Control;

  std::vector<Control*> waiting_;
  bool made_ = false;
};

// Where controls are created: a window, or one page of its page panel.
struct Container {
  QWidget* widget;
  std::vector<Control*>* controls;
  PageWidgets* page = nullptr;
};

class Control {
public:
  Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // A control lies above those created before it, and follows them in the tab order unless SetTabOrder says
  // otherwise.
  void Create(Container parent, Rect frame, std::string_view caption = {});

  int Index = 0;  // within its array

  Rect Frame() const { return frame_; }
  int Left() const { return frame_.left; }
  int Top() const { return frame_.top; }
  int Width() const { return frame_.width; }
  int Height() const { return frame_.height; }
  void SetFrame(Rect frame);
  void SetSize(Size size) { SetFrame({Left(), Top(), size.width, size.height}); }

  // The control's own flag, also while its page is hidden.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible, on the current page, in an open window.
  bool IsShown() const;
  bool Enabled() const;
  void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  int TextSize() const { return textSize_; }
  void SetTextSize(int size);

  // Only lists, edit fields and canvases that ask for it take the focus from a click; Tab also gives it to
  // the controls of a tab order.
  virtual void SetFocus();
  bool HasFocus() const;
  // From here on Tab can give it the focus. A click gives it none unless it took the focus from a click
  // before.
  virtual void AllowTabFocus();

  // Made now if it was not yet, with the rest of its page.
  QWidget& widget() const;

protected:
  virtual std::unique_ptr<QWidget> makeWidget(QWidget* parent) = 0;
  // Only once the widget is made.
  virtual void captionChanged() {}
  // For a setting that raises no event: changes the widget now, or as soon as it is made. Whatever reads the
  // widget makes it first, and so finds the setting.
  void whenMade(std::function<void(QWidget&)> change);
  // Lets `keyDown` see each key, and each character that a dead key or an input method commits, before the
  // widget does; true keeps it from the widget.
  static void offerKeysTo(QWidget& widget, const Event<bool(Key)>& keyDown);

  template <typename Widget>
  Widget& widgetAs() const {
    return static_cast<Widget&>(widget());
  }

private:
  friend class PageWidgets;
  friend void SetTabOrder(const std::vector<Control*>& controls);

  void build();

  QWidget* parent_ = nullptr;
  PageWidgets* page_ = nullptr;
  std::vector<std::function<void(QWidget&)>> changes_;  // waiting for the widget
  std::unique_ptr<QWidget> widget_;
  Rect frame_;
  std::string caption_;
  int textSize_ = kStandardTextSize;
  bool visible_ = true;
};

// Tab goes through these in this order and Shift+Tab back, passing over those that are hidden or disabled.
// Each of them allows the focus from Tab.
void SetTabOrder(const std::vector<Control*>& controls);

// Indexed by number or by any enumeration that names its elements.
template <typename Kind, std::size_t Count>
struct ControlArray : std::array<Kind, Count> {
  ControlArray() {
    for (std::size_t i = 0; i < Count; ++i) (*this)[i].Index = static_cast<int>(i);
  }

  using std::array<Kind, Count>::operator[];
  template <typename Enum>
  requires std::is_enum_v<Enum> Kind& operator[](Enum key) { return (*this)[indexOf(key)]; }
  template <typename Enum>
  requires std::is_enum_v<Enum>
  const Kind& operator[](Enum key) const { return (*this)[indexOf(key)]; }
};

}  // namespace parlemo
