// The clock terminal's clock-in and clock-out.
#include "staff/timeclock/clock_punch.h"

#include <algorithm>
#include <vector>

#include "core/money_entry.h"
#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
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

bool IsOpen(const ShiftFields& r) { return !r.out.isNull() && Trim(r.out.toTextOrEmpty()).empty(); }

// A punch worked out on what it read: what the window shows, and the record
// it adds or closes (neither when it is refused or finds no one).
struct ClosedShift {
  std::int64_t id = 0;
  std::string out;
  HoursSplit split;
  bool forgotten = false;
};
struct Punch {
  PunchOutcome outcome;
  std::optional<ClockIn> in;
  std::optional<ClosedShift> out;
};

// The week whose other hours split a clock-out's overtime: that of its open
// shift's date (of the day when the date can't be read); none when no open
// shift is clocked out or overtime is not paid.
std::optional<std::vector<std::string>> OvertimeWeek(const PunchRequest& request, const PunchFacts& f) {
  if (!f.last || !IsOpen(f.last->row) || !OvertimeThreshold(request.payPeriodHours)) return std::nullopt;
  const Variant date(f.last->row.date);
  return WeekDateTexts(IsDate(date) ? DateValue(date) : request.now);
}

// The facts of a punch: the day's and the day before's weeks are asked with
// them, and another read asks for the open shift's when it is neither.
PunchFacts ReadFacts(Database& db, const PunchRequest& request, PunchAsked& asked) {
  PunchFacts f = ReadPunchFacts(db, asked);
  for (std::optional<std::vector<std::string>> week = OvertimeWeek(request, f);
       week && std::find(asked.weeks.begin(), asked.weeks.end(), *week) == asked.weeks.end();
       week = OvertimeWeek(request, f)) {
    asked.weeks.push_back(*week);
    f = ReadPunchFacts(db, asked);
  }
  return f;
}

Punch ClockInNow(const PunchRequest& request, const PunchFacts& f) {
  const EmployeeRecord& e = f.employee->row;
  const std::string today = Format(Variant(request.now), "Short Date");
  const ShiftRate job = RateOfShift(e, request.jobCode, f.holiday);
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

  PunchOutcome o = Only(Kind::ClockedIn);
  o.time = row.in;
  o.hours = "0";
  o.payType = job.type == "H" ? "Holiday" : "Regular";
  o.jobCode = job.code;
  if (!f.last) {
    o.total = "0";
  } else if (f.unpaid) {
    o.total = TwoDecimals(*f.unpaid);
  }
  return {o, row, std::nullopt};
}

Punch ClockOutNow(const PunchRequest& request, const PunchAsked& asked, const PunchFacts& f) {
  const ShiftFields& open = f.last->row;
  if (f.onDuty) return {Only(Kind::OnDuty), std::nullopt, std::nullopt};
  const std::string out = ClockTimeText(request.now);
  std::optional<DateTime> inDate;
  if (const Variant date(open.date); IsDate(date)) inDate = DateValue(date);
  // A shift across midnight counts its elapsed hours; a clock-out 24 hours
  // or more after its clock-in (a forgotten punch-out) is never paid a
  // guess: it keeps 0 hours and is marked for the manager's correction.
  double hours = ShiftHours(inDate, open.in, request.now, out).value_or(0);
  const bool forgotten = hours >= 24;
  if (forgotten) hours = 0;
  if (hours < 0) return {Only(Kind::OutBeforeIn), std::nullopt, std::nullopt};

  HoursSplit split{hours, 0};
  if (const std::optional<std::vector<std::string>> week = OvertimeWeek(request, f)) {
    const auto at = std::find(asked.weeks.begin(), asked.weeks.end(), *week) - asked.weeks.begin();
    split = SplitOvertime(hours, f.weekHours.at(static_cast<std::size_t>(at)), OvertimeThreshold(request.payPeriodHours));
  }

  PunchOutcome o = Only(Kind::ClockedOut);
  o.time = out;
  o.hours = TwoDecimals(hours);
  o.payType = open.type == "H" ? "Holiday" : "Regular";
  o.jobCode = open.jobCode;
  if (f.unpaid) o.total = TwoDecimals(*f.unpaid + hours);
  return {o, std::nullopt, ClosedShift{open.id, out, split, forgotten}};
}

Punch WorkOut(const PunchRequest& request, const PunchAsked& asked, const PunchFacts& f) {
  if (!f.employee) return {Only(Kind::NotFound), std::nullopt, std::nullopt};
  Punch punch = f.last && IsOpen(f.last->row) ? ClockOutNow(request, asked, f) : ClockInNow(request, f);
  punch.outcome.name = f.employee->row.name;
  punch.outcome.empIdText = std::to_string(f.employee->row.empId);
  punch.outcome.date = Format(Variant(request.now), "Short Date");
  return punch;
}

void QueuePunch(Database& db, const Punch& punch) {
  if (punch.in) AddClockIn(db, *punch.in);
  if (punch.out)
    CloseClockRecord(db, punch.out->id, punch.out->out, punch.out->split.regular, punch.out->split.overtime,
                     punch.out->forgotten);
}

// What the punch asks about: the employee of the typed ID, the day's month
// and day, and, with overtime paid, the day's and the day before's weeks
// (those of a shift that began one day or the other).
std::optional<PunchAsked> AskedOf(const PunchRequest& request) {
  const std::optional<std::int64_t> id = EmployeeIdEntry(request.idText);
  if (!id) return std::nullopt;
  const std::string today = Format(Variant(request.now), "Short Date");
  PunchAsked asked{*id, today.substr(0, today.size() - 5), {}};
  if (OvertimeThreshold(request.payPeriodHours)) {
    asked.weeks.push_back(WeekDateTexts(request.now));
    std::vector<std::string> dayBefore = WeekDateTexts(DateTime{request.now.serial - 1});
    if (dayBefore != asked.weeks.front()) asked.weeks.push_back(std::move(dayBefore));
  }
  return asked;
}

}  // namespace

void PrefetchPunch(Database& db, const PunchRequest& request) {
  if (const std::optional<PunchAsked> asked = AskedOf(request)) PrefetchPunchFacts(db, *asked);
}

// What the punch rests on is read before its transaction and checked under
// the lock with its write (on a server with its commit, in one exchange);
// worked out again on what it reads then while it changed meanwhile (a few
// times, then nothing is stored and the outcome carries the box).
PunchOutcome PunchClock(Database& db, const PunchRequest& request) {
  const std::optional<PunchAsked> asked = AskedOf(request);
  if (!asked) return Only(Kind::NotFound);
  PunchAsked tried;
  PunchFacts facts;
  Punch punch;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.read = [&](Database&) {
    tried = *asked;
    facts = ReadFacts(db, request, tried);
    punch = WorkOut(request, tried, facts);
  };
  plan.write = [&](Database&) {
    if (!punch.in && !punch.out) return WriteOutcome::Stored;  // nothing to store
    CheckPunchFactsStand(db, tried, facts);
    QueuePunch(db, punch);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) {
    PunchOutcome told;
    told.written = {WriteOutcome::ChangedElsewhere,
                    RuntimeError(err::kChangedMeanwhile,
                                 "This employee's clock records were changed at another terminal while they were "
                                 "read: nothing was stored. Press ENTER again to clock in or out as they now stand.",
                                 "Time Clock")};
    return told;
  }
  return punch.outcome;
}

}  // namespace kelvaro
