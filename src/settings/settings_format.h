// The bytes of the settings file. It has no header or version: big-endian 16-bit numbers, one-byte flags and
// length-prefixed UTF-8 names follow one another in a fixed order that must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/preferences.h"

namespace parlemo {

std::string encodeSettings(const Preferences& preferences);

// Nothing if the bytes end too soon. Whatever they hold, the result is fit for use: a value outside its range
// is taken from `defaults`, names are valid text, and the lists fill the first slots.
std::optional<Preferences> decodeSettings(std::string_view bytes, const Preferences& defaults);

}  // namespace parlemo
