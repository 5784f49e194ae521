// The day's labour read from tblclock: only the rows of the date and the
// open shifts (both indexed), never the whole clock history.
#include "staff/labour/labour_day.h"

#include <algorithm>

#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "core/listing_format.h"
#include "staff/timeclock/clock_hours.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

namespace {

constexpr const char* kOpenTimeOut = "---------";

// The leading number of a stored value; a stored number as it is.
double Leading(const Variant& v) { return v.isNumber() ? CDbl(v) : Val(v.toTextOrEmpty()); }
std::string Text(const Variant& v) { return v.isNull() ? std::string() : CStr(v); }
std::string Cell(double value) { return MoneyText(decimal::toCents(value)); }

struct Listed {
  LabourCells cells;
  bool open;
  double dayNumber;  // an open shift's date (0 when unreadable)
  double hourOfDay;  // the clock-in of an open shift, the clock-out of a closed one
};

Listed Closed(const std::vector<Variant>& row) {
  // Name, In, out, Rate, Total, TotalOT
  const double rate = Leading(row[3]);
  const double regular = Leading(row[4]);
  const double overtime = Leading(row[5]);
  const std::string out = Text(row[2]);
  return {{Text(row[0]), Text(row[1]), out, Text(row[3]), Cell(regular), MoneyText(LabourCents(regular, rate, false)),
           Cell(overtime), MoneyText(LabourCents(overtime, rate, true))},
          false,
          0,
          HourOfDay(out).value_or(0)};
}

}  // namespace

std::int64_t LabourCents(double hours, double rate, bool overtime) {
  // The stored rate as it is (a holiday rate of 10.875 too), rounded once.
  return decimal::toCents(hours * rate * (overtime ? 1.5 : 1));
}

double OpenShiftHours(std::optional<DateTime> shiftDate, std::string_view clockIn, DateTime now) {
  const double hours = ShiftHours(shiftDate, clockIn, now, ClockTimeText(now)).value_or(0);
  return hours > 0 ? hours : 0;
}

namespace {

// The figures of one shift: its regular and overtime hours at its rate.
struct ShiftFigures {
  double rate, regular, overtime;
};

// The open shifts of any date, each counted up to `now` and split by the
// week's overtime (the hours of every shift's week read in one statement);
// `f` gets the row (Name, In, Rate, Date) and its figures.
template <typename F>
void ForEachOpenShift(Database& db, DateTime now, std::string_view payPeriodHours, F f) {
  const std::optional<double> threshold = OvertimeThreshold(payPeriodHours);
  std::vector<std::vector<Variant>> rows;
  std::vector<std::optional<DateTime>> dates;
  std::vector<HoursAsked> weeks;
  ForEachOpenShiftRow(db, [&](const std::vector<Variant>& row) {
    const std::optional<DateTime> date = ParseDateTime(Text(row[3]));
    if (threshold)
      weeks.push_back({static_cast<std::int64_t>(Leading(row[4])), WeekDateTexts(date.value_or(now)), CLng(row[5])});
    rows.push_back(row);
    dates.push_back(date);
  });
  const std::vector<double> before = HoursOnDatesEach(db, weeks);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double hours = OpenShiftHours(dates[i], Text(rows[i][1]), now);
    const HoursSplit split = threshold ? SplitOvertime(hours, before[i], threshold) : HoursSplit{hours, 0};
    f(rows[i], dates[i], ShiftFigures{Leading(rows[i][2]), split.regular, split.overtime});
  }
}

}  // namespace

LabourDay ComputeLabourDay(Database& db, std::string_view dateText, DateTime now, std::string_view payPeriodHours) {
  std::vector<Listed> listed;
  ForEachClosedShiftOfDay(db, std::string(dateText),
                          [&](const std::vector<Variant>& row) { listed.push_back(Closed(row)); });

  ForEachOpenShift(db, now, payPeriodHours,
                   [&](const std::vector<Variant>& row, std::optional<DateTime> date, const ShiftFigures& s) {
                     const std::string in = Text(row[1]);
                     const bool overtime = s.overtime > 0;
                     listed.push_back({{Text(row[0]), in, kOpenTimeOut, Text(row[2]), Cell(s.regular),
                                        MoneyText(LabourCents(s.regular, s.rate, false)),
                                        overtime ? Cell(s.overtime) : "0",
                                        overtime ? MoneyText(LabourCents(s.overtime, s.rate, true)) : "0"},
                                       true,
                                       date ? static_cast<double>(DayNumber(*date)) : 0,
                                       HourOfDay(in).value_or(0)});
                   });

  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    if (a.open != b.open) return a.open;
    if (a.open && a.dayNumber != b.dayNumber) return a.dayNumber < b.dayNumber;
    return a.hourOfDay < b.hourOfDay;
  });

  LabourDay day;
  std::array<std::int64_t, 4> sums{};  // columns 4 to 7 in cents
  for (Listed& l : listed) {
    for (std::size_t c = 4; c < 8; ++c)
      if (const std::optional<std::int64_t> cents = CellCents(l.cells[c])) sums[c - 4] += *cents;
    day.rows.push_back(std::move(l.cells));
  }
  if (!day.rows.empty()) {
    day.regularHours = MoneyText(sums[0]);
    day.regularLabour = MoneyText(sums[1]);
    day.overtimeHours = MoneyText(sums[2]);
    day.overtimeLabour = MoneyText(sums[3]);
  }
  day.labourCents = sums[1] + sums[3];
  return day;
}

void PrefetchDayLabour(Database& db, std::string_view dateText) { PrefetchDayShifts(db, std::string(dateText)); }

std::int64_t DayLabourCents(Database& db, std::string_view dateText, DateTime now, std::string_view payPeriodHours) {
  std::int64_t cents = 0;
  // Each shift's regular and overtime pay rounded on its own, as listed, then
  // times the shifts alike.
  ForEachClosedShiftRateAndTotal(db, std::string(dateText), [&](const Database::RowView& row) {
    const double rate = Leading(row[0]);
    cents += (LabourCents(Leading(row[1]), rate, false) + LabourCents(Leading(row[2]), rate, true)) *
             row.integer(3).value_or(0);
  });
  ForEachOpenShift(db, now, payPeriodHours,
                   [&](const std::vector<Variant>&, std::optional<DateTime>, const ShiftFigures& s) {
                     cents += LabourCents(s.regular, s.rate, false) + LabourCents(s.overtime, s.rate, true);
                   });
  return cents;
}

}  // namespace kelvaro
