// The time card's hand edits.
#include "staff/timecard/timecard_edits.h"

#include <algorithm>
#include <functional>
#include <limits>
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

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string DateText(DateTime d) { return Format(Variant(d), "Short Date"); }

// The month and day of a date ("12/25"), as the paid holidays are kept.
std::string MonthDayOf(DateTime d) {
  const std::string date = DateText(d);
  return date.substr(0, date.size() - 5);
}

// The rate of a shift of the employee on the date, and what it rests on: the
// employee's row (empty when none has the ID) and the day's being a paid
// holiday.
struct RateFacts {
  std::int64_t empId = 0;
  std::optional<EmployeeRowAsRead> read;
  EmployeeRecord employee;
  std::string monthDay;
  bool holiday = false;
  ShiftRate rate;
};
RateFacts ReadRate(Database& db, std::int64_t empId, const ShiftEntry& entry) {
  RateFacts f;
  f.empId = empId;
  f.read = LoadEmployee(db, empId);
  f.employee = f.read ? f.read->row : EmployeeRecord{};
  f.monthDay = MonthDayOf(entry.date);
  f.holiday = IsPaidHoliday(db, f.monthDay);
  f.rate = RateOfShift(f.employee, entry.jobCode, f.holiday);
  return f;
}
// Asked for ahead unless the employee's row waits already.
bool PrefetchRate(Database& db, std::int64_t empId, const ShiftEntry& entry) {
  if (!PrefetchEmployee(db, empId)) return false;
  PrefetchPaidHoliday(db, MonthDayOf(entry.date));
  return true;
}
// Under the lock, that the employee's row and the day stand as read.
void CheckRateStands(Database& db, const RateFacts& f) {
  CheckEmployeeStands(db, f.empId, f.read);
  CheckPaidHolidayStands(db, f.monthDay, f.holiday);
}

// A shift typed on the time card ends on its own date, or on the next day
// when its out reads earlier than its in; its hours are the real ones
// between the two instants.
double ShiftLength(const ShiftEntry& entry) {
  const std::optional<double> in = HourOfDay(entry.in), out = HourOfDay(entry.out);
  if (!in || !out) return 0;
  const DateTime outDay{entry.date.serial + (*out < *in ? 1 : 0)};
  return ShiftHours(entry.date, entry.in, outDay, entry.out).value_or(0);
}

// The row of a shift entry worked at that rate.
ShiftRow ShiftRowOf(const ShiftEntry& entry, const ShiftRate& rate) {
  return {DateText(entry.date), std::to_string(Weekday(entry.date)), entry.in, entry.out, ShiftLength(entry),
          rate.code, rate.rate, rate.type};
}

// How the stored row of an edit stands to the row the card read.
EditOutcome OutcomeOf(const std::optional<ShiftAsRead>& stored, const ShiftAsRead& asRead) {
  if (!stored) return EditOutcome::Gone;
  if (IsPaidMark(stored->asRead().paid)) return EditOutcome::Paid;
  return SameShift(*stored, asRead) ? EditOutcome::Done : EditOutcome::Changed;
}

std::int64_t IdOf(const ShiftAsRead& asRead) { return asRead.asRead().id; }

std::optional<DateTime> DateOf(const std::string& text) {
  const Variant v(Trim(text));
  if (!IsDate(v)) return std::nullopt;
  return DateValue(v);
}

// A closed shift of a week as the split reads it.
struct WeekShift {
  std::int64_t id;
  double date, start, hours;
  bool paid;
};
WeekShift WeekShiftOf(const ShiftFields& s) {
  const std::optional<DateTime> date = DateOf(s.date);
  return {s.id, date ? date->serial : 0, HourOfDay(s.in).value_or(0), NumberOf(s.total) + NumberOf(s.totalOT),
          IsPaidMark(s.paid)};
}

// The unpaid shifts' hours split again, each by its id.
struct ShiftSplit {
  std::int64_t id;
  HoursSplit split;
};
std::vector<ShiftSplit> WeekSplits(std::vector<WeekShift> shifts, const std::string& payPeriodHours) {
  std::sort(shifts.begin(), shifts.end(), [](const WeekShift& a, const WeekShift& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.start != b.start) return a.start < b.start;
    return a.id < b.id;
  });
  const std::optional<double> threshold = OvertimeThreshold(payPeriodHours);
  // The week's paid hours all count first, whatever their dates: a shift
  // added after the week was paid lies beyond them.
  double before = 0;
  for (const WeekShift& s : shifts)
    if (s.paid) before += s.hours;
  std::vector<ShiftSplit> splits;
  for (const WeekShift& s : shifts) {
    if (s.paid) continue;
    splits.push_back({s.id, threshold ? SplitOvertime(s.hours, before, threshold) : HoursSplit{s.hours, 0}});
    before += s.hours;
  }
  return splits;
}

