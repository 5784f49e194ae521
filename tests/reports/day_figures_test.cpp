// The daily summary's sums against the listings that show the same figures,
// on the file and on the server: rows of the day in every spelling of its
// date, rows of other days, pay methods in other letter cases or with a
// blank, amounts between cents and on half cents, texts and Nulls.
#include "reports/summary/day_figures.h"

#include <gtest/gtest.h>

#include <span>

#include "core/listing_format.h"
#include "fixtures/query_plan.h"
#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "reports/expenses/expense_records.h"
#include "reports/listings/listing_rows.h"
#include "reports/listings/period_rows.h"
#include "staff/labour/labour_day.h"

namespace kelvaro {
namespace {

constexpr const char* kDay = "3/7/2024";

const char* const kRows =
    "INSERT INTO tblreceipt (ID, \"Date\", Month, Year, PayMethod, Total, Status) VALUES"
    " (1, '3/7/2024', '3', '2024', 'Cash', 10.1, 'Paid'), (2, '03/07/2024', '3', '2024', 'Credit Card', 20.2, 'Paid'),"
    " (3, ' 3/7/2024 ', '3', '2024', 'Check', .7, 'Paid'), (4, '3/7/2024', '3', '2024', 'Bill Later', 50, 'Pending'),"
    " (5, '3/7/2024', '3', '2024', 'In-House', 40, 'In-House'), (6, '3/7/2024', '3', '2024', 'cash', 7, 'Paid'),"
    " (7, '3/7/2024', '3', '2024', 'Cash ', 8, 'Paid'), (8, '3/7/2024', '3', '2024', 'Cash', NULL, 'Paid'),"
    " (9, '3/7/2024', '3', '2024', 'Cash', 1.005, 'Paid'), (10, '3/7/2024', '3', '2024', 'Cash', 2.675, 'Paid'),"
    " (11, '3/7/2024', '3', '2024', 'Check', -3.335, 'Paid'), (12, '3/7/2024', '3', '2024', 'Credit Card', .125, 'Paid'),"
    " (13, '3/7/2024', '3', '2024', 'Credit Card', .004, 'Paid'), (14, '3/6/2024', '3', '2024', 'Cash', 99, 'Paid'),"
    " (15, 'later', '3', '2024', 'Cash', 98, 'Paid'), (16, '3/7/2024', '3', '2024', NULL, 5, 'Paid');"
    "INSERT INTO tblrefund (Invoice, \"Date\", Month, Year, PayMethod, Total, RFType) VALUES"
    " (21, '3/7/2024', '3', '2024', 'Check', 4, 'P'), (22, '3/7/2024', '3', '2024', 'Cash', 1.005, 'P'),"
    " (23, '3/7/2024', '3', '2024', 'Bill Later', 9, 'P'), (24, '3/8/2024', '3', '2024', 'Cash', 6, 'P'),"
    " (25, '03/07/2024', '3', '2024', 'Credit Card', .015, 'P');"
    "INSERT INTO tblVoid (Invoice, \"Date\", Month, Year, PayMethod, Total) VALUES"
    " (31, '3/7/2024', '3', '2024', 'Cash', 2.5), (32, '03/07/2024', '3', '2024', 'Bill Later', .25),"
    " (33, '3/6/2024', '3', '2024', 'Cash', 7), (34, '3/7/2024', '3', '2024', 'Cash', NULL),"
    " (35, '3/7/2024', '3', '2024', 'Check', 0.045);"
    "INSERT INTO tblpurchase (\"Date\", Month, Year, Invoice, Supplier, payamount, PayType) VALUES"
    " ('3/7/2024', '3', '2024', 'A1', 'Dairy', 12.345, 'Paid'), ('3/7/2024', '3', '2024', 'A2', 'Dairy', NULL, 'Paid'),"
    " ('03/07/2024', '3', '2024', 'A3', 'Meat', 3, 'Pend Payment'), ('3/9/2024', '3', '2024', 'A4', 'Meat', 30, 'Paid');"
    "INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType) VALUES"
    " ('3/7/2024', 'Rent', '500', '3', '2024', 'Fixed Exp.'), ('3/7/2024', 'Ice', '.5', '3', '2024', 'Variable Exp.'),"
    " ('3/7/2024', 'Gas', ' 1.005', '3', '2024', ''), ('3/7/2024', 'Soap', '12abc', '3', '2024', 'Other'),"
    " ('3/7/2024', 'Mops', NULL, '3', '2024', 'Fixed Exp.'), ('3/7/2024', 'Note', 'x', '3', '2024', NULL),"
    " ('3/6/2024', 'Old', '9', '3', '2024', 'Variable Exp.');"
    "INSERT INTO tblclock (EmpID, Name, \"Date\", \"In\", \"out\", Rate, Total) VALUES"
    " (100, 'Ann', '3/7/2024', '9:00 AM', '11:30 AM', 10, 2.5), (101, 'Bob', '3/6/2024', '9:00 AM', '10:00 AM', 10, 1),"
    " (102, 'Cy', '3/7/2024', '1:00 PM', '3:30 PM', 10, 2.5), (103, 'Di', '3/7/2024', '1:00 PM', '1:20 PM', 10.05, .33),"
    " (104, 'Ed', '3/7/2024', '2:00 PM', '2:20 PM', 10.05, .33), (105, 'Fay', '03/07/2024', '2:00 PM', '3:00 PM', 10, 1)";

// The figures as the listings add up their rows.
DayFigures Listed(Database& db, const std::string& date) {
  DayFigures f;
  ListingPeriod period;
  period.dateText = date;
  const std::span<const char* const> paid(kListingPayMethods.data(), 3);
  const auto add = [&](ListingSource source, const auto& into) {
    for (const ListingRow& row : ReadListingRows(db, source, ListingSelection::Date, period, false))
      if (const std::optional<std::int64_t> cents = CellCents(row.cells[6])) into(row.cells[4], *cents);
  };
  add(ListingSource::Tickets, [&](const std::string& method, std::int64_t cents) {
    if (const int m = PayMethodIndex(method, paid); m >= 0) f.sales[static_cast<std::size_t>(m)] += cents;
  });
  add(ListingSource::Refunds, [&](const std::string& method, std::int64_t cents) {
    if (PayMethodIndex(method, paid) >= 0) f.refunds += cents;
  });
  add(ListingSource::Voids, [&](const std::string&, std::int64_t cents) { f.voids += cents; });
  f.purchases = SumColumnCents(ReadPurchaseRows(db, PeriodSelection::Date, period, false), 3);
  for (const ExpenseRow& row : ReadExpenseRows(db, ExpensePeriod::Date, {date, "", ""}, ExpenseTypes::All))
    f.expenses += row.costCents;
  return f;
}

void ExpectSame(const DayFigures& summed, const DayFigures& listed) {
  EXPECT_EQ(summed.sales, listed.sales);
  EXPECT_EQ(summed.voids, listed.voids);
  EXPECT_EQ(summed.refunds, listed.refunds);
  EXPECT_EQ(summed.purchases, listed.purchases);
  EXPECT_EQ(summed.expenses, listed.expenses);
}

class DayFiguresOn : public ::testing::TestWithParam<bool> {};

TEST_P(DayFiguresOn, EqualTheListingsOfTheDay) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(kRows);
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const DateTime now = *ParseDateTime("3/7/2024 6:00 PM");

