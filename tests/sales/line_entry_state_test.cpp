// The line entry and the log-in keep their state as typed values on the
// screen: the hidden labels and keys only show it, on both layouts.
#include "sales/sale_in_progress.h"
#include "sales_fixture.h"
#include "staff/timeclock/fraLogin.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// A retail sale of three lines (IDs 1 to 3) with the third line selected.
SalesScreen& SaleWithTapeSelected(SalesShop& shop) {
  shop.db().execute("UPDATE tblBusiness SET Business = 'Retail'");
  shop.db().execute("UPDATE tblstatus SET salestax = '10'");
  shop.db().execute("INSERT INTO tblingredlist (ItemID, ingredientlist, Onhand) VALUES ('T1', 'Tape', 5)");
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  const std::string invoice = std::to_string(s.sale().invoice);
  shop.db().execute("INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, ParentID) "
                    "VALUES (1, " + invoice + ", 'Nails', 1, 1, 1, 0, '1', 'N1'), (2, " + invoice +
                    ", 'Glue', 2, 1, 2, 0, '2', 'G1'), (3, " + invoice + ", 'Tape', 3, 1, 3, 0, '3', 'T1')");
  s.cmdCombo.press();  // shows the lines
  s.flxg.setRow(3);
  s.flxg.setRowSel(3);
  s.flxg_Click();
  return s;
}

// Delete and Update Item write the line selected, whatever its hidden labels
// were given since: the line's ID, Parent, tax flag and stock are the screen's own.
TEST(LineEntryState, TheSelectedLineIsWrittenNotTheOneItsLabelsShow) {
  enum class Action { Delete, Update };
  for (const SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    for (const Action action : {Action::Delete, Action::Update}) {
      SCOPED_TRACE(std::string(layout == SalesLayout::Wide ? "wide " : "small ") +
                   (action == Action::Delete ? "Delete" : "Update Item"));
      SalesShop shop(layout);
      SalesScreen& s = SaleWithTapeSelected(shop);
      ASSERT_EQ(s.entryMode(), SalesScreen::EntryMode::Update);
      EXPECT_EQ(s.entryLine().id, 3);
      EXPECT_EQ(s.lblSID.caption(), "3");
      EXPECT_EQ(s.lblSOnhand.caption(), "5");
      s.lblSID.setCaption("1");
      s.lblParent.setCaption("1");  // would read as a line under another: not to be deleted
      s.lblSOnhand.setCaption("0");  // would refuse the sale as out of stock
      s.lblTax.setCaption("T");      // would tax the untaxed line
      if (action == Action::Delete) {
        shop.dialogs().answer(MsgAnswer::Yes);
        s.cmdSDelete.press();
        EXPECT_EQ(shop.text("SELECT group_concat(Item, ',') FROM tblsales"), "Nails,Glue");
      } else {
        s.txtsQuantity.setText("2");
        s.cmdSAdd.press();
        EXPECT_EQ(shop.text("SELECT group_concat(ID, ',') FROM tblsales WHERE Quantity = 2 AND Salestax = 0"), "3");
      }
      EXPECT_EQ(s.entryMode(), SalesScreen::EntryMode::Add);
      EXPECT_EQ(s.cmdSAdd.caption(), "Add Item");
    }
  }
}

// A retail line whose item was deleted keeps its own item code when it is
// updated, not the code of the line selected before it.
TEST(LineEntryState, UpdatedLineOfADeletedItemKeepsItsOwnItemCode) {
  for (const SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    SCOPED_TRACE(layout == SalesLayout::Wide ? "wide" : "small");
    SalesShop shop(layout);
    SalesScreen& s = SaleWithTapeSelected(shop);  // Tape's item T1 is stored; Glue's G1 is not
    ASSERT_EQ(s.entryLine().itemCode, "T1");
    s.flxg.setRow(2);
    s.flxg.setRowSel(2);
    s.flxg_Click();
    ASSERT_EQ(s.entryLine().id, 2);
    s.txtsQuantity.setText("2");
    s.cmdSAdd.press();
    EXPECT_EQ(shop.text("SELECT ParentID FROM tblsales WHERE ID = 2 AND Quantity = 2"), "G1");
  }
}

