// The rows of the ticket, refund and void listings read from the database:
// which table, which selection, and the period the filter dialog holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

enum class ListingSource { Tickets, Refunds, Voids };
enum class ListingSelection { All, Date, Month, Year, Pending, InHouse };

// The period as the filter dialog holds it: the date label's text, the month
// list's position (-1: none), the By Month year box and the By Year box.
struct ListingPeriod {
  std::string dateText;
  int monthIndex = -1;
  std::string monthYear;
  std::string year;
};

// One listed row: the cells of columns 0 to 7 and the ninth (Pickup, RFType
// or none); the Total cell already in "##.00". A row read by ReadListingRows
// also keeps what its cells give, known from the stored values: the invoice
// as a number, the Total cell in cents and the Pay Method cell's position
// in kListingPayMethods.
struct ListingRow {
  ListingRow() = default;
  ListingRow(std::vector<std::string> listed) : cells(std::move(listed)) {}  // cells alone, known nothing else

  std::vector<std::string> cells;
  std::optional<double> invoice;           // none: read from column 1
  std::optional<std::int64_t> totalCents;  // CellCents of the Total cell
  int payMethod = -1;                      // PayMethodIndex of the Pay Method cell
};

// A selection of the rows of a table by its own condition (" WHERE ...") and
// the values bound to it.
struct ListingCondition {
  std::string sql;
  std::vector<Variant> params;
};

// The rows of one selection in the order the database returns them; the
// period values reach the query only as parameters. A date that is no date
// selects nothing.
std::vector<ListingRow> ReadListingRows(Database& db, ListingSource source, ListingSelection selection,
                                        const ListingPeriod& period, bool ninthColumn);

std::vector<ListingRow> ReadListingRows(Database& db, ListingSource source, const ListingCondition& condition,
                                        bool ninthColumn);

// The whole statement of one selection and its values; none when the period
// selects nothing.
std::optional<ListingCondition> ListingQuery(ListingSource source, ListingSelection selection,
                                             const ListingPeriod& period);

// Highest invoice (column 1, read as a number; not a number: 0) first; equal
// invoices keep their order.
void SortByInvoiceDescending(std::vector<ListingRow>& rows);

// ReadListingRows' read asked for ahead (Prefetch): on a server it goes with
// the step's next exchange.
void PrefetchListingRows(Database& db, ListingSource source, ListingSelection selection,
                         const ListingPeriod& period);
void PrefetchListingRows(Database& db, ListingSource source, const ListingCondition& condition);

// The pay methods a listing sums its rows by, in the order of its labels;
// the first three are the paid ones.
inline constexpr std::array<const char*, 5> kListingPayMethods = {"Cash", "Credit Card", "Check", "Bill Later",
                                                                  "In-House"};

// A day's sums of a table's Total cells in cents, as its listing adds them
// up: over the rows of each paid method (compared exactly), or else over
// every row; a Total that is no number counts in none. Four columns (the
// three methods' sums then 0, or three 0s then the sum of every row)
// and the table of one query (the text after SELECT) whose ?1 is the day
// number, read through the table's calendar-day index.
std::string ListingDaySumsQuery(ListingSource source, bool byPaidMethod);

}  // namespace kelvaro
