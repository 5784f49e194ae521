// The time clock's SQL.
#include "staff/timeclock/timeclock_records.h"

#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"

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

std::optional<EmployeeRecord> FindEmployee(Database& db, std::int64_t empId) {
  std::optional<EmployeeRecord> found;
  db.forEachRow("select EmpID, Name, PayType, Phone, Pay, Pay2, Pay3 from tblemployee where EmpID = ? limit 1", {Variant(empId)},
                [&](const std::vector<Variant>& row) { found = EmployeeOfRow(row); });
  return found;
}

bool IsPaidHoliday(Database& db, const std::string& monthSlashDay) {
  return db.scalar("select count(*) from tblholiday where (month || '/' || day) = ?", {monthSlashDay}).toInt64() > 0;
}

bool OnSalesDuty(Database& db, std::int64_t empId) {
  return db.scalar("select count(*) from tblservers where EmpID = ?", {empId}).toInt64() > 0;
}

void RemoveFromDuty(Database& db, std::int64_t empId) {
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

std::int64_t AddServerLogin(Database& db, const ServerLogin& login) {
  const bool driver = login.duty == "Driver";
  Variant phone = Variant::null(), order = Variant::null(), status = Variant::null();
  if (driver) {
    phone = login.phone;
    order = NumberToText(NextQueuePosition(db));
    status = "IN";
  }
  db.execute(
      "insert into tblservers (EmpID, Employee, bank, TimeIN, TimeOUT, Duty, Dphone, TheOrder, Status) "
      "values (?, ?, ?, ?, '------------', ?, ?, ?, ?)",
      {login.empId, login.employee, login.bank, login.timeIn, login.duty, phone, order, status});
  return db.lastInsertId();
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
