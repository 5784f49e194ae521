// The open-orders window through the real widgets: the manager opens it
// from Pick-Up / Delyd, clicks a ticket, steps down with DWN, views it and
// confirms, switches to the delayed orders and back, and hands a pending
// ticket to the sales screen with Edit Ticket; a screenshot of each view.
#include <QTableView>

#include "sales/sales_screen.h"
#include "shop_windows.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/dispatch/fraDeliveryView.h"

namespace kelvaro::ui::testing {
namespace {

class OpenOrdersUi : public ShopWindows {
 protected:
  OpenOrdersUi() {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, OrderTime, SaleType, Customer, Employee, Total, Status, Ticket) VALUES "
        "(9, '12/17/2026', '6:00:00 PM', 'Dine-IN : Gst # 2, Tbl # 5', 'Sam', 'Ann', 7.5, 'Pending', '3'), "
        "(10, '12/16/2026', '5:00:00 PM', 'Pick Up', 'Al', 'Bo', 12, 'Paid', '8'), "
        "(11, '12/18/2026', '1:00:00 PM', 'Pick Up', 'Cy', 'Ann', 4, 'Paid', '1')");
    db().execute(
        "UPDATE tblreceipt SET Pickup = 'No' WHERE ID = 10");
    db().execute(
        "INSERT INTO tblsales (Invoice, Item, Quantity, Total, Salestax, ID2) VALUES "
        "(9, 'Burger', 1, 7.5, 0.6, '1'), (10, 'Soda', 2, 12, 0, '2')");
  }
  void clickRow(const Grid& grid, int row) {
    QTableView* table = widget<QTableView>(grid);
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row - 1, 2)).center());
  }
};

TEST_F(OpenOrdersUi, ViewStepAndEditTickets) {
  SalesScreen& sales = static_cast<SalesScreen&>(show("fraSales2"));
  type(sales.txtEmpID, "O");  // Shift+O: the manager
  ASSERT_EQ(sales.lblEmployee.caption(), "Manager");
  click(sales.cmdPending);
  settle();
  auto* w = app().forms().find<fraDisplay3>();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(window(*w), nullptr);
  EXPECT_EQ(w->lblUser.caption(), "Manager");
  ASSERT_EQ(w->flxg.rows(), 3);
  saveScreenshot(*w);

  clickRow(w->flxg, 1);
  EXPECT_EQ(w->lblInvoice.caption(), "9");
  saveScreenshot(*w, "fraDisplay3_selected");  // the selected row's text dark on its light colour
  click(w->cmdDown);
  settle();
  EXPECT_EQ(w->lblInvoice.caption(), "10");
  EXPECT_EQ(w->lblRowSel.caption(), "2");
  click(w->cmdView);
  settle();
  auto* view = app().forms().find<fraDeliveryView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->caption(), "Pick Up / Dine-In / Delayed View");
  EXPECT_EQ(view->lblTicket.caption(), "Ticket No. 8");
  EXPECT_TRUE(view->cmdClose.visible());  // Paid
  click(view->cmdOk);
  EXPECT_EQ(w->lblInvoice.caption(), "");

  click(w->cmdDelayed);
  settle();
  EXPECT_TRUE(w->cmdPrint.visible());
  ASSERT_EQ(w->flxg.rows(), 2);
  EXPECT_EQ(w->flxg.textMatrix(1, 2), "11");
  saveScreenshot(*w, "fraDisplay3_delayed");
  QTest::keyClick(widget<QTableView>(w->flxg), Qt::Key_R);  // the window sees the key first
  settle();
  EXPECT_FALSE(w->cmdPrint.visible());
  ASSERT_EQ(w->flxg.rows(), 3);

  clickRow(w->flxg, 2);
  click(w->Command2);  // ticket 10 is paid
  EXPECT_EQ(dialogs().messages().back().text, "This Ticket Has Been Paid And Cannot Be Edited.");
  clickRow(w->flxg, 1);
  click(w->Command2);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraDisplay3"));
  EXPECT_EQ(sales.txtSInvoice.text(), "9");
  EXPECT_EQ(sales.lblTotalSales.caption(), "7.50");
  EXPECT_EQ(sales.Label41.caption(), kNewSaleBanner);
  EXPECT_TRUE(sales.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
