// Text that the user types or only reads. It is always plain text, never markup.
#pragma once

#include "platform/control.h"

namespace parlemo {

// One line. Pasted text is made one line of precomposed characters.
class EditField : public Control {
public:
  // For every change, at once, also when code sets the text and also from within the handler itself.
  Event<void()> TextChange;
  // True keeps the key or the press from the field. Keys also arrive while the field is read-only.
  Event<bool(Key)> KeyDown;
  Event<bool(Point)> MouseDown;

  std::string Text() const;
  void SetText(std::string_view text);
  // The number of characters before the caret or the selection. Setting it past the end gives the end.
  int SelStart() const;
  void SetSelStart(int position);
  // Puts `text` at the caret in place of the selection, as typing would, but without KeyDown.
  void Insert(std::string_view text);

  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  Color BackColor() const;
  void SetBackColor(Color color);
  // Shown while the pointer rests on the field.
  const std::string& HelpTag() const { return helpTag_; }
  void SetHelpTag(std::string_view tag);

  void RemoveBorder();
  void CenterText();
  void LimitText(int characters);

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;

  std::string helpTag_;
};

// Shows its Caption on one line.
class StaticText : public Control {
public:
  void CenterText();

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
  void captionChanged() override;
};

// Wrapped paragraphs with a scroll bar, only to be read; it never takes the focus. Character 13 breaks a
// line, and a tab moves on to the next column. It scrolls by whole lines and shows only whole lines.
class TextArea : public Control {
public:
  std::string Text() const;
  // Scrolls to the top.
  void SetText(std::string_view text);

private:
  std::unique_ptr<QWidget> makeWidget(QWidget* parent) override;
};

}  // namespace parlemo
