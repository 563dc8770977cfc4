// What the two custom-list pages share: the buttons of the list page, and a refusal that both may give.
#pragma once

#include <string>
#include <string_view>

namespace parlemo {

enum class ListButton { Add, Edit, Copy, Delete };

// Why a list stays as the other copy of the program has saved it.
inline std::string keptForTheOtherCopy(std::string_view list) {
  return "Another copy of Parlemo has changed the list \"" + std::string(list) +
         "\" meanwhile, so it is kept as that copy saved it.";
}

}  // namespace parlemo
