// EventLoop: posted actions run once the outermost handler has returned.
#include "platform/forms/event_loop.h"

#include <utility>

namespace kelvaro {

void EventLoop::post(std::function<void()> action) {
  posted_.push_back(std::move(action));
  if (depth_ == 0) drain();
}

void EventLoop::setStepHooks(std::function<void()> begin, std::function<void()> end) {
  stepBegin_ = std::move(begin);
  stepEnd_ = std::move(end);
}

void EventLoop::drain() {
  // A step hook may post while depth_ is 0; the loop already running below takes that action.
  if (draining_) return;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{draining_};
  draining_ = true;
  while (!posted_.empty()) {
    // Taken off the queue before it runs: an action that throws is not repeated, and the later
    // ones stay queued.
    auto action = std::move(posted_.front());
    posted_.pop_front();
    Depth depth(*this);
    action();
  }
  if (onIdle) onIdle();
}

}  // namespace kelvaro
