// The ticket view through the real widgets: a dispatch order's row clicked,
// View Order, DWN, OK; a screenshot.
#include <QTableView>

#include "core/database/open_database.h"
#include "shop_windows.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro::ui::testing {
namespace {

class TicketViewUi : public ShopWindows {
 protected:
  TicketViewUi() {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Time, Ticket, SaleType, Delivered, Address) VALUES "
        "(7, '12/17/2026', '6:00:00 PM', '3', 'Delivery', 'No', '12 Elm St')");
    db().execute(
        "INSERT INTO tblsales (Invoice, Item, Quantity, Total, Salestax, ID2) VALUES "
        "(7, 'Large Pizza', 1, 14.5, 1.16, '9'), (7, '  > Extra Cheese', 1, 1.5, 0.12, '9.1'), "
        "(7, 'Garden Salad', 1, 6, 0.48, '10')");
    OpenMainDatabase(app());
  }
};

// The ticket's three lines and totals; DWN walks the lines; OK closes the
// view and the dispatch screen chooses its row again.
TEST_F(TicketViewUi, OrderViewedWalkedAndClosed) {
  fraDispatch& d = show<fraDispatch>();
  QTableView* orders = widget<QTableView>(d.flxg);
  ASSERT_NE(orders, nullptr);
  QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, orders->visualRect(orders->model()->index(0, 4)).center());
  click(d.cmdView);
  settle();
  auto* view = app().forms().find<fraDeliveryView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(window(*view), nullptr);
  EXPECT_EQ(view->lblTotalSales.caption(), "22.00");
  EXPECT_EQ(view->lblSubTotal.caption(), "20.24");
  EXPECT_EQ(widget<QTableView>(view->flxg)->model()->index(1, 0).data().toString(), "  > extra cheese");
  saveScreenshot(*view);
  QTableView* lines = widget<QTableView>(view->flxg);
  QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->model()->index(0, 0)).center());
  click(view->cmdDown);
  settle();
  EXPECT_EQ(view->flxg.row(), 2);
  click(view->cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraDeliveryView"));
  EXPECT_EQ(d.lblInvoice.caption(), "7");
}

}  // namespace
}  // namespace kelvaro::ui::testing
