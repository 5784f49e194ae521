// The void through the real widgets: a stored pending ticket on the sales
// screen, Delete answered Yes opens "Void Pending Sale", the V key voids it:
// the void row holds its copy, the ticket row is gone, the screen is empty.
// C closes the window and writes nothing. With a lower-level password, the
// password typed or keyed on the password keyboard opens the void window,
// which keeps the sales screen disabled until it closes.
#include "core/database/open_database.h"
#include "core/input/fraKeyboard2.h"
#include "sales/sales_screen.h"
#include "shell/menu/fraCheck.h"
#include "tickets/checkout/fraVoid.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class VoidUi : public ShopWindows {
 protected:
  VoidUi() {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Customer, PayMethod, Total, Employee, Status, SaleType, Ticket, Reprint)"
        " VALUES (7, '12/17/2026', 'Ann Lee', 'Bill Later', 13.75, 'Manager', 'Pending', 'Dine In', '3', 'Yes')");
    db().execute(
        "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Cost)"
        " VALUES (7, 'Burger', 12.5, 1, 13.75, 1.25, '1', '1')");
  }
  // The ticket on the sales screen as the pending listing opens it, and
  // Delete answered Yes.
  void deleteTicket(SalesScreen*& sales) {
    sales = &show<fraSales2>();
    click(sales->cmdMgr);
    ShowInvoice(*sales, 7);
    sales->cmdSearch.press();
    sales->cmdSDelete.setEnabled(true);
    dialogs().answer(MsgAnswer::Yes);
    click(sales->cmdSDelete);
    settle();
  }
  // The void window opened by Delete.
  fraVoid* openVoid(SalesScreen*& sales) {
    deleteTicket(sales);
    fraVoid* v = app().forms().find<fraVoid>();
    if (v) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window(*v)));
    }
    return v;
  }
};

TEST_F(VoidUi, VKeyVoidsTheTicketShown) {
  SalesScreen* sales = nullptr;
  fraVoid* v = openVoid(sales);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->invoice(), 7);
  EXPECT_FALSE(sales->enabled());
  saveScreenshot(*v);
  press(Qt::Key_V);
  settle();
  EXPECT_EQ(dialogs().messages().back().text, "Pending Sale Has Been Successfully Voided.");
  EXPECT_EQ(text("SELECT Customer || '|' || Status FROM tblVoid WHERE Invoice = 7"), "Ann Lee|Pending");
  EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "0");
  EXPECT_FALSE(app().forms().isLoaded("fraVoid"));
  EXPECT_EQ(sales->txtSInvoice.text(), "");
  EXPECT_TRUE(sales->enabled());
}

TEST_F(VoidUi, CKeyCancels) {
  SalesScreen* sales = nullptr;
  ASSERT_NE(openVoid(sales), nullptr);
  press(Qt::Key_C);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraVoid"));
  EXPECT_EQ(text("SELECT count(*) FROM tblVoid"), "0");
  EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "1");
  EXPECT_EQ(sales->txtSInvoice.text(), "7");
  EXPECT_TRUE(sales->enabled());
}

// The void window over the sales screen: the screen is veiled, a click on it
// brings the void window back to the front, and its keys do nothing; Cancel
// gives the screen back.
void ExpectHeldUntilCancelled(ShopFrontEnd& shop, SalesScreen& sales) {
  fraVoid* v = shop.app().forms().find<fraVoid>();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(shop.app().forms().isLoaded("fraCheck"));
  EXPECT_FALSE(sales.enabled());
  QWidget* screen = shop.window(sales);
  ASSERT_NE(screen, nullptr);
  QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(screen->width() / 2, screen->height() / 2));
  ShopFrontEnd::settle();
  EXPECT_FALSE(sales.enabled());
  EXPECT_TRUE(QTest::qWaitForWindowActive(shop.window(*v)));
  shop.click(v->cmdCancel);
  EXPECT_FALSE(shop.app().forms().isLoaded("fraVoid"));
  EXPECT_TRUE(sales.enabled());
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblVoid"), "0");
}

class VoidPasswordUi : public VoidUi {
 protected:
  VoidPasswordUi() {
    db().execute("UPDATE tblstatus SET passwd = 'clerk'");
    OpenMainDatabase(app());
  }
};

TEST_F(VoidPasswordUi, TypedPasswordHoldsTheSalesScreen) {
  SalesScreen* sales = nullptr;
  deleteTicket(sales);
  fraCheck* prompt = app().forms().find<fraCheck>();
  ASSERT_NE(prompt, nullptr);
  type(prompt->Text1, "clerk");
  press(Qt::Key_Return);
  settle();
  ExpectHeldUntilCancelled(*this, *sales);
}

TEST_F(VoidPasswordUi, KeyboardPasswordHoldsTheSalesScreen) {
  db().execute("UPDATE tblstatus SET NumberPad = 'Yes'");
  OpenMainDatabase(app());
  SalesScreen* sales = nullptr;
  deleteTicket(sales);
  fraCheck* prompt = app().forms().find<fraCheck>();
  ASSERT_NE(prompt, nullptr);
  click(prompt->Text1);
  fraKeyboard2* keyboard = app().forms().find<fraKeyboard2>();
  ASSERT_NE(keyboard, nullptr);
  for (const char* key : {"cmdC", "cmdL", "cmdE", "cmdR", "cmdK"}) click(keyboard->control(key));
  click(keyboard->cmdExit);
  ExpectHeldUntilCancelled(*this, *sales);
}

}  // namespace
}  // namespace kelvaro::ui::testing
