// The data files that the build compiles into the program: every .txt and .svg below src/.
#pragma once

#include <string_view>

namespace parlemo {

// `path` is relative to src/, as in "engine/verbs.txt". An unknown path throws std::logic_error.
std::string_view embeddedFile(std::string_view path);

}  // namespace parlemo
