// Model timers on Qt timers.
#include "ui/timer_driver.h"

#include "platform/app/app.h"

namespace kelvaro::ui {

// Keeps one QTimer for each tracked model timer and turns its timeouts into ticks. The constructor
// starts observing, then tracks the timers of forms that are already loaded; after that, form and
// control notifications lead to track or drop. The map and the timeout handlers refer to model
// timers without owning them, so a timer must be dropped before it is destroyed.
TimerDriver::TimerDriver(FormRegistry& forms) : forms_(forms) {
  forms_.addObserver(this);
  for (Form* form : forms_.loadedForms()) formLoaded(*form);
}

TimerDriver::~TimerDriver() { forms_.removeObserver(this); }

QTimer* TimerDriver::qtTimer(const Timer& timer) const {
  auto found = timers_.find(&timer);
  return found != timers_.end() ? found->second : nullptr;
}

void TimerDriver::formLoaded(Form& form) {
  for (Control* control : form.controls()) {
    if (control->kind() == ControlKind::Timer) track(static_cast<Timer&>(*control));
  }
}

void TimerDriver::formUnloaded(Form& form) {
  for (Control* control : form.controls()) {
    if (control->kind() == ControlKind::Timer) drop(static_cast<Timer&>(*control));
  }
}

void TimerDriver::controlChanged(Control& control, std::string_view property) {
  if (control.kind() == ControlKind::Timer && (property == "Interval" || property == "Enabled")) {
    track(static_cast<Timer&>(control));
  }
}

void TimerDriver::controlCreated(Control& control) {
  // Timers on a form that is not loaded yet are picked up by formLoaded.
  if (control.kind() == ControlKind::Timer && control.form()->isLoaded()) track(static_cast<Timer&>(control));
}

void TimerDriver::controlRemoved(Control& control) {
  if (control.kind() == ControlKind::Timer) drop(static_cast<Timer&>(control));
}

void TimerDriver::track(Timer& timer) {
  // A reference into the map, so the assignment below fills the entry that restart looks up.
  QTimer*& qt = timers_[&timer];
  if (qt == nullptr) {
    qt = new QTimer(this);
    connect(qt, &QTimer::timeout, this, [this, &timer] { fire(timer); });
  }
  restart(timer);
}

void TimerDriver::drop(const Timer& timer) {
  auto found = timers_.find(&timer);
  if (found == timers_.end()) return;
  // Deletion is deferred, so stopping is what keeps another timeout from reaching the timer.
  found->second->stop();
  found->second->deleteLater();  // it may be the timer whose tick unloaded the form
  timers_.erase(found);
}

// Setting Interval or Enabled starts the count again, as on the original.
void TimerDriver::restart(const Timer& timer) {
  QTimer* qt = qtTimer(timer);
  qt->stop();
  if (timer.isRunning()) qt->start(timer.interval());
}

void TimerDriver::fire(Timer& timer) {
  // The QTimer keeps repeating, so the next chance comes one interval later.
  if (forms_.loop().busy()) return;
  if (App* app = forms_.app()) {
    app->guard("Kelvaro", [&timer] { timer.tick(); });
  } else {
    timer.tick();
  }
}

}  // namespace kelvaro::ui
