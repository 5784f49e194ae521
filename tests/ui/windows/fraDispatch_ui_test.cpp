// The dispatch screen through the real widgets: a driver typed in and logged
// in, a ticket clicked and selected, the dispatch confirmed, the "Driver
// Status" tab clicked and the driver checked back in; a screenshot.
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "core/database/open_database.h"
#include "shop_windows.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro::ui::testing {
namespace {

class DispatchUi : public ShopWindows {
 protected:
  DispatchUi() {
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (31, 'Raj Patel')");
    db().execute("INSERT INTO tblclock (EmpID, Name, out) VALUES (31, 'Raj Patel', '')");
    db().execute(
        "INSERT INTO tblservers (EmpID, Employee, Duty, Dphone, Status, TimeIN, TimeOUT, TheOrder) VALUES "
        "(31, 'Raj Patel', 'Driver', '555-0131', 'IN', '5:00:00 PM', '------------', '4')");
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Time, Ticket, SaleType, Delivered, Address) VALUES "
        "(7, '12/17/2026', '5:50:00 PM', '3', 'Delivery', 'No', '12 Elm St'), "
        "(8, '12/17/2026', '6:05:00 PM', '4', 'Delivery', 'No', '40 Oak Ave')");
    OpenMainDatabase(app());
  }
};

// Log IN, the second ticket clicked, Select Order, Dispatch Order with Yes;
// then Driver IN on the second tab puts the run's ticket back in.
TEST_F(DispatchUi, DriverDispatchedAndCheckedIn) {
  fraDispatch& d = show<fraDispatch>();
  QTableView* orders = widget<QTableView>(d.flxg);
  ASSERT_NE(orders, nullptr);
  ASSERT_EQ(orders->model()->rowCount(), 2);
  EXPECT_EQ(orders->model()->index(0, 1).data().toString(), "4");
  EXPECT_EQ(orders->model()->index(1, 3).data().toString(), "40 mins");
  saveScreenshot(d);

  type(d.txtEmpID, "31");
  click(d.cmdLogin);
  EXPECT_EQ(d.lblEmployee.caption(), "Raj Patel");
  QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, orders->visualRect(orders->model()->index(1, 4)).center());
  EXPECT_EQ(d.lblInvoice.caption(), "7");
  click(d.cmdSelect);
  EXPECT_EQ(d.flxg.textMatrix(2, 0), "X");
  dialogs().answer(MsgAnswer::Yes);
  click(d.cmdDispatch);
  EXPECT_EQ(dialogs().messages().back().text, "Dispatch Selected Orders ?");
  EXPECT_EQ(text("SELECT Delivered || ' ' || DelOut || ' ' || Wait FROM tblreceipt WHERE ID = 7"),
            "Yes 6:30:00 PM 40 mins");
  EXPECT_EQ(d.lblEmployee.caption(), "");
  EXPECT_EQ(orders->model()->rowCount(), 1);

  auto* tabs = widget(d.SSTab1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(d.SSTab1.tab(), 1);
  EXPECT_FALSE(d.Frame1.visible());
  type(d.txtIn, "31");
  click(d.cmdIn);
  EXPECT_EQ(text("SELECT DelIn || ' ' || DelTime FROM tblreceipt WHERE ID = 7"), "6:30:00 PM 0");
  EXPECT_EQ(text("SELECT Status || ' ' || TheOrder FROM tblservers WHERE EmpID = 31"), "IN 6");
  EXPECT_EQ(d.flxgDriver.textMatrix(1, 0), "IN");
  saveScreenshot(d, "fraDispatch_drivers");
}

}  // namespace
}  // namespace kelvaro::ui::testing
