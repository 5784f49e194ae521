// The time clock's SQL.
#include "staff/timeclock/timeclock_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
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

bool QueueEmployeeCheck(Database& db, std::int64_t empId, const std::vector<Variant>& asRead) {
  Params params;
  std::vector<std::vector<Variant>> rows;
  if (!asRead.empty()) rows.push_back(asRead);
  const std::string sql = RowsStandSql("tblemployee", kEmployeeColumns, "EmpID = ?", {Variant(empId)}, rows, params);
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

void RemoveFromDuty(Database& db, std::int64_t empId) {
  const RowWriteReason reason(
      "checks as read in its transaction: the close-out's, whose takings check "
      "finds the employee on duty; her duty row goes whatever its place.");
  QueueWrite(db, "DELETE FROM tblservers WHERE EmpID = ?", {Variant(empId)});
}

std::string OnSalesDutySql() { return "EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?1)"; }

bool QueueNextQueuePositionCheck(Database& db, double next) {
  return QueueCheck(db,
                    "SELECT 1 WHERE CASE WHEN (SELECT count(*) FROM tblservers WHERE Duty = 'Driver') = 0 THEN 1"
                    " ELSE (SELECT max(val(ifnull(TheOrder, 0))) FROM tblservers) + 1 END = ?",
                    {Variant(next)});
}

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

// On a server the employee, their duty rows and a driver's place in the
// queue are read before the transaction, in one exchange, and checked under
// the lock with the insert and the commit; read again while they changed.
DutyLoginResult LogInForDuty(Database& db, std::int64_t empId, double bank, const std::string& timeIn,
                       const std::string& duty) {
  DutyLoginResult result;
  const bool driver = duty == "Driver";
  const auto decide = [&](const std::optional<EmployeeRecord>& employee, const std::function<bool()>& onDuty) {
    result = {};
    if (!employee) return false;
    result.name = employee->name;
    result.empId = employee->empId;
    result.outcome = onDuty() ? DutyLoginResult::AlreadyOnDuty : DutyLoginResult::Written;
    return result.outcome == DutyLoginResult::Written;
  };
  if (db.onServer() && !db.inTransaction()) {
    bool queued = true;
    const bool unchanged = WriteWhileUnchanged([&] {
      std::vector<Variant> asRead;
      PrefetchDutyLogin(db, empId, duty);
      const std::optional<EmployeeRecord> employee = FindEmployee(db, empId, &asRead);
      if (!decide(employee, [&] { return OnSalesDuty(db, employee->empId); })) return;
      const double place = driver ? NextQueuePosition(db) : 0;
      Database::Transaction tx(db);
      queued = QueueEmployeeCheck(db, employee->empId, asRead) &&
               QueueCheck(db, "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ?)",
                          {Variant(employee->empId)}) &&
               (!driver || QueueNextQueuePositionCheck(db, place));
      if (!queued) return;
      QueueServerLogin(db, {employee->empId, employee->name, bank, timeIn, duty, employee->phone}, place);
      tx.commit();
    });
    if (!unchanged)
      throw RuntimeError(err::kChangedMeanwhile,
                         "The employee's duty records were changed at another terminal while they were read: nothing "
                         "was stored. Press LOG IN again to log in as they now stand.",
                         "Log In");
    if (queued) return result;
  }
  Database::Transaction tx(db);
  const std::optional<EmployeeRecord> employee = FindEmployee(db, empId);
  if (!decide(employee, [&] { return OnSalesDuty(db, employee->empId); })) return result;
  QueueServerLogin(db, {employee->empId, employee->name, bank, timeIn, duty, employee->phone},
                   driver ? NextQueuePosition(db) : 0);
  tx.commit();
  return result;
}

namespace {

constexpr const char* kServersOnDuty = "SELECT Employee, EmpID FROM tblservers ORDER BY ID";
constexpr const char* kServerOnDuty = "SELECT Employee, EmpID, bank FROM tblservers WHERE EmpID = ?1 ORDER BY ID";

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
