// The tblshop queries: the period condition on indexed fields (the calendar
// day of Date, Year and Month) and the order in SQL; the exact type filter
// on the rows read.
#include "reports/expenses/expense_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/runtime_error.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/listing_format.h"

namespace kelvaro {

namespace {

constexpr const char* kType = "CASE WHEN trim(coalesce(ExpType, '')) = '' THEN 'Variable Exp.' ELSE trim(ExpType) END";

// A stored cost: a number shows in "##.00", any other text as it stands.
void costCell(const Variant& cost, ExpenseRow& row) {
  if (cost.isNull()) {
    row.cells.emplace_back();
    return;
  }
  const std::string text = CStr(cost);
  const double value = Val(text);
  row.costCents = decimal::toCents(value);
  row.cells.push_back(IsNumeric(Variant(text)) ? MoneyText(row.costCents) : text);
}

}  // namespace

std::vector<ExpenseRow> ReadExpenseRows(Database& db, ExpensePeriod period, const ExpensePeriodValues& values,
                                        ExpenseTypes types) {
  std::vector<ExpenseRow> rows;
  if (types == ExpenseTypes::None) return rows;
  std::string where = " WHERE 1";
  Params params;
  switch (period) {
    case ExpensePeriod::All:
      break;
    case ExpensePeriod::Date: {
      const std::optional<DateTime> day = ParseDateTime(Trim(values.dateText));
      if (!day) return rows;
      where += " AND calendar_day(\"Date\") = ?1";
      params.emplace_back(static_cast<long long>(DayNumber(*day)));
      break;
    }
    case ExpensePeriod::Month:
      where += " AND Month = ?1 AND trim(Year) = ?2 COLLATE BINARY";
      params.emplace_back(values.month);
      params.emplace_back(values.year);
      break;
    case ExpensePeriod::Year:
      where += " AND Year = ?1";
      params.emplace_back(values.year);
      break;
  }
  const std::string sql = std::string("SELECT \"Date\", Item, ") + kType + ", payment, Cost, id, Vendor, ExpType, Month, Year FROM tblshop" +
                          where + " ORDER BY coalesce(calendar_day(\"Date\"), -1e18) DESC, id";
  db.forEachRow(sql, params, [&](const std::vector<Variant>& v) {
    const auto text = [&](std::size_t i) { return v[i].isNull() ? std::string() : CStr(v[i]); };
    // The type filter compares exactly, letter case included.
    if (types == ExpenseTypes::Fixed && text(2) != "Fixed Exp.") return;
    if (types == ExpenseTypes::Variable && text(2) != "Variable Exp.") return;
    ExpenseRow row;
    row.cells = {text(0), text(1), text(2), text(3)};
    costCell(v[4], row);
    row.cells.push_back(text(5));
    row.cells.push_back(text(6));
    row.stored = {v[5], v[0], v[1], v[6], v[7], v[3], v[4], v[8], v[9]};
    rows.push_back(std::move(row));
  });
  return rows;
}

std::string ExpenseTotalText(const std::vector<ExpenseRow>& rows) {
  if (rows.empty()) return "0";
  std::int64_t cents = 0;
  for (const ExpenseRow& row : rows) cents += row.costCents;
  return MoneyText(cents);
}

std::string ExpenseDaySumQuery() {
  return "sum(cents(val(ifnull(Cost, '')))) FROM tblshop WHERE calendar_day(\"Date\") = ?1";
}

namespace {

Params entryParams(const ExpenseEntry& e) {
  Params params;
  for (const std::string* text : {&e.date, &e.item, &e.vendor, &e.expType, &e.payment}) params.emplace_back(*text);
  params.emplace_back(MoneyText(decimal::toCents(Val(e.cost))));
  params.emplace_back(e.month);
  params.emplace_back(e.year);
  return params;
}

}  // namespace

std::int64_t AddExpense(Database& db, const ExpenseEntry& entry) {
  db.execute(
      "INSERT INTO tblshop (\"Date\", Item, Vendor, ExpType, payment, Cost, Month, Year) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      entryParams(entry));
  return db.lastInsertId();
}

namespace {
constexpr const char* kStoredColumns[] = {"id",     "\"Date\"", "Item", "Vendor", "ExpType",
                                          "payment", "Cost",    "Month", "Year"};
}  // namespace

namespace {

// A write that stood as read stored; else the row changed, or is gone.
ExpenseWrite outcome(Database& db, bool stood, const Variant& id) {
  if (stood) return ExpenseWrite::Stored;
  return db.scalar("SELECT 1 FROM tblshop WHERE id = ?", {id}).isNull() ? ExpenseWrite::Gone : ExpenseWrite::Changed;
}

}  // namespace

ExpenseWrite UpdateExpense(Database& db, const std::vector<Variant>& stored, const ExpenseEntry& shown,
                           const ExpenseEntry& now) {
  const Params before = entryParams(shown), after = entryParams(now);
  std::vector<ColumnSet> set;
  for (std::size_t i = 0; i < after.size(); ++i)
    if (before[i] != after[i]) set.push_back({std::string(kStoredColumns[i + 1]) + " = ?", {after[i]}});
  return outcome(db, UpdateRowAsRead(db, "tblshop", kStoredColumns, stored, set), stored[0]);
}

ExpenseWrite DeleteExpense(Database& db, const std::vector<Variant>& stored) {
  return outcome(db, DeleteRowAsRead(db, "tblshop", kStoredColumns, stored), stored[0]);
}

}  // namespace kelvaro
