// The clock rows (tblclock): the one place that reads and writes them. The
// time clock's punches, the time card's shifts and their hand edits, the
// paychecks' stamping of the shifts they pay, the day's labour and the
// open shifts that sales duty, dispatch and the shut-down ask about. A
// function that writes more than one statement runs in a transaction of its
// own, or joins the caller's (transactions nest).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

// The rows of a query, each as its values in the order the function names.
using ClockRowFn = std::function<void(const std::vector<Variant>&)>;

// A clock row as the time card, the paycheck and the clock read it, for
// the checks that it still stands so (a text's Null as empty; out, Rate,
// Total and TotalOT as stored, out Null when never written; the checks hold
// Null as Null).
struct ShiftFields {
  std::int64_t id = 0, empId = 0;
  std::string date, day, in;
  Variant out, rate, total, totalOT;
  std::string paid, jobCode, type, correction;
};
using ShiftAsRead = RowAsRead<ShiftFields>;
using ShiftFn = std::function<void(const ShiftAsRead&)>;

// What a clock-in or -out of an employee rests on, read in one statement:
// the employee (none: nothing else is read), their last clock record (the
// one added last; none before the first clock-in), the hours (Total and
// TotalOT) of their unpaid records, those whose paid reads exactly
// "Pending" between blanks (none when no record is unpaid), whether one
// tblholiday row's month "/" day equals the text ("12/25"), whether they are
// on sales or delivery duty (a row in tblservers), and the hours of their
// records dated on each week's dates, the last record left out.
struct PunchAsked {
  std::int64_t empId = 0;
  std::string monthSlashDay;
  std::vector<std::vector<std::string>> weeks;
};
struct PunchFacts {
  std::optional<EmployeeRowAsRead> employee;
  std::optional<ShiftAsRead> last;
  std::optional<double> unpaid;
  bool holiday = false;
  bool onDuty = false;
  std::vector<double> weekHours;  // one a week asked, in their order
};
PunchFacts ReadPunchFacts(Database& db, const PunchAsked& asked);
// Its read asked for ahead (Prefetch).
void PrefetchPunchFacts(Database& db, const PunchAsked& asked);
// Under the lock, that the facts of an employee found still read as they
// were read (CheckStands).
void CheckPunchFactsStand(Database& db, const PunchAsked& asked, const PunchFacts& facts);

// The clock record of a clock-in; out is empty, Total 0, paid "Pending".
// Queued (QueueInsert): on a server in a transaction it goes with the next
// exchange.
struct ClockIn {
  std::string date, day, payType, name;
  std::int64_t empId = 0;
  std::string in, jobCode, type;
  double rate = 0;
};
void AddClockIn(Database& db, const ClockIn& record);

// Completes an open record: out, Total and TotalOT (queued as QueueWrite).
// A shift clocked out 24 hours or more after its clock-in is closed with 0
// hours and marked as needing the manager's correction (Correction
// "Needed"); the time card's rewrite of a closed shift clears the mark.
inline constexpr const char* kCorrectionNeeded = "Needed";
void CloseClockRecord(Database& db, std::int64_t id, const std::string& out, double total, double totalOT,
                      bool needsCorrection = false);
// The dates of those of the shifts (by id) that still need the manager's
// correction, in id order.
std::vector<std::string> ShiftsNeedingCorrection(Database& db, const std::vector<std::int64_t>& ids);

// The hours (Total and TotalOT) of each employee's records dated on one of
// their dates, their record `except` left out, in one statement: a sum
// each, in their order.
struct HoursAsked {
  std::int64_t empId = 0;
  std::vector<std::string> dates;
  std::int64_t except = 0;
};
std::vector<double> HoursOnDatesEach(Database& db, const std::vector<HoursAsked>& asked);

// An open shift: a clock row of the employee whose out is the empty text (no
// value is not open).
bool HasOpenShift(Database& db, std::int64_t empId);
// Its read asked for ahead (Prefetch).
void PrefetchOpenShift(Database& db, std::int64_t empId);
// Anyone's open shift, the same way.
bool AnyOpenShift(Database& db);
// True when the employee has any clock record.
bool HasClockRecords(Database& db, std::int64_t empId);

