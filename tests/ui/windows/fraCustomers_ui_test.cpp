// The customer directory through its real widgets: a customer added with the
// New Customer button, found with the search dialog by a seven-digit number,
// renamed with Update, and its tickets shown on the second tab.
#include <QListWidget>
#include <QTabBar>
#include <QTableView>

#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomers.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CustomersUi : public ShopWindows {
 protected:
  void clickEntry(fraCustomers& dir, const char* text) {
    auto* list = widget<QListWidget>(dir.lstCustomers);
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  }
};

TEST_F(CustomersUi, AddFindRenameAndSeeTheTickets) {
  db().execute("UPDATE tblCashdrawer SET Areacode = '555'");
  db().execute("INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('Adam', '444', '000', '1111')");
  db().execute("INSERT INTO tblreceipt (Customer, Date, PayMethod, Total, Status) VALUES "
               "('Zoe Hill', '5/2/2026', 'Cash', 10, 'Paid'), ('Zoe Hill', '5/9/2026', 'Cash', 4.5, 'Paid')");
  fraCustomers& dir = show<fraCustomers>();
  EXPECT_EQ(dir.txtCustomer.text(), "Adam");

  click(dir.Command5);  // New Customer
  EXPECT_EQ(dir.Command2.caption(), "Add");
  EXPECT_FALSE(widget(dir.lstCustomers)->isEnabled());
  type(dir.txtCustomer, "Zoe Hill");
  type(dir.txtArea, "555");
  type(dir.txt1, "321");
  type(dir.txt2, "9876");
  type(dir.txtAddress1, "4 Bay St");
  click(dir.Check1);
  click(dir.Command2);
  EXPECT_TRUE(dialogs().messages().empty());
  EXPECT_EQ(text("SELECT Customer || '|' || credit || '|' || Address1 FROM tblcustomers WHERE Area = '555'"),
            "Zoe Hill|Yes|4 Bay St");
  EXPECT_EQ(dir.lstCustomers.listCount(), 2);

  click(dir.Command8);  // Customer Search, by phone as it opens
  fraCustomerSearch* search = app().forms().find<fraCustomerSearch>();
  ASSERT_NE(search, nullptr);
  EXPECT_FALSE(dir.enabled());
  type(search->txtSearch, "321-9876");
  click(search->cmdSearch);
  settle();
  EXPECT_TRUE(dir.enabled());
  ASSERT_EQ(dir.lstCustomers.listCount(), 1);
  EXPECT_EQ(dir.txtCustomer.text(), "Zoe Hill");

  clickEntry(dir, "Zoe Hill");
  click(dir.txtCustomer);
  QTest::keyClick(widget(dir.txtCustomer), Qt::Key_End);
  QTest::keyClicks(widget(dir.txtCustomer), " Ray");
  click(dir.Command2);  // Update: the tickets follow the new name
  EXPECT_EQ(text("SELECT group_concat(DISTINCT Customer) FROM tblreceipt"), "Zoe Hill Ray");
  clickEntry(dir, "Zoe Hill Ray");
  showTab(dir.SSTab1, 1);
  EXPECT_EQ(dir.SSTab1.tab(), 1);
  EXPECT_EQ(widget<QTableView>(dir.flxg)->model()->index(0, 1).data().toString(), "2");
  EXPECT_EQ(dir.lblTotalP.caption(), "14.50");
  saveScreenshot(dir);
}

}  // namespace
}  // namespace kelvaro::ui::testing
