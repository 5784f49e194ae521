// An employee's day record of cash drops and close-out.
#include "tickets/day_records.h"

#include <algorithm>
#include <cmath>

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

constexpr const char* kAddDayRecord =
    "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Mileage, TotalMlg,"
    " Deliveries, Bank, Cash, Credit, \"Check\", Pending, Collected, Tips, TotalCash, Cash2Collect, Closed)"
    " VALUES (?, ?, ?, '0', '0', '0', '0', '0', '0', '0', '', '', '', '', '', '', '', '', '', '', '', '', 'No')";

Params Key(std::int64_t empId) { return {Variant(std::to_string(empId))}; }

const std::string kOpenDayRecordIds =
    std::string("SELECT ID FROM tblDriver WHERE ") + kOpenDayRecordTest + " ORDER BY ID";
// An open record's drops as the close-out reads them, the ID first.
const RowDef<CashDropRow>& dropRow() {
  static const RowDef<CashDropRow> def = [] {
    std::vector<RowColumn<CashDropRow>> columns{{"ID", [](const CashDropRow& r) { return Variant(r.id); },
                                                 [](CashDropRow& r, const Variant& v) { r.id = v.toInt64(); }}};
    for (std::size_t b = 0; b < std::size(CashDropRow{}.cd); ++b)
      columns.push_back({"CD" + std::to_string(b + 1), [b](const CashDropRow& r) { return Variant(r.cd[b]); },
                         [b](CashDropRow& r, const Variant& v) { r.cd[b] = v.toTextOrEmpty(); }});
    columns.push_back({"CDT", [](const CashDropRow& r) { return Variant(r.total); },
                       [](CashDropRow& r, const Variant& v) { r.total = v.toTextOrEmpty(); }});
    return RowDef<CashDropRow>("tblDriver", std::move(columns));
  }();
  return def;
}
const std::string kOpenDayCashDrops = dropRow().selectSql(kOpenDayRecordTest) + " ORDER BY ID";
constexpr const char* kOpenDayRecordsOfAll =
    "SELECT Employee, EmpID FROM tblDriver WHERE trim(Closed) = 'No' COLLATE BINARY ORDER BY ID";

}  // namespace

namespace {

// A stored drop in cents, as Val reads it.
std::int64_t StoredCents(const std::string& text) { return std::llround(Val(text) * 100); }
std::string CentsNumber(std::int64_t cents) { return NumberToText(static_cast<double>(cents) / 100.0); }

}  // namespace

bool SameCashDrops(const std::vector<CashDrops>& a, const std::vector<CashDrops>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    RowDef<CashDropRow>::readAlike);
}

namespace {

// Under the lock, that the employee's open records stand as `read` (the
// same records, each drop and total as read).
void CheckOpenDayCashDrops(Database& db, std::int64_t empId, const std::vector<CashDrops>& read) {
  Params params;
  const std::string sql =
      dropRow().rowsStandSql("EmpID = ? AND trim(Closed) = 'No' COLLATE BINARY", Key(empId), read, params);
  CheckStands(db, sql, params);
}

}  // namespace

// It rests on the records as the window read them: checked under the lock
// with the write (on a server with the commit), never read again.
CashDropWrite WriteOpenDayCashDrops(Database& db, std::int64_t empId, std::vector<CashDrops>& read,
                                    const std::array<std::int64_t, 6>& dropCents) {
  // None was read: a record opened since is shown, else there is none.
  if (read.empty()) return OpenDayCashDrops(db, empId).empty() ? CashDropWrite::NoRecord : CashDropWrite::Changed;
  CashDrops written;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    CheckOpenDayCashDrops(db, empId, read);
    written = read.back();
    std::string set;
    Params params;
    std::int64_t total = 0;
    for (std::size_t b = 0; b < dropCents.size(); ++b) {
      total += dropCents[b];
      if (dropCents[b] == StoredCents(written.row.cd[b])) continue;
      written.row.cd[b] = CentsNumber(dropCents[b]);
      set += "CD" + std::to_string(b + 1) + " = ?, ";
      params.emplace_back(written.row.cd[b]);
    }
    // The drops not written stand as read: the total is the six's.
    written.row.total = CentsNumber(total);
    params.emplace_back(written.row.total);
    params.emplace_back(written.row.id);
    const RowWriteReason reason("checks as read in its transaction: the drops as read (CheckOpenDayCashDrops).");
    QueueWrite(db, "UPDATE tblDriver SET " + set + "CDT = ? WHERE ID = ?", params);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) != WriteOutcome::Stored) return CashDropWrite::Changed;
  read.back() = dropRow().saved(written);
  return CashDropWrite::Stored;
}

