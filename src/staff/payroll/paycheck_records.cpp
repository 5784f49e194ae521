// The paycheck SQL.
#include "staff/payroll/paycheck_records.h"

#include <algorithm>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/data/row_write_reason.h"
#include "staff/employees/employee_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

namespace {

constexpr const char* kEmployeeFields =
    "SELECT Name, EmpID, PayType, Pay, Dependants, Status, Tax1, tax2, tax3, tax4, tax5, P1, P2, P3, P4, P5, "
    "FixedD1, FixedD2, FixedD3, FixedD4, FixedD5, FixedA1, FixedA2, FixedA3, FixedA4, FixedA5 FROM tblemployee ";

std::optional<PayrollEmployee> FirstEmployee(Database& db, const std::string& sql, const Params& params) {
  std::optional<PayrollEmployee> found;
  db.forEachRowView(sql, params, [&](const Database::RowView& r) {
    if (found) return;
    PayrollEmployee e;
    e.name = r.text(0);
    e.empId = r[1].toTextOrEmpty();
    e.payType = r.text(2);
    e.pay = r[3];
    e.dependants = r.text(4);
    e.status = r.text(5);
    for (int n = 0; n < 5; ++n) {
      const auto i = static_cast<std::size_t>(n);
      e.taxNames[i] = r.text(6 + n);
      e.percents[i] = r.text(11 + n);
      e.fixedNames[i] = r.text(16 + n);
      e.fixedAmounts[i] = r.text(21 + n);
    }
    found = std::move(e);
  });
  return found;
}

}  // namespace

double EmployeePercent(const PayrollEmployee& e, std::size_t n) {
  return StoredPercent(e.percents[n], EmployeePercentName(e.name, n));
}

namespace {

constexpr const char* kCheckTaken = "SELECT 1 FROM tblpaycheck WHERE \"Check\" = ?1 LIMIT 1";

bool CheckTaken(Database& db, const std::string& check) { return !db.scalar(kCheckTaken, {Variant(check)}).isNull(); }

}  // namespace

std::string NextCheckNumber(Database& db) {
  const Variant last = db.scalar("SELECT \"Check\" FROM tblpaycheck ORDER BY ID DESC LIMIT 1");
  return NumberToText(LeadingNumber(last.toTextOrEmpty()) + 1);
}

std::optional<PayrollEmployee> PayrollEmployeeByName(Database& db, const std::string& name) {
  static const std::string sql = std::string(kEmployeeFields) + "WHERE Name = ?1 LIMIT 1";
  return FirstEmployee(db, sql, {Variant(name)});
}

std::optional<PayrollEmployee> PayrollEmployeeById(Database& db, std::int64_t empId) {
  static const std::string sql = std::string(kEmployeeFields) + "WHERE EmpID = ?1 LIMIT 1";
  return FirstEmployee(db, sql, {Variant(empId)});
}

bool AnyEmployee(Database& db) { return !db.scalar("SELECT 1 FROM tblemployee LIMIT 1").isNull(); }

