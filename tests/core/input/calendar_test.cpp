// The date picker: the date text, the typed targets and the writers of their windows, the close.
#include <gtest/gtest.h>

#include "core/input/calendar_tags.h"
#include "core/input/fraCalendar.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "platform/value/dates.h"
#include "recipes/meals/fraMeal.h"
#include "shell/system_forms.h"
#include "staff/labour/fraLabor.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro::testing {
namespace {

// The picker over the real windows, each area's date writers registered as
// the program registers them, on a fresh shop database.
class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() {
    RegisterSystemForms(forms());
    app().state<ScreenLayout>().frmCurrentEmployee = "fraEmployee2";
    app().state<ScreenLayout>().frmCurrentInventory = "fraMainInv1";
  }
  App& app() { return shop.app(); }
  FormRegistry& forms() { return app().forms(); }
  // The caller shown, the picker opened over it for the target; the day is picked.
  Form& pick(const std::string& window, DayTarget to, DateTime day) {
    Form& target = *forms().get(window);
    target.show();
    fraCalendar* picker = ChooseDay(target, to);
    EXPECT_FALSE(target.enabled());
    picker->Calendar1.userPickDate(day);
    return target;
  }
  static std::string shown(Form& window, const std::string& control, int index = -1) {
    Control& c = window.control(control, index);
    return c.get(c.defaultProperty()).toTextOrEmpty();
  }
  ShopApp shop;
};

// Month/day/year without leading zeros, the year in full.
TEST(CalendarDateText, MonthDayYear) {
  EXPECT_EQ(CalendarDateText(DateSerial(2008, 1, 5)), "1/5/2008");
  EXPECT_EQ(CalendarDateText(DateSerial(2008, 12, 25)), "12/25/2008");
}

struct TargetCase {
  DayTarget target;
  std::string window;
  std::string control;
  std::string expected;
};

// Each target writes into its window's control and enables the window again.
TEST_F(CalendarTest, TargetsWriteIntoTheirWindow) {
  using enum DateTarget;
  const TargetCase cases[] = {
      {{Expenses}, "fraShop", "lblDate", "1/5/2008"},
      {{EmployeeFile, DateBox::Birth}, "fraEmployee2", "txtDob", "1/5/2008"},
      {{CloseOut}, "fraCollect", "lblDate", "1/5/2008"},
      {{MealPlanner}, "fraMeal", "lblDay", "7"},
      {{Holiday}, "fraHoliday", "lblMonth", "1"},
      {{Holiday}, "fraHoliday", "lblDay", "5"},
      {{PurchaseInvoice}, "fraMainInv1", "lblPDate", "1/5/2008"},
      {{DelayedOrder}, "fraDelayed", "lblDate", "1/5/2008"},
      {{SaleType}, "fraSaleType", "lblDate", "1/5/2008"},
      {{PeriodFilter}, "fraFilter", "lblDate", "1/5/2008"},
      {{CheckOut}, "fraReceipt", "lblDate", "1/5/2008"},
      {{TimeCard}, "fraSchedule", "lblEnd", "1/5/2008"},
      {{TimeCard, DateBox::End}, "fraSchedule", "lblEnd", "1/5/2008"},
      {{DailySummary}, "fraReport", "lblDate", "1/5/2008"},
      {{EmployeeFile, DateBox::Hired}, "fraEmployee2", "lblHireDate", "1/5/2008"},
      {{EmployeeFile, DateBox::HireEnd}, "fraEmployee2", "lblHireEnd", "1/5/2008"},
      {{EmployeeFile, DateBox::WorkExperience}, "fraEmployee2", "lblWorkExp", "1/5/2008"},
  };
  for (const TargetCase& c : cases) {
    Form& target = pick(c.window, c.target, DateSerial(2008, 1, 5));
    EXPECT_EQ(shown(target, c.control), c.expected) << c.window << "." << c.control;
    EXPECT_TRUE(target.enabled()) << c.window;
    target.unload();
  }
}

// The target is the typed value the caller gave: a tag left in the hidden
// location label (as a script or another window could write it) changes
// nothing, and the label shows the target's tag.
TEST_F(CalendarTest, TheTargetIsTypedNotTheLabel) {
  Form& expenses = *forms().get("fraShop");
  expenses.show();
  const std::string before = shown(expenses, "lblDate");
  Form& holidays = *forms().get("fraHoliday");
  holidays.show();
  fraCalendar* picker = ChooseDay(holidays, {DateTarget::Holiday});
  EXPECT_EQ(picker->lblLocation.caption(), "Holiday");
  picker->lblLocation.setCaption("Shop");
  picker->Calendar1.userPickDate(DateSerial(2008, 1, 5));
  EXPECT_EQ(shown(expenses, "lblDate"), before);
  EXPECT_EQ(shown(holidays, "lblMonth") + "/" + shown(holidays, "lblDay"), "1/5");
}

