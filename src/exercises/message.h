// What the generator has to say to the user. It shows nothing itself: refusals are returned, and questions go
// through a function that the caller supplies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace parlemo {

// The two texts of a message box. Character 13 breaks a line.
struct Message {
  bool operator==(const Message&) const = default;

  std::string text;
  std::string explanation;
};

// Puts a question to the user: true for "O.K.", false for "Cancel".
using Confirm = std::function<bool(const Message&)>;

// Why no exercise was made.
struct Refusal {
  std::optional<Message> message;  // none when the user cancelled a question
};

template <typename Value>
using OrRefusal = std::variant<Value, Refusal>;

}  // namespace parlemo
