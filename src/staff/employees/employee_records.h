// The SQL of the employee records: tblemployee and the rows that hang on an
// employee number (tblschedule, tblclock, tblpaycheck), the categories
// (tblempcategory) and the paid holidays (tblholiday); and the value rules
// the employee window stores and shows them by. Every multi-step write is one
// transaction; keys and typed values are always bound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/money_entry.h"
#include "platform/data/first_row.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// Field name / value pairs, in the order they are written.
using FieldValues = std::vector<std::pair<std::string, Variant>>;

struct EmployeeEntry {
  std::string name;  // "" where the row has none
  std::int64_t empId = 0;
};

// Which employees a list shows.
enum class EmployeeFilter {
  All,           // every row
  Category,      // Category equal to the text (the database's case rule)
  NameContains,  // the lower-cased Name like "*text*" (wildcards kept)
};

// The listed employees in the order the database returns them (no sort).
std::vector<EmployeeEntry> ReadEmployeeList(Database& db, EmployeeFilter filter, const std::string& text = {});
// The same, each employee handed on as it is read (its name valid for the call only).
void ForEachListedEmployee(Database& db, EmployeeFilter filter, const std::string& text,
                           const std::function<void(std::string_view name, std::int64_t empId)>& each);

// Every category of tblempcategory in table order ("" where one is missing).
std::vector<std::string> ReadEmployeeCategories(Database& db);

struct CategoryEntry {
  std::string name;
  std::int64_t id = 0;
};
std::vector<CategoryEntry> ReadCategoryEntries(Database& db);  // table order
// The categories, every employee (unless `list` is false: the window keeps
// it) and the first employee's row, as the window's opening reads them, asked
// for ahead (Prefetch): on a server they go with the step's next exchange.
void PrefetchCategoriesAndEmployees(Database& db, bool list);
// Every employee, as the list shows them all, and the row of the first of
// them, which the list's selection shows, asked for ahead: on a server they
// go with the next exchange, after the commit of a transaction under way.
void PrefetchEmployeeList(Database& db);
void AddCategory(Database& db, const std::string& name);     // stored exactly as typed
// The categories as their window lists them: each row's id and category as
// read, in stored order.
std::vector<RowAsRead<NamedEntry>> ReadCategoryRowsAsListed(Database& db);
// The category of a row of that list, only while it stands as `listed`;
// ChangedElsewhere, nothing stored, when it changed or went.
WriteOutcome RenameCategory(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name);
WriteOutcome DeleteCategory(Database& db, const RowAsRead<NamedEntry>& listed);

// A paid holiday as stored: month and day as number texts, the description.
struct Holiday {
  std::string month, day, holiday;
  std::int64_t id = 0;
};
using LoadedHoliday = RowAsRead<Holiday>;
std::vector<LoadedHoliday> ReadHolidays(Database& db);  // in the order they were added
void AddHoliday(Database& db, const Holiday& holiday);
// The holiday `shown` rewritten with what differs in `holiday`, or deleted,
// only while it stands as read; ChangedElsewhere, nothing stored, when it
// changed or went meanwhile.
WriteOutcome UpdateHoliday(Database& db, const LoadedHoliday& shown, const Holiday& holiday);
WriteOutcome DeleteHoliday(Database& db, const LoadedHoliday& shown);

// The first row of that employee number (normally its only one), read in one
// statement; its fields by name. Nothing when there is no such employee. The
// list's first employee's row read ahead (PrefetchEmployeeList) is taken
// when it is this one's.
std::optional<QueryRow> ReadEmployee(Database& db, std::int64_t empId);

// Adds the employee row and the employee's schedule row.
void AddEmployee(Database& db, const FieldValues& employee, const FieldValues& schedule);

// An employee's row as the window read it, which its writes rest on: the
// columns it shows or writes, EmpID first, each by its name as stored.
using LoadedEmployee = RowAsRead<NamedRow>;
// Made from those columns and their values as read (`stored`, EmpID first).
LoadedEmployee EmployeeAsRead(const FieldValues& stored);

