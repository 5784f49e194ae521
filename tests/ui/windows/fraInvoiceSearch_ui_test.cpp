// The invoice search through the real widgets: a type chosen with the mouse, a key typed, START
// SEARCH; the viewer shows the found ticket and the search window is gone.
#include "reports/search/fraInvoiceSearch.h"
#include "reports/viewer/fraDisplay.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class InvoiceSearchUi : public ShopWindows {};

TEST_F(InvoiceSearchUi, FindACustomerByName) {
  db().execute("INSERT INTO tblreceipt (ID, Date, Customer, PayMethod, Total, Status) VALUES "
               "(41, '12/1/2026', 'Goldsmith', 'Cash', 12, 'Paid'), (42, '12/1/2026', 'Jones', 'Cash', 3, 'Paid')");
  closeDb();
  auto& viewer = app().forms().get<fraDisplay>();
  viewer.showView(ReportView::AllSales);
  viewer.cmdInvoiceSearch.press();
  auto& search = app().forms().get<fraInvoiceSearch>();
  ASSERT_TRUE(search.visible());
  settle();
  saveScreenshot(search);
  click(search.cmdSearch);
  EXPECT_EQ(dialogs().messages().back().text, "Please Select Search Type To Proceed.");
  click(search.cmdName);
  EXPECT_EQ(search.Label2.caption(), "CUSTOMER NAME");
  type(search.txtSearch, "SMITH");
  click(search.cmdSearch);
  EXPECT_FALSE(app().forms().isLoaded("fraInvoiceSearch"));
  EXPECT_TRUE(viewer.visible());
  EXPECT_EQ(viewer.flxg.rows(), 2);
  EXPECT_EQ(viewer.flxg.textMatrix(1, 1), "41");
}

}  // namespace
}  // namespace kelvaro::ui::testing
