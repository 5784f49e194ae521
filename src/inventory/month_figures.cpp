// The month save and the starting-value adjustment of tblreport.
#include "inventory/month_figures.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <ranges>
#include <string>

#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

std::optional<MonthKey> MonthOfPeriodKey(std::string_view key) {
  const std::string k = Trim(std::string(key));
  if (k.size() < 5 || k.size() > 6) return std::nullopt;
  for (char c : k)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const int month = std::stoi(k.substr(0, k.size() - 4));
  if (month < 1 || month > 12 || (k.size() == 6 && k[0] == '0')) return std::nullopt;
  return MonthKey{month, std::stoi(k.substr(k.size() - 4))};
}

namespace {

// The month's row rewritten, or added when it has none, by what the server
// holds under the lock, so that on a server both go with the commit. A new
// row starts at the cost of the month before (December of the year before
// for January), of several rows the last one stored, 0 when there is none;
// that month is bound as a number: the text column compares it as its text.
void QueueMonthFigures(Database& db, const MonthKey& key, const MonthTotals& totals) {
  const std::int64_t period = std::int64_t{key.month} * 10000 + key.year;
  const std::string month = std::to_string(key.month);
  const MonthKey previous = key.month > 1 ? MonthKey{key.month - 1, key.year} : MonthKey{12, key.year - 1};
  const RowWriteReason reason(
      "checks as read in its transaction: the month's figures worked from the items as they stand "
      "(ValuedItemsStand under the lock, on a server with the commit), whatever its row held; its start, the figure "
      "the adjustment sets, kept.");
  QueueWrite(db,
             "UPDATE tblreport SET Month = ?, Year = ?, InvCost = ?, InvBudget = ?, InvPercent = ? WHERE id = "
             "(SELECT id FROM tblreport WHERE Period = ? ORDER BY id LIMIT 1)",
             {month, key.year, totals.cost, totals.budget, totals.percent, period});
  QueueInsert(db,
              "INSERT INTO tblreport (Month, Year, InvCost, InvBudget, InvPercent, InvStart, Period) SELECT "
              "CAST(? AS TEXT), CAST(? AS BIGINT), CAST(? AS REAL), CAST(? AS REAL), CAST(? AS REAL), "
              "coalesce((SELECT InvCost FROM tblreport WHERE Month = ? AND Year = ? ORDER BY id DESC LIMIT 1), 0.0), "
              "CAST(? AS BIGINT) WHERE NOT EXISTS (SELECT 1 FROM tblreport WHERE Period = ?)",
              {month, std::int64_t{key.year}, totals.cost, totals.budget, totals.percent, std::int64_t{previous.month},
               std::int64_t{previous.year}, period, period});
}

MonthTotals TotalsOf(const ListTotals& t) { return {t.cost, t.budget, t.percent}; }

// Under the lock: every item row stands as the figures read it, and no other
// stands beside them. The rows are checked some at a time, by ranges of
// their keys (ID) that together take in every key, so that a long list's check
// stays within what one statement may hold on either engine.
constexpr std::size_t kRowsChecked = 200;
// The list's rows are put in the order of their keys for it, in place.
void ValuedItemsStand(Database& db, ValuedList& list) {
  std::deque<InventoryItem>& rows = list.rows;
  const auto key = [](const InventoryItem& item) { return item.id; };
  const RowDef<InventoryItem>& valued = InventoryItemRow(kValuedItemColumns);
  const auto byKey = [&](const InventoryItem& a, const InventoryItem& b) { return key(a) < key(b); };
  // A list read in the order of its keys (as a file's scan gives it) is moved nowhere.
  if (!std::is_sorted(rows.begin(), rows.end(), byKey)) std::sort(rows.begin(), rows.end(), byKey);
  std::size_t first = 0;
  do {
    const std::size_t end = std::min(rows.size(), first + kRowsChecked);
    std::string range;
    Params bounds;
    if (first > 0) {
      range = "ID >= ?";
      bounds.emplace_back(rows[first].id);
    }
    if (end < rows.size()) {
      range += std::string(range.empty() ? "" : " AND ") + "ID < ?";
      bounds.emplace_back(rows[end].id);
    }
    const std::ranges::subrange part(rows.cbegin() + static_cast<std::ptrdiff_t>(first),
                                     rows.cbegin() + static_cast<std::ptrdiff_t>(end));
    Params params;
    CheckStands(db, valued.rowsStandSql(range.empty() ? "1 = 1" : range, bounds, part, params), params);
    first = end;
  } while (first < rows.size());
}

}  // namespace

ToldOutcome SaveMonthFigures(Database& db, const MonthKey& key, std::optional<MonthTotals>& saved) {
  saved.reset();
  if (key.month < 1 || key.month > 12) return {};
  // The items read before the lock and checked to stand with the write;
  // read again while they changed meanwhile.
  ValuedList list;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.read = [&](Database&) { list = ValueWholeList(db); };
  plan.write = [&](Database&) {
    ValuedItemsStand(db, list);
    QueueMonthFigures(db, key, TotalsOf(list.totals));
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    return {WriteOutcome::ChangedElsewhere,
            RuntimeError(err::kChangedMeanwhile,
                         "The inventory items were changed at another terminal while they were read: nothing was "
                         "stored. Save the report again to save the month as the items now stand.",
                         "SaveMonthFigures")};
  saved = TotalsOf(list.totals);
  return {};
}

bool AdjustMonthStart(Database& db, const InventoryMonth& month, double start) {
  InventoryMonth adjusted = month;
  adjusted.row.start = Variant(start);
  return StoredMonthRow().save(db, adjusted);
}

}  // namespace kelvaro
