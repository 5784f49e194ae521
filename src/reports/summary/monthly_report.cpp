// The monthly totals of tblmonthly.
#include "reports/summary/monthly_report.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/write_runner.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "reports/purchase_records.h"
#include "sales/refund_records.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

// The cents a row adds: a number as it is, a text by its leading number,
// each rounded to the cent as it is stored; nothing for a field without a
// value. The month's figures are added in whole cents, so a total is stored
// as its exact cents (0.30, never 0.30000000000000004).
std::optional<long long> amountOf(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  return decimal::toCents(v.isNumber() ? CDbl(v) : Val(CStr(v)));
}

Variant money(long long cents) { return Variant(static_cast<double>(cents) / 100); }

struct MonthRows {
  Database& db;
  Params params;  // the month (as the table keeps it) and the year text

  // The sum of one field over the month's rows of a table whose Month is text.
  long long sum(const std::string& table, const std::string& field) {
    long long total = 0;
    auto rs = db.openRecordset("SELECT " + field + " FROM " + table + " WHERE Month = ? AND trim(Year) = ?", params);
    for (; !rs->eof(); rs->moveNext())
      if (auto a = amountOf(rs->field(0))) total += *a;
    return total;
  }
  // The same over the amounts a records file reads for the month.
  long long sum(void (*read)(Database&, const Params&, const std::function<void(const Variant&)>&)) {
    long long total = 0;
    read(db, params, [&](const Variant& amount) {
      if (auto a = amountOf(amount)) total += *a;
    });
    return total;
  }
};

struct TicketTotals {
  long long sales = 0, inhouse = 0;
  std::optional<long long> cost;  // none while no ticket of the month has a cost
};

TicketTotals ticketTotals(Database& db, const Params& monthText) {
  TicketTotals t;
  ForEachMonthTicket(db, monthText, [&](const Variant& status, const Variant& totalField, const Variant& costField) {
    const auto total = amountOf(totalField);
    if (!status.isNull() && total) {
      const std::string s = Trim(CStr(status));
      if (s == "In-House") t.inhouse += *total;
      else if (s != "Pending") t.sales += *total;
    }
    if (auto cost = amountOf(costField)) t.cost = t.cost.value_or(0) + *cost;
  });
  return t;
}

}  // namespace

std::string PeriodKey(int month, int year) { return std::to_string(month) + std::to_string(year); }

namespace {

constexpr const char* kMonthRow = "SELECT ID FROM tblmonthly WHERE Period = ? ORDER BY ID LIMIT 1";
constexpr const char* kAddMonth =
    "INSERT INTO tblmonthly (Month, Year, Purchases, Labor, Expenses, Sales, Refund, StartInv, EndInv, Inhouse, "
    "FoodCost, Period) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kRewriteMonthReason =
    "rests on no row read: the month's totals summed from their source rows, its whole row rewritten at each "
    "save (the row checked to be the one read).";
constexpr const char* kRewriteMonth =
    "UPDATE tblmonthly SET Month = ?, Year = ?, Purchases = ?, Labor = ?, Expenses = ?, Sales = ?, Refund = ?, "
    "StartInv = ?, EndInv = ?, Inhouse = ?, FoodCost = ? WHERE ID = ?";

// The month's row values from the source tables, the period key last.
Params MonthValues(Database& db, DateTime today) {
  const int month = Month(today), year = Year(today);
  const std::string monthText = std::to_string(month), yearText = std::to_string(year);
  MonthRows textMonth{db, {monthText, yearText}};
  MonthRows numberMonth{db, {month, yearText}};
  const long long purchases = textMonth.sum(ForEachMonthPurchaseAmount);
  const long long expenses = textMonth.sum("tblshop", "Cost");
  const long long labor = numberMonth.sum("tblpaycheck", "Amount");
  const TicketTotals tickets = ticketTotals(db, textMonth.params);
  const long long refund = textMonth.sum(ForEachMonthRefundTotal);
  const long long startInv = textMonth.sum("tblreport", "InvStart");
  const long long endInv = textMonth.sum("tblreport", "InvCost");
  const Variant foodCost =
      tickets.cost ? Variant(NumberToText(static_cast<double>(*tickets.cost) / 100)) : Variant::null();
  return {monthText,       yearText,          money(purchases), money(labor),
          money(expenses), money(tickets.sales), money(refund), money(startInv),
          money(endInv),   money(tickets.inhouse), foodCost,    PeriodKey(month, year)};
}

}  // namespace

// The month's rows are read before the lock (on a server holding none while
// they come in, page after page), its row's id too; under the lock a check
// that the period's row is still the one read goes with the write, worked
// out again while another terminal added or removed that row meanwhile.
ToldOutcome WriteMonthlyTotals(Database& db, DateTime today) {
  Params values;
  Variant id;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.read = [&](Database&) {
    values = MonthValues(db, today);
    id = db.scalar(kMonthRow, {values.back()});
  };
  plan.write = [&](Database&) {
    static constexpr const char* kColumns[] = {"ID"};
    std::vector<std::vector<Variant>> rows;
    if (!id.isNull()) rows.push_back({id});
    Params check;
    const std::string stands = RowsStandSql("tblmonthly", kColumns, "Period = ?", {values.back()}, rows, check);
    CheckStands(db, stands, check);
    if (id.isNull()) {
      QueueInsert(db, kAddMonth, values);
    } else {
      Params rewrite = values;
      rewrite.back() = id;
      const RowWriteReason reason(kRewriteMonthReason);
      QueueWrite(db, kRewriteMonth, rewrite);
    }
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) != WriteOutcome::ChangedElsewhere) return {};
  return {WriteOutcome::ChangedElsewhere,
          RuntimeError(err::kChangedMeanwhile,
                       "The monthly totals were changed at another terminal while they were read: nothing was "
                       "stored.",
                       "tblmonthly")};
}

void SaveMonthlyReport(App& app) { app.tellChangedElsewhere(WriteMonthlyTotals(MainDatabase(app), app.clock().now())); }

}  // namespace kelvaro
