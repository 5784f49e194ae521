// The open-orders window's hand-overs: Edit Ticket opens the menu only with
// the sale memory exactly "yes"; the ticket view's Close Ticket by the noted
// row; the report viewer's ticket view.
#include "../../sales/sales_fixture.h"
#include "sales/sale_in_progress.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

class OpenOrders : public ::testing::Test {
 protected:
  SalesShop shop;
  SalesScreen& sales = shop.sales();
  fraDisplay3* window = nullptr;
  void SetUp() override {
    shop.db().execute(
        "INSERT INTO tblreceipt (ID, Date, OrderTime, Employee, Total, Status, Ticket) VALUES "
        "(5, '12/17/2026', '6:00:00 PM', 'Ann', 1, 'Pending', '3'), (6, '12/16/2026', '', 'Ann', 1, 'Paid', '9')");
    shop.db().execute("UPDATE tblreceipt SET Pickup = 'No' WHERE ID = 6");
    shop.db().execute("INSERT INTO tblsales (Invoice, Item, Quantity, Total, Salestax, ID2) VALUES (6, 'Tea', 1, 2, 0.16, '1')");
    sales.cmdMgr.press();
    sales.cmdPending.press();
    window = shop.app().forms().find<fraDisplay3>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->flxg.rows(), 3);
  }
  void pick(int row) {
    window->flxg.userClickCell(row, 0);
  }
};

// The menu opens after the hand-over only for "yes" exactly.
TEST_F(OpenOrders, EditTicketOpensTheMenuOnlyWithTheMemoryOn) {
  for (const char* memory : {"Yes", "no", "", "yes"}) {
    shop.app().variables().set("strSaleMemory", memory);
    if (!shop.app().forms().isLoaded("fraDisplay3")) {
      ShowSaleMode(sales, SaleMode::None);
      sales.cmdPending.press();
      window = shop.app().forms().find<fraDisplay3>();
    }
    pick(1);
    window->Command2.press();
    EXPECT_EQ(sales.txtSInvoice.text(), "5") << memory;
    const bool menu = shop.app().forms().isLoaded("fraQuick") || shop.app().forms().isLoaded("fraMenuSelect");
    EXPECT_EQ(menu, std::string(memory) == "yes") << memory;
  }
}

// Close Ticket: shown for a row that is not "Pending", hidden for one that
// is or for a noted row that the list no longer has.
TEST_F(OpenOrders, CloseTicketByTheNotedRow) {
  auto view = [&] {
    window->cmdView.press();
    auto* shown = shop.app().forms().find<fraDeliveryView>();
    EXPECT_NE(shown, nullptr);
    return shown;
  };
  for (const int row : {2, 1}) {
    pick(row);
    EXPECT_EQ(window->chosenRow(), row);
    fraDeliveryView* shown = view();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cmdClose.visible(), row == 2) << row;
    EXPECT_EQ(shown->lblTicket.caption(), row == 2 ? "Ticket No. 9" : "Ticket No. 3");
  }
  pick(2);
  shop.db().execute("DELETE FROM tblreceipt WHERE ID = 5");
  window->cmdRefresh.press();
  ASSERT_EQ(window->flxg.rows(), 2);
  fraDeliveryView* shown = view();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->cmdClose.visible());
  EXPECT_EQ(shown->lblTicket.caption(), "Ticket No. 9");
}

// The report viewer's ticket: the invoice label shown, the ticket label
// hidden, Close Ticket as it was; an empty invoice lists nothing.
TEST_F(OpenOrders, DeliveryItemsFromTheViewer) {
  shop.app().state<TicketViewState>().strDeliveryInvoice = "6";
  ShowDeliveryItems(shop.app());
  auto& view = *shop.app().forms().find<fraDeliveryView>();
  EXPECT_TRUE(view.visible());
  EXPECT_FALSE(view.lblTicket.visible());
  EXPECT_FALSE(view.cmdClose.visible());
  EXPECT_EQ(view.lblInvoice.caption(), "6");
  EXPECT_EQ(view.lblTotalSales.caption(), "2.00");
  EXPECT_EQ(view.lblSubTotal.caption(), "1.84");
  shop.app().state<TicketViewState>().strDeliveryInvoice = "";
  ShowDeliveryItems(shop.app());
  EXPECT_EQ(view.flxg.rows(), 1);
  EXPECT_EQ(view.lblTotalSales.caption(), "0");
  EXPECT_EQ(view.lblInvoice.caption(), "");
}

}  // namespace
}  // namespace kelvaro
