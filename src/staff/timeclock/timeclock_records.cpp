// The time clock's SQL.
#include "staff/timeclock/timeclock_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

// Reads, checks and writes the employee, holiday and duty rows behind clocking in and duty
// log-ins. Values are read first, and some reads can be asked for ahead by a Prefetch function
// that shares its SQL with the read. The matching Check function then lets the write through only
// while those values still stand. LogInForDuty shows the whole path: employee, duty rows and queue
// place are read, then checked again beside the insert. Row definitions turn stored values into
// fields and also build the SQL of the row checks.
double NumberOf(const Variant& value) { return value.isNumber() ? value.toDouble() : Val(value.toTextOrEmpty()); }

// The job's rate is settled first, then the holiday and the pay type are applied to it. With pay
// 10 and pay2 0, job 2 falls back to "JB1" at 10; on a holiday an hourly employee gets 15 and "H".
// For another pay type the rate becomes 0, while the job code stays and the type remains "R", even
// on a holiday.
ShiftRate RateOfShift(const EmployeeRecord& e, int jobCode, bool holiday) {
  const double rates[] = {e.pay, e.pay2, e.pay3};
  const int chosen = jobCode >= 1 && jobCode <= 3 ? jobCode : 1;
  ShiftRate r{"JB1", e.pay, "R"};
  if (chosen != 1 && rates[chosen - 1] != 0) r = {"JB" + std::to_string(chosen), rates[chosen - 1], "R"};
  const bool hourly = e.payType == "Hourly";
  // An hourly shift with rate 0 matches neither branch, so it keeps type "R" on a holiday too.
  if (holiday && hourly && r.rate != 0) {
    r.rate *= 1.5;
    r.type = "H";
  } else if (!hourly) {
    r.rate = 0;
  }
  return r;
}

namespace {

// The field is a template argument, so neither lambda needs a capture and one helper serves all
// the text columns.
template <std::string EmployeeRecord::*member>
RowColumn<EmployeeRecord> employeeText(const char* name) {
  return {name, [](const EmployeeRecord& e) { return Variant(e.*member); },
          [](EmployeeRecord& e, const Variant& v) { e.*member = v.toTextOrEmpty(); }};
}
// Rates pass through NumberOf on reading, so a rate stored as the text "12.50" becomes 12.5 and a
// Null becomes 0.
template <double EmployeeRecord::*member>
RowColumn<EmployeeRecord> employeeRate(const char* name) {
  return {name, [](const EmployeeRecord& e) { return Variant(e.*member); },
          [](EmployeeRecord& e, const Variant& v) { e.*member = NumberOf(v); }};
}

}  // namespace

// Built once, on the first call, and shared from then on; the reference stays valid for the
// callers that keep it.
const RowDef<EmployeeRecord>& EmployeeRowDef() {
  static const RowDef<EmployeeRecord> def(
      "tblemployee", {{"EmpID", [](const EmployeeRecord& e) { return Variant(e.empId); },
                       [](EmployeeRecord& e, const Variant& v) { e.empId = v.toInt64(); }},
                      employeeText<&EmployeeRecord::name>("Name"), employeeText<&EmployeeRecord::payType>("PayType"),
                      employeeText<&EmployeeRecord::phone>("Phone"), employeeRate<&EmployeeRecord::pay>("Pay"),
                      employeeRate<&EmployeeRecord::pay2>("Pay2"), employeeRate<&EmployeeRecord::pay3>("Pay3")});
  return def;
}

namespace {

// LoadEmployee and PrefetchEmployee both take their SQL from here, so the read and its prefetch
// cannot drift apart. LIMIT 1 means the row callback runs at most once.
const std::string& FindEmployeeSql() {
  static const std::string sql = EmployeeRowDef().selectSql("EmpID = ?") + " LIMIT 1";
  return sql;
}

}  // namespace

std::optional<EmployeeRowAsRead> LoadEmployee(Database& db, std::int64_t empId) {
  std::optional<EmployeeRowAsRead> found;
  db.forEachRow(FindEmployeeSql(), {Variant(empId)},
                [&](const std::vector<Variant>& row) { found = EmployeeRowDef().fromStored(row); });
  return found;
}

std::optional<EmployeeRecord> FindEmployee(Database& db, std::int64_t empId) {
  std::optional<EmployeeRowAsRead> found = LoadEmployee(db, empId);
  if (!found) return std::nullopt;
  // Only the plain record is handed on. A caller that must later check the row with
  // CheckEmployeeStands needs LoadEmployee, which keeps it as read.
  return std::move(found->row);
}

bool PrefetchEmployee(Database& db, std::int64_t empId) {
  if (PrefetchedRowsWait(db, FindEmployeeSql(), {Variant(empId)})) return false;
  Prefetch(db, FindEmployeeSql(), {Variant(empId)});
  return true;
}

