// The weekly work-schedule grid of the work-schedule window (reached through
// frmCurrentWorkSchedule): a title row, the week's dates, one row per listed
// schedule (the day cells and the week's hours) and, when any employee is
// listed, the TOTAL HOURS row summing the listed rows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

// A day's cell: "OFF" for a day off ("00:00" or no IN), else IN " - " OUT
// with every capital "M" removed ("9:00 A - 5:30 P"); trimmed times when asked.
std::string ScheduleDayCell(const Variant& in, const Variant& out, bool trimTimes);

// The planned hours of the values (number text or numbers; no value counts
// 0), added and written as number text ("40", "37.5").
std::string HoursSum(std::span<const Variant> hours);

// The grid's rows: row 0 the titles, row 1 the week's dates, then the listed
// employees and the totals row, nine cells each.
using ScheduleGridRows = std::vector<std::array<std::string, 9>>;
ScheduleGridRows WorkScheduleRows(Database& db, const std::optional<std::string>& category);

// Fill the grid of frmCurrentWorkSchedule for all employees, or for the
// category in its cboEmployee ("All Employees": all), on MainDatabase within
// the caller's step.
void FillWorkScheduleGrid(App& app);
void FillWorkScheduleGridByCategory(App& app);

}  // namespace kelvaro
