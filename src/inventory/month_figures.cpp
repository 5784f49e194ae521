// The month save and the starting-value adjustment of tblreport.
#include "inventory/month_figures.h"

#include <cctype>
#include <string>

#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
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
      "checks as read in its transaction: the month's figures worked from the items as they stand (under the lock "
      "on a file, ValuedItemsStand with the commit on a server), whatever its row held; its start, the figure the "
      "adjustment sets, kept.");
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

// Under the lock, with the commit: every item row stands as the figures read it.
void QueueValuedItemsStand(Database& db, const ValuedList& list) {
  Params params;
  QueueCheck(db, RowsStandSql("tblingredlist", kValuedItemColumns, "1 = 1", {}, list.rows, params), params);
}

}  // namespace

std::optional<MonthTotals> SaveMonthFigures(Database& db, const MonthKey& key) {
  if (key.month < 1 || key.month > 12) return std::nullopt;
  MonthTotals saved;
  if (db.onServer() && !db.inTransaction()) {
    // The items read before the transaction; read again while they changed before its commit.
    const bool unchanged = WriteWhileUnchanged([&] {
      const ValuedList list = ValueWholeList(db);
      Database::Transaction tx(db);
      QueueValuedItemsStand(db, list);
      saved = TotalsOf(list.totals);
      QueueMonthFigures(db, key, saved);
      tx.commit();
    });
    if (!unchanged)
      throw RuntimeError(err::kChangedMeanwhile,
                         "The inventory items were changed at another terminal while they were read: nothing was "
                         "stored. Save the report again to save the month as the items now stand.",
                         "SaveMonthFigures");
    return saved;
  }
  // On a file the items are read under the transaction's lock.
  Database::Transaction tx(db);
  saved = TotalsOf(ValueWholeList(db).totals);
  QueueMonthFigures(db, key, saved);
  tx.commit();
  return saved;
}

bool AdjustMonthStart(Database& db, const InventoryMonth& month, double start) {
  std::vector<ColumnSet> set;
  SetWhereDiffers(set, "InvStart", month.read.at(kInventoryMonthStart), Variant(start));
  return UpdateRowAsRead(db, "tblreport", kInventoryMonthColumns, month.read, set);
}

}  // namespace kelvaro
