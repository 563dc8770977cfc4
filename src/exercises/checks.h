// The boxes that must be ticked before an exercise can be made.
#pragma once

#include "exercises/message.h"
#include "exercises/selection.h"

namespace parlemo {

// What the user must be told about the first thing missing, if any. `selection` holds the choices in force.
std::optional<Message> CheckAll(const Selection& selection);

}  // namespace parlemo
