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

bool SaveMonthFigures(Database& db, std::string_view periodKey, const MonthTotals& totals) {
  const std::optional<MonthKey> key = MonthOfPeriodKey(periodKey);
  if (!key) return false;
  const std::int64_t period = std::int64_t{key->month} * 10000 + key->year;
  const Params figures{std::to_string(key->month), key->year, LeadingNumber(totals.cost),
                       LeadingNumber(totals.budget), LeadingNumber(totals.percent)};
  Database::Transaction tx(db);
  const Variant id = db.scalar("SELECT id FROM tblreport WHERE Period = ? ORDER BY id LIMIT 1", {period});
  if (!id.isNull()) {
    Params values = figures;
    values.push_back(id);
    db.execute("UPDATE tblreport SET Month = ?, Year = ?, InvCost = ?, InvBudget = ?, InvPercent = ? WHERE id = ?",
               values);
  } else {
    const MonthKey previous = key->month > 1 ? MonthKey{key->month - 1, key->year} : MonthKey{12, key->year - 1};
    // Of several rows of the previous month, the last one stored gives the start.
    const Variant start = db.scalar(
        "SELECT InvCost FROM tblreport WHERE Month = ? AND Year = ? ORDER BY id DESC LIMIT 1",
        {std::to_string(previous.month), previous.year});
    Params values = figures;
    values.push_back(start.isNull() ? Variant(0.0) : start);
    values.push_back(period);
    db.execute("INSERT INTO tblreport (Month, Year, InvCost, InvBudget, InvPercent, InvStart, Period) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               values);
  }
  tx.commit();
  return true;
}

bool AdjustMonthStart(Database& db, std::int64_t id, double start) {
  return db.execute("UPDATE tblreport SET InvStart = ? WHERE id = ?", {start, id}) > 0;
}

}  // namespace kelvaro
