// The tblshop queries: the period condition on indexed fields (the calendar
// day of Date, Year and Month) and the order in SQL; the exact type filter
// on the rows read.
#include "reports/expenses/expense_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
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

std::string textOf(const Variant& v) { return v.isNull() ? std::string() : CStr(v); }

// A cost as a write stores it: "##.00" of its leading number.
std::string storedCost(const std::string& typed) { return MoneyText(decimal::toCents(Val(typed))); }

// The entry's fields in the order they are written.
constexpr std::string ExpenseEntry::* kEntryFields[] = {&ExpenseEntry::date,    &ExpenseEntry::item,
                                                        &ExpenseEntry::vendor,  &ExpenseEntry::expType,
                                                        &ExpenseEntry::payment, &ExpenseEntry::cost,
                                                        &ExpenseEntry::month,   &ExpenseEntry::year};

template <std::string ExpenseEntry::*field>
RowColumn<StoredExpense> textColumn(const char* name) {
  return {name,
          [](const StoredExpense& r) {
            return Variant(field == &ExpenseEntry::cost ? storedCost(r.entry.*field) : r.entry.*field);
          },
          [](StoredExpense& r, const Variant& v) { r.entry.*field = textOf(v); }};
}

// The expense's row, its id first.
const RowDef<StoredExpense>& expenseRow() {
  static const RowDef<StoredExpense> def(
      "tblshop", {{"id", [](const StoredExpense& r) { return Variant(r.id); },
                   [](StoredExpense& r, const Variant& v) { r.id = v.toInt64(); }},
                  textColumn<&ExpenseEntry::date>("\"Date\""), textColumn<&ExpenseEntry::item>("Item"),
                  textColumn<&ExpenseEntry::vendor>("Vendor"), textColumn<&ExpenseEntry::expType>("ExpType"),
                  textColumn<&ExpenseEntry::payment>("payment"), textColumn<&ExpenseEntry::cost>("Cost"),
                  textColumn<&ExpenseEntry::month>("Month"), textColumn<&ExpenseEntry::year>("Year")});
  return def;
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
  // The shown type, then the row's columns.
  const std::string sql = std::string("SELECT ") + kType + ", " + expenseRow().columnList() + " FROM tblshop" + where +
                          " ORDER BY coalesce(calendar_day(\"Date\"), -1e18) DESC, id";
  db.forEachRow(sql, params, [&](const std::vector<Variant>& v) {
    const std::string type = textOf(v[0]);
    // The type filter compares exactly, letter case included.
    if (types == ExpenseTypes::Fixed && type != "Fixed Exp.") return;
    if (types == ExpenseTypes::Variable && type != "Variable Exp.") return;
    ExpenseRow row;
    row.stored = expenseRow().fromStored(std::vector<Variant>(v.begin() + 1, v.end()));
    const ExpenseEntry& e = row.stored.row.entry;
    row.cells = {e.date, e.item, type, e.payment};
    costCell(v[7], row);
    row.cells.push_back(textOf(v[1]));
    row.cells.push_back(e.vendor);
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

Params entryParams(const ExpenseEntry& e) { return expenseRow().values({0, e}, 1); }

}  // namespace

WriteOutcome AddExpense(Database& db, const ExpenseEntry& entry, WriteKey& key) {
  // A row of the values given, reading none: the lock only with its COMMIT.
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::NewRowsOnly;
  plan.write = [&](Database& d) {
    QueueInsert(d, "INSERT INTO tblshop (" + expenseRow().columnList(1) +
                               ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                        entryParams(entry));
    return WriteOutcome::Stored;
  };
  plan.key = &key;
  plan.pressAgain = "Press Add again once it answers.";
  return RunWrite(db, plan);
}

namespace {

// A write that stood as read stored; else the row changed, or is gone.
ExpenseWrite outcome(Database& db, bool stood, const Variant& id) {
  if (stood) return ExpenseWrite::Stored;
  return db.scalar("SELECT 1 FROM tblshop WHERE id = ?", {id}).isNull() ? ExpenseWrite::Gone : ExpenseWrite::Changed;
}

}  // namespace

ExpenseWrite UpdateExpense(Database& db, const LoadedExpense& stored, const ExpenseEntry& shown,
                           const ExpenseEntry& now) {
  // The fields the user changed since the pick, over the row as read.
  LoadedExpense changed = stored;
  const Params before = entryParams(shown), after = entryParams(now);
  for (std::size_t i = 0; i < std::size(kEntryFields); ++i)
    if (before[i] != after[i]) changed.row.entry.*kEntryFields[i] = now.*kEntryFields[i];
  return outcome(db, expenseRow().save(db, changed), stored.asRead().id);
}

ExpenseWrite DeleteExpense(Database& db, const LoadedExpense& stored) {
  return outcome(db, expenseRow().remove(db, stored), stored.asRead().id);
}

}  // namespace kelvaro
