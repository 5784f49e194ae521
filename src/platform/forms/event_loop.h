// EventLoop: the one-thread discipline of the windows. Every event handler runs
// inside run(); actions posted meanwhile (simulated keys, timer ticks) wait
// until the outermost handler has returned, then run in order. One loop is
// shared by all forms of a FormRegistry. Each outermost event (a user's
// action, a posted action) is one step: the step hooks run at its start and
// at its end, also when it ends by an exception.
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

  // Called at the start and at the end of each outermost event. The end hook
  // must not throw.
  void setStepHooks(std::function<void()> begin, std::function<void()> end);

 private:
  struct Depth {
    explicit Depth(EventLoop& l) : loop(l) {
      if (loop.depth_++ == 0 && loop.stepBegin_) {
        try {
          loop.stepBegin_();
        } catch (...) {
          --loop.depth_;
          throw;
        }
      }
    }
    ~Depth() {
      if (--loop.depth_ == 0 && loop.stepEnd_) loop.stepEnd_();
    }
    EventLoop& loop;
  };
  void drain();

  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::function<void()>> posted_;
  std::function<void()> stepBegin_;
  std::function<void()> stepEnd_;
};

}  // namespace kelvaro
