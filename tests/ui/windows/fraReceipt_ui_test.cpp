// Check-out through the real widgets: the manager rings up two sodas on the
// order pad, PAY NOW opens check-out, C&ASH, 20 typed as tendered shows the
// change, FINISH / PRINT prints the receipt and clears the sales screen.
// Then Bill Later: the name typed into the bill-later window, PAY LATER.
// With the number pad on, check-out stays modal after the pad closes.
#include <QLineEdit>
#include <QTableView>
#include <QWindow>

#include "core/field_limits.h"
#include "core/input/fraNumpad.h"

#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomers.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ReceiptUi : public ShopWindows {
 protected:
  ReceiptUi() {
    db().execute("UPDATE tblstatus SET salestax = '10', name = 'Chez Fay'");
    db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
    db().execute(
        "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, "
        "'Drinks', '1')");
  }
  // A dine-in sale of two sodas on the order pad; the pad stays open.
  SalesScreen& ringUp(fraQuick*& pad) {
    SalesScreen& sales = show<fraSales2>();
    click(sales.cmdMgr);
    click(sales.cmdNewSale);
    fraSaleType& chooser = app().forms().get<fraSaleType>();
    click(chooser.cmdDine);
    click(chooser.Command1);
    settle();
    pad = app().forms().find<fraQuick>();
    EXPECT_NE(pad, nullptr);
    click(pad->cmdItem(1));
    click(pad->cmdItem(1));
    return sales;
  }
};

