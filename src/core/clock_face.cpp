// The running clock of the clock windows.
#include "core/clock_face.h"

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"

namespace kelvaro {

// Timer events rewrite a label only when the value it shows has moved on; the date label's own
// caption records which day is shown. Opening calls showDate regardless, because tick skips it
// when that caption already reads today's date, leaving the weekday unset.
void ClockFace::start(DateTime now) {
  tick(now);
  showDate(now);
}

void ClockFace::tick(DateTime now) {
  const std::string shownDate = date_.caption();
  if (now == lastShown_) return;
  clock_.setCaption(Format(Variant(now), "Long Time"));
  lastShown_ = now;
  if (shownDate == Format(Variant(now), "Short Date")) return;
  showDate(now);
}

void TimeOfDayLabel::tick(DateTime now) {
  const DateTime time = TimeValue(Variant(now));
  // An empty shown_ equals no time, so the first tick writes even at midnight.
  if (shown_ == time) return;
  label_.setCaption(Format(Variant(time), "Long Time"));
  shown_ = time;
}

void ClockFace::showDate(DateTime now) {
  date_.setCaption(Format(Variant(now), "Short Date"));
  day_.setCaption(UCase(WeekdayName(Weekday(now))));
}

}  // namespace kelvaro
