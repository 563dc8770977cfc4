// What the program takes from its surroundings. Tests and tools give it surroundings of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry.h"
#include "settings/settings_file.h"

namespace parlemo {

struct Environment {
  UserFolders folders;
  // The available areas of the screens, the main screen's first.
  std::function<std::vector<Rect>()> screens;
  std::uint64_t seed = 0;
  // The calls that decide whether a write of the settings lasts. Its `waiting` is told after the busy
  // cursor is shown or put away.
  DiskCalls disk;
};

}  // namespace parlemo