// Writes the fields of the employee's row the user changed, `employee`
// (EmpID never changes; each a column `shown` was read by), and gives every
// schedule row of the employee the changed fields it carries, `schedule`
// (every paycheck a changed name), only while the row stands as the window
// read it. Changed when it was changed or deleted meanwhile: nothing is
// then stored. On a server the check goes with the writes and the commit,
// in one exchange.
enum class EmployeeWrite { Stored, Changed, Refused };
EmployeeWrite UpdateEmployee(Database& db, std::int64_t empId, const LoadedEmployee& shown,
                             const FieldValues& employee, const FieldValues& schedule);

// What a shop is told while an employee is stored with the manager's number
// (from before the editor refused it): which employee, and that their sales
// count as an employee's. None when no employee holds it.
std::optional<std::string> ManagerNumberNotice(Database& db);
void PrefetchManagerNumberNotice(Database& db);
inline constexpr const char* kManagerNumberTitle = "Manager's Number";

// An employee's tax percent n (0 to 4) as notices and errors name it:
// "<name>'s Tax <n + 1> (%)".
std::string EmployeePercentName(std::string_view name, std::size_t n);
// Every employee's stored tax percents that are no plain percent (those the
// notice names), each named so; and all of one employee's from its row
// (Name, P1 to P5).
std::vector<StoredPercentText> EmployeePercentTexts(Database& db);
void PrefetchEmployeePercentTexts(Database& db);
std::vector<StoredPercentText> EmployeePercentTexts(const QueryRow& employee);

// Removes the employee's rows of tblemployee, tblschedule, tblclock and
// tblpaycheck, only while the employee's row stands as read (`shown`, as
// UpdateEmployee takes it) and nothing of the shop's day rests on them:
// refused, nothing deleted, while the employee is on sales duty (a row of
// tblservers, which a sale checks), clocked in (an open shift) or has
// closed shifts not yet paid, each named (`bars`, in that order, as "is on
// sales duty", "is clocked in", "has hours not paid"); Changed, nothing
// deleted, when the row changed or went meanwhile. Checked under the
// write's lock: on a server with the commit, in one exchange.
struct EmployeeDeletion {
  EmployeeWrite outcome = EmployeeWrite::Stored;
  std::vector<std::string> bars;  // what refused it; empty unless Refused
};
EmployeeDeletion DeleteEmployee(Database& db, std::int64_t empId, const LoadedEmployee& shown);

// The employee number a typed Employee ID stands for: digits only (blanks
// around them allowed), "0042" is 42; nothing for an empty text, any other
// character, or a number beyond 64 bits.
std::optional<std::int64_t> EmployeeIdOf(std::string_view text);

// The show rules of the record: "Active" and "PayType" select their first
// option and "authorization" ticks its box only on the exact texts.
bool IsExactly(const Variant& stored, std::string_view text);

// The save button's mode: Add for a new hire, Update for the employee picked in the list.
enum class EntryMode { Add, Update };
// What the save does, from the save button's mode and whether the list is enabled.
enum class SaveMode { Add, Update, None };
SaveMode SaveModeOf(EntryMode shown, bool listEnabled);

// The employees' names for a list, as each window reads them: the name
// alone, or name and EmpID in the table's own order or by ID.
enum class EmployeeNameList { Names, NamesAndIds, NamesAndIdsById };
void ForEachEmployeeName(Database& db, EmployeeNameList list,
                         const std::function<void(const std::vector<Variant>&)>& row);
void PrefetchEmployeeNames(Database& db, EmployeeNameList list);
// The holidays of a day ("m/d"), in table order: holiday.
void ForEachHolidayOn(Database& db, const std::string& monthSlashDay,
                      const std::function<void(const std::vector<Variant>&)>& row);

}  // namespace kelvaro
