// Everything that is clicked. Action comes only from the user, never from a value set by code, and a click
// gives no button the focus: only Tab does, where a tab order takes it in. A caption that is too wide is
// drawn smaller.
#pragma once

#include <span>

#include "platform/control.h"
#include "platform/picture.h"

namespace parlemo {

class Button : public Control {
public:
  Event<void()> Action;

protected:
  void captionChanged() override;
};

class PushButton : public Button {
public:
  // Return presses it while it is shown.
  void MakeDefault();

protected:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
};

// A button that may carry a picture.
class BevelButton : public PushButton {
public:
  enum class IconPlace { Above, Before, After };

  void SetIcon(const Picture& icon, IconPlace place);
};

class CheckBox : public Button {
public:
  // The side of the mark, which grows with text larger than the usual sizes.
  static constexpr int markSize(int textSize) { return grownWithText(14, textSize); }
  // A caption fits a width of its text plus this.
  static constexpr int markWidth(int textSize) { return markSize(textSize) + 6; }

  bool Value() const;
  void SetValue(bool value);

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
};

// A group is one stop in a tab order, at the chosen button or else at the first; the others pass the focus
// on in the direction that it came. The arrows choose within the group, as a click would: Up and Left the one
// before, Down and Right the one after, round the ends, passing over those that are hidden or disabled.
class RadioButton : public Button {
public:
  bool Value() const;
  // Setting one button on sets the rest of its group off.
  void SetValue(bool value);

private:
  template <std::size_t Count>
  friend struct RadioGroup;

  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
  void choose();
  void chooseNext(int step);
  // The chosen button if it can take the focus, or else the first that can.
  const RadioButton* tabStop() const;

  std::span<RadioButton> group_;
};

template <std::size_t Count>
struct RadioGroup : ControlArray<RadioButton, Count> {
  RadioGroup() {
    for (RadioButton& button : *this) button.group_ = *this;
  }

  // An index that no button has sets them all off.
  void Select(int index) {
    for (RadioButton& button : *this) button.SetValue(button.Index == index);
  }
};

class UpDownArrows : public Control {
public:
  Event<void()> Up;
  Event<void()> Down;

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
};

}  // namespace parlemo
