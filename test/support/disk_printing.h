// Faults as a test failure shows them.
#pragma once

#include <ostream>

#include "settings/disk.h"

namespace parlemo {

inline void PrintTo(const DiskFault& fault, std::ostream* out) {
  *out << fault.file << ": " << fault.reason();
  if (!fault.leftBehind.empty())
    *out << ", left " << fault.leftBehind << " (" << fault.leftBehindError << ")";
}

}  // namespace parlemo