// A sales-duty log-in through the log-in window logs in the employee of the
// ID's number and offers the layout's own Log OUT; Log OUT logs out.
TEST(LineEntryState, DutyLogInKeepsTheEmployeesNumber) {
  struct Case {
    SalesLayout layout;
    const char *logOut, *logIn;
  };
  for (const Case& c : {Case{SalesLayout::Wide, "Log OUT", "Log IN"}, Case{SalesLayout::Small, "&Log OUT", "&Log IN"}}) {
    SalesShop shop(c.layout);
    shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Fay Gray')");
    SalesScreen& s = shop.sales();
    fraLogin& login = shop.app().forms().get<fraLogin>();
    login.show();
    login.showOpener(DutyLogin::Sales);
    login.cmdServer.press();
    login.txtEmpID.setText("0012");
    login.cmdLogin.press();
    EXPECT_EQ(s.loggedInEmployee(), 12);
    EXPECT_EQ(s.lblEmpID.caption(), "12");
    EXPECT_EQ(s.lblEmployee.caption(), "Fay Gray");
    EXPECT_EQ(s.cmdLogin.caption(), c.logOut);
    s.cmdLogin.press();
    EXPECT_EQ(s.loggedInEmployee(), std::nullopt);
    EXPECT_EQ(s.lblEmpID.caption(), "");
    EXPECT_EQ(s.cmdLogin.caption(), c.logIn);
  }
}

// CHECK OUT asks for a log-in and lets only the manager's log-in (not an
// employee named "Manager") close a ticket another employee started (names
// compared trimmed): it reads the employee logged in and the ticket's server
// as the screen keeps them, not the labels written behind its back.
TEST(LineEntryState, CheckOutRuleReadsTheKeptEmployeeAndServer) {
  const std::string refused = "Only A Manager Can Complete Check Out Previuosly Started By Employee.";
  struct Case {
    const char* employee;  // logged in; none when empty
    const char* server;
    const char* shownEmployee;
    const char* shownServer;
    std::string message;  // the box CHECK OUT shows; empty: check-out opens
    bool manager = false;  // the manager's log-in instead of the employee
  };
  for (const SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    for (const Case& c : {Case{"", "Ann Lee", "Ann Lee", "Ann Lee", "Please LOG IN Before Starting New Sale."},
                          Case{"Ann Lee ", "Bob Stone", "Ann Lee", " Ann Lee", refused},
                          Case{"Ann Lee ", " Ann Lee", "", "Bob Stone", ""},
                          Case{"Manager", "Bob Stone", "", "", refused},
                          Case{"", "Bob Stone", "", "", "", true}}) {
      SCOPED_TRACE(std::string(layout == SalesLayout::Wide ? "wide " : "small ") + c.employee + "/" + c.server);
      SalesShop shop(layout);
      SalesScreen& s = shop.sales();
      if (c.manager) s.cmdMng_Click();
      else if (*c.employee) s.showLoggedIn(12, c.employee);
      ShowHeader(s, HeaderText::Server, c.server);
      shop.db().execute("INSERT INTO tblreceipt (ID, Date) VALUES (1, '12/17/2026')");  // check-out reads it
      ShowInvoice(s, 1);
      s.lblEmployee.setCaption(c.shownEmployee);
      s.lblServer.setCaption(c.shownServer);
      shop.dialogs().clearLog();
      s.cmdReceipt.press();
      if (c.message.empty()) {
        EXPECT_TRUE(shop.dialogs().messages().empty());
        EXPECT_TRUE(shop.app().forms().isLoaded("fraReceipt"));
      } else {
        ASSERT_FALSE(shop.dialogs().messages().empty());
        EXPECT_EQ(shop.dialogs().messages().back().text, c.message);
        EXPECT_FALSE(shop.app().forms().isLoaded("fraReceipt"));
      }
    }
  }
}

}  // namespace
}  // namespace kelvaro
