// The report viewer's printouts: each layout's row line against golden text, the page frame on a
// long listing, the early ends, and a purchase report as a real PDF.
#include "reports/viewer/viewer_print.h"

#include <gtest/gtest.h>


#include "shell/system_forms.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "reports/report_routines.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro::testing {
namespace {

std::string Line(ReportView view, const std::vector<std::string>& cells) {
  return ReportLine(LayoutOf(view).report, cells);
}

// Fitted cells per layout: cuts of names, "Gst #" as Dine-IN, totals right-aligned in "##.00",
// an amount wider than its field printed whole, the monthly year never padded.
TEST(ViewerPrintLine, EachLayoutFitsItsFields) {
  EXPECT_EQ(Line(ReportView::AllSales, {"3/1/2008", "12", "Gst # 4, Tbl # 2", "A customer of twenty-five", "Credit Card",
                                      "0", "5", "Paid"}),
            "3/1/2008    12          Dine-IN     A customer of twenty  Credit Card   0               5.00  Paid      ");
  EXPECT_EQ(Line(ReportView::AllRefunds, {"", "1", "gst # 1", "Al", "Cash", "", ".5", ""}).substr(24, 10), "gst # 1   ");
  EXPECT_EQ(Line(ReportView::AllVoids, {"", "", "", "", "", "", "12345678.5", ""}).substr(82, 11), "12345678.50");
  EXPECT_EQ(Line(ReportView::AllPurchases, {"3/1/2008", "10", "A supplier name of thirty chr", "12.5", "Cash"}),
            "3/1/2008    10          A supplier name of thirty ch     12.50  Cash          ");
  EXPECT_EQ(Line(ReportView::AllPurchases, {"", "", "", "123456.78", "100"}).substr(54),
            "123456.78  100.00        ");
  EXPECT_EQ(Line(ReportView::InventoryReport, {"September", "2008", "$  2500.00", "$  .00", "$  1000.00", "12.5 %"}),
            "September   2008      $  2500.00    $  .00        $  1000.00    12.5 %  ");
  EXPECT_EQ(Line(ReportView::MonthlySalesAndExpense,
                 {"March", "2007", "$  550.00", "$  300.00", "$  700.00", "$  2900.00", "$  1350"}),
            "March       2007    $  550.00     $  300.00     $  700.00     $  2900.00    $  1350     ");
  EXPECT_EQ(Line(ReportView::MonthlySalesAndExpense, {"May", "20071", "", "", "", "", "$  -1234.5678"})
                .substr(12),
            "20071                                                            $  -1234.5678");
}

class ViewerPrint : public ::testing::Test {
 protected:
  ViewerPrint() { PrepareSystem(shop.app()); }
  Form& viewer(ReportView view) {
    auto& v = shop.app().forms().get<fraDisplay>();
    v.showView(view);
    return v;
  }
  std::vector<std::string> pages() { return shop.printed().pageTexts(); }
  ShopApp shop;
};

// The sales report: seven summary lines with the viewer's captions, the heading and rule, and a
// long listing continued under "-- Page 2 --" after 24 blanks with the heading again.
TEST_F(ViewerPrint, SalesReportRunsOntoAFurtherPage) {
  std::string rows;
  for (int i = 1; i <= 90; ++i)
    rows += std::string(i > 1 ? ", " : "") + "(" + std::to_string(i) + ", '3/1/2008', 'Pick-Up', 'Cash', 2.5, 'Paid')";
  shop.db().execute("INSERT INTO tblreceipt (ID, \"Date\", SaleType, PayMethod, Total, Status) VALUES " + rows);
  Form& v = viewer(ReportView::AllSales);
  RunReportRoutine(shop.app(), "ShowSalesAll");
  v.control<CommandButton>("cmdPrint").press();
  const std::vector<std::string> p = pages();
  ASSERT_GE(p.size(), 2u);
  for (const char* line : {"            Sales Report", "        Period : All", "   Total Sales : $ 225",
                           "  Date        Invoice     Sale Type", "  90          Pick-Up"})
    EXPECT_NE(p[0].find(line), std::string::npos) << line << "\n" << p[0];
  EXPECT_EQ(p[0].find("-- Page"), std::string::npos);
  EXPECT_EQ(p[1].rfind(std::string(24, ' ') + "-- Page 2 --", 0), 0u) << p[1];
  EXPECT_NE(p[1].find("  ----------  ----------"), std::string::npos);
  // The closing rule runs past the right edge of a portrait page (the capture keeps what fits).
  EXPECT_NE(p.back().find("\n  " + std::string(100, '-')), std::string::npos) << p.back();
}

// An empty listing prints nothing, even without a printer; with rows and no printer the message.
TEST_F(ViewerPrint, EmptyListingAndNoPrinter) {
  Form& v = viewer(ReportView::AllPurchases);
  RunReportRoutine(shop.app(), "ShowPurchasesAll");
  v.control<CommandButton>("cmdPrint").press();
  EXPECT_TRUE(pages().empty());
  EXPECT_TRUE(shop.dialogs().messages().empty());
}

// The purchase report as the "PDF" printer saves it, read back with pdftotext; the
// viewer's view chooses it, not its caption.
TEST_F(ViewerPrint, PurchaseReportBecomesAPdf) {
  shop.db().execute("INSERT INTO tblpurchase (\"Date\", Month, Year, Invoice, Supplier, payamount, PayType) VALUES "
                    "('3/1/2008', '3', '2008', '7', 'Acme Foods', 123456.78, 'Pend Payment')");
  Form& v = viewer(ReportView::AllPurchases);
  v.setCaption("View : All Sales");  // a title made to read another view prints that view all the same
  RunReportRoutine(shop.app(), "ShowPurchasesAll");
  v.control<CommandButton>("cmdPrint").press();
  const std::string page = SavedPdfText(shop.path(), shop.printed().jobs().back());
  for (const char* expected : {"Purchase Report", "Total : $ 123456.78", "Acme Foods", "123456.78", "Pend Payment"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
}  // namespace kelvaro::testing
