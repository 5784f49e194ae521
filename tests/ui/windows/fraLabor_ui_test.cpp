// The labour view and the payroll history through the real widgets.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTableView>

#include "platform/value/format.h"
#include "shop_windows.h"
#include "staff/labour/fraLabor.h"
#include "staff/labour/fraPayroll.h"

namespace kelvaro::ui::testing {
namespace {

class LabourUi : public ShopWindows {
 protected:
  LabourUi() {
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (1, 'Ann Lee'), (2, 'Bo Park')");
    db().execute(
        "INSERT INTO tblclock (EmpID, Date, Name, \"In\", out, Total, TotalOT, Rate) VALUES (1, ?, 'Ann Lee', "
        "'9:00 AM', '5:00 PM', 8, 0, 10)",
        {Format(Variant(app().clock().now()), "Short Date")});
    db().execute("INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Amount) VALUES ('12/1/2026', '99', 'Ann Lee', "
                 "80), ('12/1/2026', '100', 'Bo Park', 60)");
    closeDb();
  }
};

// The view opens on today's shifts; a new shift shows after Refresh; Print prints; OK closes.
TEST_F(LabourUi, RefreshPrintAndClose) {
  auto& view = show<fraLabor>();
  saveScreenshot(view);
  EXPECT_EQ(view.lblTLabor.caption(), "80.00");
  db().execute(
      "INSERT INTO tblclock (EmpID, Date, Name, \"In\", out, Total, TotalOT, Rate) VALUES (2, ?, 'Bo Park', "
      "'9:00 AM', '1:00 PM', 4, 0, 10)",
      {Format(Variant(app().clock().now()), "Short Date")});
  closeDb();
  click(view.cmdRefresh);
  EXPECT_EQ(view.flxg.rows(), 3);
  EXPECT_EQ(view.lblTLabor.caption(), "120.00");
  click(view.cmdPrint);
  EXPECT_EQ(printed().jobs().size(), 1u);
  click(view.cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraLabor"));
}

// An employee picked from the list narrows the checks; a row clicked names its check; Ctrl+X closes.
TEST_F(LabourUi, PayrollHistoryFilterPickAndExit) {
  auto& history = show<fraPayroll>();
  saveScreenshot(history);
  EXPECT_EQ(history.flxg.textMatrix(1, 1), "100");
  QComboBox* employees = widget<QComboBox>(history.cboEmployee);
  ASSERT_NE(employees, nullptr);
  employees->showPopup();
  QAbstractItemView* list = employees->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  settle();
  EXPECT_EQ(history.flxg.rows(), 2);
  EXPECT_EQ(history.flxg.textMatrix(1, 2), "Ann Lee");
  auto* grid = widget<QTableView>(history.flxg);
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
  settle();
  EXPECT_EQ(history.lblID.caption(), "99");
  click(history.Command1);  // View All Employees, and the focus back in the window
  EXPECT_EQ(history.flxg.rows(), 3);
  // The list's pop-up took the window's activation with it: the grid has the focus again.
  grid->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
  grid->setFocus();
  press(Qt::Key_X, Qt::ControlModifier);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraPayroll"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