void CloseOpenDayRecords(Database& db, std::int64_t empId, const std::vector<CashDrops>& read,
                         const DayCloseOut& f) {
  CheckOpenDayCashDrops(db, empId, read);
  Params params;
  for (const std::string* figure : {&f.cashDropTotal, &f.mileage, &f.totalMileage, &f.deliveries, &f.bank, &f.cash,
                                    &f.credit, &f.checks, &f.pending, &f.collected, &f.tips, &f.totalCash,
                                    &f.cashToCollect})
    params.push_back(Variant(*figure));
  params.push_back(Variant(std::to_string(empId)));
  // The open record's test with each value against its field or cast, so
  // that on a server the write goes with the close-out's commit at its first
  // run too.
  const RowWriteReason reason(
      "checks as read in its transaction: the open records' drops as read "
      "(CheckOpenDayCashDrops above) and the close-out's of the takings its "
      "figures are of (the tickets and refunds it marks collected).");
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

std::vector<CashDrops> OpenDayCashDrops(Database& db, std::int64_t empId) {
  std::vector<CashDrops> drops;
  db.forEachRow(kOpenDayCashDrops, Key(empId),
                [&](const std::vector<Variant>& row) { drops.push_back(dropRow().fromStored(row)); });
  return drops;
}

std::optional<QueuedInsert> OpenDayRecordAsRead(Database& db, std::int64_t empId, const std::string& employee,
                                                const std::string& day, bool open) {
  if (empId == 0) return std::nullopt;
  CheckStands(db,
              "SELECT 1 WHERE CASE WHEN (SELECT count(*) FROM tblDriver WHERE EmpID = ? AND trim(Closed) = 'No'"
              " COLLATE BINARY) > 0 THEN 1 ELSE 0 END = ?",
              {Variant(std::to_string(empId)), Variant(static_cast<std::int64_t>(open))});
  if (open) return std::nullopt;
  return QueueInsert(db, kAddDayRecord, {Variant(day), Variant(employee), Variant(std::to_string(empId))});
}

// The open records read before the lock; the add, with the check that there
// are still none, goes with the commit. One opened meanwhile is read again
// and kept.
DayRecordOpening OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day,
                               WriteKey& key, ToldOutcome& written) {
  written = {};
  if (empId == 0) return {};
  std::vector<std::int64_t> open;
  std::optional<QueuedInsert> added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.read = [&](Database& d) { open = OpenDayRecords(d, empId); };
  plan.write = [&](Database& d) {
    if (!open.empty()) return WriteOutcome::Duplicate;
    added = OpenDayRecordAsRead(d, empId, employee, day, false);
    return WriteOutcome::Stored;
  };
  plan.key = &key;
  plan.pressAgain = "Press New Drop again once it answers.";
  switch (RunWrite(db, plan)) {
    case WriteOutcome::Duplicate:
      return {open.front(), false};
    case WriteOutcome::Stored:
      return {added->id().value_or(0), true};
    case WriteOutcome::StoredBefore:
      return {0, true};
    case WriteOutcome::NotKnown:
      return {0, false, true};
    default:
      written = {WriteOutcome::ChangedElsewhere,
                 RuntimeError(err::kChangedMeanwhile,
                              "The employee's day records were changed at another terminal while they were read: "
                              "nothing was stored.",
                              "DAO.Database")};
      return {};
  }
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