// The day's labour: the closed shifts dated exactly with the text (Name, In,
// out, Rate, Total, TotalOT), and every open shift, whatever its date, its
// out empty or without value (Name, In, Rate, Date, EmpID, id).
void ForEachClosedShiftOfDay(Database& db, const std::string& date, const ClockRowFn& row);
void ForEachOpenShiftRow(Database& db, const ClockRowFn& row);
// Rate, Total and TotalOT of the closed shifts of a date, each once with the
// number of shifts that have them (Rate, Total, TotalOT, count), read in place (a day's
// labour summed without listing its shifts).
void ForEachClosedShiftRateAndTotal(Database& db, const std::string& date,
                                    const std::function<void(const Database::RowView&)>& row);
// The two reads above asked for ahead (Prefetch).
void PrefetchDayShifts(Database& db, const std::string& date);

// The time card's shifts, in no set order (an ORDER BY would steer the
// planner to the EmpID index alone). The employee's closed shifts: those
// dated with one of the texts, or all of them.
void ForEachClosedShiftDated(Database& db, std::int64_t empId, const std::vector<std::string>& dates,
                             const ShiftFn& shift);
void ForEachClosedShift(Database& db, std::int64_t empId, const ShiftFn& shift);
// The closed shifts whose paid text equals the check number, any employee.
void ForEachShiftPaidBy(Database& db, const std::string& check, const ShiftFn& shift);
// The employee's shifts whose paid is exactly "Pending": the closed ones
// (openShifts false) or the open ones (out the empty text).
void ForEachPendingShift(Database& db, std::int64_t empId, bool openShifts, const ShiftFn& shift);

// A row is paid when its paid mark, trimmed, is anything but "Pending" or
// empty, whatever the form of the check number ("1", "A100", " 7 ").
bool IsPaidMark(std::string_view paid);

// Whether two reads of a shift read it alike, column by column.
bool SameShift(const ShiftAsRead& a, const ShiftAsRead& b);
// The shift of that id as it now stands; none when it is gone.
std::optional<ShiftAsRead> ReadShift(Database& db, std::int64_t id);
// Its read asked for ahead (Prefetch).
void PrefetchShift(Database& db, std::int64_t id);
// Under the lock, that the shifts stand as read (the same rows, each as
// read): CheckStands.
void CheckShiftsStand(Database& db, const std::vector<ShiftAsRead>& shifts);
// The shifts of those ids as they now stand, in the order of their ids.
std::vector<ShiftAsRead> ReadShifts(Database& db, const std::vector<std::int64_t>& ids);

// The employee's closed shifts whose trimmed date is one of the texts (a
// week's), in no set order.
std::vector<ShiftAsRead> ReadWeekShifts(Database& db, std::int64_t empId, const std::vector<std::string>& dates);
// Its read asked for ahead (Prefetch); under the lock, that the week's
// closed shifts are still those read, each as read (CheckStands).
void PrefetchWeekShifts(Database& db, std::int64_t empId, const std::vector<std::string>& dates);
void CheckWeekShiftsStand(Database& db, std::int64_t empId, const std::vector<std::string>& dates,
                          const std::vector<ShiftAsRead>& shifts);
// A shift's hours split again: Total and TotalOT. The time card's writes
// below are queued as QueueWrite.
void SetShiftHours(Database& db, std::int64_t id, double regular, double overtime);

// A shift as the time card writes it, paid "Pending".
struct ShiftRow {
  std::string date, day, in, out;
  double total = 0;
  std::string jobCode;
  double rate = 0;
  std::string type;
};
// Adds a closed shift of the employee, Total the shift's, TotalOT the
// overtime given (queued as QueueInsert).
QueuedInsert AddShiftRow(Database& db, std::int64_t empId, const std::string& payType, const std::string& name,
                         const ShiftRow& shift, double overtime = 0);
// Rewrites a shift as read: a closed one (TotalOT "0", its correction mark
// cleared), or an open one with only its clock-in (out empty, Total 0; the
// shift's out and total unused); paid "Pending". Only the columns whose
// worked value differs from the row as read are written, only while it
// stands as read: on the file, found changed under the lock, it raises
// kChangedMeanwhile as CheckStands does; on a server the check goes with
// the commit.
enum class ShiftKept { Closed, Open };
void RewriteShift(Database& db, const ShiftAsRead& asRead, const ShiftRow& shift, ShiftKept kept);
void DeleteClockRow(Database& db, std::int64_t id);

// The rows a check paid move to another number, or back to "Pending".
void MoveShiftsToCheck(Database& db, const std::string& oldCheck, const std::string& newCheck);
void ReturnShiftsToPending(Database& db, const std::string& check);

}  // namespace kelvaro
