// EventLoop: the one-thread discipline of the windows. Every event handler runs
// inside run(); actions posted meanwhile (simulated keys, timer ticks) wait
// until the outermost handler has returned, then run in order. One loop is
// shared by all forms of a FormRegistry.
#pragma once

#include <deque>
#include <functional>

namespace kelvaro {

class EventLoop {
 public:
  // Runs f as (part of) an event. When it was the outermost one, the posted
  // actions run afterwards, then the idle hook. An exception from f leaves
  // the posted actions queued for the next event.
  template <class F>
  void run(F&& f) {
    {
      Depth depth(*this);
      f();
    }
    if (depth_ == 0) drain();
  }

  // Runs the action after the current handler returns; at once when none runs.
  void post(std::function<void()> action);

  bool busy() const { return depth_ > 0; }
  std::size_t pending() const { return posted_.size(); }

  // Called each time the loop becomes idle (the registry releases unloaded forms).
  std::function<void()> onIdle;

 private:
  struct Depth {
    explicit Depth(EventLoop& l) : loop(l) { ++loop.depth_; }
    ~Depth() { --loop.depth_; }
    EventLoop& loop;
  };
  void drain();

  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::function<void()>> posted_;
};

}  // namespace kelvaro
