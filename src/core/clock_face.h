// The running clock of the windows that show the weekday, the date and the
// time of day (the main menu, the clock terminal, the date and time window):
// the clock label changes each new second, the date and weekday labels only
// when the date they show is no longer today's.
#pragma once

#include <optional>

#include "platform/forms/forms.h"

namespace kelvaro {

class ClockFace {
 public:
  ClockFace(Label& day, Label& date, Label& clock) : day_(day), date_(date), clock_(clock) {}

  // The window's opening: one tick, then today's date and weekday.
  void start(DateTime now);
  // One timer event: nothing within the second already shown.
  void tick(DateTime now);

 private:
  void showDate(DateTime now);

  Label& day_;
  Label& date_;
  Label& clock_;
  DateTime lastShown_{};  // midnight of day 0 before the first tick
};

// A label that shows the time of day ("5:31:47 PM"), rewritten only when the
// second it shows changes: the clock of the report and labour windows and the
// sales screen.
class TimeOfDayLabel {
 public:
  explicit TimeOfDayLabel(Label& label) : label_(label) {}
  void tick(DateTime now);

 private:
  Label& label_;
  std::optional<DateTime> shown_;
};

}  // namespace kelvaro
