// The employee table group's SQL and the value rules of the employee window.
#include "staff/employees/employee_records.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/manager_number.h"
#include "core/schema/schema_support.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/text.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// The tables whose rows hang on an employee number, deleted with the employee.
constexpr const char* kEmployeeTables[] = {"tblemployee", "tblschedule", "tblclock", "tblpaycheck"};

// The update of an employee's rows of a table to these values, its values
// put in `params`.
// Its marks plain, each meeting its field, so that on a server the update
// is queued also on its first run.
std::string updateStatement(const std::string& table, std::int64_t empId, const FieldValues& values, Params& params) {
  std::string sets;
  params.clear();
  for (const auto& [field, value] : values) {
    if (!params.empty()) sets += ", ";
    params.push_back(value);
    sets += quoteIdentifier(field) + " = ?";
  }
  params.emplace_back(empId);
  return "UPDATE " + quoteIdentifier(table) + " SET " + sets + " WHERE EmpID = ?";
}

// Sets the fields in every row of the table with that employee number,
// queued: on a server it goes with the transaction's next statement.
void queueRows(Database& db, const std::string& table, std::int64_t empId, const FieldValues& values) {
  Params params;
  const std::string sql = updateStatement(table, empId, values, params);
  const RowWriteReason reason("rests on no row read: the employee's other rows follow the row checked as read.");
  QueueWrite(db, sql, params);
}

constexpr const char* kEmployeeList = "SELECT Name, EmpID FROM tblemployee";
constexpr const char* kCategoryList = "SELECT category, id FROM tblempcategory ORDER BY id";
// The number compared as its unique index compares it (letter case aside),
// so that the index finds the row.
constexpr const char* kEmployeeRow = "SELECT * FROM tblemployee WHERE EmpID = ? COLLATE NOCASE";
// The row of the list's first entry (the list comes in table order), in one
// statement, so that it can be read ahead with the list.
constexpr const char* kFirstListedEmployee =
    "SELECT * FROM tblemployee WHERE EmpID = (SELECT f.EmpID FROM tblemployee AS f ORDER BY f.rowid LIMIT 1) "
    "ORDER BY rowid";

}  // namespace

void ForEachListedEmployee(Database& db, EmployeeFilter filter, const std::string& text,
                           const std::function<void(std::string_view name, std::int64_t empId)>& each) {
  std::string sql = kEmployeeList;
  Params params;
  if (filter == EmployeeFilter::Category) {
    sql += " WHERE Category = ?";
    params.push_back(Variant(text));
  } else if (filter == EmployeeFilter::NameContains) {
    sql += " WHERE lcase(Name) LIKE ?";
    params.push_back(Variant("*" + text + "*"));
  }
  // Stored texts and whole numbers read in place; any other value as a field reads it.
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    const std::optional<std::int64_t> id = row.integer(1);
    const std::int64_t empId = id ? *id : (row.isNull(1) ? 0 : CLng(row[1]));
    if (const std::optional<std::string_view> name = row.storedText(0)) return each(*name, empId);
    each(row[0].toTextOrEmpty(), empId);
  });
}

std::vector<EmployeeEntry> ReadEmployeeList(Database& db, EmployeeFilter filter, const std::string& text) {
  std::vector<EmployeeEntry> entries;
  ForEachListedEmployee(db, filter, text,
                        [&](std::string_view name, std::int64_t empId) { entries.push_back({std::string(name), empId}); });
  return entries;
}

std::vector<std::string> ReadEmployeeCategories(Database& db) {
  std::vector<std::string> categories;
  for (CategoryEntry& entry : ReadCategoryEntries(db)) categories.push_back(std::move(entry.name));
  return categories;
}

std::vector<CategoryEntry> ReadCategoryEntries(Database& db) {
  std::vector<CategoryEntry> entries;
  db.forEachRow(kCategoryList, {}, [&](const std::vector<Variant>& row) {
    entries.push_back({row[0].toTextOrEmpty(), CLng(row[1])});
  });
  return entries;
}

