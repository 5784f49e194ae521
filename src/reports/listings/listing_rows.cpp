// The listing queries, one per table, with the period condition of the
// selection; the conditions use the indexes on Status, Month, Year and the
// calendar day of Date.
#include "reports/listings/listing_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/listing_format.h"
#include "sales/refund_records.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

// The table each source lists.
const char* tableOf(ListingSource source) {
  switch (source) {
    case ListingSource::Tickets:
      return "tblreceipt";
    case ListingSource::Refunds:
      return "tblrefund";
    case ListingSource::Voids:
      return kVoidTable;
  }
  return "";
}

// The day condition of the Date selection.
constexpr const char* kDayCondition = " WHERE calendar_day(\"Date\") = ?1";

// The eight listed fields and the ninth of each table.
const char* columnsOf(ListingSource source) {
  switch (source) {
    case ListingSource::Tickets:
      return TicketListingQuery();
    case ListingSource::Refunds:
      return RefundListingQuery();
    case ListingSource::Voids:
      return VoidListingQuery();
  }
  return "";
}

// The condition and its parameters; nullopt when the period selects nothing.
std::optional<std::pair<std::string, Params>> conditionOf(ListingSelection selection, const ListingPeriod& period) {
  using Condition = std::pair<std::string, Params>;
  switch (selection) {
    case ListingSelection::All:
      return Condition{"", {}};
    case ListingSelection::Date: {
      const std::optional<DateTime> day = ParseDateTime(Trim(period.dateText));
      if (!day) return std::nullopt;
      return Condition{kDayCondition, {Variant(static_cast<long long>(DayNumber(*day)))}};
    }
    case ListingSelection::Month:
      return Condition{" WHERE Month = ?1 AND trim(Year) = ?2 COLLATE BINARY",
                       {Variant(std::to_string(period.monthIndex + 1)), Variant(Trim(period.monthYear))}};
    case ListingSelection::Year:
      return Condition{" WHERE Year = ?1", {Variant(Trim(period.year))}};
    case ListingSelection::Pending:
      return Condition{" WHERE Status = ?1", {Variant(std::string("Pending"))}};
    case ListingSelection::InHouse:
      return Condition{" WHERE Status = ?1", {Variant(std::string("In-House"))}};
  }
  return std::nullopt;
}

// Appends the cell of a stored value: the text CStr gives it, made in place;
// Null is "".
void appendCell(std::vector<std::string>& cells, const Database::RowView::Stored& value) {
  using Type = Database::RowView::Stored::Type;
  switch (value.type) {
    case Type::Integer: {
      char digits[24];
      cells.emplace_back(digits, std::to_chars(digits, digits + sizeof digits, value.integer).ptr);
      return;
    }
    case Type::Real: cells.push_back(NumberToText(value.real)); return;
    case Type::Text: cells.emplace_back(value.text); return;
    case Type::Null: cells.emplace_back(); return;
  }
}

}  // namespace

std::vector<ListingRow> ReadListingRows(Database& db, ListingSource source, ListingSelection selection,
                                        const ListingPeriod& period, bool ninthColumn) {
  const auto condition = conditionOf(selection, period);
  if (!condition) return {};
  return ReadListingRows(db, source, ListingCondition{condition->first, condition->second}, ninthColumn);
}

std::vector<ListingRow> ReadListingRows(Database& db, ListingSource source, const ListingCondition& condition,
                                        bool ninthColumn) {
  using Type = Database::RowView::Stored::Type;
  std::vector<ListingRow> rows;
  db.forEachRowView(columnsOf(source) + condition.sql, condition.params, [&](const Database::RowView& v) {
    ListingRow& row = rows.emplace_back();
    std::vector<std::string>& cells = row.cells;
    cells.reserve(ninthColumn ? 9 : 8);
    appendCell(cells, v.stored(0));
    // A stored whole number sorts as itself; anything else as its cell
    // reads back (a real one by its 15 digits).
    const Database::RowView::Stored invoice = v.stored(1);
    appendCell(cells, invoice);
    row.invoice = invoice.type == Type::Integer ? static_cast<double>(invoice.integer)
                                                : ParseNumber(cells.back()).value_or(0.0);
    // A number's text never begins "Dine-IN".
    const Database::RowView::Stored saleType = v.stored(2);
    if (saleType.type == Type::Text) cells.emplace_back(DineInCut(saleType.text));
    else appendCell(cells, saleType);
    appendCell(cells, v.stored(3));
    appendCell(cells, v.stored(4));
    row.payMethod = PayMethodIndex(cells.back(), kListingPayMethods);
    appendCell(cells, v.stored(5));
    // The Total cell in "##.00" from whole cents; a stored text that is no
    // number as it stands, summed as its cell reads back.
    const Database::RowView::Stored total = v.stored(6);
    if (total.type == Type::Integer || total.type == Type::Real) {
      row.totalCents =
          decimal::toCents(total.type == Type::Integer ? static_cast<double>(total.integer) : total.real);
      cells.push_back(MoneyText(*row.totalCents));
    } else {
      cells.push_back(Format(v[6], "##.00"));
      row.totalCents = CellCents(cells.back());
    }
    appendCell(cells, v.stored(7));
    if (ninthColumn) appendCell(cells, v.stored(8));
  });
  return rows;
}

std::optional<ListingCondition> ListingQuery(ListingSource source, ListingSelection selection,
                                             const ListingPeriod& period) {
  const auto condition = conditionOf(selection, period);
  if (!condition) return std::nullopt;
  return ListingCondition{columnsOf(source) + condition->first, condition->second};
}

void PrefetchListingRows(Database& db, ListingSource source, ListingSelection selection,
                         const ListingPeriod& period) {
  if (const auto condition = conditionOf(selection, period))
    PrefetchListingRows(db, source, ListingCondition{condition->first, condition->second});
}

void PrefetchListingRows(Database& db, ListingSource source, const ListingCondition& condition) {
  Prefetch(db, columnsOf(source) + condition.sql, condition.params);
}

std::string ListingDaySumsQuery(ListingSource source, bool byPaidMethod) {
  // A stored number is listed in whole cents (cents() rounds as the cell's
  // "##.00" does); a text or Null Total is no number.
  constexpr const char* kNumber = "typeof(Total) IN ('integer', 'real')";
  std::string sql;
  if (byPaidMethod) {
    for (std::size_t i = 0; i < 3; ++i)
      sql += std::string("sum(CASE WHEN ") + kNumber + " AND PayMethod = '" + kListingPayMethods[i] +
             "' COLLATE BINARY THEN cents(Total) END), ";
    sql += "0";
  } else {
    sql = std::string("0, 0, 0, sum(CASE WHEN ") + kNumber + " THEN cents(Total) END)";
  }
  return sql + " FROM " + tableOf(source) + kDayCondition;
}

void SortByInvoiceDescending(std::vector<ListingRow>& rows) {
  std::vector<std::pair<double, std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keys.emplace_back(rows[i].invoice ? *rows[i].invoice : ParseNumber(rows[i].cells[1]).value_or(0.0), i);
  // Rows read in rising invoice order, as a table's rows mostly come, only
  // turn round.
  if (std::adjacent_find(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first >= b.first; }) ==
      keys.end()) {
    std::reverse(rows.begin(), rows.end());
    return;
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ListingRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  rows = std::move(sorted);
}

}  // namespace kelvaro
