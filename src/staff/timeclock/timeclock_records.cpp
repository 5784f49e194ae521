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

double NumberOf(const Variant& value) { return value.isNumber() ? value.toDouble() : Val(value.toTextOrEmpty()); }

ShiftRate RateOfShift(const EmployeeRecord& e, int jobCode, bool holiday) {
  const double rates[] = {e.pay, e.pay2, e.pay3};
  const int chosen = jobCode >= 1 && jobCode <= 3 ? jobCode : 1;
  ShiftRate r{"JB1", e.pay, "R"};
  if (chosen != 1 && rates[chosen - 1] != 0) r = {"JB" + std::to_string(chosen), rates[chosen - 1], "R"};
  const bool hourly = e.payType == "Hourly";
  if (holiday && hourly && r.rate != 0) {
    r.rate *= 1.5;
    r.type = "H";
  } else if (!hourly) {
    r.rate = 0;
  }
  return r;
}

EmployeeRecord EmployeeOfRow(const std::vector<Variant>& row, std::size_t first) {
  const Variant* v = row.data() + first;
  return EmployeeRecord{v[0].toInt64(),       v[1].toTextOrEmpty(), v[2].toTextOrEmpty(), v[3].toTextOrEmpty(),
                        NumberOf(v[4]),       NumberOf(v[5]),       NumberOf(v[6])};
}

namespace {

constexpr const char* kEmployeeColumns[] = {"EmpID", "Name", "PayType", "Phone", "Pay", "Pay2", "Pay3"};
constexpr const char* kFindEmployee =
    "select EmpID, Name, PayType, Phone, Pay, Pay2, Pay3 from tblemployee where EmpID = ? limit 1";

}  // namespace

std::optional<EmployeeRecord> FindEmployee(Database& db, std::int64_t empId, std::vector<Variant>* asRead) {
  std::optional<EmployeeRecord> found;
  db.forEachRow(kFindEmployee, {Variant(empId)}, [&](const std::vector<Variant>& row) {
    found = EmployeeOfRow(row);
    if (asRead) *asRead = row;
  });
  return found;
}

bool PrefetchEmployee(Database& db, std::int64_t empId) {
  if (PrefetchedRowsWait(db, kFindEmployee, {Variant(empId)})) return false;
  Prefetch(db, kFindEmployee, {Variant(empId)});
  return true;
}

namespace {

std::string EmployeeStandsSql(std::int64_t empId, const std::vector<Variant>& asRead, Params& params) {
  std::vector<std::vector<Variant>> rows;
  if (!asRead.empty()) rows.push_back(asRead);
  return RowsStandSql("tblemployee", kEmployeeColumns, "EmpID = ?", {Variant(empId)}, rows, params);
}

}  // namespace

bool QueueEmployeeCheck(Database& db, std::int64_t empId, const std::vector<Variant>& asRead) {
  Params params;
  const std::string sql = EmployeeStandsSql(empId, asRead, params);
  return QueueCheck(db, sql, params);
}

namespace {

constexpr const char* kHolidayCount = "select count(*) from tblholiday where (month || '/' || day) = ?";
constexpr const char* kDutyRows = "select count(*) from tblservers where EmpID = ?";

}  // namespace

bool IsPaidHoliday(Database& db, const std::string& monthSlashDay) {
  return db.scalar(kHolidayCount, {Variant(monthSlashDay)}).toInt64() > 0;
}

void PrefetchPaidHoliday(Database& db, const std::string& monthSlashDay) {
  Prefetch(db, kHolidayCount, {Variant(monthSlashDay)});
}

bool QueuePaidHolidayCheck(Database& db, const std::string& monthSlashDay, bool holiday) {
  return QueueCheck(db,
                    std::string("SELECT 1 WHERE ") + (holiday ? "" : "NOT ") +
                        "EXISTS (SELECT 1 FROM tblholiday WHERE (month || '/' || day) = CAST(? AS TEXT))",
                    {Variant(monthSlashDay)});
}

bool OnSalesDuty(Database& db, std::int64_t empId) { return db.scalar(kDutyRows, {Variant(empId)}).toInt64() > 0; }

