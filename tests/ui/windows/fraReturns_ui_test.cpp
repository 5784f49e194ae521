// The return type window through the real widgets: a paid ticket searched on
// the sales screen, its first line picked, Return opens "Select
// Return Type"; PARTIAL RETURN switches the grid to its return view, Select
// Item marks the picked line. On a delivery ticket PARTIAL RETURN is greyed
// and Cancel leaves the screen as it was.
#include <QLineEdit>

#include <cstdint>
#include <vector>

#include "sales/sales_screen.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/fraReturns.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ReturnsUi : public ShopWindows {
 protected:
  // A paid ticket of two lines on the sales screen, its first line picked,
  // and the return type window opened by Return.
  // The ticket's customer: none stored when empty.
  fraReturns* openReturns(SalesScreen*& sales, const char* saleType, const std::string& customer = "") {
    db().execute(std::string("INSERT INTO tblreceipt (ID, Date, PayMethod, Total, Status, SaleType, cash) VALUES "
                             "(4, '12/17/2026', 'Cash', 6.6, 'Paid', '") +
                 saleType + "', 6.6)");
    if (!customer.empty()) db().execute("UPDATE tblreceipt SET Customer = ?", {Variant(customer)});
    db().execute(
        "INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Cost) VALUES"
        " (1, 4, 'Soda', 2, 1, 2.2, .2, '1', '1'), (2, 4, 'Fries', 4, 1, 4.4, .4, '2', '1')");
    sales = &show<fraSales2>();
    click(sales->cmdMgr);
    ShowInvoice(*sales, 4);
    sales->cmdSearch.press();
    sales->flxg.setRow(1);
    sales->flxg.setRowSel(1);
    click(sales->cmdRefund);
    settle();
    fraReturns* r = app().forms().find<fraReturns>();
    if (r) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
    }
    return r;
  }
};

TEST_F(ReturnsUi, PartialReturnMarksThePickedLine) {
  SalesScreen* sales = nullptr;
  fraReturns* r = openReturns(sales, "Dine In");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(sales->enabled());
  saveScreenshot(*r);
  click(r->cmdPartialReturn);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraReturns"));
  EXPECT_TRUE(sales->enabled());
  EXPECT_TRUE(sales->state().marks.partialReturn);
  EXPECT_EQ(sales->flxg.textMatrix(0, 1), "Item");
  sales->flxg.setRow(2);
  sales->flxg.setRowSel(2);
  sales->flxg_Click();
  click(sales->cmdSelectReturn);
  // Picked on this screen only: the refund stores the mark.
  EXPECT_EQ(sales->state().returnMarks, std::vector<std::int64_t>{2});
  EXPECT_EQ(text("SELECT group_concat(ID || ':' || ifnull(\"Return\", '')) FROM tblsales"), "1:,2:");
  EXPECT_EQ(sales->flxg.textMatrix(2, 0), "X");
  EXPECT_EQ(sales->lblTotalSales.caption(), "4.40");
  saveScreenshot(*sales, "fraSales2_return_view");
}

TEST_F(ReturnsUi, DeliveryTicketOffersNoPartialReturn) {
  SalesScreen* sales = nullptr;
  fraReturns* r = openReturns(sales, "Delivery");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->cmdPartialReturn.enabled());
  click(r->cmdCancel);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraReturns"));
  EXPECT_TRUE(sales->enabled());
  EXPECT_FALSE(sales->state().marks.partialReturn);
  EXPECT_FALSE(sales->cmdSelectReturn.visible());
}

// COMPLETE RETURN opens check-out in refund mode with the ticket's customer
// in its box, "Quick Sale" (ticked) for a ticket stored without one.
TEST_F(ReturnsUi, CompleteReturnShowsTheTicketsCustomer) {
  struct Case {
    const char* stored;
    const char* shown;
    int quickSale;
  };
  for (const Case& c : {Case{"", "Quick Sale", 1}, Case{"Ann Lee", "Ann Lee", 0}}) {
    SCOPED_TRACE(c.shown);
    db().execute("DELETE FROM tblsales");
    db().execute("DELETE FROM tblreceipt");
    SalesScreen* sales = nullptr;
    fraReturns* r = openReturns(sales, "Dine In", c.stored);
    ASSERT_NE(r, nullptr);
    click(r->cmdFullReturn);
    settle();
    fraReceipt* receipt = app().forms().find<fraReceipt>();
    ASSERT_NE(receipt, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*receipt)));
    EXPECT_EQ(receipt->caption(), "Invoice Refund");
    EXPECT_EQ(widget<QLineEdit>(receipt->txtCustomer)->text().toStdString(), c.shown);
    EXPECT_EQ(receipt->Check1.value(), c.quickSale);
    saveScreenshot(*receipt, QString("fraReceipt-complete-return-%1").arg(c.quickSale));
    receipt->unload();
    sales->cmdSClear.press();
    settle();
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