void CheckEmployeeStands(Database& db, std::int64_t empId, const std::optional<EmployeeRowAsRead>& read) {
  std::vector<EmployeeRowAsRead> rows;
  if (read) rows.push_back(*read);
  Params params;
  const std::string sql = EmployeeRowDef().rowsStandSql("EmpID = ?", {Variant(empId)}, rows, params);
  CheckStands(db, sql, params);
}

namespace {

// The joined text is compared exactly: a stored month 1 and day 5 match "1/5" but not "01/05".
constexpr const char* kHolidayCount = "select count(*) from tblholiday where (month || '/' || day) = ?";
constexpr const char* kDutyRows = "select count(*) from tblservers where EmpID = ?";

}  // namespace

bool IsPaidHoliday(Database& db, const std::string& monthSlashDay) {
  return db.scalar(kHolidayCount, {Variant(monthSlashDay)}).toInt64() > 0;
}

void PrefetchPaidHoliday(Database& db, const std::string& monthSlashDay) {
  Prefetch(db, kHolidayCount, {Variant(monthSlashDay)});
}

// The condition follows the value read. For false it becomes WHERE NOT EXISTS (...), so a holiday
// row added in the meantime leaves the SELECT without a row and the check fails.
void CheckPaidHolidayStands(Database& db, const std::string& monthSlashDay, bool holiday) {
  CheckStands(db,
              std::string("SELECT 1 WHERE ") + (holiday ? "" : "NOT ") +
                  "EXISTS (SELECT 1 FROM tblholiday WHERE (month || '/' || day) = CAST(? AS TEXT))",
              {Variant(monthSlashDay)});
}

bool OnSalesDuty(Database& db, std::int64_t empId) { return db.scalar(kDutyRows, {Variant(empId)}).toInt64() > 0; }

namespace {

// A duty row as a close-out reads it: its ID, its employee and bank, as
// stored.
struct DutyRow {
  Variant id, empId, bank;
};
template <Variant DutyRow::*member>
RowColumn<DutyRow> dutyColumn(const char* name) {
  return {name, [](const DutyRow& d) { return d.*member; }, [](DutyRow& d, const Variant& v) { d.*member = v; }};
}
// The column order matters: RemoveFromDuty passes fromStored its values as ID, EmpID, bank.
const RowDef<DutyRow>& dutyRow() {
  static const RowDef<DutyRow> def(
      "tblservers", {dutyColumn<&DutyRow::id>("ID"), dutyColumn<&DutyRow::empId>("EmpID"),
                     dutyColumn<&DutyRow::bank>("bank")});
  return def;
}

}  // namespace

void RemoveFromDuty(Database& db, const DutyAsRead& read) {
  Params params;
  // The lowest ID is the row ServerOnDuty returns first. With duty rows 4 and 9, only row 4 is
  // compared, yet the delete below takes both. A different first ID or a changed bank fails the
  // check.
  CheckStands(db,
              dutyRow().rowsStandSql("ID = (SELECT min(ID) FROM tblservers WHERE EmpID = ?)", {Variant(read.empId)},
                                     {dutyRow().fromStored({read.id, Variant(read.empId), read.bank})}, params),
              params);
  const RowWriteReason reason(
      "checks as read in its transaction: her first duty row as the close-out "
      "read it (the check above); her duty rows go whatever their place.");
  QueueWrite(db, "DELETE FROM tblservers WHERE EmpID = ?", {Variant(read.empId)});
}

std::string OnSalesDutySql() { return "EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?1)"; }

namespace {

// NextQueuePosition's rule written as one SQL condition. Change the two together, or the check
// will refuse places that were worked out correctly.
constexpr const char* kNextPlaceStands =
    "SELECT 1 WHERE CASE WHEN (SELECT count(*) FROM tblservers WHERE Duty = 'Driver') = 0 THEN 1"
    " ELSE (SELECT max(val(ifnull(TheOrder, 0))) FROM tblservers) + 1 END = ?";

}  // namespace

void CheckNextQueuePosition(Database& db, double next) { CheckStands(db, kNextPlaceStands, {Variant(next)}); }

namespace {

constexpr const char* kDriversOnDuty = "select count(*) from tblservers where Duty = 'Driver'";
// Servers and cashiers are entered with a Null TheOrder, which counts as 0 here and so never
// raises the highest place.
constexpr const char* kHighestPlace = "select max(val(ifnull(TheOrder, 0))) from tblservers";

}  // namespace

double NextQueuePosition(Database& db) {
  // With no driver on duty the highest place is not looked up, whatever the other rows hold. With
  // drivers at 9 and 10, the result is 11.
  if (db.scalar(kDriversOnDuty).toInt64() == 0) return 1;
  return NumberOf(db.scalar(kHighestPlace)) + 1;
}

