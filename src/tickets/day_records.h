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
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

// The condition of the open record; ?1 the employee number as text.
inline constexpr const char* kOpenDayRecordTest = "EmpID = ?1 AND trim(Closed) = 'No' COLLATE BINARY";

// The IDs of the employee's open records, in the order added.
std::vector<std::int64_t> OpenDayRecords(Database& db, std::int64_t empId);
// Its read asked for ahead (Prefetch).
void PrefetchOpenDayRecords(Database& db, std::int64_t empId);

// The six drops and their total of an open record, as stored (numbers as
// plain text, a Null as empty), loaded as read.
struct CashDropRow {
  std::int64_t id = 0;
  std::string cd[6];
  std::string total;
};
using CashDrops = RowAsRead<CashDropRow>;
// The employee's open records' drops, in the order added: the windows show
// the last; what they write rests on all of them as read.
std::vector<CashDrops> OpenDayCashDrops(Database& db, std::int64_t empId);
void PrefetchOpenDayCashDrops(Database& db, std::int64_t empId);
// Whether two reads of the open records read alike.
bool SameCashDrops(const std::vector<CashDrops>& a, const std::vector<CashDrops>& b);

// Makes sure the employee has an open day record: an existing one is kept
// (whatever its day), none is added twice, and none is added without an
// employee (0); a new one is dated `day`. Returns its ID (0 without an
// employee, or when found added by the press before) and whether it was
// added now or by the press before, whose answer was lost (`key`, asked
// first). A commit not known keeps the key: `notKnown`, nothing shown as
// added. It also gives `written`: the employee's open records changed at
// another terminal on every try, it is ChangedElsewhere with the box that
// tells the user, and nothing is added.
struct DayRecordOpening {
  std::int64_t id = 0;
  bool added = false;
  bool notKnown = false;
};
DayRecordOpening OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day,
                               WriteKey& key, ToldOutcome& written);
// The same inside a transaction whose open records were read before it
// (`open`: some were): under the lock a check that they still are
// (CheckStands), and the add queued when there were none (returned).
std::optional<QueuedInsert> OpenDayRecordAsRead(Database& db, std::int64_t empId, const std::string& employee,
                                                const std::string& day, bool open);

// The drops typed over the last of the open records read (`read`, as
// OpenDayCashDrops gave them): only the drops that differ from those read
// are written, with the total of the six as they then stand, and only while
// the records stand as read; stored, `read` holds what was written. NoRecord
// when none was read (and none opened since), Changed when they changed
// meanwhile: nothing is stored.
enum class CashDropWrite { Stored, NoRecord, Changed };
CashDropWrite WriteOpenDayCashDrops(Database& db, std::int64_t empId, std::vector<CashDrops>& read,
                                    const std::array<std::int64_t, 6>& dropCents);

// The close-out's figures (numbers as plain text), written into the
// employee's open records, which they close, in the caller's transaction
// (the close-out's), only while the records stand as its figures read them
// (`read`, as OpenDayCashDrops gave them): checked under the lock
// (CheckStands), on a server with the commit.
struct DayCloseOut {
  std::string cashDropTotal, mileage, totalMileage, deliveries, bank, cash, credit, checks, pending, collected, tips,
      totalCash, cashToCollect;
};
void CloseOpenDayRecords(Database& db, std::int64_t empId, const std::vector<CashDrops>& read,
                         const DayCloseOut& figures);

// The employees with an open record, any employee: (name, number) in the order added.
std::vector<std::pair<std::string, std::int64_t>> EmployeesWithOpenDayRecord(Database& db);
void PrefetchEmployeesWithOpenDayRecord(Database& db);

}  // namespace kelvaro
