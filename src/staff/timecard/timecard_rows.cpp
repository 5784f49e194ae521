// The time card's rows, cells and totals.
#include "staff/timecard/timecard_rows.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/grid.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/labour/labour_day.h"
#include "staff/timeclock/clock_records.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

namespace {

// Turns stored clock records into time card rows, grid cells and totals. The readers pass each
// shift through RecordOf and return the records in id order, whichever query found them.
// TimeCardCells and TotalsOf then work from the same records and price them through PayCents, so
// the pay totals are sums of amounts rounded per shift. The grid is reset to its heading row
// before rows are added, and the column order set here must match the order of the cells.
struct Column {
  const char* heading;
  int width;      // twips
  int alignment;  // -1: the grid's own
};
// One entry for each of the cells 0 to 10 that TimeCardCells builds, in the same order. Moving a
// column means changing both, and TimeCardLine too, which picks its cells by number.
constexpr Column kHeadings[] = {{"Code", 600, 3},     {"Day", 600, -1},      {"Date", 1100, -1},
                                {"IN", 1000, 3},      {"OUT", 1000, 3},      {"Rate", 800, 3},
                                {"Reg. Hrs", 900, 3}, {"OT Hrs", 900, 3},    {"Reg. Pay", 1000, 3},
                                {"OT Pay", 1000, 3},  {"Check No.", 1200, 1}};

// Null and empty text both count as no value; a stored 0 is a value.
bool Filled(const Variant& v) { return !v.isNull() && !v.toTextOrEmpty().empty(); }

TimeCardRecord RecordOf(const ShiftAsRead& shift) {
  const ShiftFields& s = shift.row;
  TimeCardRecord r;
  r.id = s.id;
  r.date = s.date;
  r.day = s.day;
  r.in = s.in;
  r.out = s.out.toTextOrEmpty();
  r.rate = s.rate.toTextOrEmpty();
  r.total = NumberOf(s.total);
  // The flag is kept beside the number because a shift without a total shows a blank cell, while a
  // total of 0 shows ".00".
  r.hasTotal = Filled(s.total);
  r.totalOT = NumberOf(s.totalOT);
  r.hasTotalOT = Filled(s.totalOT);
  r.paid = s.paid;
  r.jobCode = s.jobCode;
  r.needsCorrection = s.correction == kCorrectionNeeded;
  // The shift is kept whole as it was read: the edits compare it with the stored row and store
  // nothing when that row has changed since.
  r.asRead = shift;
  return r;
}

// The shifts a reader gives, sorted by id as the grid sorted on its id column.
std::vector<TimeCardRecord> Read(const std::function<void(const ShiftFn&)>& read) {
  std::vector<TimeCardRecord> rows;
  read([&](const ShiftAsRead& shift) { rows.push_back(RecordOf(shift)); });
  std::sort(rows.begin(), rows.end(), [](const TimeCardRecord& a, const TimeCardRecord& b) { return a.id < b.id; });
  return rows;
}

// The factor only selects between regular and overtime pay: 1 is regular and any other value is
// overtime. Changing the 1.5 the callers pass would not change the amount, which LabourCents works
// out.
long long PayCents(double hours, double rate, double factor) {
  return LabourCents(hours, rate, factor != 1);
}

// Zero hours or a zero rate shows "0"; an amount that merely rounds to no cents shows ".00".
std::string PayCell(double hours, double rate, double factor) {
  if (hours == 0 || rate == 0) return "0";
  return CentsText(PayCents(hours, rate, factor));
}

// Whole numbers 1 to 7 become names, so "1" gives Sun and "5" gives Thur. Other text, such as a
// name already stored, comes back unchanged.
std::string DayName(const std::string& day) {
  static const char* const kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
  const double n = Val(day);
  if (n >= 1 && n <= 7 && n == std::floor(n)) return kNames[static_cast<int>(n) - 1];
  return day;
}

// The condition is put into the statement as it stands, so it must be fixed text with exactly one
// "?"; the searched value goes in through key. No match leaves the result empty.
std::optional<TimeCardEmployee> Employee(Database& db, const std::string& where, const Variant& key) {
  std::optional<TimeCardEmployee> found;
  db.forEachRow("select EmpID, Name, Pay, PayType from tblemployee where " + where + " limit 1", {key},
                [&](const std::vector<Variant>& row) {
                  found = TimeCardEmployee{row[0].toInt64(), row[1].toTextOrEmpty(), NumberToText(NumberOf(row[2])),
                                           row[3].toTextOrEmpty()};
                });
  return found;
}

}  // namespace

