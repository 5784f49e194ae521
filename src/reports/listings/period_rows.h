// The rows of the purchase, inventory-report and monthly listings: read
// with the period's condition as bound parameters, built as the viewer's
// grid shows them, and ordered as the listings order them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/listings/listing_rows.h"

namespace kelvaro {

class Database;
class Variant;

enum class PeriodSelection { All, Date, Month, Year };

// Purchase invoices: date, invoice, supplier, amount ("####.00"), pay type.
// `unpaidOnly` keeps the "Pend Payment" invoices (exact text). A date that
// is no date, or no month chosen, selects nothing.
std::vector<ListingRow> ReadPurchaseRows(Database& db, PeriodSelection selection, const ListingPeriod& period,
                                         bool unpaidOnly);

// A day's purchase amounts in cents as the purchase listing adds them up,
// each by its leading number (none: 0): the sum and table of one query (the
// text after SELECT) whose ?1 is the day number, read through the
// calendar-day index.
std::string PurchaseDaySumQuery();

// The stored month "1"..."12" as its name; any other text as it stands.
std::string MonthCell(const std::string& storedMonth);

// The columns the inventory report reads a stored month by, its key first:
// what the adjustment of its start checks as read.
inline constexpr const char* kInventoryMonthColumns[] = {"id",      "Month",     "Year",      "InvStart",
                                                         "InvCost", "InvBudget", "InvPercent"};
inline constexpr std::size_t kInventoryMonthStart = 3;  // InvStart's place among them

// A stored month as the inventory report listed it: its values as read, in
// the order of kInventoryMonthColumns.
struct InventoryMonth {
  std::vector<Variant> read;
  // The row's key as read.
  const Variant& id() const { return read.at(0); }
  // Its starting value as the listing shows it, in whole cents (a stored
  // text read by its leading number, Null 0).
  double start() const;
};

// Inventory figures of one stored month (the values of
// kInventoryMonthColumns), as eight cells, the values kept as read.
ListingRow InventoryRow(std::vector<Variant> fields, const std::string& currency);
// Every stored month, or the months whose Year reads as the typed year.
std::vector<ListingRow> ReadInventoryRows(Database& db, const std::string* typedYear, const std::string& currency);

// The monthly totals of one month: Month, Year, Purchases, Inhouse,
// StartInv, EndInv, Sales, Refund, Expenses, Labor. Inventory cost, net
// sales and net profit are worked out in cents; the net profit shows as
// plain number text.
ListingRow MonthlyRow(const std::vector<Variant>& fields, const std::string& currency);
// Every stored month; one year (the typed year read as a number, compared
// with the stored Year as text); one month of one year (the stored Year
// read as a number against the typed year without apostrophes).
std::vector<ListingRow> ReadMonthlyRows(Database& db, PeriodSelection selection, const ListingPeriod& period,
                                        const std::string& currency);

// Rows in ascending order of the stored month in column `keyColumn` read as
// a number (a text that is none counts 0); equal months keep their order.
void SortByMonthColumn(std::vector<ListingRow>& rows, std::size_t keyColumn);

// The sum of the rows' amount cells in column `column`, each read as a
// number, in cents.
std::int64_t SumColumnCents(const std::vector<ListingRow>& rows, std::size_t column);

}  // namespace kelvaro
