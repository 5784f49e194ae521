// EventHandler<Sig>: a control's handler of one event, used as a
// std::function is (assigned a lambda, tested, called), held apart from the
// control. Most controls of a large window (hidden holders, array elements
// whose array handles the event) have no handler of their own; a pointer
// takes a quarter of a std::function's room, and a window of thousands of
// controls is made and destroyed that much faster.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kelvaro {

template <class Sig>
class EventHandler;

template <class R, class... A>
class EventHandler<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  EventHandler() = default;
  EventHandler(std::nullptr_t) {}  // NOLINT: as std::function takes nullptr
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EventHandler> && std::is_constructible_v<Function, F>)
  EventHandler(F&& f) {  // NOLINT: as std::function takes a callable
    assign(Function(std::forward<F>(f)));
  }
  EventHandler(const EventHandler& other) { *this = other; }
  EventHandler(EventHandler&&) noexcept = default;
  EventHandler& operator=(const EventHandler& other) {
    if (this != &other) f_ = other.f_ ? std::make_unique<Function>(*other.f_) : nullptr;
    return *this;
  }
  EventHandler& operator=(EventHandler&&) noexcept = default;
  EventHandler& operator=(std::nullptr_t) {
    f_.reset();
    return *this;
  }
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EventHandler> && std::is_constructible_v<Function, F>)
  EventHandler& operator=(F&& f) {
    assign(Function(std::forward<F>(f)));
    return *this;
  }

  explicit operator bool() const { return f_ != nullptr; }
  // Calls the handler; none raises std::bad_function_call, as std::function does.
  R operator()(A... args) const {
    if (!f_) throw std::bad_function_call();
    return (*f_)(std::forward<A>(args)...);
  }
  // A copy of the handler (empty without one), to call while this one may be
  // replaced by the call itself.
  Function function() const { return f_ ? *f_ : Function(); }

 private:
  void assign(Function f) {
    if (f) f_ = std::make_unique<Function>(std::move(f));
    else f_.reset();
  }
  std::unique_ptr<Function> f_;
};

}  // namespace kelvaro