void PrefetchNextQueuePosition(Database& db) {
  Prefetch(db, kDriversOnDuty);
  Prefetch(db, kHighestPlace);
}

void PrefetchDutyLogin(Database& db, std::int64_t empId, const std::string& duty) {
  // Employee rows already waiting are taken as a sign that the whole set was asked for, so the
  // employee's prefetch has to come first.
  if (!PrefetchEmployee(db, empId)) return;
  Prefetch(db, kDutyRows, {Variant(empId)});
  if (duty == "Driver") PrefetchNextQueuePosition(db);
}

namespace {

// The row of a log-in, queued (QueueInsert); a driver takes the place given.
void QueueServerLogin(Database& db, const ServerLogin& login, double place) {
  const bool driver = login.duty == "Driver";
  // Only a driver fills these three; for the other duties they go in as Null.
  Variant phone = Variant::null(), order = Variant::null(), status = Variant::null();
  if (driver) {
    phone = login.phone;
    // The place is passed as text, hence the val() in the queue's SQL: compared as text, "9" would
    // rank above "10".
    order = NumberToText(place);
    status = "IN";
  }
  QueueInsert(db,
              "insert into tblservers (EmpID, Employee, bank, TimeIN, TimeOUT, Duty, Dphone, TheOrder, Status) "
              "values (?, ?, ?, ?, '------------', ?, ?, ?, ?)",
              {login.empId, login.employee, login.bank, login.timeIn, login.duty, phone, order, status});
}

}  // namespace

// The employee, their duty rows and a driver's place in the queue are read
// before the transaction (on a server in one exchange) and checked under the
// lock with the insert (on a server with the commit); read again while they
// changed.
DutyLoginResult LogInForDuty(Database& db, std::int64_t empId, double bank, const std::string& timeIn,
                       const std::string& duty) {
  DutyLoginResult result;
  const bool driver = duty == "Driver";
  std::optional<EmployeeRowAsRead> employee;
  double place = 0;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  // The read fills result, employee and place, and the write below uses them, all captured by
  // reference.
  plan.read = [&](Database&) {
    // The read may run more than once, so each try starts from NotFound; that is also what remains
    // when the employee is missing and the next return is taken.
    result = {};
    PrefetchDutyLogin(db, empId, duty);
    employee = LoadEmployee(db, empId);
    if (!employee) return;
    result.name = employee->row.name;
    result.empId = employee->row.empId;
    result.outcome = OnSalesDuty(db, result.empId) ? DutyLoginResult::AlreadyOnDuty : DutyLoginResult::Written;
    if (result.outcome == DutyLoginResult::Written && driver) place = NextQueuePosition(db);
  };
  plan.write = [&](Database&) {
    // Stored is returned here although no row is added; the caller learns the difference from
    // result.outcome.
    if (!employee || result.outcome != DutyLoginResult::Written) return WriteOutcome::Stored;  // nothing to store
    const EmployeeRecord& e = employee->row;
    // The checks go ahead of the insert. After it, the employee's own new row would fail the NOT
    // EXISTS test, and a driver's row would already have moved the next place on.
    CheckEmployeeStands(db, e.empId, employee);
    CheckStands(db, "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?)", {Variant(e.empId)});
    if (driver) CheckNextQueuePosition(db, place);
    QueueServerLogin(db, {e.empId, e.name, bank, timeIn, duty, e.phone}, place);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) {
    // A new result is returned so that the name and outcome of the last try are not taken for a
    // log-in.
    DutyLoginResult told;
    told.written = {WriteOutcome::ChangedElsewhere,
                    RuntimeError(err::kChangedMeanwhile,
                                 "The employee's duty records were changed at another terminal while they were read: "
                                 "nothing was stored. Press LOG IN again to log in as they now stand.",
                                 "Log In")};
    return told;
  }
  return result;
}

namespace {

constexpr const char* kServersOnDuty = "SELECT Employee, EmpID FROM tblservers ORDER BY ID";
// The ordering by ID has to agree with the min(ID) in RemoveFromDuty, since the row read here is
// the one checked there.
constexpr const char* kServerOnDuty = "SELECT Employee, EmpID, bank, ID FROM tblservers WHERE EmpID = ?1 ORDER BY ID";

}  // namespace

void ForEachServerOnDuty(Database& db, const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow(kServersOnDuty, {}, row);
}

void PrefetchServersOnDuty(Database& db) { Prefetch(db, kServersOnDuty); }

std::optional<QueryRow> ServerOnDuty(Database& db, std::int64_t empId) {
  return FirstRow(db, kServerOnDuty, {Variant(empId)});
}

void PrefetchServerOnDuty(Database& db, std::int64_t empId) { Prefetch(db, kServerOnDuty, {Variant(empId)}); }

}  // namespace kelvaro