  const DayFigures f = ReadDayFigures(db, kDay, now, "");
  ExpectSame(f, Listed(db, kDay));
  // 10.10 + 1.01 + 2.68; 20.20 + .13 + .00; .70 - 3.34 (half cents away from zero).
  EXPECT_EQ(f.sales, (std::array<std::int64_t, 3>{1379, 2033, -264}));
  EXPECT_EQ(f.totalSales(), 3148);
  EXPECT_EQ(f.refunds, 400 + 101 + 2);  // the paid methods only
  EXPECT_EQ(f.voids, 250 + 25 + 5);     // every method
  EXPECT_EQ(f.purchases, 1235 + 300);   // unpaid invoices too
  EXPECT_EQ(f.expenses, 50000 + 50 + 101 + 1200);
  // Shifts alike each rounded on their own: 3.3165 twice is 3.32 twice.
  EXPECT_EQ(f.labour, 2500 + 2500 + 332 + 332);
  EXPECT_EQ(f.labour, ComputeLabourDay(db, kDay, now, "").labourCents);

  for (const char* other : {"3/8/2024", "3/6/2024", "12/31/2099"}) {
    SCOPED_TRACE(other);
    ExpectSame(ReadDayFigures(db, other, now, ""), Listed(db, other));
  }
  const DayFigures none = ReadDayFigures(db, "no date", now, "");
  EXPECT_EQ(none.totalSales() + none.voids + none.refunds + none.purchases + none.expenses, 0);
  ExpectSame(none, Listed(db, "no date"));
}

// The day's Labor Cost is its regular and overtime pay, each shift's rounded
// on its own, and its percent of the takings follows it.
TEST_P(DayFiguresOn, TheDaysLabourHoldsItsOvertime) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(
      "INSERT INTO tblreceipt (ID, \"Date\", Month, Year, PayMethod, Total, Status) VALUES"
      " (1, '3/7/2024', '3', '2024', 'Cash', 2000, 'Paid');"
      "INSERT INTO tblclock (EmpID, Name, \"Date\", \"In\", \"out\", Rate, Total, TotalOT) VALUES"
      " (200, 'Ann', '3/7/2024', '6:00 AM', '6:24 PM', 12, 0, 12.4),"
      " (201, 'Bob', '3/7/2024', '6:00 AM', '8:30 PM', 11, 2, 12.5),"
      " (202, 'Cy', '3/7/2024', '6:00 AM', '6:30 PM', 10.05, 0, 12.5)");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const DateTime now = *ParseDateTime("3/7/2024 11:00 PM");
  const DayFigures f = ReadDayFigures(shop.db(), kDay, now, "40");
  // 12.4 x 12 x 1.5 = 223.20; 2 x 11 = 22.00 and 12.5 x 11 x 1.5 = 206.25;
  // 12.5 x 10.05 x 1.5 = 188.4375, 188.44: 639.89, 31.99 % of 2,000.00.
  EXPECT_EQ(f.labour, 22320 + 2200 + 20625 + 18844);
  EXPECT_EQ(f.labour, ComputeLabourDay(shop.db(), kDay, now, "40").labourCents);
  EXPECT_EQ(MoneyText(f.labour) + "|" + LabourShare(f.labour, f.totalSales()), "639.89|31.99 % ");
}

