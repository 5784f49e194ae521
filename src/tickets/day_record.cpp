// An employee's day record of cash drops and close-out.
#include "tickets/day_record.h"

#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

constexpr const char* kAddDayRecord =
    "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Mileage, TotalMlg,"
    " Deliveries, Bank, Cash, Credit, \"Check\", Pending, Collected, Tips, TotalCash, Cash2Collect, Closed)"
    " VALUES (?, ?, ?, '0', '0', '0', '0', '0', '0', '0', '', '', '', '', '', '', '', '', '', '', '', '', 'No')";

Params Key(std::int64_t empId) { return {Variant(std::to_string(empId))}; }

const std::string kOpenDayRecordIds =
    std::string("SELECT ID FROM tblDriver WHERE ") + kOpenDayRecordTest + " ORDER BY ID";
const std::string kOpenDayCashDrops = std::string("SELECT CD1, CD2, CD3, CD4, CD5, CD6, CDT FROM tblDriver WHERE ") +
                                      kOpenDayRecordTest + " ORDER BY ID DESC LIMIT 1";
constexpr const char* kOpenDayRecordsOfAll =
    "SELECT Employee, EmpID FROM tblDriver WHERE trim(Closed) = 'No' COLLATE BINARY ORDER BY ID";

}  // namespace

std::int64_t WriteOpenDayCashDrops(Database& db, std::int64_t empId, const std::array<std::string, 6>& drops,
                                   const std::string& total) {
  Params params = Key(empId);
  for (const std::string& drop : drops) params.push_back(Variant(drop));
  params.push_back(Variant(total));
  return db.execute(std::string("UPDATE tblDriver SET CD1 = ?2, CD2 = ?3, CD3 = ?4, CD4 = ?5, CD5 = ?6, CD6 = ?7, "
                                "CDT = ?8 WHERE ") +
                        kOpenDayRecordTest,
                    params);
}

void CloseOpenDayRecords(Database& db, std::int64_t empId, const DayCloseOut& f) {
  Params params;
  for (const std::string* figure : {&f.cashDropTotal, &f.mileage, &f.totalMileage, &f.deliveries, &f.bank, &f.cash,
                                    &f.credit, &f.checks, &f.pending, &f.collected, &f.tips, &f.totalCash,
                                    &f.cashToCollect})
    params.push_back(Variant(*figure));
  params.push_back(Variant(std::to_string(empId)));
  // The open record's test with each value against its field or cast, so
  // that on a server the write goes with the close-out's commit at its first
  // run too.
  QueueWrite(db,
             "UPDATE tblDriver SET CDT = ?, Mileage = ?, TotalMlg = ?, Deliveries = ?, Bank = ?, Cash = ?, Credit = ?,"
             " \"Check\" = ?, Pending = ?, Collected = ?, Tips = ?, TotalCash = ?, Cash2Collect = ?, Closed = 'Yes'"
             " WHERE EmpID = ? AND trim(Closed) = 'No' COLLATE BINARY",
             params);
}

std::vector<std::int64_t> OpenDayRecords(Database& db, std::int64_t empId) {
  std::vector<std::int64_t> ids;
  db.forEachRow(kOpenDayRecordIds, Key(empId),
                [&](const std::vector<Variant>& row) { ids.push_back(row[0].toInt64()); });
  return ids;
}

void PrefetchOpenDayRecords(Database& db, std::int64_t empId) {
  Prefetch(db, kOpenDayRecordIds, Key(empId));
}

std::optional<CashDrops> OpenDayCashDrops(Database& db, std::int64_t empId) {
  std::optional<CashDrops> drops;
  db.forEachRow(kOpenDayCashDrops, Key(empId), [&](const std::vector<Variant>& row) {
                  drops.emplace();
                  for (int i = 0; i < 6; ++i) drops->cd[i] = row[static_cast<std::size_t>(i)].toTextOrEmpty();
                  drops->total = row[6].toTextOrEmpty();
                });
  return drops;
}

bool QueueOpenDayRecordChecked(Database& db, std::int64_t empId, const std::string& employee, const std::string& day,
                               bool open) {
  if (empId == 0) return true;
  if (!QueueCheck(db,
                  "SELECT 1 WHERE CASE WHEN (SELECT count(*) FROM tblDriver WHERE EmpID = ? AND trim(Closed) = 'No'"
                  " COLLATE BINARY) > 0 THEN 1 ELSE 0 END = ?",
                  {Variant(std::to_string(empId)), Variant(static_cast<std::int64_t>(open))}))
    return false;
  if (!open) QueueInsert(db, kAddDayRecord, {Variant(day), Variant(employee), Variant(std::to_string(empId))});
  return true;
}

DayRecordOpening OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day) {
  if (empId == 0) return {};
  Database::Transaction tx(db);  // the search and the add as one step among terminals
  const std::vector<std::int64_t> open = OpenDayRecords(db, empId);
  if (!open.empty()) {
    // Ended as it began: inside a caller's transaction (the dispatch's) a
    // step left without its commit would roll the caller's back.
    tx.commit();
    return {open.front(), false};
  }
  db.execute(kAddDayRecord, {Variant(day), Variant(employee), Variant(std::to_string(empId))});
  const std::int64_t id = db.lastInsertId();
  tx.commit();
  return {id, true};
}

std::vector<std::pair<std::string, std::int64_t>> EmployeesWithOpenDayRecord(Database& db) {
  std::vector<std::pair<std::string, std::int64_t>> list;
  db.forEachRow(kOpenDayRecordsOfAll, {}, [&](const std::vector<Variant>& row) {
        list.emplace_back(row[0].toTextOrEmpty(), static_cast<std::int64_t>(Val(row[1].toTextOrEmpty())));
      });
  return list;
}

void PrefetchOpenDayCashDrops(Database& db, std::int64_t empId) {
  Prefetch(db, kOpenDayCashDrops, Key(empId));
}

void PrefetchEmployeesWithOpenDayRecord(Database& db) {
  Prefetch(db, kOpenDayRecordsOfAll, {});
}

}  // namespace kelvaro
