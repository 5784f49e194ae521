// The listing queries, one per table, with the period condition of the
// selection; the conditions use the indexes on Status, Month, Year and the
// calendar day of Date.
#include "reports/listings/listing_rows.h"

#include <algorithm>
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
      return "tblVoid";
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

// The Total cell in "##.00"; a stored text that is no number as it stands.
std::string totalCell(const Variant& total) {
  return total.isNumber() ? MoneyText(decimal::toCents(CDbl(total))) : Format(total, "##.00");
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
  std::vector<ListingRow> rows;
  db.forEachRowView(columnsOf(source) + condition.sql, condition.params, [&](const Database::RowView& v) {
    // A stored text is copied once, straight into its cell; Null is "".
    const auto text = [&](int i) {
      if (const std::optional<std::string_view> stored = v.storedText(i)) return std::string(*stored);
      return CStr(v[i]);
    };
    ListingRow& row = rows.emplace_back();
    std::vector<std::string>& cells = row.cells;
    cells.reserve(ninthColumn ? 9 : 8);
    cells.push_back(text(0));
    cells.push_back(text(1));
    if (const std::optional<std::string_view> stored = v.storedText(2)) cells.push_back(DineInCut(*stored));
    else cells.push_back(DineInCut(CStr(v[2])));
    cells.push_back(text(3));
    cells.push_back(text(4));
    cells.push_back(text(5));
    cells.push_back(totalCell(v[6]));
    cells.push_back(text(7));
    if (ninthColumn) cells.push_back(text(8));
  });
  return rows;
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
  for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(ParseNumber(rows[i].cells[1]).value_or(0.0), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ListingRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  rows = std::move(sorted);
}

}  // namespace kelvaro
