// The labour of one day as the labour view lists it and the whole system
// reports it: every clock row of the date and every shift still open, with
// hours, labour and overtime, the rows in their order, and the four totals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// One shift: Employee, Time IN, Time OUT ("---------" while open), Rate,
// Reg. Hrs, Reg. Labor, OT Hrs, OT Labor.
using LabourCells = std::array<std::string, 8>;

struct LabourDay {
  std::vector<LabourCells> rows;
  // "0" without rows, else the sum of the column's cells in "####.00".
  std::string regularHours = "0", regularLabour = "0", overtimeHours = "0", overtimeLabour = "0";
  std::int64_t labourCents = 0;  // the day's regular and overtime labour
};

// Labour in cents of hours at the stored rate (times 1.5 for overtime), the
// product rounded once to the cent, half away from zero, as the paycheck pays.
std::int64_t LabourCents(double hours, double rate, bool overtime);

// The hours of a shift still open, from its date and clock-in to `now`, by
// the time clock's worked-hours rule; never negative; 0 for a clock-in
// without AM/PM.
double OpenShiftHours(std::optional<DateTime> shiftDate, std::string_view clockIn, DateTime now);

// The rows whose Date text equals `dateText` exactly and every open shift of
// any date, open shifts counted up to `now` and split by the week's overtime
// (the setting strPayPeriodHours). Open shifts come first, oldest clock-in
// first, then closed shifts by clock-out time of day.
LabourDay ComputeLabourDay(Database& db, std::string_view dateText, DateTime now, std::string_view payPeriodHours);

// The same day's labour in cents, its regular and overtime pay
// (ComputeLabourDay's labourCents), without listing or formatting the shifts.
std::int64_t DayLabourCents(Database& db, std::string_view dateText, DateTime now, std::string_view payPeriodHours);
// Its reads of the day's shifts asked for ahead (Prefetch), so that on a
// server they go with the caller's next exchange.
void PrefetchDayLabour(Database& db, std::string_view dateText);

}  // namespace kelvaro