// The targets with a focus give it, once the picker has closed, to their control.
TEST_F(CalendarTest, TargetsFocusTheirControl) {
  const struct {
    DayTarget target;
    std::string window, control;
  } cases[] = {{{DateTarget::PurchaseInvoice}, "fraMainInv1", "txtPInvoice"},
               {{DateTarget::EmployeeFile, DateBox::Birth}, "fraEmployee2", "txtDob"},
               {{DateTarget::PeriodFilter}, "fraFilter", "Option1"},
               {{DateTarget::MealPlanner}, "fraMeal", "cboRecipe"}};
  // The receiving tab shows a new invoice, as when its date is picked.
  Form& manager = *forms().get("fraMainInv1");
  manager.show();
  manager.control("SSTab1").set("Tab", 2);
  manager.control<CommandButton>("cmdPInvoice").press();
  for (const auto& c : cases) {
    Form& target = pick(c.window, c.target, DateSerial(2008, 1, 5));
    ASSERT_NE(target.activeControl(), nullptr) << c.window;
    EXPECT_EQ(target.activeControl()->name(), c.control) << c.window;
    target.unload();
  }
}

// The period start writes the period end, 6 days on when "Weekly" is selected, else 13.
TEST_F(CalendarTest, TimeCardPeriodEnd) {
  auto& card = forms().get<fraSchedule>();
  card.Option1.setValue(true);
  pick("fraSchedule", {DateTarget::TimeCard, DateBox::Start}, DateSerial(2008, 1, 7));
  EXPECT_EQ(card.lblStart.caption() + " " + card.lblEnd.caption(), "1/7/2008 1/13/2008");
  card.Option2.setValue(true);
  pick("fraSchedule", {DateTarget::TimeCard, DateBox::Start}, DateSerial(2008, 1, 7));
  EXPECT_EQ(card.lblStart.caption() + " " + card.lblEnd.caption(), "1/7/2008 1/20/2008");
}

// The week schedule fills the week from the picked day, across the leap day.
TEST_F(CalendarTest, ScheduleWeek) {
  Form& edit = pick("fraScheduleEdit", {DateTarget::WeekSchedule}, DateSerial(2008, 2, 28));
  std::vector<std::string> week;
  for (int i = 0; i < 7; ++i) week.push_back(shown(edit, "lblTheDay", i));
  EXPECT_EQ(week, (std::vector<std::string>{"2/28/2008", "2/29/2008", "3/1/2008", "3/2/2008", "3/3/2008", "3/4/2008",
                                            "3/5/2008"}));
}

// The meal plan's range: its start sets both ends, its end only the last;
// the copy stores the loaded meal again on the day.
TEST_F(CalendarTest, MealPlanRangeAndCopy) {
  Form& heading = pick("fraMealHeading", {DateTarget::MealHeading, DateBox::From}, DateSerial(2008, 1, 6));
  EXPECT_EQ(shown(heading, "Label1") + " " + shown(heading, "Label2"), "1/6/2008 1/6/2008");
  pick("fraMealHeading", {DateTarget::MealHeading, DateBox::To}, DateSerial(2008, 1, 9));
  EXPECT_EQ(shown(heading, "Label1") + " " + shown(heading, "Label2"), "1/6/2008 1/9/2008");
  auto& meal = forms().get<fraMeal>();
  meal.cmdAdd.setCaption("Update");
  pick("fraMeal", {DateTarget::MealPlanner, DateBox::Copy}, DateSerial(2008, 1, 6));
  EXPECT_EQ(meal.lblDate.caption() + " " + meal.lblDay.caption(), "1/6/2008 1");
  EXPECT_EQ(meal.cmdAdd.caption(), "Add");
}

// The labour view reads the new day's type: a paid holiday on it shows.
TEST_F(CalendarTest, LaborFollowUp) {
  shop.db().execute("INSERT INTO tblholiday (month, day, holiday) VALUES ('1', '5', 'Test Day')");
  auto& labor = static_cast<fraLabor&>(pick("fraLabor", {DateTarget::Labour}, DateSerial(2008, 1, 5)));
  EXPECT_EQ(labor.lblPaytype.caption(), "Holiday ; Test Day");
}

// The picker opens on today, weeks from Monday; closing it without a pick
// writes nothing and enables the window it was opened over.
TEST_F(CalendarTest, OpensOnTodayAndClosesWithoutPick) {
  Form& expenses = *forms().get("fraShop");
  expenses.show();
  const std::string before = shown(expenses, "lblDate");
  fraCalendar& picker = *ChooseDay(expenses, {DateTarget::Expenses});
  EXPECT_EQ(DayNumber(picker.Calendar1.value()), DayNumber(app().clock().now()));
  EXPECT_EQ(picker.Calendar1.firstDay(), 2);
  picker.userClose();
  EXPECT_TRUE(expenses.enabled());
  EXPECT_EQ(shown(expenses, "lblDate"), before);
  EXPECT_FALSE(forms().isLoaded("fraCalendar"));
}

}  // namespace
}  // namespace kelvaro::testing
