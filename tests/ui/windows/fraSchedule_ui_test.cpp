// The time card through the real widgets: an employee chosen from the list,
// a listed shift clicked into the edit panel, its OUT hour typed over, Update,
// the row and the totals shown again; a shift that needs the manager's
// correction said so in words above the grid; a shift corrected at another
// terminal after it was clicked into the panel keeps that correction, the
// user told and the grid showing it.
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

// Seeds one hourly employee with two shifts in the current week, then drives the time card by
// mouse and keyboard. The constructor writes Monday's complete 8-hour shift and Tuesday's shift
// marked for correction, before a test opens the window, so the totals start from known rows. Both
// tests choose the employee, click Monday's row into the panel and type a new OUT hour. They
// differ in whether the stored row changes between that click and Update.
class TimeCardUi : public ShopWindows {
 protected:
  TimeCardUi() {
    const DateTime today = DateValue(Variant(app().clock().now()));
    // Steps back to the week's Monday, counting Sunday as 1: a Thursday gives (5 + 5) % 7 = 3 days
    // back, a Monday 0, and a Sunday 6, so Sunday closes the week.
    const DateTime monday{today.serial - ((Weekday(today) + 5) % 7)};
    db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10')");
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES (?, '2', 7, "
        "'9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10)",
        {Format(Variant(monday), "Short Date")});
    // Zero hours keep this row out of the totals, so the sums the tests check come from Monday's
    // shift alone.
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Correction) VALUES "
        "(?, '3', 7, '5:00 PM', '9:00 AM', 0, '0', 'Pending', 'JB1', 10, 'Needed')",
        {Format(Variant(DateTime{monday.serial + 1}), "Short Date")});
    tuesday = Format(Variant(DateTime{monday.serial + 1}), "Short Date");
  }
  // Tuesday's date in the same format as the stored row, since the correction note ends with it.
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
  // 8 hours at a rate of 10.
  EXPECT_EQ(window.lblTPay.caption(), "80.00");
  const std::string note = "Needs the manager's correction (clocked out 24 h or more after clock-in, 0 hours): " + tuesday;
  ASSERT_NE(widget<QLabel>(window.lblCorrection), nullptr);
  EXPECT_TRUE(widget<QLabel>(window.lblCorrection)->isVisible());
  EXPECT_EQ(widget<QLabel>(window.lblCorrection)->text().toStdString(), note);

  auto* grid = widget<QTableView>(window.flxg);
  ASSERT_NE(grid, nullptr);
  // Model row 0 is the first shift, which textMatrix calls row 1 because its row 0 holds the
  // headings.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
  settle();
  EXPECT_EQ(window.cmdAdd.caption(), "Update");
  EXPECT_EQ(window.txtOutHr.text(), "5");
  click(window.txtOutHr);
  // The box already holds 5, so it is selected whole for the typed 07 to replace it.
  widget<QLineEdit>(window.txtOutHr)->selectAll();
  type(window.txtOutHr, "07");
  saveScreenshot(window);
  click(window.cmdAdd);
  settle();

  EXPECT_EQ(window.cmdAdd.caption(), "Add");
  EXPECT_EQ(window.flxg.textMatrix(1, 4), "07:00 PM");
  // 9:00 AM to 07:00 PM is 10 hours, hence 100.00 in pay; PM carries over from the loaded shift.
  EXPECT_EQ(window.lblTHours.caption(), "10.00");
  EXPECT_EQ(window.lblTPay.caption(), "100.00");
  // Updating Monday leaves Tuesday's mark, so the note stays.
  EXPECT_EQ(window.lblCorrection.caption(), note);
}

TEST_F(TimeCardUi, ACorrectionOverAShiftChangedElsewhereStoresNothing) {
  auto& window = show<fraSchedule>();
  QComboBox* employees = widget<QComboBox>(window.cboEmployee);
  ASSERT_NE(employees, nullptr);
  employees->showPopup();
  QAbstractItemView* list = employees->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  settle();
  auto* grid = widget<QTableView>(window.flxg);
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
  settle();
  // The shift must be in the panel before the row is changed below, or the panel would load the
  // new clock-in and there would be no conflict.
  ASSERT_EQ(window.cmdAdd.caption(), "Update");
  // Another terminal corrects the shift's clock-in meanwhile.
  db().execute("UPDATE tblclock SET \"In\" = '8:00 AM', Total = 9 WHERE EmpID = 7 AND \"In\" = '9:00 AM'");
  click(window.txtOutHr);
  widget<QLineEdit>(window.txtOutHr)->selectAll();
  type(window.txtOutHr, "07");
  click(window.cmdAdd);
  settle();

  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().text,
            "This shift was changed at another terminal while it was shown: nothing was stored. The time card is "
            "shown as it now stands.");
  EXPECT_EQ(window.cmdAdd.caption(), "Add");
  EXPECT_EQ(window.flxg.textMatrix(1, 3), "8:00 AM");
  EXPECT_EQ(window.flxg.textMatrix(1, 4), "5:00 PM");
  // The other terminal's clock-in and the old clock-out together show that the typed 07 never
  // reached the table.
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblclock WHERE \"In\" = '8:00 AM' AND out = '5:00 PM'").toInt64(), 1);
}

}  // namespace
}  // namespace kelvaro::ui::testing
