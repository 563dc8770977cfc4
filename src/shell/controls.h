// Setting up the kinds of control that several pages have.
#pragma once

#include "platform/buttons.h"
#include "platform/lists.h"
#include "settings/preferences.h"

namespace parlemo {

// Gives a check box or radio button the text size, and the size that its caption needs.
void fitChoice(Control& choice, int textSize);
// The same, and shows or hides it.
void showChoice(Control& choice, bool shown, int textSize);
// Gives a push button the text size, and makes it `padding` wider than its caption.
void fitButton(Control& button, int textSize, int padding);

// Lists the custom lists and selects CustomListNo, which becomes 0 if it names none of them.
void fillCustomListMenu(PopupMenu& menu, Preferences& preferences);

}  // namespace parlemo