// An edit's week as read before the lock, and as it reads once the edit is
// written: the edited row `id` left out, and the row as written (`now`) in
// its place when its date is one of the week's.
struct ReadWeek {
  std::vector<std::string> dates;
  std::vector<ShiftAsRead> shifts;
};
ReadWeek ReadWeekOf(Database& db, std::int64_t empId, DateTime day) {
  ReadWeek week{WeekDateTexts(day), {}};
  week.shifts = ReadWeekShifts(db, empId, week.dates);
  return week;
}
std::vector<WeekShift> WeekAfter(const ReadWeek& week, std::int64_t id, const std::optional<ShiftFields>& now) {
  std::vector<WeekShift> shifts;
  for (const ShiftAsRead& shift : week.shifts)
    if (shift.row.id != id) shifts.push_back(WeekShiftOf(shift.row));
  if (now && std::find(week.dates.begin(), week.dates.end(), Trim(now->date)) != week.dates.end())
    shifts.push_back(WeekShiftOf(*now));
  return shifts;
}
// The row a closed shift is written as, for WeekAfter.
ShiftFields ClosedRowOf(std::int64_t id, const ShiftRow& shift) {
  ShiftFields row;
  row.id = id;
  row.date = shift.date;
  row.in = shift.in;
  row.total = Variant(shift.total);
  row.totalOT = Variant("0");
  row.paid = "Pending";
  return row;
}
void QueueSplits(Database& db, const std::vector<ShiftSplit>& splits) {
  for (const ShiftSplit& s : splits) SetShiftHours(db, s.id, s.split.regular, s.split.overtime);
}

// An edit through the write runner: `read` reads what it rests on before
// the lock (a stored row that no longer allows it: nothing written), then
// `write` makes its checks and its writes, on a server with the commit in
// one exchange. Made again while they find the rows changed meanwhile;
// after the last try the outcome is ChangedElsewhere with the box that tells
// the user.
ToldOutcome RunEdit(Database& db, const std::string& button, const std::function<void()>& read,
                    const std::function<bool()>& write) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) { read(); };
  plan.write = [&](Database&) { return write() ? WriteOutcome::Stored : WriteOutcome::Duplicate; };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The employee's shifts were changed at another terminal while they were read: "
                                "nothing was stored. Press " + button + " again to make the edit as they now stand.",
                                "Time Card")};
}

}  // namespace

std::optional<std::string> TypedClockText(const std::string& hour, const std::string& minutes,
                                          const std::string& half) {
  if (!AllDigits(hour) || hour.size() > 2 || !AllDigits(minutes) || minutes.size() != 2) return std::nullopt;
  const std::int64_t h = WholeNumberEntry(hour).value_or(0), m = WholeNumberEntry(minutes).value_or(60);
  if (h < 1 || h > 12 || m > 59 || (half != "AM" && half != "PM")) return std::nullopt;
  return hour + ":" + minutes + " " + half;
}

ClockParts SplitClockText(const std::string& text) {
  if (text.size() < 3) return {};
  const std::string time = text.substr(0, text.size() - 3);
  ClockParts p;
  p.half = Trim(text.substr(text.size() - 3));
  const std::size_t colon = time.find(':');
  if (colon == std::string::npos) {
    p.minutes = time;
  } else {
    p.hours = time.substr(0, colon);
    p.minutes = time.substr(colon + 1);
  }
  return p;
}

void PrefetchAddShift(Database& db, std::int64_t empId, const ShiftEntry& entry) {
  if (PrefetchRate(db, empId, entry)) PrefetchWeekShifts(db, empId, WeekDateTexts(entry.date));
}

// The employee, the day's being a holiday and the week's shifts are read
// before the lock (on a server in one exchange); the new row goes in with
// its split, the week's other unpaid shifts with theirs.
std::int64_t AddShift(Database& db, std::int64_t empId, const ShiftEntry& entry, const std::string& payPeriodHours,
                      ToldOutcome& written) {
  QueuedInsert added;
  RateFacts rate;
  ReadWeek week;
  written = RunEdit(
      db, "Add",
      [&] {
        PrefetchAddShift(db, empId, entry);
        rate = ReadRate(db, empId, entry);
        week = ReadWeekOf(db, empId, entry.date);
      },
      [&] {
        ShiftRow shift = ShiftRowOf(entry, rate.rate);
        // The new row's id, unknown yet, is above every stored one.
        constexpr std::int64_t kNew = std::numeric_limits<std::int64_t>::max();
        HoursSplit own{shift.total, 0};
        std::vector<ShiftSplit> others;
        for (const ShiftSplit& s : WeekSplits(WeekAfter(week, kNew, ClosedRowOf(kNew, shift)), payPeriodHours))
          if (s.id == kNew)
            own = s.split;
          else
            others.push_back(s);
        CheckRateStands(db, rate);
        CheckWeekShiftsStand(db, empId, week.dates, week.shifts);
        shift.total = own.regular;
        added = AddShiftRow(db, empId, rate.employee.payType, rate.employee.name, shift, own.overtime);
        QueueSplits(db, others);
        return true;
      });
  if (written.outcome == WriteOutcome::ChangedElsewhere) return 0;  // nothing stored
  return added.id().value_or(0);
}