void PrefetchCategoriesAndEmployees(Database& db, bool list) {
  Prefetch(db, kCategoryList);
  if (list) Prefetch(db, kEmployeeList);
  Prefetch(db, kFirstListedEmployee);
}

void PrefetchEmployeeList(Database& db) {
  Prefetch(db, kEmployeeList);
  Prefetch(db, kFirstListedEmployee);
}

void AddCategory(Database& db, const std::string& name) {
  db.execute("INSERT INTO tblempcategory (category) VALUES (?)", {Variant(name)});
}

namespace {
const RowDef<NamedEntry>& categoryRow() {
  static const RowDef<NamedEntry> def = NamedEntryRow("tblempcategory", "id", "category");
  return def;
}
}  // namespace

std::vector<RowAsRead<NamedEntry>> ReadCategoryRowsAsListed(Database& db) {
  return categoryRow().load(db, "1 = 1", {}, "id");
}

WriteOutcome RenameCategory(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name) {
  RowAsRead<NamedEntry> category = listed;
  category.row.name = name;
  return categoryRow().save(db, category) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteCategory(Database& db, const RowAsRead<NamedEntry>& listed) {
  return categoryRow().remove(db, listed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

namespace {

template <std::string Holiday::*member>
RowColumn<Holiday> holidayText(const char* name) {
  return {name, [](const Holiday& h) { return Variant(h.*member); },
          [](Holiday& h, const Variant& v) { h.*member = v.toTextOrEmpty(); }};
}

// The holiday's row, its id first.
const RowDef<Holiday>& holidayRow() {
  static const RowDef<Holiday> def(
      "tblholiday", {{"id", [](const Holiday& h) { return Variant(h.id); },
                      [](Holiday& h, const Variant& v) { h.id = CLng(v); }},
                     holidayText<&Holiday::month>("month"), holidayText<&Holiday::day>("day"),
                     holidayText<&Holiday::holiday>("holiday")});
  return def;
}

}  // namespace

std::vector<LoadedHoliday> ReadHolidays(Database& db) { return holidayRow().load(db, "1 = 1", {}, "id"); }

void AddHoliday(Database& db, const Holiday& h) {
  db.execute("INSERT INTO tblholiday (" + holidayRow().columnList(1) + ") VALUES (?, ?, ?)",
             holidayRow().values(h, 1));
}

WriteOutcome UpdateHoliday(Database& db, const LoadedHoliday& shown, const Holiday& h) {
  LoadedHoliday changed = shown;
  changed.row.month = h.month;
  changed.row.day = h.day;
  changed.row.holiday = h.holiday;
  return holidayRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteHoliday(Database& db, const LoadedHoliday& shown) {
  return holidayRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

std::optional<QueryRow> ReadEmployee(Database& db, std::int64_t empId) {
  // The list's first employee read ahead with the list: its row when it is this employee's.
  if (PrefetchedRowsWait(db, kFirstListedEmployee)) {
    std::optional<QueryRow> first = FirstRow(db, kFirstListedEmployee);
    if (const Variant* listed = first ? &first->field("EmpID") : nullptr;
        listed && listed->kind() == Variant::Kind::Integer && listed->toInt64() == empId)
      return first;
  }
  return FirstRow(db, kEmployeeRow, {Variant(empId)});
}

void AddEmployee(Database& db, const FieldValues& employee, const FieldValues& schedule) {
  // Both rows go with the commit, in one exchange on a server.
  Database::Transaction tx(db);
  schema::QueueInsertRow(db, "tblschedule", schedule);
  schema::QueueInsertRow(db, "tblemployee", employee);
  tx.commit();
}

namespace {

// The employee's row over the columns it was read by.
RowDef<NamedRow> employeeRow(const LoadedEmployee& loaded) {
  return NamedRowDef("tblemployee", loaded.asRead().names);
}

}  // namespace

LoadedEmployee EmployeeAsRead(const FieldValues& stored) {
  std::vector<std::string> names;
  std::vector<Variant> values;
  for (const auto& [field, value] : stored) {
    names.push_back(field);
    values.push_back(value);
  }
  return NamedRowDef("tblemployee", names).fromStored(values);
}

// The row's check and its changed columns go with the other rows' writes
// and the commit, in one exchange on a server; the runner tells a row
// changed or gone.
EmployeeWrite UpdateEmployee(Database& db, std::int64_t empId, const LoadedEmployee& shown, const FieldValues& employee,
                             const FieldValues& schedule) {
  LoadedEmployee changed = shown;
  for (const auto& [field, value] : employee) changed.row[field] = value;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (!employeeRow(shown).save(d, changed)) return WriteOutcome::ChangedElsewhere;
    if (!schedule.empty()) queueRows(d, "tblschedule", empId, schedule);
    for (const auto& [field, value] : schedule)
      if (field == "Name") queueRows(d, "tblpaycheck", empId, {{"Name", value}});
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored ? EmployeeWrite::Stored : EmployeeWrite::Changed;
}

namespace {

// What keeps an employee from being deleted, each a condition on the
// employee (one plain mark, EmpID) and what a refusal calls it: her sales
// duty (the row a sale checks), her open shift, her closed shifts not paid
// (unpaid as the paycheck reads it: "Pending" or nothing, trimmed).
struct DeleteBar {
  const char* condition;
  const char* named;
};
constexpr DeleteBar kDeleteBars[] = {
    {"EXISTS (SELECT 1 FROM tblservers WHERE EmpID = CAST(? AS BIGINT))", "is on sales duty"},
    {"EXISTS (SELECT 1 FROM tblclock WHERE EmpID = CAST(? AS BIGINT) AND \"out\" = '')", "is clocked in"},
    {"EXISTS (SELECT 1 FROM tblclock WHERE EmpID = CAST(? AS BIGINT) AND \"out\" <> '' AND (trim(coalesce(paid, "
     "'')) = '' OR trim(paid) = 'Pending' COLLATE BINARY))",
     "has hours not paid"},
};

// The bars that stand now, in their order.
std::vector<std::string> DeleteBarsNow(Database& db, std::int64_t empId) {
  std::string sql;
  Params params;
  for (const DeleteBar& bar : kDeleteBars) {
    sql += (sql.empty() ? "SELECT " : ", ") + std::string("CASE WHEN ") + bar.condition + " THEN 1 ELSE 0 END";
    params.emplace_back(empId);
  }
  std::vector<std::string> bars;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
      if (row[i].toInt64() != 0) bars.emplace_back(kDeleteBars[i].named);
  });
  return bars;
}

// Under the lock: no bar stands (CheckStands).
void CheckNoDeleteBar(Database& db, std::int64_t empId) {
  std::string sql;
  Params params;
  for (const DeleteBar& bar : kDeleteBars) {
    sql += (sql.empty() ? "SELECT 1 WHERE NOT " : " AND NOT ") + std::string(bar.condition);
    params.emplace_back(empId);
  }
  CheckStands(db, sql, params);
}

}  // namespace

EmployeeDeletion DeleteEmployee(Database& db, std::int64_t empId, const LoadedEmployee& shown) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // A bar stores nothing, as a change meanwhile does; the bars are read
    // only when the delete stored nothing.
    CheckNoDeleteBar(d, empId);
    if (!employeeRow(shown).remove(d, shown)) return WriteOutcome::ChangedElsewhere;
    const RowWriteReason reason(
        "rests on no row read: the employee's other rows go with the row the delete above checks as read.");
    for (const char* table : kEmployeeTables)
      QueueWrite(d, "DELETE FROM " + std::string(table) + " WHERE EmpID = ?", {Variant(empId)});
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::Stored) return {EmployeeWrite::Stored, {}};
  // The row changed meanwhile, or a bar stood: each bar standing is named.
  std::vector<std::string> bars = DeleteBarsNow(db, empId);
  return {bars.empty() ? EmployeeWrite::Changed : EmployeeWrite::Refused, std::move(bars)};
}

namespace {
constexpr const char* kManagerNumberHolder = "SELECT Name FROM tblemployee WHERE EmpID = ?1 ORDER BY ID";
constexpr const char* kEmployeePercents = "SELECT Name, P1, P2, P3, P4, P5 FROM tblemployee ORDER BY ID";
}  // namespace

void PrefetchManagerNumberNotice(Database& db) { Prefetch(db, kManagerNumberHolder, {Variant(kManagerEmpId)}); }

void PrefetchEmployeePercentTexts(Database& db) { Prefetch(db, kEmployeePercents); }

std::optional<std::string> ManagerNumberNotice(Database& db) {
  const std::optional<QueryRow> row = FirstRow(db, kManagerNumberHolder, {Variant(kManagerEmpId)});
  if (!row) return std::nullopt;
  return "The employee " + Trim(row->field("Name").toTextOrEmpty()) + " is stored with Employee ID " +
         std::to_string(kManagerEmpId) +
         ", the Manager's number. Their sales are counted as an employee's, not the Manager's; please add them "
         "again under another Employee ID and delete this one.";
}

std::string EmployeePercentName(std::string_view name, std::size_t n) {
  return Trim(name) + "'s Tax " + std::to_string(n + 1) + " (%)";
}

std::vector<StoredPercentText> EmployeePercentTexts(const QueryRow& employee) {
  std::vector<StoredPercentText> stored;
  const std::string name = employee.field("Name").toTextOrEmpty();
  for (std::size_t n = 0; n < 5; ++n)
    stored.push_back({EmployeePercentName(name, n), employee.field("P" + std::to_string(n + 1)).toTextOrEmpty()});
  return stored;
}

std::vector<StoredPercentText> EmployeePercentTexts(Database& db) {
  std::vector<StoredPercentText> stored;
  db.forEachRowView(kEmployeePercents, {},
                    [&](const Database::RowView& r) {
                      for (std::size_t n = 0; n < 5; ++n) {
                        const std::string_view text = r.text(static_cast<int>(n) + 1);
                        if (!PercentEntry(text)) stored.push_back({EmployeePercentName(r.text(0), n), std::string(text)});
                      }
                    });
  return stored;
}

std::optional<std::int64_t> EmployeeIdOf(std::string_view text) { return WholeNumberEntry(text); }

bool IsExactly(const Variant& stored, std::string_view text) {
  return !stored.isNull() && !stored.isEmpty() && stored.toText() == text;
}

SaveMode SaveModeOf(EntryMode shown, bool listEnabled) {
  if (shown == EntryMode::Add && !listEnabled) return SaveMode::Add;
  if (shown == EntryMode::Update && listEnabled) return SaveMode::Update;
  return SaveMode::None;
}

namespace {

const char* EmployeeNamesSql(EmployeeNameList list) {
  switch (list) {
    case EmployeeNameList::Names: return "SELECT Name FROM tblemployee";
    case EmployeeNameList::NamesAndIds: return "SELECT Name, EmpID FROM tblemployee";
    case EmployeeNameList::NamesAndIdsById: break;
  }
  return "SELECT Name, EmpID FROM tblemployee ORDER BY ID";
}

}  // namespace

void ForEachEmployeeName(Database& db, EmployeeNameList list,
                         const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow(EmployeeNamesSql(list), {}, row);
}

void PrefetchEmployeeNames(Database& db, EmployeeNameList list) { Prefetch(db, EmployeeNamesSql(list)); }

void ForEachHolidayOn(Database& db, const std::string& monthSlashDay,
                      const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow("SELECT holiday FROM tblholiday WHERE trim(month || '/' || day) = ?1 COLLATE BINARY ORDER BY rowid",
                {Variant(monthSlashDay)}, row);
}

}  // namespace kelvaro
