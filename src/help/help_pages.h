// The help pages: which there are, their order, and how their lines become a text.
//
// A page is a file in texts/, with its title on the first line. The other lines run on into paragraphs; a
// blank line ends a paragraph, ">" alone breaks the line, and "++" begins an indented item.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout/screens.h"

namespace parlemo {

struct HelpPage {
  std::string ThisCaption;
  std::vector<std::string> Lines;
};

// The overview explains itself, so its page is the one on typing accents.
inline constexpr Screen kAccentsPage = Screen::Overview;

HelpPage GetHintText(Screen screen);
std::string renderHints(std::span<const std::string> lines);

enum class Turn { Prev, Next };

// Goes round in a circle, past the pages of screens that cannot be opened and past the second crossword's.
Screen turnPage(Screen from, Turn turn);

}  // namespace parlemo
