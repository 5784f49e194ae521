// The close-out printouts through the capture sink: the close-out report
// (with and without the driver block, the page line of page 2), Print All
// and Print Summary by the view on screen, as golden text; one as a PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../../platform/print/pdf_tools.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/print/pdf_renderer.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro::testing {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(KELVARO_TESTS_DIR) + "/tickets/closeout/golden/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CloseOutPrint : public ::testing::Test {
 protected:
  CloseOutPrint() : shop(ScriptedSetup{{"PDF"}}) {
    PrepareSystem(shop.app());
  }
  ShopApp shop;
  fraCollect& w = shop.app().forms().get<fraCollect>();

  void takings(int rows, const char* deliveries) {
    shop.db().execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 100)");
    w.FillEmployeesOnDuty();
    w.cboEmployee.setListIndex(0);
    w.closeOutEmpId = 12;
    w.flxg.setRows(1);
    for (int i = 0; i < rows; ++i)
      w.flxg.addItem(i % 2 ? "5:00:00 PM\t" + std::to_string(200 - i) + "\tDine-IN : Gst # 2\tCredit Card\t12.50\tNo\t"
                           : "11:30:00 AM\t" + std::to_string(200 - i) + "\tDelivery\tCash\t.50\tNo\tX");
    TakingsFigures& f = w.takings;
    f.bank = "100.00", f.cash = "50.00", f.credit = "15.25", f.checks = "10.00", f.refund = "4.50";
    f.total = "144.75", f.totalDel = deliveries, f.mileage = "1.50", f.totalMileage = "6.00";
    f.totalCashdrop = "20.00";
    w.txtAmount.setText("144.5");
    w.txtTips.setText("");
  }
  void daySales(int check) {
    w.cboEmployee2.setText("Dan Driver");
    w.dayEmpId = 31;
    w.lblDate.setCaption("12/16/2026");
    w.Check1.setValue(check);
    w.flxg2.setRows(1);
    w.flxg2.setCols(9);
    w.flxg2.addItem(check ? "1\t99\t5:00:00 PM\t5:10:00 PM\t10 mins\t5:40:00 PM\t30 mins\t\t"
                          : "5:00:00 PM\t99\tDelivery\tCash\t12.00\tYes\t1\t");
    w.flxg2.addItem(check ? "3\t120\t7:00:00 PM\t7:05:00 PM\t5 mins\t7:35:00 PM\t1 hr 30 mins\t\t"
                          : "7:00:00 PM\t120\tDine-IN : Gst # 4\tCredit Card\t1234.57\tNo\t3\t");
  }
  std::string onlyPage() {
    EXPECT_EQ(shop.printed().jobs().size(), 1u);
    const std::vector<std::string> pages = shop.printed().pageTexts();
    return pages.empty() ? std::string() : pages[0];
  }
};

// Rows as fixed-width cells, the totals, the driver block of a driver.
TEST_F(CloseOutPrint, ReportAsGolden) {
  takings(2, "4");
  w.cmdPrint.press();
  const std::string page = onlyPage();
  EXPECT_EQ(page, Golden("closeout_report.txt")) << page;
}

// No deliveries: no driver block; a page too few: page 2 opens with its line and the heading.
TEST_F(CloseOutPrint, NoDriverBlockAndSecondPage) {
  takings(60, "0");
  w.cmdPrint.press();
  const std::vector<std::string> pages = shop.printed().pageTexts();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].find("-- Page"), std::string::npos);
  EXPECT_EQ(pages[1].rfind(std::string(14, ' ') + "-- Page 2 --\n\n\n  Time            Invoice", 0), 0u) << pages[1];
  EXPECT_EQ(pages[1].find("Driver Delivery Summary"), std::string::npos);
  EXPECT_NE(pages[1].find("Tips Claimed : $ .00"), std::string::npos) << pages[1];
}

// Print follows the view on screen: Print All for the sales, Print Summary for the deliveries.
TEST_F(CloseOutPrint, EmployeeSalesReportsAsGolden) {
  daySales(0);
  w.cmdPrint2.press();
  EXPECT_EQ(onlyPage(), Golden("print_all.txt")) << onlyPage();
  shop.printed().clear();
  daySales(1);
  w.cmdPrint2.press();
  EXPECT_EQ(onlyPage(), Golden("print_summary.txt")) << onlyPage();
}

// Without an employee nothing prints and nothing is said.
TEST_F(CloseOutPrint, NoEmployeeNoPrint) {
  daySales(0);
  w.dayEmpId = 0;
  w.cmdPrint2.press();
  w.cmdPrint.press();
  EXPECT_TRUE(shop.printed().jobs().empty());
  EXPECT_TRUE(shop.dialogs().messages().empty());
}

// The PDF a printer receives: portrait, the title and a row.
TEST_F(CloseOutPrint, ReportPdf) {
  takings(2, "4");
  w.cmdPrint.press();
  const auto file = std::filesystem::temp_directory_path() / ("kelvaro-closeout-" + std::to_string(::getpid()) + ".pdf");
  writePdf(shop.printed().jobs().at(0), file);
  const std::vector<std::string> pages = test::pdfPages(file);
  const std::string info = test::commandOutput("pdfinfo '" + file.string() + "'");
  std::filesystem::remove(file);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* word : {"Close-Out", "Server", "Credit", "Driver", "144.75"})
    EXPECT_NE(pages[0].find(word), std::string::npos) << word << "\n" << pages[0];
  EXPECT_NE(info.find("612 x 792"), std::string::npos) << info;
}

}  // namespace
}  // namespace kelvaro::testing