namespace {

std::string DateList(const std::vector<std::string>& dates) {
  std::string listed;
  for (const std::string& date : dates) listed += (listed.empty() ? "" : ", ") + date;
  return listed;
}

}  // namespace

// No dates give an empty text, so the result can be shown without checking first.
std::string CorrectionNote(const std::vector<std::string>& dates) {
  if (dates.empty()) return {};
  return "Needs the manager's correction (clocked out 24 h or more after clock-in, 0 hours): " + DateList(dates);
}

// At least one date is expected, as there is no wording for none. The count also sets the grammar:
// one date gives "shift ... was ... counts ... it?", more give "shifts ... were ... count ...
// them?".
std::string CorrectionWarning(const std::vector<std::string>& dates) {
  const bool one = dates.size() == 1;
  return std::string("The shift") + (one ? "" : "s") + " of " + DateList(dates) + (one ? " was" : " were") +
         " clocked out 24 hours or more after clock-in and count" + (one ? "s" : "") +
         " 0 hours until the manager corrects " + (one ? "it" : "them") + " on the time card. Pay this paycheck without " +
         (one ? "it?" : "them?");
}

// Dates keep the order of the rows, and a date is listed twice when two of its shifts need
// correcting.
std::vector<std::string> DatesNeedingCorrection(const std::vector<TimeCardRecord>& rows) {
  std::vector<std::string> dates;
  for (const TimeCardRecord& r : rows)
    if (r.needsCorrection) dates.push_back(r.date);
  return dates;
}

// There is no leading zero, as in the "##.00" cells: 1250 gives "12.50", 5 gives ".05", 0 gives
// ".00" and -75 gives "-.75".
std::string CentsText(long long cents) {
  const bool negative = cents < 0;
  // The sign is taken off first because the remainder of a negative number is negative too, which
  // would put a second minus after the point.
  const long long a = negative ? -cents : cents;
  const long long whole = a / 100, part = a % 100;
  std::string text = (negative ? "-" : "") + (whole ? std::to_string(whole) : std::string()) + ".";
  if (part < 10) text += "0";
  return text + std::to_string(part);
}

// Builds 14 cells, of which the first 11 have headings. The last three carry the row id, the day
// as stored and the optional month-plus-day figure.
std::vector<std::string> TimeCardCells(const TimeCardRecord& r, bool monthPlusDay) {
  const double rate = Val(r.rate);
  std::string monthDay;
  if (monthPlusDay && IsDate(Variant(r.date))) {
    const DateTime d = DateValue(Variant(r.date));
    // The two numbers are added, not joined: month 3 and day 15 give "18". The cell stays blank
    // when the date can't be read.
    monthDay = std::to_string(Month(d) + Day(d));
  }
  return {r.jobCode.empty() ? "JB1" : r.jobCode,
          DayName(r.day),
          r.date,
          r.in,
          r.out,
          r.rate,
          r.hasTotal ? Format(Variant(r.total), "##.00") : "",
          r.hasTotalOT ? Format(Variant(r.totalOT), "##.00") : "",
          PayCell(r.total, rate, 1),
          PayCell(r.totalOT, rate, 1.5),
          r.paid,
          std::to_string(r.id),
          r.day,
          monthDay};
}