namespace {

// The shifts' unpaid mark as IsPaidMark reads it: "Pending" or nothing, trimmed.
constexpr const char* kUnpaidShift = "(trim(coalesce(paid, '')) = '' OR trim(paid) = 'Pending' COLLATE BINARY)";

// On a server the check number's being free and every shift's being the
// employee's and unpaid are checked under the lock, and the paycheck row and
// the shifts' stamps go with them and the commit, in one exchange.
std::vector<std::int64_t> IdsOf(const std::vector<ShiftAsRead>& shifts) {
  std::vector<std::int64_t> ids;
  for (const ShiftAsRead& shift : shifts) ids.push_back(shift.asRead().id);
  return ids;
}

// Why the shifts did not stand as read: one paid (or gone) since, or
// another employee's, or changed.
PaycheckWrite ShiftsChangedOutcome(Database& db, std::int64_t empId, const std::vector<ShiftAsRead>& shifts) {
  const std::vector<ShiftAsRead> now = ReadShifts(db, IdsOf(shifts));
  const bool paid = now.size() != shifts.size() || std::any_of(now.begin(), now.end(), [&](const ShiftAsRead& s) {
                      return IsPaidMark(s.asRead().paid) || s.asRead().empId != empId;
                    });
  return paid ? PaycheckWrite::AlreadyPaid : PaycheckWrite::Changed;
}

RowColumn<PaycheckRecord> idColumn() {
  return {quoteIdentifier("ID"), [](const PaycheckRecord& r) { return Variant(r.id); },
          [](PaycheckRecord& r, const Variant& v) { r.id = CLng(v); }};
}
RowColumn<PaycheckRecord> checkColumn() {
  return {quoteIdentifier("Check"), [](const PaycheckRecord& r) { return r.check; },
          [](PaycheckRecord& r, const Variant& v) { r.check = v; }};
}

// The paycheck as the window loads it: its ID, its number and every field it
// shows, each quoted ("Check", "End").
const RowDef<PaycheckRecord>& paycheckRow() {
  static const RowDef<PaycheckRecord> def = [] {
    std::vector<RowColumn<PaycheckRecord>> columns = {idColumn(), checkColumn()};
    for (std::size_t i = 0; i < std::size(kPaycheckLoadFields); ++i)
      columns.push_back({quoteIdentifier(kPaycheckLoadFields[i]), [i](const PaycheckRecord& r) { return r.fields[i]; },
                         [i](PaycheckRecord& r, const Variant& v) { r.fields[i] = v; }});
    return RowDef<PaycheckRecord>("tblpaycheck", std::move(columns));
  }();
  return def;
}
// A paycheck this terminal stored: its ID and its number.
const RowDef<PaycheckRecord>& storedPaycheckRow() {
  static const RowDef<PaycheckRecord> def("tblpaycheck", {idColumn(), checkColumn()});
  return def;
}
const RowDef<PaycheckRecord>& rowOf(const PaycheckAsRead& read) {
  return read.whole ? paycheckRow() : storedPaycheckRow();
}

// The paycheck of that ID and number as this terminal stored it.
PaycheckAsRead StoredPaycheck(std::optional<std::int64_t> id, const std::string& check) {
  return {storedPaycheckRow().fromStored({Variant(id.value_or(0)), Variant(check)}), false};
}

}  // namespace

// The paycheck's number being free and the shifts it pays standing as the
// time card read them and unpaid are checked under the lock with the insert
// and the shifts' stamp (on a server with the commit, in one exchange).
PaycheckWrite AddPaycheck(Database& db, const PaycheckRow& row, const std::string& check, std::int64_t empId,
                          const std::vector<ShiftAsRead>& shifts, PaycheckAsRead* stored) {
  const std::vector<std::int64_t> clockIds = IdsOf(shifts);
  std::optional<QueuedInsert> added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    CheckStands(db, "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblpaycheck WHERE \"Check\" = ?)", {Variant(check)});
    // The hours paid are those the shifts hold.
    CheckShiftsStand(db, shifts);
    std::string ids;
    Params stamp{Variant(check), Variant(empId)};
    // Each value meets its field or a cast, so that the stamp is queued also on its first run.
    for (const std::int64_t id : clockIds) {
      ids += ids.empty() ? "CAST(? AS BIGINT)" : ", CAST(? AS BIGINT)";
      stamp.emplace_back(id);
    }
    if (!clockIds.empty()) {
      Params unpaid(stamp.begin() + 1, stamp.end());
      unpaid.emplace_back(static_cast<std::int64_t>(clockIds.size()));
      CheckStands(db,
                  "SELECT 1 WHERE (SELECT count(*) FROM tblclock WHERE EmpID = ? AND id IN (" + ids + ") AND " +
                      kUnpaidShift + ") = ?",
                  unpaid);
    }
    std::string columns, marks;
    Params values;
    for (const auto& [field, value] : row) {
      columns += (columns.empty() ? "" : ", ") + quoteIdentifier(field);
      values.push_back(value);
      marks += marks.empty() ? "?" : ", ?";
    }
    added = QueueInsert(db, "INSERT INTO tblpaycheck (" + columns + ") VALUES (" + marks + ")", values);
    const RowWriteReason reason(
        "checks as read in its transaction: the shifts as the time card read "
        "them (CheckShiftsStand above), all the employee's and unpaid (the count).");
    if (!clockIds.empty())
      QueueWrite(db, "UPDATE tblclock SET paid = ? WHERE EmpID = ? AND id IN (" + ids + ") AND " + kUnpaidShift, stamp);
    return WriteOutcome::Stored;
  };
  switch (RunWrite(db, plan)) {
    case WriteOutcome::Stored:
    case WriteOutcome::StoredBefore:
    case WriteOutcome::NotKnown:  // the last two a keyed plan's only: this one's lost commit is raised
      break;
    case WriteOutcome::Duplicate:
    case WriteOutcome::ChangedElsewhere:
      if (CheckTaken(db, check)) return PaycheckWrite::Duplicate;
      return ShiftsChangedOutcome(db, empId, shifts);
  }
  if (stored) *stored = StoredPaycheck(added->id(), check);
  return PaycheckWrite::Done;
}

