// The purchase, inventory-report and monthly rows. The conditions use the
// indexes on tblpurchase's calendar day, month and trimmed year, and year.
#include "reports/listings/period_rows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/listing_format.h"
#include "reports/purchase_records.h"

namespace kelvaro {

namespace {

// Null turns into an empty text here, so cells show it blank and the Val calls below read it as 0.
std::string text(const Variant& v) { return v.isNull() ? std::string() : CStr(v); }

// An amount in "##.00"; a stored text that is no number as it stands, Null empty.
std::string amountText(const Variant& v) {
  if (v.isNull()) return {};
  return v.isNumber() ? MoneyText(decimal::toCents(CDbl(v))) : Format(v, "##.00");
}

// An amount read leniently (its leading number; none reads 0), in cents.
std::int64_t cents(const Variant& v) { return v.isNull() ? 0 : decimal::toCents(v.isNumber() ? CDbl(v) : Val(text(v))); }

// The typed year as the listings read it: its leading number.
double typedYear(const std::string& typed) { return Val(typed); }

// Returns the WHERE text with its values, or nullopt when the period can select nothing. An empty
// text is a different answer: it means no condition, so every invoice is listed.
std::optional<std::pair<std::string, Params>> purchaseCondition(PeriodSelection selection,
                                                                const ListingPeriod& period) {
  using Condition = std::pair<std::string, Params>;
  switch (selection) {
    case PeriodSelection::All:
      return Condition{"", {}};
    case PeriodSelection::Date: {
      const std::optional<DateTime> day = ParseDateTime(Trim(period.dateText));
      if (!day) return std::nullopt;
      return Condition{" WHERE calendar_day(\"Date\") = ?1", {Variant(static_cast<long long>(DayNumber(*day)))}};
    }
    case PeriodSelection::Month:
      if (period.monthIndex < 0) return std::nullopt;
      // monthIndex counts from 0, so index 0 binds "1" and index 11 binds "12", the same text
      // AddPurchaseHeader stores.
      return Condition{" WHERE Month = ?1 AND trim(Year) = ?2 COLLATE BINARY",
                       {Variant(std::to_string(period.monthIndex + 1)), Variant(Trim(period.monthYear))}};
    case PeriodSelection::Year:
      // Only the typed year is trimmed here; the stored Year is compared as it stands, without the
      // trim the month condition applies.
      return Condition{" WHERE Year = ?1", {Variant(Trim(period.year))}};
  }
  return std::nullopt;
}

}  // namespace

// Neither the query nor this routine sorts, so the rows come in whatever order the database
// returns them.
std::vector<ListingRow> ReadPurchaseRows(Database& db, PeriodSelection selection, const ListingPeriod& period,
                                         bool unpaidOnly) {
  std::vector<ListingRow> rows;
  auto condition = purchaseCondition(selection, period);
  if (!condition) return rows;
  if (unpaidOnly) {
    // With All selected the text is still empty and the pay type opens the WHERE; after a date,
    // month or year it joins with AND. It adds no placeholder, so the bound values still match.
    condition->first += condition->first.empty() ? " WHERE " : " AND ";
    condition->first += "PayType = 'Pend Payment' COLLATE BINARY";
  }
  // The indexes 0 to 4 follow the column order of PurchaseListingQuery; change both together.
  db.forEachRow(PurchaseListingQuery() + condition->first, condition->second, [&](const std::vector<Variant>& v) {
    rows.push_back(ListingRow{{text(v[0]), text(v[1]), text(v[2]), amountText(v[3]), text(v[4])}});
  });
  return rows;
}

std::string PurchaseDaySumQuery() {
  return "sum(cents(val(ifnull(payamount, 0)))) FROM tblpurchase WHERE calendar_day(\"Date\") = ?1";
}

// The comparison is on exact text: "1" becomes a month name, while "01" or " 1" comes back
// unchanged.
std::string MonthCell(const std::string& storedMonth) {
  for (int m = 1; m <= 12; ++m)
    if (storedMonth == std::to_string(m)) return MonthName(m);
  return storedMonth;
}

template <Variant StoredMonth::*member>
RowColumn<StoredMonth> monthColumn(const char* name) {
  return {name, [](const StoredMonth& m) { return m.*member; },
          [](StoredMonth& m, const Variant& v) { m.*member = v; }};
}

const RowDef<StoredMonth>& StoredMonthRow() {
  static const RowDef<StoredMonth> def(
      "tblreport", {monthColumn<&StoredMonth::id>("id"), monthColumn<&StoredMonth::month>("Month"),
                    monthColumn<&StoredMonth::year>("Year"), monthColumn<&StoredMonth::start>("InvStart"),
                    monthColumn<&StoredMonth::cost>("InvCost"), monthColumn<&StoredMonth::budget>("InvBudget"),
                    monthColumn<&StoredMonth::percent>("InvPercent")});
  return def;
}

// The last two cells repeat the month and the id as stored. The first cell may hold a month name,
// from which the number can no longer be read.
ListingRow InventoryRow(const StoredMonth& m, const std::string& currency) {
  const std::string prefix = currency + "  ";
  return ListingRow{{MonthCell(text(m.month)), text(m.year), prefix + amountText(m.start), prefix + amountText(m.cost),
                     prefix + amountText(m.budget), text(m.percent) + " %", text(m.month), text(m.id)}};
}

double MonthStartAmount(const StoredMonth& month) { return static_cast<double>(cents(month.start)) / 100; }

std::vector<InventoryMonth> ReadInventoryMonths(Database& db, const std::string* typed) {
  // The database order only settles ties for the sort below. A year filter is applied in memory
  // because it compares leading numbers: a typed text without one reads 0 and keeps the months
  // whose Year also reads 0, Null included.
  std::vector<InventoryMonth> months = StoredMonthRow().load(db, "1 = 1", {}, "Year, Month");
  if (typed) {
    const double year = typedYear(*typed);
    std::erase_if(months, [&](const InventoryMonth& m) { return Val(text(m.row.year)) != year; });
  }
  // Sorting by the number puts month 2 before month 10, which text order would not. Being stable,
  // it keeps the years in order within a month: 1/2023, 1/2024, 2/2023.
  std::stable_sort(months.begin(), months.end(), [](const InventoryMonth& a, const InventoryMonth& b) {
    return Val(text(a.row.month)) < Val(text(b.row.month));
  });
  return months;
}

ListingRow MonthlyRow(const std::vector<Variant>& f, const std::string& currency) {
  const std::int64_t inventoryCost = (cents(f[4]) + cents(f[2])) - (cents(f[3]) + cents(f[5]));
  const std::int64_t netSales = cents(f[6]) - cents(f[7]);
  const std::int64_t netProfit = (netSales - inventoryCost) - (cents(f[8]) + cents(f[9]));
  const std::string prefix = currency + "  ";
  // A Null expense or labor shows as the bare prefix, yet counts as 0 in the profit. The last cell
  // keeps the stored month, so that a sort by number has something to read.
  return ListingRow{{MonthCell(text(f[0])), text(f[1]), prefix + MoneyText(inventoryCost), prefix + amountText(f[8]),
                     prefix + amountText(f[9]), prefix + MoneyText(netSales), prefix + PlainAmount(netProfit),
                     text(f[0])}};
}

std::vector<ListingRow> ReadMonthlyRows(Database& db, PeriodSelection selection, const ListingPeriod& period,
                                        const std::string& currency) {
  constexpr const char* kColumns =
      "SELECT Month, Year, Purchases, Inhouse, StartInv, EndInv, Sales, Refund, Expenses, Labor FROM tblmonthly";
  std::vector<ListingRow> rows;
  const auto add = [&](const std::vector<Variant>& v) { rows.push_back(MonthlyRow(v, currency)); };
  switch (selection) {
    case PeriodSelection::All:
    case PeriodSelection::Date:
      db.forEachRow(std::string(kColumns) + " ORDER BY Year, Month", {}, add);
      break;
    case PeriodSelection::Year:
      // The typed year is reduced to its leading number and bound as text, so "2024 " looks for
      // "2024".
      db.forEachRow(std::string(kColumns) + " WHERE Year = ?1", {Variant(NumberToText(typedYear(period.year)))}, add);
      break;
    case PeriodSelection::Month: {
      std::string year = Trim(period.monthYear);
      std::erase(year, '\'');
      // A year that does not parse leaves this empty, and the check in the callback then drops
      // every row.
      const std::optional<double> wanted = ParseNumber(year);
      db.forEachRow(std::string(kColumns) + " WHERE Month = ?1", {Variant(std::to_string(period.monthIndex + 1))},
                    [&](const std::vector<Variant>& v) {
                      if (wanted && Val(text(v[1])) == *wanted) add(v);
                    });
      break;
    }
  }
  return rows;
}

void SortByMonthColumn(std::vector<ListingRow>& rows, std::size_t keyColumn) {
  std::stable_sort(rows.begin(), rows.end(), [keyColumn](const ListingRow& a, const ListingRow& b) {
    return Val(a.cells[keyColumn]) < Val(b.cells[keyColumn]);
  });
}

// Each cell must begin with its number, as the amounts from ReadPurchaseRows do. A cell that
// starts with a currency symbol reads 0 and adds nothing.
std::int64_t SumColumnCents(const std::vector<ListingRow>& rows, std::size_t column) {
  std::int64_t sum = 0;
  for (const ListingRow& row : rows) sum += decimal::toCents(Val(row.cells[column]));
  return sum;
}

}  // namespace kelvaro
