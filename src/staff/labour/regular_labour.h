// The regular labour cost of one day, as the labour view totals it: every
// clock row of that date and every shift still open, the regular hours of
// each at its rate, each row's labour rounded to cents and the rows added.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// Decimal hours of a clock text such as "9:07 AM" (9.12), as a number:
// ConvertClockTextToHours of the time clock.
double ClockTextToHours(std::string_view clock);

// Hours of a shift still open from `clockIn` to `now`, on the 12-hour clock:
// in one half of the day the difference, across noon or midnight
// (12 - in) + now, each 12 o'clock hour counting as hour 0 of its half.
// A clock-in without "AM" or "PM" at its end gives 0.
double OpenShiftHours(std::string_view clockIn, DateTime now);

// The regular labour in cents of the clock rows whose Date text equals
// `dateText` exactly, and of every open shift (empty out) of any date,
// counted up to `now`; an open shift's regular hours stop at the threshold
// `payPeriodHours`.
std::int64_t RegularLabourCents(Database& db, std::string_view dateText, DateTime now, double payPeriodHours);

}  // namespace kelvaro
