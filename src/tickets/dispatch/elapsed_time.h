// The elapsed-time texts of the dispatch screen: the order list's elapsed
// time, a ticket's wait until its dispatch and a run's delivery time.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/value/variant.h"

namespace kelvaro {

// Whole minutes from start to end (seconds dropped: 2:59:59 to 3:00:01 is
// one minute) as "7 mins", "1:00", "1 hr:05 mins", "24 hr:07 mins"; `zero`
// when no whole minute has passed or the start lies after the end.
std::string ElapsedText(DateTime start, DateTime end, const std::string& zero);

// A date and a time-of-day text joined into one moment; the time alone
// (day zero) when the date cannot be read, midnight when the time cannot.
DateTime MomentOf(const std::string& date, const std::string& time);

// The same for many tickets: each date text is read once (a day's tickets
// share it).
class MomentReader {
 public:
  DateTime operator()(const std::string& date, const std::string& time);

 private:
  std::unordered_map<std::string, double> days_;
};

// The delivery time from a dispatch time text to a check-in time: a check-in
// earlier on the clock than the dispatch crossed midnight.
std::string DeliveryTimeText(const std::string& delOut, DateTime checkIn);

}  // namespace kelvaro
