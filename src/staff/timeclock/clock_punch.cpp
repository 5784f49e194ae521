// The clock terminal's clock-in and clock-out.
#include "staff/timeclock/clock_punch.h"

#include <vector>

#include "core/money_entry.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/clock_hours.h"
#include "staff/timeclock/clock_records.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

namespace {

using Kind = PunchOutcome::Kind;

PunchOutcome Only(Kind kind) {
  PunchOutcome o;
  o.kind = kind;
  return o;
}

std::string TwoDecimals(double hours) { return Format(Variant(hours), "##.00"); }

bool IsOpen(const ClockRecord& r) { return !r.out.isNull() && Trim(r.out.toTextOrEmpty()).empty(); }

PunchOutcome ClockInNow(Database& db, const PunchRequest& request, const EmployeeRecord& e, bool firstEver,
                        std::optional<double> unpaid) {
  const std::string today = Format(Variant(request.now), "Short Date");
  const ShiftRate job = RateOfShift(e, request.jobCode, IsPaidHoliday(db, today.substr(0, today.size() - 5)));
  ClockIn row;
  row.date = today;
  row.day = std::to_string(Weekday(request.now));
  row.payType = e.payType;
  row.name = e.name;
  row.empId = e.empId;
  row.in = ClockTimeText(request.now);
  row.jobCode = job.code;
  row.rate = job.rate;
  row.type = job.type;
  AddClockIn(db, row);

  PunchOutcome o = Only(Kind::ClockedIn);
  o.time = row.in;
  o.hours = "0";
  o.payType = job.type == "H" ? "Holiday" : "Regular";
  o.jobCode = job.code;
  if (firstEver) {
    o.total = "0";
  } else if (unpaid) {
    o.total = TwoDecimals(*unpaid);
  }
  return o;
}

PunchOutcome ClockOutNow(Database& db, const PunchRequest& request, const EmployeeRecord& e, const ClockRecord& open,
                         std::optional<double> unpaid) {
  if (OnSalesDuty(db, e.empId)) return Only(Kind::OnDuty);
  const std::string out = ClockTimeText(request.now);
  std::optional<DateTime> inDate;
  if (IsDate(open.date)) inDate = DateValue(open.date);
  // A shift across midnight counts its elapsed hours; a clock-out 24 hours
  // or more after its clock-in (a forgotten punch-out) is never paid a
  // guess: it keeps 0 hours and is marked for the manager's correction.
  double hours = ShiftHours(inDate, open.in, request.now, out).value_or(0);
  const bool forgotten = hours >= 24;
  if (forgotten) hours = 0;
  if (hours < 0) return Only(Kind::OutBeforeIn);

  HoursSplit split{hours, 0};
  if (const auto threshold = OvertimeThreshold(request.payPeriodHours)) {
    const double before = HoursOnDates(db, e.empId, WeekDateTexts(inDate.value_or(request.now)), open.id);
    split = SplitOvertime(hours, before, threshold);
  }
  CloseClockRecord(db, open.id, out, split.regular, split.overtime, forgotten);

  PunchOutcome o = Only(Kind::ClockedOut);
  o.time = out;
  o.hours = TwoDecimals(hours);
  o.payType = open.type == "H" ? "Holiday" : "Regular";
  o.jobCode = open.jobCode;
  if (unpaid) o.total = TwoDecimals(*unpaid + hours);
  return o;
}

}  // namespace

PunchOutcome PunchClock(Database& db, const PunchRequest& request) {
  const std::optional<std::int64_t> id = EmployeeIdEntry(request.idText);
  if (!id) return Only(Kind::NotFound);
  Database::Transaction tx(db);
  const std::optional<EmployeeRecord> employee = FindEmployee(db, *id);
  if (!employee) return Only(Kind::NotFound);
  // The unpaid hours are read before anything is written.
  const std::optional<ClockRecord> last = LastClockRecord(db, employee->empId);
  std::optional<double> unpaid;
  if (last) unpaid = UnpaidHours(db, employee->empId);
  PunchOutcome o = last && IsOpen(*last) ? ClockOutNow(db, request, *employee, *last, unpaid)
                                         : ClockInNow(db, request, *employee, !last, unpaid);
  tx.commit();
  o.name = employee->name;
  o.empIdText = std::to_string(*id);
  o.date = Format(Variant(request.now), "Short Date");
  return o;
}

}  // namespace kelvaro
