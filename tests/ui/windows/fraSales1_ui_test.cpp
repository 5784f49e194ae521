// The small sales screen's Search Invoice through the real widgets: the
// manager types a ticket's number and clicks Search Invoice. A ticket never
// finished (its till ended before check-out) opens pending: CHECK OUT is
// clicked, C&ASH and FINISH / PRINT pay it. A paid ticket opens finished,
// CHECK OUT greyed.
#include "sales/sales_screen.h"
#include "tickets/checkout/fraReceipt.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class SmallSalesSearchUi : public ShopWindows {
 protected:
  SmallSalesSearchUi() : ShopWindows({.screenWidth = 800, .screenHeight = 600}) {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Month, Year, OrderTime, SaleType, Customer, Ticket, Reprint) VALUES "
        "(21, '12/17/2026', '12', '2026', '5:00:00 PM', 'Dine In', 'Dine In tckt # 1', '1', 'Yes')");
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Month, Year, SaleType, Customer, PayMethod, Total, cash, EmpID, Employee, "
        "collected, Ticket, Status, Reprint) VALUES (22, '12/17/2026', '12', '2026', 'Dine In', 'Bo', 'Cash', 3, 3, "
        "1111, 'Manager', 'Yes', '2', 'Paid', 'Yes')");
    db().execute(
        "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2) VALUES "
        "(21, 'Tea', 2.5, 1, 2.5, 0, '1'), (22, 'Soda', 3, 1, 3, 0, '1')");
  }
  SalesScreen& search(const char* invoice) {
    SalesScreen& sales = static_cast<SalesScreen&>(show("fraSales1"));
    if (sales.lblEmployee.caption().empty()) click(sales.cmdMgr);
    click(sales.txtSInvoice);
    press(Qt::Key_A, Qt::ControlModifier);
    type(sales.txtSInvoice, invoice);
    click(sales.cmdSearch);
    settle();
    return sales;
  }
};

TEST_F(SmallSalesSearchUi, NeverFinishedTicketIsCheckedOut) {
  SalesScreen& sales = search("21");
  EXPECT_EQ(sales.lblStatus.caption(), "Pending");
  EXPECT_EQ(sales.lblTotalSales.caption(), "2.50");
  ASSERT_TRUE(sales.cmdReceipt.enabled());
  saveScreenshot(sales, "fraSales1_never_finished");
  click(sales.cmdReceipt);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  EXPECT_EQ(r->lblTotal.caption(), "2.50");
  click(r->cmdCash);
  type(r->txtReceived, "5");
  dialogs().answer(MsgAnswer::OK);
  click(r->Command2);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraReceipt"));
  EXPECT_EQ(text("SELECT Status || '|' || PayMethod || '|' || Total || '|' || Employee FROM tblreceipt WHERE ID = 21"),
            "Paid|Cash|2.5|Manager");
}

TEST_F(SmallSalesSearchUi, PaidTicketOpensFinished) {
  SalesScreen& sales = search("22");
  EXPECT_EQ(sales.lblStatus.caption(), "Finished");
  EXPECT_EQ(sales.lblTotalSales.caption(), "3.00");
  EXPECT_FALSE(sales.cmdReceipt.enabled());
  EXPECT_FALSE(sales.cmdSAdd.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
