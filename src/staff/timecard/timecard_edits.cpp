// The time card's hand edits.
#include "staff/timecard/timecard_edits.h"

#include <algorithm>
#include <vector>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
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

// The rate of a shift of the employee on the date.
ShiftRate RateOn(Database& db, std::int64_t empId, const ShiftEntry& entry, EmployeeRecord* employee = nullptr) {
  EmployeeRecord e = FindEmployee(db, empId).value_or(EmployeeRecord{});
  if (employee) *employee = e;
  const std::string date = DateText(entry.date);
  return RateOfShift(e, entry.jobCode, IsPaidHoliday(db, date.substr(0, date.size() - 5)));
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

struct StoredShift {
  std::int64_t empId = 0;
  std::string date, paid;
  bool found = false;
};
StoredShift ReadShift(Database& db, std::int64_t id) {
  StoredShift s;
  if (const std::optional<ClockRowOwner> row = ReadClockRowOwner(db, id)) s = {row->empId, row->date, row->paid, true};
  return s;
}

// The stored row of an edit, read in the edit's transaction: none when it is
// gone or paid meanwhile (the outcome says which).
std::optional<StoredShift> EditableShift(Database& db, std::int64_t id, EditOutcome& outcome) {
  const StoredShift s = ReadShift(db, id);
  outcome = !s.found ? EditOutcome::Gone : IsPaidMark(s.paid) ? EditOutcome::Paid : EditOutcome::Done;
  if (outcome != EditOutcome::Done) return std::nullopt;
  return s;
}

std::optional<DateTime> DateOf(const std::string& text) {
  const Variant v(Trim(text));
  if (!IsDate(v)) return std::nullopt;
  return DateValue(v);
}

}  // namespace

std::optional<std::string> TypedClockText(const std::string& hour, const std::string& minutes,
                                          const std::string& half) {
  if (!AllDigits(hour) || hour.size() > 2 || !AllDigits(minutes) || minutes.size() != 2) return std::nullopt;
  const int h = std::stoi(hour), m = std::stoi(minutes);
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

void SplitWeekAgain(Database& db, std::int64_t empId, DateTime day, const std::string& payPeriodHours) {
  struct Shift {
    std::int64_t id;
    double date, start, hours;
    bool paid;
  };
  std::vector<Shift> shifts;
  ForEachClosedShiftOfWeek(
      db, empId, WeekDateTexts(day), [&](const std::vector<Variant>& row) {
        const std::optional<DateTime> date = DateOf(row[1].toTextOrEmpty());
        shifts.push_back({row[0].toInt64(), date ? date->serial : 0, HourOfDay(row[2].toTextOrEmpty()).value_or(0),
                          NumberOf(row[3]) + NumberOf(row[4]), IsPaidMark(row[5].toTextOrEmpty())});
      });
  std::sort(shifts.begin(), shifts.end(), [](const Shift& a, const Shift& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.start != b.start) return a.start < b.start;
    return a.id < b.id;
  });
  const std::optional<double> threshold = OvertimeThreshold(payPeriodHours);
  // The week's paid hours all count first, whatever their dates: a shift
  // added after the week was paid lies beyond them.
  double before = 0;
  for (const Shift& s : shifts)
    if (s.paid) before += s.hours;
  for (const Shift& s : shifts) {
    if (s.paid) continue;
    const HoursSplit split = threshold ? SplitOvertime(s.hours, before, threshold) : HoursSplit{s.hours, 0};
    SetShiftHours(db, s.id, split.regular, split.overtime);
    before += s.hours;
  }
}

std::int64_t AddShift(Database& db, std::int64_t empId, const ShiftEntry& entry, const std::string& payPeriodHours) {
  Database::Transaction tx(db);
  EmployeeRecord e;
  const ShiftRate rate = RateOn(db, empId, entry, &e);
  const std::int64_t id = AddShiftRow(db, empId, e.payType, e.name, ShiftRowOf(entry, rate));
  SplitWeekAgain(db, empId, entry.date, payPeriodHours);
  tx.commit();
  return id;
}

namespace {

// Rewrites a stored shift: a closed one with its hours and the weeks split
// again, an open one with only its clock-in (OUT empty, Total 0).
EditOutcome RewriteShift(Database& db, std::int64_t id, const ShiftEntry& entry, const std::string& payPeriodHours,
                         bool closed) {
  Database::Transaction tx(db);
  EditOutcome outcome;
  const std::optional<StoredShift> before = EditableShift(db, id, outcome);
  if (!before) return outcome;
  const ShiftRow shift = ShiftRowOf(entry, RateOn(db, before->empId, entry));
  if (!closed) {
    RewriteOpenShift(db, id, shift);
    tx.commit();
    return EditOutcome::Done;
  }
  RewriteClosedShift(db, id, shift);
  if (const std::optional<DateTime> old = DateOf(before->date);
      old && WeekStart(*old).serial != WeekStart(entry.date).serial)
    SplitWeekAgain(db, before->empId, *old, payPeriodHours);
  SplitWeekAgain(db, before->empId, entry.date, payPeriodHours);
  tx.commit();
  return EditOutcome::Done;
}

}  // namespace

EditOutcome UpdateShift(Database& db, std::int64_t id, const ShiftEntry& entry, const std::string& payPeriodHours) {
  return RewriteShift(db, id, entry, payPeriodHours, true);
}

EditOutcome UpdateClockIn(Database& db, std::int64_t id, const ShiftEntry& entry) {
  return RewriteShift(db, id, entry, "", false);
}

EditOutcome DeleteShift(Database& db, std::int64_t id, const std::string& payPeriodHours) {
  Database::Transaction tx(db);
  EditOutcome outcome;
  const std::optional<StoredShift> before = EditableShift(db, id, outcome);
  if (!before) return outcome;
  DeleteClockRow(db, id);
  if (const std::optional<DateTime> day = DateOf(before->date)) SplitWeekAgain(db, before->empId, *day, payPeriodHours);
  tx.commit();
  return EditOutcome::Done;
}

}  // namespace kelvaro