TEST_F(ReceiptUi, CashSalePaidAndPrinted) {
  fraQuick* pad = nullptr;
  SalesScreen& sales = ringUp(pad);
  click(pad->cmdComplete);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  EXPECT_FALSE(sales.enabled());
  EXPECT_FALSE(pad->enabled());
  EXPECT_EQ(r->lblTotal.caption(), "4.40");
  click(r->cmdCash);
  type(r->txtReceived, "20");
  EXPECT_EQ(r->lblBalance.caption(), "15.60");
  saveScreenshot(*r);
  dialogs().answer(MsgAnswer::OK);
  click(r->cmdPrint);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraReceipt"));
  EXPECT_EQ(text("SELECT PayMethod || '|' || Status FROM tblreceipt WHERE cash = 4.4"), "Cash|Paid");
  const std::string printed = this->printed().takePrintedText();
  EXPECT_NE(printed.find("Method of Payment : Cash"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Ticket # 1"), std::string::npos);
  EXPECT_EQ(sales.txtSInvoice.text(), "");
  EXPECT_TRUE(sales.enabled());
}

// A menu item whose name holds a tab is drawn in its own cell of the sales
// screen's grid, its price, quantity and total beside it, and check-out
// charges what the lines add up to.
TEST_F(ReceiptUi, NameWithATabDrawnInItsCells) {
  db().execute("UPDATE tblplates SET plate = ? WHERE id = 5", {Variant(std::string("Soda\tLarge"))});
  fraQuick* pad = nullptr;
  SalesScreen& sales = ringUp(pad);
  click(pad->cmdComplete);
  settle();
  const QAbstractItemModel* lines = widget<QTableView>(sales.flxg)->model();
  ASSERT_EQ(lines->rowCount(), 2);
  EXPECT_EQ(lines->index(0, 0).data().toString(), "SODA\tLARGE");
  EXPECT_EQ(lines->index(0, 1).data().toString(), "2.00");
  EXPECT_EQ(lines->index(0, 3).data().toString(), "2.20");
  EXPECT_EQ(lines->index(0, 4).data().toString(), "T");
  EXPECT_EQ(sales.lblTotalSales.caption(), "4.40");
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->lblTotal.caption(), "4.40");
}

// Cash Tendered tapped with the number pad on, 50, OK: check-out takes the
// amount and stays modal. The order pad keeps its grey veil, and a tap on
// one of its items counts nothing and writes nothing.
TEST_F(ReceiptUi, NumberPadLeavesCheckoutModal) {
  db().execute("UPDATE tblstatus SET NumberPad = 'Yes'");
  fraQuick* pad = nullptr;
  SalesScreen& sales = ringUp(pad);
  FormWindow* padWindow = window(*pad);
  const QPoint blank(4, padWindow->height() - 4);
  const QColor usable = padWindow->grab().toImage().pixelColor(blank);
  click(pad->cmdComplete);
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  click(r->cmdCash);
  click(r->txtReceived);
  fraNumpad* numpad = app().forms().find<fraNumpad>();
  ASSERT_NE(numpad, nullptr);
  click(numpad->control("cmd50"));
  click(numpad->cmdExit);
  settle();
  EXPECT_FALSE(app().forms().isLoaded<fraNumpad>());
  EXPECT_EQ(r->txtReceived.text(), "50");
  EXPECT_TRUE(r->enabled());
  EXPECT_FALSE(pad->enabled());
  EXPECT_FALSE(sales.enabled());
  EXPECT_NE(padWindow->grab().toImage().pixelColor(blank), usable) << "the order pad lost its veil";
  QWidget* item = widget(pad->cmdItem(1));
  QTest::mouseClick(padWindow->windowHandle(), Qt::LeftButton, {}, item->mapTo(padWindow, item->rect().center()));
  settle();
  EXPECT_EQ(pad->cmdQuantity(1).caption(), "");
  EXPECT_EQ(text("SELECT count(*) FROM tblsales"), "2");
  EXPECT_EQ(r->lblTotal.caption(), "4.40");
}

// An employee meal stored by Tota&L, check-out then left by Cancel or by
// its close box: the ticket stands In-House, and the sales screen shows it
// finished, its order pad closed and no line to add.
class MealLeftUi : public ReceiptUi, public ::testing::WithParamInterface<bool> {};

TEST_P(MealLeftUi, MealStoredByTotalIsShownFinished) {
  fraQuick* pad = nullptr;
  SalesScreen& sales = ringUp(pad);
  click(pad->cmdComplete);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  click(r->cmdEmpl);
  click(r->Command1);
  settle();
  const std::string invoice = sales.txtSInvoice.text();
  EXPECT_EQ(text("SELECT Status || '|' || PayMethod FROM tblreceipt WHERE ID = " + invoice), "In-House|In-House");
  if (GetParam())
    window(*r)->close();
  else
    click(r->Command3);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraReceipt"));
  EXPECT_FALSE(app().forms().isLoaded("fraQuick"));
  EXPECT_TRUE(sales.enabled());
  EXPECT_EQ(sales.txtSInvoice.text(), invoice);
  EXPECT_EQ(sales.ticketStatus(), SalesScreen::TicketStatus::Finished);
  EXPECT_FALSE(sales.cmdSAdd.enabled());
  EXPECT_EQ(text("SELECT count(*) FROM tblsales WHERE Invoice = " + invoice), "2");
}

INSTANTIATE_TEST_SUITE_P(Roads, MealLeftUi, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& road) { return road.param ? "CloseBox" : "Cancel"; });

TEST_F(ReceiptUi, BillLaterUnderATypedName) {
  fraQuick* pad = nullptr;
  SalesScreen& sales = ringUp(pad);
  click(pad->Command2);
  settle();
  sales.flxg.setRow(1);
  sales.flxg.setRowSel(1);
  click(sales.cmdRefund);
  settle();
  fraBillLater* later = app().forms().find<fraBillLater>();
  ASSERT_NE(later, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*later)));
  click(later->txtCustomer);
  press(Qt::Key_A, Qt::ControlModifier);
  type(later->txtCustomer, "Ann Lee");
  saveScreenshot(*later);
  dialogs().answer(MsgAnswer::No);
  click(later->cmdPend);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraBillLater"));
  EXPECT_EQ(text("SELECT Customer || '|' || Status FROM tblreceipt WHERE Balance = 4.4"), "Ann Lee|Pending");
}

