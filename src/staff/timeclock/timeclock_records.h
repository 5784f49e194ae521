// The time clock's SQL, one place per table group: the employee it looks up,
// the paid holidays and the staff on sales duty (tblservers); the clock rows
// are in clock_records. Callers hold the transaction around multi-step
// writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

// The numeric value of a field: a number as it is, text by its leading number,
// Null and Empty as 0.
double NumberOf(const Variant& value);

struct EmployeeRecord {
  std::int64_t empId = 0;
  std::string name, payType, phone;
  double pay = 0, pay2 = 0, pay3 = 0;  // the rates of JB1, JB2, JB3
};

// The rate, job code and type of a shift worked in job 1, 2 or 3 (another
// number counts as 1): JB2 and JB3 without a rate fall back to JB1's. On a
// paid holiday an hourly employee with a rate gets time and a half ("H");
// any pay type but "Hourly" is paid 0 by the hour.
struct ShiftRate {
  std::string code;
  double rate = 0;
  std::string type;  // "H" or "R"
};
ShiftRate RateOfShift(const EmployeeRecord& e, int jobCode, bool holiday);

// The employee's row as the time clock reads it, EmpID the key: texts
// with Null as empty, the rates by NumberOf.
const RowDef<EmployeeRecord>& EmployeeRowDef();
using EmployeeRowAsRead = RowAsRead<EmployeeRecord>;

// The first employee whose EmpID equals the number, and as read; none when
// there is none.
std::optional<EmployeeRowAsRead> LoadEmployee(Database& db, std::int64_t empId);
std::optional<EmployeeRecord> FindEmployee(Database& db, std::int64_t empId);
// Its read asked for ahead (Prefetch); false when its rows wait already.
bool PrefetchEmployee(Database& db, std::int64_t empId);
// Under the lock, that the employee's row stands as read, or is still
// missing when none was read (CheckStands).
void CheckEmployeeStands(Database& db, std::int64_t empId, const std::optional<EmployeeRowAsRead>& read);

// True when one tblholiday row's month "/" day equals the text ("12/25").
bool IsPaidHoliday(Database& db, const std::string& monthSlashDay);
// Its read asked for ahead (Prefetch); under the lock, that the day still is
// or is not a paid holiday as read (CheckStands).
void PrefetchPaidHoliday(Database& db, const std::string& monthSlashDay);
void CheckPaidHolidayStands(Database& db, const std::string& monthSlashDay, bool holiday);

// True when the employee has a row in tblservers (on sales or delivery duty).
bool OnSalesDuty(Database& db, std::int64_t empId);
// An employee's duty as a close-out read it (ServerOnDuty): the first duty
// row's ID and bank, as stored.
struct DutyAsRead {
  std::int64_t empId = 0;
  Variant id, bank;
};
// Takes the employee off sales and delivery duty: every row of theirs in
// tblservers, in the caller's transaction (the close-out's), only while her
// first duty row stands as read (the same log-in, the same bank): checked
// under the lock (CheckStands), on a server with the commit.
void RemoveFromDuty(Database& db, const DutyAsRead& read);
// The same test as OnSalesDuty as an SQL condition, the employee's EmpID the
// statement's ?1.
std::string OnSalesDutySql();

// The row of a sales-duty log-in. A driver gets the next place of the queue.
struct ServerLogin {
  std::int64_t empId = 0;
  std::string employee;
  double bank = 0;
  std::string timeIn, duty, phone;
};
// The driver queue's next place: one more than the highest TheOrder of the
// whole table, read as a number (of 9 and 10 the highest is 10); 1 while the
// table holds no driver. Read in the transaction of the write that takes it,
// or before it and checked under the lock with the write.
double NextQueuePosition(Database& db);
// Its reads asked for ahead (Prefetch).
void PrefetchNextQueuePosition(Database& db);
// Under the lock, that the next place is still `next` (CheckStands).
void CheckNextQueuePosition(Database& db, double next);

// The log-in of the employee with that EmpID for a duty ("Server",
// "Cashier" or "Driver"): their row added, a driver taking the next place of
// the queue; none added when no employee has the ID or they are on duty
// already. The employee's name and EmpID come back with the outcome.
struct DutyLoginResult {
  enum Outcome { NotFound, AlreadyOnDuty, Written } outcome = NotFound;
  std::string name;
  std::int64_t empId = 0;
  // ChangedElsewhere: the duty rows changed at every try, nothing stored,
  // and the box that tells the user; `outcome` then says nothing.
  ToldOutcome written;
};
DutyLoginResult LogInForDuty(Database& db, std::int64_t empId, double bank, const std::string& timeIn,
                             const std::string& duty);
// Its reads asked for ahead (Prefetch), unless they wait already.
void PrefetchDutyLogin(Database& db, std::int64_t empId, const std::string& duty);

// The employees on sales duty in table order: Employee, EmpID.
void ForEachServerOnDuty(Database& db, const std::function<void(const std::vector<Variant>&)>& row);
void PrefetchServersOnDuty(Database& db);
// An employee's first sales-duty row: Employee, EmpID, bank, ID.
std::optional<QueryRow> ServerOnDuty(Database& db, std::int64_t empId);
void PrefetchServerOnDuty(Database& db, std::int64_t empId);

}  // namespace kelvaro
