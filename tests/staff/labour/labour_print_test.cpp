// The labour report and the payroll report: their lines against golden text, a long listing
// continued on page 2, and the early ends.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "staff/labour/fraLabor.h"
#include "staff/labour/fraPayroll.h"
#include "staff/labour/labour_print.h"

namespace kelvaro::testing {
namespace {

TEST(LabourReportLine, FieldsFittedAndTheSymbolBeforeTheLabour) {
  EXPECT_EQ(LabourReportLine({"A name of exactly thirty chars", "9:00 AM", "---------", "10", "8.50", "85.00", "0",
                              "0"},
                             "$"),
            "A name of exactly thirty  9:00 AM    ---------  10      8.50    $ 85.00     0       $ 0       ");
  EXPECT_EQ(LabourReportLine({"Bo", "10:00:00 AM", "", "", "", "123456789", "", ""}, "USD").substr(24),
            "  10:00:00 AM  " + std::string(9, ' ') + "  " + std::string(6, ' ') + "  " + std::string(6, ' ') +
                "  USD 123456789  " + std::string(6, ' ') + "  USD " + std::string(8, ' '));
  // Hours, rate and labour at their widest print whole; the name is cut.
  EXPECT_EQ(LabourReportLine({std::string(60, 'n'), "12:00:00 PM", "11:59:59 PM", "168.00", "9999999.99",
                              "9999999.99", "168.00", "9999999.99"},
                             "$"),
            std::string(24, 'n') +
                "  12:00:00 PM  11:59:59 PM  168.00  9999999.99  $ 9999999.99  168.00  $ 9999999.99");
  EXPECT_EQ(kLabourHeading.size(), 89u);
  EXPECT_EQ(kLabourRule.size(), 94u);
}

TEST(PayrollReportLine, CheckRightAlignedOthersCut) {
  EXPECT_EQ(PayrollReportLine({"12/1/2026", "1234", "Twenty-four characters!!x", "11/16/2026", "11/29/2026",
                               "512.5"},
                              "$"),
            "12/1/2026          1234  Twenty-four characters!!  11/16/2026    11/29/2026    $ 512.5     ");
  EXPECT_EQ(PayrollReportLine({"", "1234567890", "", "", "", "12345678901"}, "$").substr(14, 10), "1234567890");
}

class LabourPrints : public ::testing::Test {
 protected:
  LabourPrints() {
    PrepareSystem(shop.app());
    shop.db().execute("UPDATE tblstatus SET name = '  Joe''s Diner ', currency = '$'");
  }
  std::vector<std::string> pages() { return shop.printed().pageTexts(); }
  ShopApp shop;
};

// The view loaded unseen prints its rows under the title block; a long day runs onto page 2,
// whose page line stands after 14 blanks before the heading; the totals close the report.
TEST_F(LabourPrints, LabourReportRunsOntoPageTwo) {
  std::string rows;
  for (int i = 1; i <= 70; ++i)
    rows += std::string(i > 1 ? ", " : "") + "(" + std::to_string(i) + ", '12/17/2026', 'Cook " + std::to_string(i) +
            "', '9:00 AM', '5:00 PM', 8, 0, 10)";
  shop.db().execute("INSERT INTO tblclock (EmpID, Date, Name, \"In\", out, Total, TotalOT, Rate) VALUES " + rows);
  shop.closeDb();
  auto& view = shop.app().forms().get<fraLabor>();
  ASSERT_EQ(view.flxg.rows(), 71);
  view.cmdPrint.press();
  const std::vector<std::string> p = pages();
  ASSERT_GE(p.size(), 2u);
  for (const char* line : {"                      Joe's Diner", "                      Labor Report",
                           "          Date : 12/17/2026", "      Pay Type : Regular"})
    EXPECT_NE(p[0].find(line), std::string::npos) << line << "\n" << p[0];
  EXPECT_EQ(p[0].find("-- Page"), std::string::npos);
  EXPECT_EQ(p[1].rfind(std::string(14, ' ') + "-- Page 2 --", 0), 0u) << p[1];
  EXPECT_NE(p[1].find("  " + std::string(kLabourHeading)), std::string::npos);
  for (const char* line : {"        Regular Hours : 560.00", "   Regular Labor Cost : $ 5600.00",
                           "  Overtime Labor Cost : $ .00"})
    EXPECT_NE(p.back().find(line), std::string::npos) << line << "\n" << p.back();
}

// An empty listing prints nothing, even without a printer; the payroll report's title names the
// filter as the box shows it.
TEST_F(LabourPrints, PayrollReportAndTheEmptyList) {
  auto& history = shop.app().forms().get<fraPayroll>();
  history.cmdPrint.press();
  EXPECT_TRUE(pages().empty());
  shop.db().execute("INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount) VALUES "
                    "('12/1/2026', '1234', 'Ann Lee', '11/16/2026', '11/29/2026', 512.5)");
  shop.closeDb();
  history.Command1.press();
  history.cmdPrint.press();
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 1u);
  for (const char* line : {"Joe's Diner", "Payroll Report : All Employees",
                           "12/1/2026          1234  Ann Lee", "$ 512.5"})
    EXPECT_NE(p[0].find(line), std::string::npos) << line << "\n" << p[0];
}

// A long payroll runs onto page 2: its page line at the left edge, two empty lines, the heading
// again, and every paycheck once.
TEST_F(LabourPrints, PayrollReportRunsOntoPageTwo) {
  std::string rows;
  for (int i = 1; i <= 80; ++i)
    rows += std::string(i > 1 ? ", " : "") + "('12/1/2026', '" + std::to_string(1000 + i) +
            "', 'Ann Lee', '11/16/2026', '11/29/2026', 512.5)";
  shop.db().execute("INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount) VALUES " + rows);
  shop.closeDb();
  auto& history = shop.app().forms().get<fraPayroll>();
  history.Command1.press();
  history.cmdPrint.press();
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].find("-- Page"), std::string::npos);
  const std::string head =
      "-- Page 2 --\n\n\nDate          Check No.  Employee                  Start Date    End Date      Amount\n"
      "------------  ---------  ------------------------  ------------  ------------  ----------\n";
  EXPECT_EQ(p[1].rfind(head, 0), 0u) << p[1];
  const std::string all = p[0] + p[1];
  for (int i = 1; i <= 80; ++i) {
    const std::string check = "      " + std::to_string(1000 + i) + "  Ann Lee";
    EXPECT_NE(all.find(check), std::string::npos) << check;
    EXPECT_EQ(all.find(check), all.rfind(check)) << check;
  }
}

}  // namespace
}  // namespace kelvaro::testing
