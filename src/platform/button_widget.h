// The widget behind push buttons and bevel buttons, also those of the message boxes.
#pragma once

#include <QPushButton>

#include "platform/buttons.h"

namespace parlemo {

class ButtonWidget : public QPushButton {
public:
  using QPushButton::QPushButton;

  Picture picture;
  BevelButton::IconPlace picturePlace = BevelButton::IconPlace::Above;

private:
  void paintEvent(QPaintEvent* event) override;
  // Returns the room that is left for the caption.
  QRect paintPicture(QPainter& painter) const;
};

}  // namespace parlemo
