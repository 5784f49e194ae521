// The paycheck through the real widgets: the time card sends an employee's
// week, the tips are typed and GROSS PAY pressed, the income tax is worked
// out in the calculator and handed over, Enter in the check-number box
// saves; the year-to-date window then sums the saved paycheck.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "shop_windows.h"
#include "staff/payroll/fraIncometax.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/payroll/fraY2Date.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro::ui::testing {
namespace {

// Seeds one hourly employee with a 40-hour pending shift and drives the payroll windows by mouse
// and keyboard. Both tests send that week from the time card to the paycheck; one pays it and
// reads it back in the year window, the other declines at the correction warning. Later figures
// build on earlier ones, so the order of steps matters: tips enter the gross before the
// deductions, and the year window opens after the save. Results are checked in the captions and in
// the database.
class PaycheckUi : public ShopWindows {
 protected:
  PaycheckUi() {
    const DateTime today = DateValue(Variant(app().clock().now()));
    // Steps back to the Monday of the clock's week, with Sunday counted as 1: a Thursday (5) gives
    // (5 + 5) % 7 = 3 days back, a Monday (2) gives 0, a Sunday (1) gives 6.
    const DateTime monday{today.serial - ((Weekday(today) + 5) % 7)};
    db().execute(
        "INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Status, Dependants, Tax1, P1) VALUES (7, 'Bo Park', "
        "'Hourly', '10', 'Single', '1', 'FICA', '7.65')");
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES (?, '2', 7, "
        "'9:00 AM', '5:00 PM', 40, '0', 'Pending', 'JB1', 10)",
        {Format(Variant(monday), "Short Date")});
  }
  // Returns void because ASSERT_NE needs it; a failure there leaves only this helper, and the
  // calling test runs on.
  void pickFirst(ComboBox& box) {
    QComboBox* combo = widget<QComboBox>(box);
    ASSERT_NE(combo, nullptr);
    // The list has to be open before the click, since the row's position is taken from the shown
    // view.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    settle();
  }
  // The time card's week of the first employee sent to the paycheck.
  fraPaycheck* sendWeek(fraSchedule& card) {
    pickFirst(card.cboEmployee);
    click(card.cmdPrint);
    settle();
    return app().forms().find<fraPaycheck>();
  }
  void retype(const TextBox& box, const QString& text) {
    click(box);
    // Selects the old content so that typing replaces it instead of being inserted into it.
    widget<QLineEdit>(box)->selectAll();
    type(box, text);
  }
};

TEST_F(PaycheckUi, PayAWeekAndSeeItInTheYear) {
  auto& card = show<fraSchedule>();
  fraPaycheck* paycheck = sendWeek(card);
  ASSERT_NE(paycheck, nullptr);
  ASSERT_NE(window(*paycheck), nullptr);
  // 40 hours at the shift's rate of 10.
  EXPECT_EQ(paycheck->lblGross.caption(), "400.00");

  retype(paycheck->txtTip, "20");
  click(paycheck->cmdGross);
  settle();
  EXPECT_EQ(paycheck->lblGross.caption(), "420.00");
  // FICA at 7.65 percent is taken from the gross with tips: 420 * 0.0765 = 32.13.
  EXPECT_EQ(paycheck->lblP1.caption(), "32.13");
  saveScreenshot(*paycheck);

  click(paycheck->cmdIncomeTax);
  settle();
  auto* calculator = app().forms().find<fraIncometax>();
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(calculator->lblA.caption(), "420.00");
  retype(calculator->txtB, "20");
  retype(calculator->txtC, "10%");
  click(calculator->Command1);
  settle();
  // (420 - 20) * 10% = 40.
  EXPECT_EQ(calculator->lblD.caption(), "40.00");
  saveScreenshot(*calculator);
  click(calculator->Command2);
  settle();
  EXPECT_EQ(app().forms().find<fraIncometax>(), nullptr);
  EXPECT_EQ(paycheck->txt6.text(), "40.00");
  // Gross less both deductions: 420 - 32.13 - 40 = 347.87.
  EXPECT_EQ(paycheck->lblTotal.caption(), "347.87");

  retype(paycheck->txtCheck, "501");
  press(Qt::Key_Return);
  settle();
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().text, "Paycheck Record Has Been Saved.");
  EXPECT_EQ(text("SELECT \"Check\" || '|' || gross || '|' || Amount || '|' || P6 FROM tblpaycheck"),
            "501|420.0|347.87|40.0");
  // The check number replaces 'Pending' on the shift, which ties it to this paycheck.
  EXPECT_EQ(text("SELECT paid FROM tblclock"), "501");
  click(paycheck->cmdExit);
  settle();
  EXPECT_TRUE(card.enabled());

  auto& year = show<fraY2Date>();
  pickFirst(year.cboEmployee);
  // The year's amount is the gross of 420, not the 347.87 paid out.
  EXPECT_EQ(year.lblAmount.caption(), "420.00");
  EXPECT_EQ(year.lblP6.caption(), "40.00");
  EXPECT_EQ(year.lblP1.caption(), "32.13");
  saveScreenshot(year);
}

// A handed-over shift that needs the manager's correction is named on the
// paycheck, and Save asks before it pays without it: No saves nothing.
TEST_F(PaycheckUi, AShiftToCorrectIsNamedAndWarnedOf) {
  // Copies the date of the fixture's shift, so the second shift falls in the same week and is
  // handed over with it.
  db().execute(
      "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Correction) "
      "SELECT Date, '3', 7, '5:00 PM', '9:00 AM', 0, '0', 'Pending', 'JB1', 10, 'Needed' FROM tblclock");
  // Read back as stored, so the expected note holds whatever the short date format yields.
  const std::string date = text("SELECT Date FROM tblclock WHERE Correction = 'Needed'");
  fraPaycheck* paycheck = sendWeek(show<fraSchedule>());
  ASSERT_NE(paycheck, nullptr);
  auto* note = widget<QLabel>(paycheck->lblCorrection);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(),
            "Needs the manager's correction (clocked out 24 h or more after clock-in, 0 hours): " + date);
  saveScreenshot(*paycheck, "fraPaycheck_correction");
  // Set before the click, because the question is asked while Save is being handled.
  dialogs().answer(MsgAnswer::No);
  click(paycheck->cmdOk);
  settle();
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().title, "Shift Needs Correction");
  EXPECT_EQ(text("SELECT count(*) FROM tblpaycheck"), "0");
}

}  // namespace
}  // namespace kelvaro::ui::testing
