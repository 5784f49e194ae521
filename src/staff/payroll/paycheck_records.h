// The SQL of the paychecks (tblpaycheck): the next check number, add with
// the stamping of the paid shifts (their clock rows through clock_records),
// renumber, delete, the look-up by number, the employee's pay and tax
// settings, and the year-to-date sums. Multi-step writes are one
// transaction; check numbers and names are always bound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

class Database;

// The Check of the paycheck added last, plus one, as a plain number ("1"
// for none, "13" after "12B").
std::string NextCheckNumber(Database& db);

// The employee's pay and tax settings as stored (Null as "").
struct PayrollEmployee {
  std::string name, empId, payType, dependants, status;
  Variant pay;
  std::array<std::string, 5> taxNames, percents, fixedNames, fixedAmounts;
};
// The employee's tax percent n (0 to 4) by the percent rule; raises 13
// naming it for a stored text that is no percent.
double EmployeePercent(const PayrollEmployee& e, std::size_t n);
std::optional<PayrollEmployee> PayrollEmployeeByName(Database& db, const std::string& name);
std::optional<PayrollEmployee> PayrollEmployeeById(Database& db, std::int64_t empId);
// True when tblemployee holds any row.
bool AnyEmployee(Database& db);

enum class PaycheckWrite { Done, Duplicate, AlreadyPaid, NotFound, Changed };

// One paycheck row as field/value pairs, in the order they are written.
using PaycheckRow = std::vector<std::pair<std::string, Variant>>;

// The fields the loaders read, in this order.
inline constexpr const char* kPaycheckLoadFields[] = {
    "Name",    "EmpID",   "Start",   "End",     "thours",  "dtype",   "Rate",    "Amount",  "Dependants",
    "Status",  "Tax1",    "tax2",    "tax3",    "tax4",    "tax5",    "P1",      "P2",      "P3",
    "P4",      "P5",      "fixedd1", "fixedd2", "fixedd3", "fixedd4", "fixedd5", "fixeda1", "fixeda2",
    "fixeda3", "fixeda4", "fixeda5", "P6",      "Tips",    "gross",   "payr",    "PayOT",   "thoursr",
    "thoursot", "Year"};
// A paycheck's row: its ID (the key), its number and the loaders' fields,
// each as stored.
struct PaycheckRecord {
  std::int64_t id = 0;
  Variant check;
  std::array<Variant, std::size(kPaycheckLoadFields)> fields;
};
// A paycheck as a window holds it, which its delete stands on. One this
// window loaded holds every field it shows (`whole`); one it stored itself,
// its ID and its number.
struct PaycheckAsRead {
  RowAsRead<PaycheckRecord> row;
  bool whole = false;
};
// The paycheck as it stands after this terminal moved it to `newCheck`.
PaycheckAsRead RenumberedAsRead(const PaycheckAsRead& read, const std::string& newCheck);

// Adds the paycheck (a Check already used: Duplicate) and stamps the clock
// rows (`shifts`, as the time card read them) with its number, only while
// they stand as read: a row that is not the employee's or no longer
// "Pending" rolls it all back (AlreadyPaid), as does one changed otherwise
// (Changed: its hours are not those paid).
// `stored`, when given, takes the paycheck as this terminal stored it (Done).
PaycheckWrite AddPaycheck(Database& db, const PaycheckRow& row, const std::string& check, std::int64_t empId,
                          const std::vector<ShiftAsRead>& shifts, PaycheckAsRead* stored = nullptr);
// Moves the paycheck and the shifts it paid to the new number. The paychecks
// it rests on changed elsewhere on every try, nothing is stored and
// `written` is ChangedElsewhere with the box that tells the user.
PaycheckWrite RenumberPaycheck(Database& db, const std::string& oldCheck, const std::string& newCheck,
                               ToldOutcome& written);
// Its reads asked for ahead (Prefetch), unless they wait already.
void PrefetchRenumber(Database& db, const std::string& oldCheck, const std::string& newCheck);
// The paycheck gone, only while it stands as read, and the shifts it paid
// back to "Pending"; ChangedElsewhere, nothing stored, when it changed or
// went meanwhile.
WriteOutcome DeletePaycheck(Database& db, const PaycheckAsRead& read);

// The first paycheck with that Check, as read: its fields in
// kPaycheckLoadFields order.
std::optional<PaycheckAsRead> FindPaycheck(Database& db, const std::string& check);

// The sums of the employee's paychecks (by name) saved in that year.
YearToDateSums SumYearToDate(Database& db, const std::string& name, long long year);

}  // namespace kelvaro
