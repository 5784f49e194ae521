// TimerDriver: runs the Timer controls of every loaded form (shown or not)
// from the Qt event loop, each on a QTimer of its Interval while it is
// Enabled. A tick that falls while a handler runs (a message box is open)
// is skipped, so a timer never runs inside a handler nor piles up.
#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "platform/forms/form_observer.h"
#include "platform/forms/form_registry.h"

namespace kelvaro::ui {

class TimerDriver : public QObject, public FormObserver {
 public:
  explicit TimerDriver(FormRegistry& forms);
  ~TimerDriver() override;

  // The Qt timer behind a model timer; null when it is not tracked.
  QTimer* qtTimer(const Timer& timer) const;

  void formLoaded(Form& form) override;
  void formUnloaded(Form& form) override;
  void controlChanged(Control& control, std::string_view property) override;
  void controlCreated(Control& control) override;
  void controlRemoved(Control& control) override;

 private:
  void track(Timer& timer);
  void drop(const Timer& timer);
  void restart(const Timer& timer);
  void fire(Timer& timer);

  FormRegistry& forms_;
  std::map<const Timer*, QTimer*> timers_;
};

}  // namespace kelvaro::ui
