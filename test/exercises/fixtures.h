// Short ways to write the selections that the exercise tests need.
#pragma once

#include <initializer_list>
#include <ostream>

#include "engine/built_in_verbs.h"
#include "exercises/verb_test_data.h"

namespace parlemo {

inline VerbSet listOf(std::initializer_list<std::string_view> infinitives) {
  VerbSet list;
  for (const std::string_view infinitive : infinitives) list.set(verbIndex(infinitive));
  return list;
}

inline VerbSet firstVerbsOfTable(int count) { return ~(VerbSet().set() << count); }

// Stands for a group of check boxes of any kind, with just these ticked.
template <typename Box>
struct Ticked {
  template <typename Boxes>
  operator Boxes() const {
    Boxes boxes{};
    for (const Box box : ticked) boxes[indexOf(box)] = true;
    return boxes;
  }

  std::vector<Box> ticked;
};

template <typename Box, typename... More>
Ticked<Box> only(Box box, More... more) {
  return {{box, more...}};
}

inline VerbTypeChoice allTypesBut(std::initializer_list<VerbType> unticked) {
  VerbTypeChoice types = Selection().VerbTypes;
  for (const VerbType type : unticked) types[type] = false;
  return types;
}

inline bool pressOK(const Message&) { return true; }

inline std::ostream& operator<<(std::ostream& out, const Message& message) {
  return out << message.text << " / " << message.explanation;
}

}  // namespace parlemo
