// Each listing member's selection over one small table of tickets and
// refunds, the invoice order, and that every selection reads through an index.
#include "reports/listings/listing_rows.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/query_plan.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class ListingRows : public ::testing::Test {
 protected:
  // Both tables get the same five rows, so one list of expectations serves both; only the invoice
  // column's name differs. The rows vary on purpose: 1 and 2 spell one day two ways, 2 has blanks
  // around its year, 4 has its status in small letters, and 5 has an unreadable date and a Null
  // year.
  ListingRows() {
    for (const char* table : {"tblreceipt", "tblrefund"}) {
      const std::string id = std::string(table) == "tblreceipt" ? "ID" : "Invoice";
      shop_.db().execute("INSERT INTO " + std::string(table) + " (" + id +
                         ", Date, Month, Year, Total, Status) VALUES "
                         "(1, '03/07/2008', '3', '2008', 1, 'Paid'), (2, '3/7/2008', '3', ' 2008 ', 1, 'Pending'),"
                         "(3, '3/8/2007', '3', '2007', 1, 'In-House'), (4, '4/1/2008', '4', '2008', 1, 'pending'),"
                         "(5, 'later', '3', NULL, 1, 'Paid')");
    }
  }
  // Sorts before joining, so the result doesn't depend on the order the query returns. Each
  // invoice is followed by a blank, the last one too, and an empty string means no rows.
  std::string invoices(ListingSource source, ListingSelection selection, const ListingPeriod& period = {}) {
    std::vector<ListingRow> rows = ReadListingRows(shop_.db(), source, selection, period, true);
    SortByInvoiceDescending(rows);
    std::string out;
    for (const ListingRow& row : rows) out += row.cells[1] + " ";
    return out;
  }
  ShopApp shop_;
};

TEST_F(ListingRows, EachSelectionKeepsItsRows) {
  // The month is an index from 0, so 2 selects the stored '3'. Row 2, stored with the year ' 2008
  // ', is found by Month but not by Year: the blanks around the typed year are dropped there,
  // those in the stored one are not. Pending matches in either letter case, which brings in row 4.
  const struct {
    ListingSelection selection;
    ListingPeriod period;
    const char* invoices;
  } cases[] = {
      {ListingSelection::All, {}, "5 4 3 2 1 "},
      {ListingSelection::Date, {" 3/7/2008 ", -1, "", ""}, "2 1 "},  // read as a calendar day
      {ListingSelection::Date, {"not a date", -1, "", ""}, ""},
      {ListingSelection::Month, {"", 2, " 2008", ""}, "2 1 "},  // March of the trimmed year
      {ListingSelection::Month, {"", -1, "2008", ""}, ""},      // no month chosen
      {ListingSelection::Year, {"", -1, "", " 2008 "}, "4 1 "},
      {ListingSelection::Year, {"", -1, "", "08"}, ""},
      {ListingSelection::Year, {"", -1, "", "20'08"}, ""},
      {ListingSelection::Pending, {}, "4 2 "},
      {ListingSelection::InHouse, {}, "3 "},
  };
  for (ListingSource source : {ListingSource::Tickets, ListingSource::Refunds})
    for (const auto& c : cases)
      EXPECT_EQ(invoices(source, c.selection, c.period), c.invoices)
          << static_cast<int>(source) << "/" << static_cast<int>(c.selection);
}

// In the first case 100 at position 1 leads, the two 10s follow as 3 then 4, then 9 at 0, and "x"
// counts as 0 and comes last: "1 3 4 0 2 ".
TEST_F(ListingRows, InvoicesSortAsNumbersAndTiesKeepTheirOrder) {
  const struct {
    std::vector<const char*> invoices;
    const char* order;  // positions as read, highest invoice first
  } cases[] = {
      {{"9", "100", "x", "10", "10"}, "1 3 4 0 2 "},
      {{"1", "2", "3"}, "2 1 0 "},             // rising, as a table's rows come
      {{"1", "2", "2", "3"}, "3 1 2 0 "},      // rising with a tie
      {{"-2", "0", "x", "5"}, "3 1 2 0 "},     // a text that is no number ties with 0
      {{"3", "2", "1"}, "0 1 2 "},
      {{"7"}, "0 "},
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::vector<ListingRow> rows;
    // The third cell carries the position as read, the only thing that tells rows with equal
    // invoices apart after sorting.
    for (std::size_t i = 0; i < c.invoices.size(); ++i)
      rows.push_back({{"", c.invoices[i], std::to_string(i)}});
    SortByInvoiceDescending(rows);
    std::string order;
    for (const ListingRow& row : rows) order += row.cells[2] + " ";
    EXPECT_EQ(order, c.order) << c.invoices.size();
  }
}

TEST_F(ListingRows, SelectionsReadThroughAnIndex) {
  for (const char* condition : {"calendar_day(\"Date\") = 1", "Month = '3'", "Year = '2008'", "Status = 'Pending'"})
    for (const char* table : {"tblreceipt", "tblrefund"}) {
      // Status is checked on tblreceipt alone; the other three conditions are checked on both
      // tables, which makes seven plans.
      if (std::string(condition).starts_with("Status") && std::string(table) == "tblrefund") continue;
      const std::string plan = QueryPlan(shop_.db(), std::string("SELECT * FROM ") + table + " WHERE " + condition);
      EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << table << " " << condition << ": " << plan;
    }
}

// A month's listing reads that month of the one year, trimmed, as one range
// of an index: not that month of every year, each year trimmed to compare.
class MonthListing : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the engine: false is the file, true the server.
  ShopOnEngine shop{GetParam()};
};

TEST_P(MonthListing, IsOneIndexRangeOfTheYear) {
  // Without a server the case is skipped, not failed. This has to come before the first use of the
  // database.
  if (!shop.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  for (const ListingSource source : {ListingSource::Tickets, ListingSource::Refunds}) {
    // The blank before the year is deliberate: the query has to trim it and still be answered from
    // the index.
    const std::optional<ListingCondition> query = ListingQuery(source, ListingSelection::Month, {"", 2, " 2008", ""});
    ASSERT_TRUE(query);
    const std::string plan = QueryPlan(shop.db(), query->sql, query->params);
    std::istringstream lines(plan);
    // Counts the plan lines in which one index search is bound by both the month and the trimmed
    // year.
    int bothColumns = 0;
    for (std::string line; std::getline(lines, line);) {
      // The engines word their plans differently, so each has its own checks: no line may show a
      // scan of the whole table, and the comparison adds 1 for a line that names both columns.
      if (GetParam()) {
        EXPECT_EQ(line.find("Seq Scan"), std::string::npos) << plan;
        bothColumns += line.find("Index Cond") != std::string::npos && line.find("trim(") != std::string::npos &&
                       line.find("month") != std::string::npos;
      } else {
        EXPECT_FALSE(line.starts_with("SCAN")) << plan;
        // SQLite prints an indexed expression as <expr>, here the trimmed year. A search bound by
        // Month alone would lack that part and not be counted.
        bothColumns += line.find("_Month_trimmed_Year (Month=? AND <expr>=?)") != std::string::npos;
      }
    }
    // Zero would mean that one of the two conditions is left to filter rows after the index is
    // read; two or more, that the listing is put together from several searches.
    EXPECT_EQ(bothColumns, 1) << plan;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, MonthListing, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro::testing
