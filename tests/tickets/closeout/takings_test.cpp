// The close-out arithmetic on two-decimal texts, the short/over prompt, the
// typed cash drop and the fixed-width printed row lines, as tables.
#include <gtest/gtest.h>

#include "platform/value/runtime_error.h"
#include "tickets/closeout/closeout_print.h"
#include "tickets/closeout/takings.h"

namespace kelvaro::testing {
namespace {

// Only the pay method, total and sale type matter to the cases, so the other cells are fixed. The
// default "Pick-Up" keeps a row out of the delivery count unless a case asks for "Delivery".
TakingsRow Row(const char* payMethod, const char* total, const char* saleType = "Pick-Up") {
  return {"5:00:00 PM", "1", saleType, payMethod, total, "No", ""};
}

// The pay method is "Refund" and the way the money went back sits in its own field. A plain
// Row("Refund", ...) leaves that field unset, so it lowers the total but not the cash to collect.
TakingsRow RefundRow(const char* total, const char* method) {
  TakingsRow r = Row("Refund", total);
  r.refundMethod = method;
  return r;
}

// The expected figures are matched by position, so their order must stay the same as in the list
// built in the loop below.
struct TakingsCase {
  const char* rule;
  std::vector<TakingsRow> rows;
  const char* bank;
  std::optional<double> rate;
  // Without drops the figure shows as "0", while "20" shows as "20.00".
  std::optional<std::string> drops;
  // cash, credit, checks, pending, refund, deliveries, mileage, paid mileage, drops, to collect, total
  std::vector<std::string> figures;
};

// Each figure from the texts it depends on, as the window shows them.
TEST(Takings, FiguresFromTheShownTexts) {
  // In the second case 50.00 cash less 6.00 mileage and 20.00 drops leaves 24.00 to collect, and
  // the total is 100 + 50 + 15.25 + 10 - 6 - 20 = 149.25. In the third the rate is rounded before
  // it is multiplied: 3 x .38 = 1.14, where 3 x .375 would give 1.125.
  const TakingsCase cases[] = {
      {"nothing: .00 figures, 0 counts, the bank", {}, "75", std::nullopt, std::nullopt,
       {".00", ".00", ".00", ".00", "0", "0", "", ".00", "0", ".00", "75.00"}},
      {"cash 50, drops 20, 1.50 for 4 deliveries",
       {Row("Cash", "30.00", "Delivery"), Row("Cash", "20.00", "Delivery"), Row("Credit Card", "15.25", "Delivery"),
        Row("Check", "10.00", "Delivery")},
       "100", 1.50, "20",
       {"50.00", "15.25", "10.00", ".00", "0", "4", "1.50", "6.00", "20.00", "24.00", "149.25"}},
      {"a rate of 0.375 counts as .38", {Row("Cash", "5", "Delivery"), Row("Cash", "5", "Delivery"), Row("Cash", "5", "Delivery")},
       "0", 0.375, std::nullopt, {"15.00", ".00", ".00", ".00", "0", "3", ".38", "1.14", "0", "13.86", "13.86"}},
      {"a refund: subtracted, never a delivery; in-house and empty add nothing",
       {Row("Refund", "4.50", "Delivery"), Row("In-House", "8.00"), Row("", "3.00"), Row("Cash", "")}, "0", 1.0,
       std::nullopt, {".00", ".00", ".00", ".00", "4.50", "0", "1.00", ".00", "0", ".00", "-4.50"}},
      {"cash handed back by a refund leaves the cash to collect, once; a card refund only the total",
       {Row("Cash", "32.40"), RefundRow("2.16", "Cash"), RefundRow("1.00", "Credit Card")}, "100", std::nullopt, std::nullopt,
       {"32.40", ".00", ".00", ".00", "3.16", "0", "", ".00", "0", "30.24", "129.24"}},
      {"drops above the cash: a negative cash to collect", {Row("Cash", "5")}, "10", std::nullopt, "20",
       {"5.00", ".00", ".00", ".00", "0", "0", "", ".00", "20.00", "-15.00", "-5.00"}},
      {"bill later: pending, not in the total", {Row("Bill Later", ".50"), Row("Bill Later", "12")}, "0", std::nullopt, std::nullopt,
       {".00", ".00", ".00", "12.50", "0", "0", "", ".00", "0", ".00", ".00"}},
  };
  for (const TakingsCase& c : cases) {
    // ComputeTakings rewrites pay methods in the rows it is given, so it gets a copy of the const
    // case.
    std::vector<TakingsRow> rows = c.rows;
    const TakingsFigures f = ComputeTakings(rows, c.bank, c.rate, c.drops);
    const std::vector<std::string> got = {f.cash,     f.credit,       f.checks,        f.pending,
                                          f.refund,   f.totalDel,     f.mileage,       f.totalMileage,
                                          f.totalCashdrop, f.collectCash, f.total};
    EXPECT_EQ(got, c.figures) << c.rule;
    // The cash to collect and the total are each held in two fields, which must agree.
    EXPECT_EQ(f.totalCash, f.collectCash) << c.rule;
    EXPECT_EQ(f.theTotal, f.total) << c.rule;
  }
}

// The stored mileage rate is a money amount or blank; any other text stops
// the close-out's read, naming the setting.
TEST(Takings, StoredMileageRate) {
  // Blank and "0" stay distinct: blank means no rate at all, "0" a rate of zero.
  const struct {
    const char* text;
    std::optional<double> rate;
  } read[] = {{"", std::nullopt}, {" \t", std::nullopt}, {"1.50", 1.5}, {" .375\t", 0.375}, {"0", 0.0}};
  for (const auto& c : read) EXPECT_EQ(StoredMileageRate(c.text), c.rate) << c.text;
  // Blanks and tabs are dropped at the ends only, so the tab inside "1\t2" is refused, as are
  // signs, exponents, commas and overlong digits.
  for (const char* text : {"1e1", "8,25", "1\t2", "-5", "12abc", "12345678901234567890", "$1.50"}) {
    try {
      StoredMileageRate(text);
      // Reached only when nothing was thrown; it records the failure and lets the remaining texts
      // run.
      ADD_FAILURE() << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kTypeMismatch) << text;
      EXPECT_NE(std::string(e.what()).find("Mileage holds \"" + std::string(text) + "\""), std::string::npos) << e.what();
    }
  }
}

TEST(Takings, BillLaterShowsPending) {
  std::vector<TakingsRow> rows = {Row("Bill Later", "1")};
  // The returned figures are dropped on purpose, as the check is on the row changed in place.
  ComputeTakings(rows, "0", std::nullopt, std::nullopt);
  EXPECT_EQ(rows[0].payMethod, "Pending");
}

TEST(Takings, ShortOverPrompt) {
  // The first amount is the cash due, the second the cash on hand: 70 - 69.5 is .50 short, 10 -
  // 12.5 is 2.50 over.
  EXPECT_EQ(ShortOverPrompt(70, 69.5, "$"), "Employee Cash Is Short By : $ .50, Continue With Employee Close Out ?");
  EXPECT_EQ(ShortOverPrompt(10, 12.5, "$"), "Employee Has A Cash Balance Of : $ 2.50, Continue With Employee Close Out ?");
  // A difference of .004 is less than a cent, so there is no prompt.
  EXPECT_EQ(ShortOverPrompt(70, 70.004, "$"), std::nullopt);
  EXPECT_EQ(ShortOverPrompt(0, 0, "$"), std::nullopt);
}

TEST(Takings, DineInCut) {
  // The guest and table details go, and the letter case stays as it was.
  EXPECT_EQ(ShortSaleType("Dine-IN : Gst # 2, Tbl # 4"), "Dine-IN");
  EXPECT_EQ(ShortSaleType("Dine-In"), "Dine-In");
  EXPECT_EQ(ShortSaleType("Delivery"), "Delivery");
}

// Cells padded to their widths, right aligned but the pay method, which
// "Credit Card" fills whole; the sale type and pay method are cut, a wider
// time, invoice or amount prints whole and moves the rest of the line.
TEST(ReportLines, FixedWidthCells) {
  // The time column is 12 wide, so the 14 characters of "12:00:00 AM XX" push the rest of that
  // line two places right.
  const std::pair<std::vector<std::string>, const char*> sales[] = {
      {{"5:00:00 PM", "1234", "Dine-IN : Gst # 2", "Cash", "12.50"},
       "    5:00:00 PM       1234     Dine-IN   Cash         $    12.50"},
      {{"12:00:00 AM XX", "1234567890", "Delivery", "Credit Card", "123456789"},
       "  12:00:00 AM XX  1234567890    Delivery   Credit Card  $ 123456789"},
      {{"12:00:00 AM", "9223372036854775807", "Delivery", "Credit Cards", "123456.78"},
       "   12:00:00 AM  9223372036854775807    Delivery   Credit Card  $ 123456.78"},
  };
  for (const auto& [cells, line] : sales) EXPECT_EQ(SalesReportLine(cells, "$"), line);
  // 63 is also the length of a row whose cells all fit, such as the first one above, which keeps
  // heading, rule and rows in line.
  EXPECT_EQ(std::string(kSalesHeading).size(), 63u);
  EXPECT_EQ(std::string(kSalesRule).size(), 63u);
  // "1 hr 30 mins" is wider than its column and prints whole, so this line is 82 long against the
  // heading's 78.
  EXPECT_EQ(DeliveryReportLine({"3", "1234", "7:00:00 PM", "7:05:00 PM", "5 mins", "7:35:00 PM", "1 hr 30 mins"}),
            "       3     1234   7:00:00 PM   7:05:00 PM      5 mins   7:35:00 PM  1 hr 30 mins");
  EXPECT_EQ(std::string(kDeliveryHeading).size(), 78u);
  EXPECT_EQ(std::string(kDeliveryRule).size(), 78u);
}

}  // namespace
}  // namespace kelvaro::testing
