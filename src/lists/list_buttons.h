// The buttons of the custom-list page.
#pragma once

namespace parlemo {

enum class ListButton { Add, Edit, Copy, Delete };

}  // namespace parlemo
