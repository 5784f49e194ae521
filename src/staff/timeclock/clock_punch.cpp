// The clock terminal's clock-in and clock-out.
#include "staff/timeclock/clock_punch.h"

#include <vector>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/clock_hours.h"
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

// The rate and job code of the choice; JB2 and JB3 without a rate fall back
// to JB1's rate.
struct JobRate {
  std::string code;
  double rate;
};
JobRate RateFor(const EmployeeRecord& e, int jobCode) {
  const double rates[] = {e.pay, e.pay2, e.pay3};
  const int chosen = jobCode >= 1 && jobCode <= 3 ? jobCode : 1;
  if (chosen == 1 || rates[chosen - 1] == 0) return {"JB1", e.pay};
  return {"JB" + std::to_string(chosen), rates[chosen - 1]};
}

bool IsOpen(const ClockRecord& r) { return !r.out.isNull() && Trim(r.out.toTextOrEmpty()).empty(); }

std::vector<std::string> WeekDates(DateTime day) {
  std::vector<std::string> dates;
  const DateTime sunday = WeekStart(day);
  for (int i = 0; i < 7; ++i) dates.push_back(Format(Variant(DateTime{sunday.serial + i}), "Short Date"));
  return dates;
}

PunchOutcome ClockInNow(Database& db, const PunchRequest& request, const EmployeeRecord& e, bool firstEver,
                        std::optional<double> unpaid) {
  const std::string today = Format(Variant(request.now), "Short Date");
  const JobRate job = RateFor(e, request.jobCode);
  const bool holiday = IsPaidHoliday(db, today.substr(0, today.size() - 5));
  const bool hourly = e.payType == "Hourly";
  ClockIn row;
  row.date = today;
  row.day = std::to_string(Weekday(request.now));
  row.payType = e.payType;
  row.name = e.name;
  row.empId = e.empId;
  row.in = ClockTimeText(request.now);
  row.jobCode = job.code;
  const bool holidayRate = holiday && hourly && job.rate != 0;
  row.rate = holidayRate ? job.rate * 1.5 : (hourly ? job.rate : 0);
  row.type = holidayRate ? "H" : "R";
  AddClockIn(db, row);

  PunchOutcome o = Only(Kind::ClockedIn);
  o.time = row.in;
  o.hours = "0";
  o.payType = holidayRate ? "Holiday" : "Regular";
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
  const double hours = ShiftHours(inDate, open.in, request.now, out).value_or(0);
  if (hours < 0) return Only(Kind::OutBeforeIn);

  HoursSplit split{hours, 0};
  if (const auto threshold = OvertimeThreshold(request.payPeriodHours)) {
    const double before = HoursOnDates(db, e.empId, WeekDates(inDate.value_or(request.now)), open.id);
    split = SplitOvertime(hours, before, threshold);
  }
  CloseClockRecord(db, open.id, out, split.regular, split.overtime);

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
  const double id = Val(request.idText);
  Database::Transaction tx(db);
  const std::optional<EmployeeRecord> employee = FindEmployee(db, id);
  if (!employee) return Only(Kind::NotFound);
  // The unpaid hours are read before anything is written.
  const std::optional<ClockRecord> last = LastClockRecord(db, employee->empId);
  std::optional<double> unpaid;
  if (last) unpaid = UnpaidHours(db, employee->empId);
  PunchOutcome o = last && IsOpen(*last) ? ClockOutNow(db, request, *employee, *last, unpaid)
                                         : ClockInNow(db, request, *employee, !last, unpaid);
  tx.commit();
  o.name = employee->name;
  o.empIdText = NumberToText(id);
  o.date = Format(Variant(request.now), "Short Date");
  return o;
}

}  // namespace kelvaro
