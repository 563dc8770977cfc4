// The bytes of the settings file. It has no header or version: big-endian 16-bit numbers, one-byte flags and
// length-prefixed UTF-8 names follow one another in a fixed order that must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/preferences.h"

namespace parlemo {

std::string encodeSettings(const Preferences& preferences);

struct DecodedSettings {
  Preferences settings;
  // False if some of it was cut off or held what this program never writes. Those fields took their
  // defaults, and a list was kept only if its name and all its verbs were read.
  bool whole = true;
  // The program saves no list without verbs, so these were zeroed. They keep their names.
  std::vector<std::string> listsWithoutVerbs;
  // The damage may have taken lists: a name, or the verbs of a named list, could not be read.
  bool listsLost = false;
};

// Nothing if not even the window's frame can be read. Whatever the bytes hold, the result is fit for use:
// values are within their ranges, names are valid text, and the lists fill the first slots.
std::optional<DecodedSettings> decodeSettings(std::string_view bytes, const Preferences& defaults);

}  // namespace parlemo
