// The monthly totals on a small fixture: which rows count, how values add,
// one row per period.
#include "reports/summary/monthly_report.h"

#include <gtest/gtest.h>

#include "core/schema/schema_steps.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"

namespace kelvaro {
namespace {

class MonthlyTotals : public ::testing::Test {
 protected:
  MonthlyTotals() : db(Database::open(folder.path() / "varda.mdb", true)) { RunAllSchemaSteps(*db); }
  void sql(const std::string& s, const Params& p = {}) { db->execute(s, p); }
  Variant field(const std::string& f, const std::string& period = "32008") {
    return db->scalar("SELECT " + f + " FROM tblmonthly WHERE Period = ?", {period});
  }
  void receipt(const char* status, const Variant& total, const Variant& cost, const char* year = "2008") {
    sql("INSERT INTO tblreceipt (Month, Year, Status, Total, Cost) VALUES ('3', ?, ?, ?, ?)",
        {year, status ? Variant(status) : Variant::null(), total, cost});
  }
  testing::TempFolder folder;
  std::unique_ptr<Database> db;
  const DateTime march = DateSerial(2008, 3, 15);
};

// The period key is the month without leading zero followed by the year.
TEST(PeriodKey, MonthThenYear) {
  EXPECT_EQ(PeriodKey(3, 2008), "32008");
  EXPECT_EQ(PeriodKey(12, 2008), "122008");
}

// A month without source rows gives zeros and no FoodCost; a second run rewrites the same row.
TEST_F(MonthlyTotals, EmptyMonthThenSecondRunRewritesOneRow) {
  WriteMonthlyTotals(*db, march);
  EXPECT_EQ(field("Month").toText(), "3");
  EXPECT_EQ(field("Year").toText(), "2008");
  EXPECT_EQ(field("Sales").toDouble(), 0);
  EXPECT_TRUE(field("FoodCost").isNull());
  sql("INSERT INTO tblrefund (Month, Year, Total) VALUES ('3', ' 2008 ', 4.5)");
  WriteMonthlyTotals(*db, march);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblmonthly").toInt64(), 1);
  EXPECT_EQ(field("Refund").toDouble(), 4.5);
}

// Paid tickets count in Sales, In-House in Inhouse, Pending and no status only in FoodCost.
TEST_F(MonthlyTotals, TicketStatusesSplitTheTotals) {
  receipt("Paid", 10.0, "2.5");
  receipt(" In-House ", 20.0, "3");
  receipt("Pending", 40.0, "1");
  receipt(nullptr, 80.0, Variant::null());
  receipt("paid", 160.0, "0.5");  // letter case counts: not "Pending", so a sale
  receipt("Paid", 1000.0, "99", "2007");
  WriteMonthlyTotals(*db, march);
  EXPECT_EQ(field("Sales").toDouble(), 170);
  EXPECT_EQ(field("Inhouse").toDouble(), 20);
  EXPECT_EQ(field("FoodCost").toText(), "7");
}

// Text values count by their leading number, a word counts 0; paychecks match the month as a number.
TEST_F(MonthlyTotals, TextValuesAndNumericPaycheckMonth) {
  sql("INSERT INTO tblshop (Month, Year, Cost) VALUES ('3', '2008', '12.50'), ('3', '2008', 'abc'), ('3', '2008', NULL)");
  sql("INSERT INTO tblpaycheck (Month, Year, Amount) VALUES (3, 2008, 100), (3, 2007, 999)");
  sql("INSERT INTO tblpurchase (Month, Year, payamount) VALUES ('3', '2008', 7), ('03', '2008', 70)");
  WriteMonthlyTotals(*db, march);
  EXPECT_EQ(field("Expenses").toDouble(), 12.5);
  EXPECT_EQ(field("Labor").toDouble(), 100);
  EXPECT_EQ(field("Purchases").toDouble(), 7);
}

// A month's inventory rows add up (one without a period, as a restore may leave it); a December
// run uses its own key and leaves March alone.
TEST_F(MonthlyTotals, InventoryRowsAddAndOtherMonthsStay) {
  sql("INSERT INTO tblreport (Month, Year, Period, InvStart, InvCost) VALUES ('3', 2008, 32008, 100, 150), "
      "('3', 2008, NULL, 1, 2)");
  WriteMonthlyTotals(*db, march);
  WriteMonthlyTotals(*db, DateSerial(2008, 12, 1));
  EXPECT_EQ(field("StartInv").toDouble(), 101);
  EXPECT_EQ(field("EndInv").toDouble(), 152);
  EXPECT_EQ(field("Month", "122008").toText(), "12");
  EXPECT_EQ(field("EndInv", "122008").toDouble(), 0);
}

// The month's figures add in cents: 0.10 + 0.20 of expenses is stored 0.30 exactly, and 3 x 52.07 of
// sales 156.21, never a sum with binary noise.
TEST_F(MonthlyTotals, FiguresAreStoredAsExactCents) {
  sql("INSERT INTO tblshop (Month, Year, Cost) VALUES ('3', '2008', 0.1), ('3', '2008', 0.2)");
  for (int i = 0; i < 3; ++i) receipt("Paid", 52.07, "0.1");
  WriteMonthlyTotals(*db, march);
  EXPECT_EQ(field("Expenses").toDouble(), 0.3);
  EXPECT_EQ(field("Sales").toDouble(), 156.21);
  EXPECT_EQ(field("FoodCost").toText(), "0.3");
}

}  // namespace
}  // namespace kelvaro