INSTANTIATE_TEST_SUITE_P(Engines, DayFiguresOn, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// A file may hold a text where a Total is a number (an older file, a hand
// edit); the listings list it and sum none of it, nor do the sums.
TEST(DayFiguresOnAFile, TextTotalsCountInNone) {
  testing::ShopApp shop;
  shop.db().executeScript(
      "INSERT INTO tblreceipt (ID, \"Date\", PayMethod, Total) VALUES (1, '3/7/2024', 'Cash', 'abc'),"
      " (2, '3/7/2024', 'Cash', '5 dollars'), (3, '3/7/2024', 'Cash', 4);"
      "INSERT INTO tblVoid (Invoice, \"Date\", PayMethod, Total) VALUES (4, '3/7/2024', 'Cash', 'void'),"
      " (5, '3/7/2024', 'Cash', 1)");
  const DayFigures f = ReadDayFigures(shop.db(), kDay, *ParseDateTime(kDay), "");
  ExpectSame(f, Listed(shop.db(), kDay));
  EXPECT_EQ(f.sales[0], 400);
  EXPECT_EQ(f.voids, 100);
}

// Every table's sum reads the day's rows through its calendar-day index,
// the voided tickets' as well: no table is scanned whole.
TEST(DayFiguresOnAFile, EachSumReadsThroughTheDayIndex) {
  testing::ShopApp shop;
  const std::string plan = testing::QueryPlan(shop.db(), DaySumsStatement(), {Variant(1LL)});
  for (const char* table : {"tblreceipt", "tblrefund", "tblVoid", "tblpurchase", "tblshop"})
    EXPECT_NE(plan.find(std::string("SEARCH ") + table + " USING INDEX ix_" + table + "_day"), std::string::npos)
        << table << "\n" << plan;
  EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
}  // namespace kelvaro
