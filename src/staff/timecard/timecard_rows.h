// The time card's grid rows: the clock records it lists (by period, by the
// paycheck that paid them, or still pending), the 14 cells of one row, the
// columns of the grid and the totals of the rows shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

class Grid;

// One tblclock row as the time card shows it.
struct TimeCardRecord {
  std::int64_t id = 0;
  std::string date, day, in, out, rate, paid, jobCode;
  double total = 0, totalOT = 0;
  bool hasTotal = false, hasTotalOT = false;  // an empty field leaves its cell empty
  bool needsCorrection = false;  // clocked out 24 hours or more after its clock-in, kept at 0 hours
  ShiftAsRead asRead;  // what the time card's edits and the paycheck stand on
};

// The words the time card and the paycheck show for the listed shifts that
// need the manager's correction, by their dates; empty when none does.
std::string CorrectionNote(const std::vector<std::string>& dates);
// The paycheck's question before it pays without them.
std::string CorrectionWarning(const std::vector<std::string>& dates);
// The dates of the rows that need it, in their order.
std::vector<std::string> DatesNeedingCorrection(const std::vector<TimeCardRecord>& rows);

// The grid's columns addressed by number.
namespace timecard_col {
constexpr int kCode = 0, kDay = 1, kDate = 2, kIn = 3, kOut = 4, kRate = 5, kRegHours = 6, kOtHours = 7,
              kRegPay = 8, kOtPay = 9, kCheck = 10, kId = 11, kDayNumber = 12, kMonthDay = 13;
}

// The cells of columns 0 to 13. Pay is hours x rate (x 1.5 for overtime) to
// the cent, half away from zero, "0" when the rate or the hours are 0.
// Column 13 holds month + day for the pending views, else stays empty.
std::vector<std::string> TimeCardCells(const TimeCardRecord& r, bool monthPlusDay);

// Empties the grid and lays out its heading row: 14 columns (15 for the
// pending views), widths and alignments.
void ResetTimeCardGrid(Grid& grid, int cols = 14);

// Appends the rows (already in id order) to the grid.
void AddTimeCardRows(Grid& grid, const std::vector<TimeCardRecord>& rows, bool monthPlusDay);

// Totals of the rows listed: hours in hundredths, pay in cents; none when
// no row is listed or no cell of the column holds a number (an empty Total).
struct TimeCardTotals {
  std::optional<long long> hours, hoursOT, pay, payOT;
  // Regular and overtime pay together.
  long long payCents() const { return pay.value_or(0) + payOT.value_or(0); }
};
TimeCardTotals TotalsOf(const std::vector<TimeCardRecord>& rows);
// A total as its label shows it: "####.00", "0" when there is none.
std::string TotalText(const std::optional<long long>& total);

// The employee's closed shifts dated from start to end (both included), in
// id order; the dates compare as dates.
std::vector<TimeCardRecord> PeriodRecords(Database& db, std::int64_t empId, DateTime start, DateTime end);
// The closed shifts whose paid text equals the check number, any employee.
std::vector<TimeCardRecord> PaidRecords(Database& db, const std::string& check);
// The employee's shifts whose paid is exactly "Pending": the closed ones
// (openShifts false) or the open ones.
std::vector<TimeCardRecord> PendingRecords(Database& db, std::int64_t empId, bool openShifts);

// The employee's labels as the views show them.
struct TimeCardEmployee {
  std::int64_t empId = 0;
  std::string name, rate = "0", payType;
};
std::optional<TimeCardEmployee> TimeCardEmployeeById(Database& db, std::int64_t empId);
std::optional<TimeCardEmployee> TimeCardEmployeeByName(Database& db, const std::string& name);

// Money in cents as "##.00" writes it (.50, 12.05).
std::string CentsText(long long cents);

}  // namespace kelvaro
