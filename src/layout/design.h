// The vocabulary of the control tables. A table gives each control its place in a window of 800 x 578, which
// holds only until its page is first set up.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/control.h"

namespace parlemo {

struct Design {
  Rect frame;
  std::string_view caption;
};

template <typename Kind, std::size_t Count>
void createAll(Container parent, ControlArray<Kind, Count>& controls, const Design (&designs)[Count]) {
  for (Kind& control : controls)
    control.Create(parent, designs[control.Index].frame, designs[control.Index].caption);
}

// Single controls and whole arrays, in the order given: a tab order.
template <typename... Groups>
std::vector<Control*> inOrder(Groups&... groups) {
  std::vector<Control*> controls;
  const auto add = [&](auto& group) {
    if constexpr (std::is_base_of_v<Control, std::remove_cvref_t<decltype(group)>>) {
      controls.push_back(&group);
    } else {
      for (Control& control : group) controls.push_back(&control);
    }
  };
  (add(groups), ...);
  return controls;
}

template <typename Owner, typename Result, typename... Arguments>
void connect(Event<Result(Arguments...)>& event, Owner* owner, Result (Owner::*handler)(Arguments...)) {
  event.connect([=](Arguments... arguments) { return (owner->*handler)(arguments...); });
}

// One handler serves a whole array, and is told which element raised the event.
template <typename Kind, std::size_t Count, typename Base, typename Owner, typename Result,
          typename... Arguments>
void connect(ControlArray<Kind, Count>& controls, Event<Result(Arguments...)> Base::*event, Owner* owner,
             Result (Owner::*handler)(Kind&, Arguments...)) {
  for (Kind& control : controls) {
    (control.*event).connect([=, &control](Arguments... arguments) {
      return (owner->*handler)(control, arguments...);
    });
  }
}

}  // namespace parlemo
