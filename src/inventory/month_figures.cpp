// The month save and the starting-value adjustment of tblreport.
#include "inventory/month_figures.h"

#include <cctype>
#include <string>

#include "core/text_helpers.h"
#include "platform/data/database.h"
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

// The month's starting figure: the cost of the month before (December of
// the year before for January); of several rows the last one stored. The
// month is bound as a number: the text column compares it as its text.
Variant PreviousMonthCost(Database& db, const MonthKey& key) {
  const MonthKey previous = key.month > 1 ? MonthKey{key.month - 1, key.year} : MonthKey{12, key.year - 1};
  const Variant start = db.scalar("SELECT InvCost FROM tblreport WHERE Month = ? AND Year = ? ORDER BY id DESC LIMIT 1",
                                  {std::int64_t{previous.month}, previous.year});
  return start.isNull() ? Variant(0.0) : start;
}

}  // namespace

bool SaveMonthFigures(Database& db, std::string_view periodKey, const MonthTotals& totals) {
  const std::optional<MonthKey> key = MonthOfPeriodKey(periodKey);
  if (!key) return false;
  const std::int64_t period = std::int64_t{key->month} * 10000 + key->year;
  const std::string month = std::to_string(key->month);
  const double cost = LeadingNumber(totals.cost), budget = LeadingNumber(totals.budget),
               percent = LeadingNumber(totals.percent);
  Database::Transaction tx(db);
  const Variant id = db.scalar("SELECT id FROM tblreport WHERE Period = ? ORDER BY id LIMIT 1", {period});
  if (!id.isNull()) {
    db.execute("UPDATE tblreport SET Month = ?, Year = ?, InvCost = ?, InvBudget = ?, InvPercent = ? WHERE id = ?",
               {month, key->year, cost, budget, percent, id});
  } else {
    db.execute("INSERT INTO tblreport (Month, Year, InvCost, InvBudget, InvPercent, InvStart, Period) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {month, key->year, cost, budget, percent, PreviousMonthCost(db, *key), period});
  }
  tx.commit();
  return true;
}

bool AdjustMonthStart(Database& db, std::int64_t id, double start) {
  return db.execute("UPDATE tblreport SET InvStart = ? WHERE id = ?", {start, id}) > 0;
}

}  // namespace kelvaro
