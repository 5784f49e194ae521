// The day's labour read from tblclock: only the rows of the date and the
// open shifts (both indexed), never the whole clock history.
#include "staff/labour/labour_day.h"

#include <algorithm>
#include <cmath>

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
  // Hundredths of hours times cents of rate: ten-thousandths of the money unit.
  const long double product = static_cast<long double>(decimal::toCents(hours)) * decimal::toCents(rate) *
                              (overtime ? 3 : 2);
  const long double cents = product / 200;
  return static_cast<std::int64_t>(cents < 0 ? -std::floor(-cents + 0.5L) : std::floor(cents + 0.5L));
}

double OpenShiftHours(std::optional<DateTime> shiftDate, std::string_view clockIn, DateTime now) {
  const double hours = ShiftHours(shiftDate, clockIn, now, ClockTimeText(now)).value_or(0);
  return hours > 0 ? hours : 0;
}

LabourDay ComputeLabourDay(Database& db, std::string_view dateText, DateTime now, std::string_view payPeriodHours) {
  std::vector<Listed> listed;
  ForEachClosedShiftOfDay(db, std::string(dateText),
                          [&](const std::vector<Variant>& row) { listed.push_back(Closed(row)); });

  const std::optional<double> threshold = OvertimeThreshold(payPeriodHours);
  ForEachOpenShiftRow(
      db, [&](const std::vector<Variant>& row) {
        const std::string in = Text(row[1]);
        const std::optional<DateTime> date = ParseDateTime(Text(row[3]));
        const double hours = OpenShiftHours(date, in, now);
        HoursSplit split{hours, 0};
        if (threshold) {
          const double before = HoursOnDates(db, static_cast<std::int64_t>(Leading(row[4])),
                                             WeekDateTexts(date.value_or(now)), CLng(row[5]));
          split = SplitOvertime(hours, before, threshold);
        }
        const double rate = Leading(row[2]);
        const bool overtime = split.overtime > 0;
        listed.push_back({{Text(row[0]), in, kOpenTimeOut, Text(row[2]), Cell(split.regular),
                           MoneyText(LabourCents(split.regular, rate, false)),
                           overtime ? Cell(split.overtime) : "0",
                           overtime ? MoneyText(LabourCents(split.overtime, rate, true)) : "0"},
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
  day.regularLabourCents = sums[1];
  return day;
}

}  // namespace kelvaro