// A name typed into the customer box first, then Select Custmr: the
// customer found by phone in the directory and chosen is the ticket's, with
// the phone and address of the directory, also when the card is pressed
// after the choice.
TEST_F(ReceiptUi, CustomerChosenByPhoneReachesTheTicket) {
  db().execute("INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2, Address1, Address2) VALUES ('Ann Lee', "
               "'555', '123', '4567', '1 Main St', 'Springfield')");
  fraQuick* pad = nullptr;
  ringUp(pad);
  click(pad->cmdComplete);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  click(r->txtCustomer);
  press(Qt::Key_A, Qt::ControlModifier);
  type(r->txtCustomer, "Typed Name");
  click(r->cmdCustomer);
  fraCustomers* directory = app().forms().find<fraCustomers>();
  ASSERT_NE(directory, nullptr);
  click(directory->Command8);
  fraCustomerSearch* search = app().forms().find<fraCustomerSearch>();
  ASSERT_NE(search, nullptr);
  click(search->cmdPhone);
  type(search->txtSearch, "5551234567");
  click(search->cmdSearch);
  settle();
  click(directory->cmdSelect);
  settle();
  EXPECT_EQ(r->txtCustomer.text(), "Ann Lee");
  EXPECT_EQ(widget<QLineEdit>(r->txtCustomer)->text(), "Ann Lee");
  click(r->cmdCredit);
  EXPECT_EQ(widget<QLineEdit>(r->txtCustomer)->text(), "Ann Lee");
  type(r->txtPayNumber, "4321");
  dialogs().answer(MsgAnswer::OK);
  click(r->Command2);
  settle();
  EXPECT_EQ(text("SELECT Customer || '|' || Phone || '|' || Address || '|' || PayMethod FROM tblreceipt WHERE "
                 "Total = 4.4"),
            "Ann Lee|555-123-4567|1 Main St, Springfield|Credit Card");
}

// The customer and the card's number at their fields' limits: one character
// more typed is not taken, and the ticket and its lines store them whole;
// Bill Later's name alike.
TEST_F(ReceiptUi, CustomerAndCardNumberAtTheirLimitsAreStoredWhole) {
  const int limit = static_cast<int>(FieldLimit("tblreceipt", "Customer"));
  ASSERT_EQ(FieldLimit("tblsales", "Customer"), limit);
  QString name;
  while (name.size() < limit) name += QString("Ann Lee%1 ").arg(name.size() % 10);
  name = name.left(limit - 1) + "y";
  const QString number = QString(static_cast<int>(FieldLimit("tblreceipt", "paynumber")), '7');
  fraQuick* pad = nullptr;
  ringUp(pad);
  click(pad->cmdComplete);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  click(r->txtCustomer);
  press(Qt::Key_A, Qt::ControlModifier);
  type(r->txtCustomer, name + "x");
  EXPECT_EQ(r->txtCustomer.text(), name.toStdString());
  click(r->cmdCredit);
  type(r->txtPayNumber, number + "8");
  EXPECT_EQ(r->txtPayNumber.text(), number.toStdString());
  dialogs().answer(MsgAnswer::OK);
  click(r->Command2);
  settle();
  EXPECT_EQ(text("SELECT Customer FROM tblreceipt WHERE Total = 4.4"), name.toStdString());
  EXPECT_EQ(text("SELECT paynumber FROM tblreceipt WHERE Total = 4.4"), number.toStdString());
  EXPECT_EQ(text("SELECT count(*) FROM tblsales WHERE Customer = '" + name.toStdString() + "'"), "2");

  // Bill Later: the next sale's name, one character past the limit typed.
  ringUp(pad);
  click(pad->Command2);
  settle();
  SalesScreen* sales = app().forms().find<fraSales2>();
  ASSERT_NE(sales, nullptr);
  sales->flxg.setRow(1);
  sales->flxg.setRowSel(1);
  click(sales->cmdRefund);
  settle();
  fraBillLater* later = app().forms().find<fraBillLater>();
  ASSERT_NE(later, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*later)));
  click(later->txtCustomer);
  press(Qt::Key_A, Qt::ControlModifier);
  type(later->txtCustomer, "B" + name);
  EXPECT_EQ(later->txtCustomer.text(), ("B" + name).left(limit).toStdString());
  dialogs().answer(MsgAnswer::No);
  click(later->cmdPend);
  settle();
  EXPECT_EQ(text("SELECT Customer FROM tblreceipt WHERE Status = 'Pending'"), ("B" + name).left(limit).toStdString());
}

}  // namespace
}  // namespace kelvaro::ui::testing
