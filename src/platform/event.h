// Events, and the work that waits for their handlers. Repaints and the Resized event are gathered while a
// handler runs and carried out as it ends, so no handler sees half a layout and no input meets a stale one.
#pragma once

#include <functional>
#include <utility>

namespace parlemo {

// Work that is done once, however often it was requested, when the outermost handler ends. A request from
// outside any handler is met by the event loop.
class Deferred {
public:
  enum class Stage { Layout, Paint };

  Deferred(Stage stage, std::function<void()> work) : stage_(stage), work_(std::move(work)) {}
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;
  ~Deferred() { cancel(); }

  void request();
  void cancel();

  // Does all the work that is waiting, also from inside a handler that is about to block.
  static void runAll();

private:
  Stage stage_;
  std::function<void()> work_;
};

// Marks the time in which a handler runs.
class HandlerScope {
public:
  HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
  ~HandlerScope();

  static bool active();
};

template <typename Signature>
class Event;

// Without a handler, raising it gives false or nothing.
template <typename Result, typename... Arguments>
class Event<Result(Arguments...)> {
public:
  void connect(std::function<Result(Arguments...)> handler) { handler_ = std::move(handler); }
  bool connected() const { return static_cast<bool>(handler_); }

  Result operator()(Arguments... arguments) const {
    const HandlerScope scope;
    return handler_ ? handler_(arguments...) : Result();
  }

private:
  std::function<Result(Arguments...)> handler_;
};

// A key as a handler sees it: the character typed, or one of the codes below. Other keys (Home, F1, ...) go
// straight to the control.
struct Key {
  static constexpr char32_t Backspace = 8;
  static constexpr char32_t Tab = 9;
  static constexpr char32_t Return = 13;
  static constexpr char32_t Escape = 27;
  static constexpr char32_t Left = 28;
  static constexpr char32_t Right = 29;
  static constexpr char32_t Up = 30;
  static constexpr char32_t Down = 31;
  static constexpr char32_t Delete = 127;

  char32_t code = 0;
  bool command = false;  // Ctrl is held; a letter then comes as its plain small letter

  bool operator==(const Key&) const = default;
};

}  // namespace parlemo
