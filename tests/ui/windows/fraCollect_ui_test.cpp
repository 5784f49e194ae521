// The close-out window through the real widgets: an employee picked from the
// list shows the takings, the cash handed in is typed, Close Out Employee
// answered (short, then no report) closes the shift; the cash-drop tab's
// total follows typing and Save stores it; the sales tab lists a day after
// the employee pick. Screenshots of the three tabs.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>

#include "shop_windows.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro::ui::testing {
namespace {

class CloseOutUi : public ShopWindows {
 protected:
  CloseOutUi() {
    db().execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 50)");
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Sam Server')");
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, Ticket) VALUES "
        "(71, '12/17/2026', '5:00:00 PM', 'Pick-Up', 'Cash', 20, 12, 'Sam Server', 'No', '1'), "
        "(72, '12/17/2026', '5:30:00 PM', 'Pick-Up', 'Credit Card', 9.5, 12, 'Sam Server', 'No', '2')");
    db().execute(
        "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
        "('12/17/2026', 'Sam Server', '12', '0', '0', '0', '0', '0', '0', '0', 'No')");
  }
};

// A stored text holding a tab (a file another program wrote) stays in its
// own cell of the takings grid; the cells after it keep their columns.
TEST_F(CloseOutUi, TakingsCellsKeepATextWithATab) {
  db().execute("UPDATE tblreceipt SET SaleType = ? WHERE ID = 72", {Variant(std::string("Pick\tUp"))});
  fraCollect& w = show<fraCollect>();
  pick(w.cboEmployee, 0);
  ASSERT_EQ(w.flxg.rows(), 3);
  EXPECT_EQ(w.flxg.textMatrix(1, 1), "72");
  EXPECT_EQ(w.flxg.textMatrix(1, 2), "Pick\tUp");
  EXPECT_EQ(w.flxg.textMatrix(1, 3), "Credit Card");
  EXPECT_EQ(w.flxg.textMatrix(1, 4), "9.50");
}

TEST_F(CloseOutUi, CashDropsTakingsAndCloseOut) {
  fraCollect& w = show<fraCollect>();
  saveScreenshot(w, "fraCollect_empty");

  showTab(w.SSTab1, 2);
  pick(w.cboCashdrop, 0);
  EXPECT_EQ(w.lblCDStatus.caption(), "UPDATE");
  EXPECT_EQ(w.txtCashdrop(0).text(), ".00");
  w.txtCashdrop(0).setText("");  // the box cleared
  type(w.txtCashdrop(0), "12.5");
  settle();
  EXPECT_EQ(w.txtTotalCashdrop.text(), "12.50");
  saveScreenshot(w, "fraCollect_drops");
  click(w.cmdSaveCashdrop);
  EXPECT_EQ(dialogs().messages().back().text, "CASH DROP COMPLETE.");
  EXPECT_EQ(db().scalar("SELECT CDT FROM tblDriver").toText(), "12.5");

  showTab(w.SSTab1, 1);
  pick(w.cboEmployee2, 0);
  EXPECT_EQ(w.lblID2.caption(), "12");
  w.lblDate.setCaption("12/17/2026");
  click(w.cmdDelivery);
  click(w.cmdDelivery);
  settle();
  EXPECT_EQ(w.lblSummary.caption(), "All Sales");
  ASSERT_EQ(w.flxg2.rows(), 3);
  EXPECT_EQ(w.flxg2.textMatrix(1, 1), "72");
  saveScreenshot(w, "fraCollect_sales");

  showTab(w.SSTab1, 0);
  pick(w.cboEmployee, 0);
  EXPECT_EQ(w.lblName(0).caption(), "Sam Server");
  ASSERT_EQ(w.flxg.rows(), 3);
  EXPECT_EQ(w.lblCollectCash.caption(), "7.50");
  EXPECT_EQ(w.lblTheTotal.caption(), "67.00");
  saveScreenshot(w);
  type(w.txtAmount, "66");
  dialogs().answer(MsgAnswer::Yes);
  dialogs().answer(MsgAnswer::No);
  QTest::keyClick(widget(w.txtAmount), Qt::Key_Return);  // Close Out Employee is the default button
  settle();
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt WHERE collected = 'Yes'").toText(), "2");
  EXPECT_EQ(db().scalar("SELECT Closed FROM tblDriver").toText(), "Yes");
  EXPECT_EQ(w.cboEmployee.listCount(), 0);
  EXPECT_EQ(w.flxg.cols(), 6);
  QTest::keyClick(widget(w.txtAmount), Qt::Key_Escape);  // Cancel
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraCollect"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
