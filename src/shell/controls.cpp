#include "shell/controls.h"

#include "settings/custom_lists.h"
#include "shell/drawing.h"

namespace parlemo {

void fitChoice(Control& choice, int textSize) {
  const Graphics g(textSize);
  choice.SetTextSize(textSize);
  choice.SetSize(
      {whole(g.StringWidth(choice.Caption())) + CheckBox::markWidth(textSize), g.TextHeight() + 2});
}

void showChoice(Control& choice, bool shown, int textSize) {
  choice.SetVisible(shown);
  fitChoice(choice, textSize);
}

void fitButton(Control& button, int textSize, int padding) {
  const Graphics g(textSize);
  button.SetTextSize(textSize);
  button.SetSize({whole(g.StringWidth(button.Caption())) + padding, buttonSize(g, button.Caption()).height});
}

void fillCustomListMenu(PopupMenu& menu, Preferences& preferences) {
  ensureCurrentList(preferences);
  const auto& names = preferences.CustomListNames;
  menu.SetRows({names.begin(), names.begin() + preferences.nCustomLists});
  menu.SetListIndex(preferences.CustomListNo);
}

}  // namespace parlemo