namespace {

constexpr const char* kFirstPaycheckOf = "SELECT ID FROM tblpaycheck WHERE \"Check\" = ? LIMIT 1";

}  // namespace

void PrefetchRenumber(Database& db, const std::string& oldCheck, const std::string& newCheck) {
  if (PrefetchedRowsWait(db, kCheckTaken, {Variant(newCheck)})) return;
  Prefetch(db, kCheckTaken, {Variant(newCheck)});
  Prefetch(db, kFirstPaycheckOf, {Variant(oldCheck)});
}

// The new number's being free and the paycheck's row are read before the
// transaction and checked under the lock with the writes (on a server with
// the commit, in one exchange); read again while they changed.
PaycheckWrite RenumberPaycheck(Database& db, const std::string& oldCheck, const std::string& newCheck,
                               ToldOutcome& written) {
  written = {};
  PaycheckWrite outcome = PaycheckWrite::Done;
  Variant id;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    PrefetchRenumber(db, oldCheck, newCheck);
    id = Variant::null();
    if (CheckTaken(db, newCheck)) {
      outcome = PaycheckWrite::Duplicate;
      return;
    }
    id = db.scalar(kFirstPaycheckOf, {Variant(oldCheck)});
    outcome = id.isNull() ? PaycheckWrite::NotFound : PaycheckWrite::Done;
  };
  plan.write = [&](Database&) {
    if (outcome != PaycheckWrite::Done) return WriteOutcome::Stored;  // nothing to store
    CheckStands(db, "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblpaycheck WHERE \"Check\" = ?)", {Variant(newCheck)});
    CheckStands(db, "SELECT 1 FROM tblpaycheck WHERE ID = ? AND \"Check\" = ? COLLATE BINARY", {id, Variant(oldCheck)});
    const RowWriteReason reason("checks as read in its transaction: the number renumbered (the checks above).");
    QueueWrite(db, "UPDATE tblpaycheck SET \"Check\" = ? WHERE ID = ?", {Variant(newCheck), id});
    MoveShiftsToCheck(db, oldCheck, newCheck);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    written = {WriteOutcome::ChangedElsewhere,
               RuntimeError(err::kChangedMeanwhile,
                            "The paychecks were changed at another terminal while they were read: nothing was "
                            "stored. Press Update again to renumber the paycheck as they now stand.",
                            "Paycheck")};
  return outcome;
}

PaycheckAsRead RenumberedAsRead(const PaycheckAsRead& read, const std::string& newCheck) {
  PaycheckAsRead moved = read;
  moved.row.row.check = Variant(newCheck);
  moved.row = rowOf(read).saved(moved.row);
  return moved;
}

// On a server the delete's check and both writes go with the commit; the
// runner tells a paycheck changed or gone.
WriteOutcome DeletePaycheck(Database& db, const PaycheckAsRead& read) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (!rowOf(read).remove(d, read.row)) return WriteOutcome::ChangedElsewhere;
    ReturnShiftsToPending(d, read.row.asRead().check.toTextOrEmpty());
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

std::optional<PaycheckAsRead> FindPaycheck(Database& db, const std::string& check) {
  std::optional<RowAsRead<PaycheckRecord>> loaded =
      paycheckRow().loadFirst(db, "\"Check\" = ?1", {Variant(check)}, "ID");
  if (!loaded) return std::nullopt;
  return PaycheckAsRead{std::move(*loaded), true};
}

YearToDateSums SumYearToDate(Database& db, const std::string& name, long long year) {
  YearToDateSums s;
  db.forEachRowView(
      "SELECT gross, PayR, PayOT, Tips, P1, P2, P3, P4, P5, P6, FixedA1, FixedA2, FixedA3, FixedA4, FixedA5 "
      "FROM tblpaycheck WHERE Name = ?1 AND Year = ?2",
      {Variant(name), Variant(static_cast<std::int64_t>(year))}, [&](const Database::RowView& r) {
        // Numbers as stored; a text field by its leading number.
        auto cents = [&](int column) -> long long {
          if (r.isNull(column)) return 0;
          const Variant v = r[column];
          return v.isNumber() ? CentsOfValue(v.toDouble()) : CentsOf(r.text(column));
        };
        s.gross += cents(0);
        s.regular += cents(1);
        s.overtime += cents(2);
        s.tips += cents(3);
        for (int n = 0; n < 6; ++n) s.taxes[static_cast<std::size_t>(n)] += cents(4 + n);
        for (int n = 0; n < 5; ++n) s.fixed[static_cast<std::size_t>(n)] += cents(10 + n);
      });
  return s;
}

}  // namespace kelvaro
