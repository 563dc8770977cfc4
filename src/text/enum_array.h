// An array that can be indexed by an enumeration as well as by a number, so that a table can be read both
// as `forms[Person::Nous]` and by the index of the check box that stands for it.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace parlemo {

template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int indexOf(Enum value) { return static_cast<int>(value); }

template <typename Enum, typename Value, std::size_t Size>
struct EnumArray : std::array<Value, Size> {
  using std::array<Value, Size>::operator[];
  constexpr Value& operator[](Enum key) { return (*this)[indexOf(key)]; }
  constexpr const Value& operator[](Enum key) const { return (*this)[indexOf(key)]; }
};

// The first `Size` values of an enumeration that counts from 0.
template <typename Enum, std::size_t Size>
constexpr std::array<Enum, Size> allOf() {
  std::array<Enum, Size> values{};
  for (std::size_t i = 0; i < Size; ++i) values[i] = static_cast<Enum>(i);
  return values;
}

}  // namespace parlemo
