// The rows of the purchase, inventory-report and monthly listings: read
// with the period's condition as bound parameters, built as the viewer's
// grid shows them, and ordered as the listings order them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "reports/listings/listing_rows.h"

namespace kelvaro {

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

// A stored month of tblreport as the inventory report lists it, each
// figure as stored.
struct StoredMonth {
  Variant id, month, year, start, cost, budget, percent;
};
// Its row, the key first: what the report reads and the adjustment of its
// start writes back as read.
const RowDef<StoredMonth>& StoredMonthRow();
// A stored month as the inventory report listed it.
using InventoryMonth = RowAsRead<StoredMonth>;
// Its starting value as the listing shows it, in whole cents (a stored
// text read by its leading number, Null 0).
double MonthStartAmount(const StoredMonth& month);

// Inventory figures of one stored month, as eight cells.
ListingRow InventoryRow(const StoredMonth& month, const std::string& currency);
// Every stored month, or the months whose Year reads as the typed year, in
// ascending order of the stored month read as a number (equal months by
// Year, then Month).
std::vector<InventoryMonth> ReadInventoryMonths(Database& db, const std::string* typedYear);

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