namespace {

// The edited row is read, then the employee, the day's being a holiday and
// the weeks split again, before the lock: a closed shift is rewritten with
// its hours and the weeks split again, an open one with only its clock-in
// (OUT empty, Total 0); the rewrite and the splits go with the checks.
EditOutcome RewriteShift(Database& db, const ShiftAsRead& asRead, const ShiftEntry& entry,
                         const std::string& payPeriodHours, bool closed, ToldOutcome& written) {
  const std::int64_t id = IdOf(asRead);
  EditOutcome outcome = EditOutcome::Done;
  std::optional<ShiftAsRead> owner;
  RateFacts rate;
  std::vector<ReadWeek> weeks;
  written = RunEdit(
      db, "Update",
      [&] {
        weeks.clear();
        owner = ReadShift(db, id);
        outcome = OutcomeOf(owner, asRead);
        if (outcome != EditOutcome::Done) return;
        const std::int64_t empId = owner->asRead().empId;
        const std::optional<DateTime> old = DateOf(owner->asRead().date);
        const bool oldWeekToo = closed && old && WeekStart(*old).serial != WeekStart(entry.date).serial;
        PrefetchRate(db, empId, entry);
        if (closed) PrefetchWeekShifts(db, empId, WeekDateTexts(entry.date));
        if (oldWeekToo) PrefetchWeekShifts(db, empId, WeekDateTexts(*old));
        rate = ReadRate(db, empId, entry);
        if (oldWeekToo) weeks.push_back(ReadWeekOf(db, empId, *old));
        if (closed) weeks.push_back(ReadWeekOf(db, empId, entry.date));
      },
      [&] {
        if (outcome != EditOutcome::Done) return false;
        CheckRateStands(db, rate);
        for (const ReadWeek& week : weeks) CheckWeekShiftsStand(db, owner->asRead().empId, week.dates, week.shifts);
        const ShiftRow shift = ShiftRowOf(entry, rate.rate);
        RewriteShift(db, *owner, shift, closed ? ShiftKept::Closed : ShiftKept::Open);
        for (const ReadWeek& week : weeks)
          QueueSplits(db, WeekSplits(WeekAfter(week, id, ClosedRowOf(id, shift)), payPeriodHours));
        return true;
      });
  return outcome;
}

}  // namespace

EditOutcome UpdateShift(Database& db, const ShiftAsRead& asRead, const ShiftEntry& entry,
                        const std::string& payPeriodHours, ToldOutcome& written) {
  return RewriteShift(db, asRead, entry, payPeriodHours, true, written);
}

EditOutcome UpdateClockIn(Database& db, const ShiftAsRead& asRead, const ShiftEntry& entry, ToldOutcome& written) {
  return RewriteShift(db, asRead, entry, "", false, written);
}

// The row is read, then its week, before the lock; the delete and the
// week's splits go with the checks.
EditOutcome DeleteShift(Database& db, const ShiftAsRead& asRead, const std::string& payPeriodHours,
                        ToldOutcome& written) {
  const std::int64_t id = IdOf(asRead);
  EditOutcome outcome = EditOutcome::Done;
  std::optional<ShiftAsRead> owner;
  std::optional<ReadWeek> week;
  written = RunEdit(
      db, "Delete",
      [&] {
        week.reset();
        owner = ReadShift(db, id);
        outcome = OutcomeOf(owner, asRead);
        if (outcome != EditOutcome::Done) return;
        if (const std::optional<DateTime> day = DateOf(owner->asRead().date))
          week = ReadWeekOf(db, owner->asRead().empId, *day);
      },
      [&] {
        if (outcome != EditOutcome::Done) return false;
        CheckShiftsStand(db, {*owner});
        if (week) CheckWeekShiftsStand(db, owner->asRead().empId, week->dates, week->shifts);
        DeleteClockRow(db, id);
        if (week) QueueSplits(db, WeekSplits(WeekAfter(*week, id, std::nullopt), payPeriodHours));
        return true;
      });
  return outcome;
}

}  // namespace kelvaro