// Leaves only the heading row. At least 11 columns must be asked for, since headings are written
// to columns 0 to 10.
void ResetTimeCardGrid(Grid& grid, int cols) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(cols);
  for (int c = 0; c < 11; ++c) {
    grid.setColWidth(c, kHeadings[c].width);
    grid.setTextMatrix(0, c, kHeadings[c].heading);
    if (kHeadings[c].alignment >= 0) grid.setColAlignment(c, kHeadings[c].alignment);
  }
}

void AddTimeCardRows(Grid& grid, const std::vector<TimeCardRecord>& rows, bool monthPlusDay) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const TimeCardRecord& r : rows) cells.push_back(TimeCardCells(r, monthPlusDay));
  // The rows are handed over in one call, after all cells are built.
  grid.addRows(std::move(cells));
}

// Sums are kept in whole cents, so adding many shifts builds up no fractions. A total that nothing
// was added to stays empty, which TotalText shows as "0".
TimeCardTotals TotalsOf(const std::vector<TimeCardRecord>& rows) {
  TimeCardTotals t;
  auto add = [](std::optional<long long>& total, long long amount) { total = total.value_or(0) + amount; };
  for (const TimeCardRecord& r : rows) {
    const double rate = Val(r.rate);
    if (r.hasTotal) add(t.hours, decimal::toCents(r.total));
    if (r.hasTotalOT) add(t.hoursOT, decimal::toCents(r.totalOT));
    // Pay is added for every row, even one without hours, so a single shift is enough to turn the
    // pay total from empty into an amount, if only 0 cents.
    add(t.pay, PayCents(r.total, rate, 1));
    add(t.payOT, PayCents(r.totalOT, rate, 1.5));
  }
  return t;
}

// Empty gives "0" but a sum of 0 gives ".00"; 4025 gives "40.25", for hours as well as for pay.
std::string TotalText(const std::optional<long long>& total) { return total ? CentsText(*total) : "0"; }

std::vector<TimeCardRecord> PeriodRecords(Database& db, std::int64_t empId, DateTime start, DateTime end) {
  // A period of up to a year is read by its dates (the EmpID and Date index),
  // written as the system writes them (m/d/yyyy); a longer one reads all the
  // employee's shifts and compares their dates.
  if (end.serial >= start.serial && end.serial - start.serial <= 366) {
    std::vector<std::string> dates;
    // Both ends are included: a start and an end 6 days on give 7 dates. Steps are whole days from
    // the start, so both ends should carry no time of day: from 100.5 to 102 the last day would be
    // missed.
    for (double d = start.serial; d <= end.serial; ++d) {
      const DateTime day{d};
      dates.push_back(std::to_string(Month(day)) + "/" + std::to_string(Day(day)) + "/" + std::to_string(Year(day)));
    }
    return Read([&](const ShiftFn& row) { ForEachClosedShiftDated(db, empId, dates, row); });
  }
  // An end before the start also comes here, and no date can then pass the comparison, so the
  // result is empty.
  std::vector<TimeCardRecord> rows;
  for (TimeCardRecord& r : Read([&](const ShiftFn& row) { ForEachClosedShift(db, empId, row); })) {
    const Variant date(Trim(r.date));
    // A shift whose date can't be read belongs to no period and is left out.
    if (!IsDate(date)) continue;
    const DateTime d = DateValue(date);
    // Both ends count, and the id order from Read is kept.
    if (start.serial <= d.serial && d.serial <= end.serial) rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<TimeCardRecord> PaidRecords(Database& db, const std::string& check) {
  return Read([&](const ShiftFn& row) { ForEachShiftPaidBy(db, check, row); });
}

std::vector<TimeCardRecord> PendingRecords(Database& db, std::int64_t empId, bool openShifts) {
  return Read([&](const ShiftFn& row) { ForEachPendingShift(db, empId, openShifts, row); });
}

std::optional<TimeCardEmployee> TimeCardEmployeeById(Database& db, std::int64_t empId) {
  return Employee(db, "EmpID = ?", Variant(empId));
}

std::optional<TimeCardEmployee> TimeCardEmployeeByName(Database& db, const std::string& name) {
  return Employee(db, "Name = ?", Variant(name));
}

}  // namespace kelvaro
