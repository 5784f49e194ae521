// An employee's day record of cash drops and close-out (tblDriver). The
// open record of a shift: EmpID the employee's number as plain text, Closed
// exactly "No" once blanks are trimmed. It is found by the shift, whatever
// its TheDate (the day it was opened): a shift that runs past midnight keeps
// its record until its close-out closes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro {

// The condition of the open record; ?1 the employee number as text.
inline constexpr const char* kOpenDayRecordTest = "EmpID = ?1 AND trim(Closed) = 'No' COLLATE BINARY";

// The IDs of the employee's open records, in the order added.
std::vector<std::int64_t> OpenDayRecords(Database& db, std::int64_t empId);
// Its read asked for ahead (Prefetch).
void PrefetchOpenDayRecords(Database& db, std::int64_t empId);

// The six drops and their total of the employee's open record (the one
// added last when there are several); nothing without one.
struct CashDrops {
  std::string cd[6];
  std::string total;
};
std::optional<CashDrops> OpenDayCashDrops(Database& db, std::int64_t empId);
void PrefetchOpenDayCashDrops(Database& db, std::int64_t empId);

// Makes sure the employee has an open day record: an existing one is kept
// (whatever its day), none is added twice, and none is added without an
// employee (0); a new one is dated `day`. Returns its ID (0 without an
// employee) and whether it was added now.
struct DayRecordOpening {
  std::int64_t id = 0;
  bool added = false;
};
DayRecordOpening OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day);
// The same inside a transaction whose open records were read before it
// (`open`: some were): under the lock a check that they still are, and the
// add queued when there were none. False when the check can't be queued.
bool QueueOpenDayRecordChecked(Database& db, std::int64_t empId, const std::string& employee, const std::string& day,
                               bool open);

// Writes the six drops and their total (numbers as plain text) into the
// employee's open records; returns the rows written (0: no open record).
std::int64_t WriteOpenDayCashDrops(Database& db, std::int64_t empId, const std::array<std::string, 6>& drops,
                                   const std::string& total);

// The close-out's figures (numbers as plain text), written into the
// employee's open records, which they close.
struct DayCloseOut {
  std::string cashDropTotal, mileage, totalMileage, deliveries, bank, cash, credit, checks, pending, collected, tips,
      totalCash, cashToCollect;
};
void CloseOpenDayRecords(Database& db, std::int64_t empId, const DayCloseOut& figures);

// The employees with an open record, any employee: (name, number) in the order added.
std::vector<std::pair<std::string, std::int64_t>> EmployeesWithOpenDayRecord(Database& db);
void PrefetchEmployeesWithOpenDayRecord(Database& db);

}  // namespace kelvaro