void RemoveFromDuty(Database& db, const DutyAsRead& read) {
  static constexpr const char* kDutyColumns[] = {"ID", "bank"};
  const Variant values[] = {read.id, read.bank};
  Params params{Variant(read.empId)};
  CheckStands(db,
              "SELECT 1 FROM (SELECT ID, bank FROM tblservers WHERE EmpID = ? ORDER BY ID LIMIT 1) d WHERE " +
                  ValuesStandSql(kDutyColumns, values, params, "d."),
              params);
  const RowWriteReason reason(
      "checks as read in its transaction: her first duty row as the close-out "
      "read it (the check above); her duty rows go whatever their place.");
  QueueWrite(db, "DELETE FROM tblservers WHERE EmpID = ?", {Variant(read.empId)});
}

std::string OnSalesDutySql() { return "EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?1)"; }

namespace {

constexpr const char* kNextPlaceStands =
    "SELECT 1 WHERE CASE WHEN (SELECT count(*) FROM tblservers WHERE Duty = 'Driver') = 0 THEN 1"
    " ELSE (SELECT max(val(ifnull(TheOrder, 0))) FROM tblservers) + 1 END = ?";

}  // namespace

void CheckNextQueuePosition(Database& db, double next) { CheckStands(db, kNextPlaceStands, {Variant(next)}); }

namespace {

constexpr const char* kDriversOnDuty = "select count(*) from tblservers where Duty = 'Driver'";
constexpr const char* kHighestPlace = "select max(val(ifnull(TheOrder, 0))) from tblservers";

}  // namespace

double NextQueuePosition(Database& db) {
  if (db.scalar(kDriversOnDuty).toInt64() == 0) return 1;
  return NumberOf(db.scalar(kHighestPlace)) + 1;
}

void PrefetchNextQueuePosition(Database& db) {
  Prefetch(db, kDriversOnDuty);
  Prefetch(db, kHighestPlace);
}

void PrefetchDutyLogin(Database& db, std::int64_t empId, const std::string& duty) {
  if (!PrefetchEmployee(db, empId)) return;
  Prefetch(db, kDutyRows, {Variant(empId)});
  if (duty == "Driver") PrefetchNextQueuePosition(db);
}

namespace {

// The row of a log-in, queued (QueueInsert); a driver takes the place given.
void QueueServerLogin(Database& db, const ServerLogin& login, double place) {
  const bool driver = login.duty == "Driver";
  Variant phone = Variant::null(), order = Variant::null(), status = Variant::null();
  if (driver) {
    phone = login.phone;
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
  std::optional<EmployeeRecord> employee;
  std::vector<Variant> asRead;
  double place = 0;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    result = {};
    asRead.clear();
    PrefetchDutyLogin(db, empId, duty);
    employee = FindEmployee(db, empId, &asRead);
    if (!employee) return;
    result.name = employee->name;
    result.empId = employee->empId;
    result.outcome = OnSalesDuty(db, employee->empId) ? DutyLoginResult::AlreadyOnDuty : DutyLoginResult::Written;
    if (result.outcome == DutyLoginResult::Written && driver) place = NextQueuePosition(db);
  };
  plan.write = [&](Database&) {
    if (!employee || result.outcome != DutyLoginResult::Written) return WriteOutcome::Stored;  // nothing to store
    // Each check is queued on a server; on a file it is read now.
    const auto stands = [&](const std::string& sql, const Params& params) {
      return QueueCheck(db, sql, params) || FirstRow(db, sql, params).has_value();
    };
    Params employeeParams;
    const std::string employeeSql = EmployeeStandsSql(employee->empId, asRead, employeeParams);
    if (!stands(employeeSql, employeeParams) ||
        !stands("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?)", {Variant(employee->empId)}) ||
        (driver && !stands(kNextPlaceStands, {Variant(place)})))
      throw RuntimeError(err::kChangedMeanwhile, "The employee's duty records changed meanwhile.", "Log In");
    QueueServerLogin(db, {employee->empId, employee->name, bank, timeIn, duty, employee->phone}, place);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    throw RuntimeError(err::kChangedMeanwhile,
                       "The employee's duty records were changed at another terminal while they were read: nothing "
                       "was stored. Press LOG IN again to log in as they now stand.",
                       "Log In");
  return result;
}

namespace {

constexpr const char* kServersOnDuty = "SELECT Employee, EmpID FROM tblservers ORDER BY ID";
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
