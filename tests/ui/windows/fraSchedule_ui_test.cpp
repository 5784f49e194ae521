// The time card through the real widgets: an employee chosen from the list,
// a listed shift clicked into the edit panel, its OUT hour typed over, Update,
// the row and the totals shown again; a shift that needs the manager's
// correction said so in words above the grid.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "shop_windows.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro::ui::testing {
namespace {

class TimeCardUi : public ShopWindows {
 protected:
  TimeCardUi() {
    const DateTime today = DateValue(Variant(app().clock().now()));
    const DateTime monday{today.serial - ((Weekday(today) + 5) % 7)};
    db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10')");
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES (?, '2', 7, "
        "'9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10)",
        {Format(Variant(monday), "Short Date")});
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Correction) VALUES "
        "(?, '3', 7, '5:00 PM', '9:00 AM', 0, '0', 'Pending', 'JB1', 10, 'Needed')",
        {Format(Variant(DateTime{monday.serial + 1}), "Short Date")});
    tuesday = Format(Variant(DateTime{monday.serial + 1}), "Short Date");
  }
  std::string tuesday;
};

TEST_F(TimeCardUi, CorrectAShiftFromTheGrid) {
  auto& window = show<fraSchedule>();
  QComboBox* employees = widget<QComboBox>(window.cboEmployee);
  ASSERT_NE(employees, nullptr);
  employees->showPopup();
  QAbstractItemView* list = employees->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  settle();
  EXPECT_EQ(window.lblEmployee.caption(), "Bo Park");
  EXPECT_EQ(window.lblTPay.caption(), "80.00");
  const std::string note = "Needs the manager's correction (clocked out 24 h or more after clock-in, 0 hours): " + tuesday;
  ASSERT_NE(widget<QLabel>(window.lblCorrection), nullptr);
  EXPECT_TRUE(widget<QLabel>(window.lblCorrection)->isVisible());
  EXPECT_EQ(widget<QLabel>(window.lblCorrection)->text().toStdString(), note);

  auto* grid = widget<QTableView>(window.flxg);
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
  settle();
  EXPECT_EQ(window.cmdAdd.caption(), "Update");
  EXPECT_EQ(window.txtOutHr.text(), "5");
  click(window.txtOutHr);
  widget<QLineEdit>(window.txtOutHr)->selectAll();
  type(window.txtOutHr, "07");
  saveScreenshot(window);
  click(window.cmdAdd);
  settle();

  EXPECT_EQ(window.cmdAdd.caption(), "Add");
  EXPECT_EQ(window.flxg.textMatrix(1, 4), "07:00 PM");
  EXPECT_EQ(window.lblTHours.caption(), "10.00");
  EXPECT_EQ(window.lblTPay.caption(), "100.00");
  EXPECT_EQ(window.lblCorrection.caption(), note);
}

}  // namespace
}  // namespace kelvaro::ui::testing
