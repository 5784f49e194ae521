// The time clock's arithmetic: the clock time text ("9:07 AM") that the clock
// records and the planned week store, its decimal hours, the worked hours of
// a shift, the planned hours of a day and the week's overtime split.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

// The clock time text of a moment: the hour 1 to 12 without a leading zero,
// ":", two digits of minutes, a blank and "AM" or "PM" (12:05 AM, 1:04 PM);
// the seconds are dropped.
std::string ClockTimeText(DateTime moment);

// Decimal hours on the 12-hour face as number text, the suffix dropped
// unread: 9:07 AM gives "9.12", 12:30 AM and 12:30 PM "12.5", 5:00 PM "5".
// Minutes are brought to hundredths; a text without ":" reads its remainder
// as minutes.
std::string ConvertClockTextToHours(const std::string& clockText);

// Hours since midnight of a clock time text (13.5 for 1:30 PM, 0.25 for
// 12:15 AM); none when its last two characters are not "AM" or "PM".
std::optional<double> HourOfDay(std::string_view clockText);

// The worked hours of a shift that began at inText on inDate and ended at
// outText on outDate, to the hundredth: the time between the two instants in
// the terminal's time zone, so a night across a change of the clock is paid
// the hours worked; negative when the end reads before the start. Without a readable start date the end is taken as the first
// such time on or after the start. None when a time has no AM/PM suffix.
std::optional<double> ShiftHours(std::optional<DateTime> inDate, std::string_view inText, DateTime outDate,
                                 std::string_view outText);

// The planned hours of a day from IN to OUT: an OUT earlier than the IN lies
// on the next day (9:00 AM to 8:00 AM is 23 hours). None as for ShiftHours.
std::optional<double> PlannedHours(std::string_view inText, std::string_view outText);

// The weekly overtime threshold of the pay-period setting (tblstatus.week):
// none when overtime is not paid, that is when the setting is empty, 0 or
// less, or 100 (the preferences' "Do Not Pay Overtime Hours").
std::optional<double> OvertimeThreshold(std::string_view payPeriodHours);

// A shift's hours split into regular hours and overtime: the hours of the
// week beyond the threshold are overtime. weekHoursBefore counts the week's
// other shifts, their overtime included.
struct HoursSplit {
  double regular = 0;
  double overtime = 0;
};
HoursSplit SplitOvertime(double shiftHours, double weekHoursBefore, std::optional<double> threshold);

// The Sunday that begins the week (Sunday to Saturday) of a date.
DateTime WeekStart(DateTime date);

// The seven dates of that week as short-date texts, Sunday first.
std::vector<std::string> WeekDateTexts(DateTime date);

}  // namespace kelvaro
