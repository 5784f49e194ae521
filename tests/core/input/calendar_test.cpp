// The date picker: the date text, the location tags and the writers of their windows, the close.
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
  // The caller shown, the picker opened over it with its tag; the day is picked.
  Form& pick(const std::string& window, const std::string& tag, DateTime day, bool inCaption = false) {
    Form& target = *forms().get(window);
    target.show();
    fraCalendar& picker = forms().get<fraCalendar>();
    picker.show();
    target.disableUnder(picker);
    if (inCaption) picker.setCaption(tag);
    else picker.lblLocation.setCaption(tag);
    picker.Calendar1.userPickDate(day);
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

struct TagCase {
  std::string tag;
  std::string window;
  std::string control;
  std::string expected;  // "" : the day not written
};

// Each tag writes into its window's control; exact tags miss in another case
// or with blanks, the any-case ones do not.
TEST_F(CalendarTest, TagsWriteIntoTheirWindow) {
  const TagCase cases[] = {
      {"Shop", "fraShop", "lblDate", "1/5/2008"},    {"shop", "fraShop", "lblDate", ""},
      {"Dob", "fraEmployee2", "txtDob", "1/5/2008"}, {"Collect ", "fraCollect", "lblDate", ""},
      {"Collect", "fraCollect", "lblDate", "1/5/2008"}, {" MEAL ", "fraMeal", "lblDay", "7"},
      {"Holiday", "fraHoliday", "lblMonth", "1"},    {"Holiday", "fraHoliday", "lblDay", "5"},
      {"LblPDate", "fraMainInv1", "lblPDate", "1/5/2008"}, {"DELAYED", "fraDelayed", "lblDate", "1/5/2008"},
      {"SaleType", "fraSaleType", "lblDate", "1/5/2008"},  {"LblDate", "fraFilter", "lblDate", "1/5/2008"},
      {"Receipt", "fraReceipt", "lblDate", "1/5/2008"},    {"receipt", "fraReceipt", "lblDate", ""},
      {"Time Card", "fraSchedule", "lblEnd", "1/5/2008"},  {"Time Card OUT", "fraSchedule", "lblEnd", "1/5/2008"},
      {"Report Date", "fraReport", "lblDate", "1/5/2008"}, {"Hire Date", "fraEmployee2", "lblHireDate", "1/5/2008"},
      {"Hire End", "fraEmployee2", "lblHireEnd", "1/5/2008"}, {"Work Exp", "fraEmployee2", "lblWorkExp", "1/5/2008"},
  };
  for (const TagCase& c : cases) {
    Form& target = pick(c.window, c.tag, DateSerial(2008, 1, 5));
    if (c.expected.empty()) EXPECT_NE(shown(target, c.control), "1/5/2008") << c.tag;
    else EXPECT_EQ(shown(target, c.control), c.expected) << c.tag;
    EXPECT_TRUE(target.enabled()) << c.tag;
    target.unload();
  }
}

// The tags with a focus give it, once the picker has closed, to their control.
TEST_F(CalendarTest, TagsFocusTheirControl) {
  const struct {
    std::string tag, window, control;
  } cases[] = {{"lblpdate", "fraMainInv1", "txtPInvoice"},
               {"DOB", "fraEmployee2", "txtDob"},
               {"lbldate", "fraFilter", "Option1"},
               {"Meal", "fraMeal", "cboRecipe"}};
  // The receiving tab shows a new invoice, as when its date is picked.
  Form& manager = *forms().get("fraMainInv1");
  manager.show();
  manager.control("SSTab1").set("Tab", 2);
  manager.control<CommandButton>("cmdPInvoice").press();
  for (const auto& c : cases) {
    Form& target = pick(c.window, c.tag, DateSerial(2008, 1, 5));
    ASSERT_NE(target.activeControl(), nullptr) << c.tag;
    EXPECT_EQ(target.activeControl()->name(), c.control) << c.tag;
    target.unload();
  }
}

// "Time Card IN" writes the period end, 6 days on when "Weekly" is selected, else 13.
TEST_F(CalendarTest, TimeCardPeriodEnd) {
  auto& card = forms().get<fraSchedule>();
  card.Option1.setValue(true);
  pick("fraSchedule", "Time Card IN", DateSerial(2008, 1, 7));
  EXPECT_EQ(card.lblStart.caption() + " " + card.lblEnd.caption(), "1/7/2008 1/13/2008");
  card.Option2.setValue(true);
  pick("fraSchedule", "Time Card IN", DateSerial(2008, 1, 7));
  EXPECT_EQ(card.lblStart.caption() + " " + card.lblEnd.caption(), "1/7/2008 1/20/2008");
}

// "Schedule" fills the week from the picked day, across the leap day.
TEST_F(CalendarTest, ScheduleWeek) {
  Form& edit = pick("fraScheduleEdit", "Schedule", DateSerial(2008, 2, 28));
  std::vector<std::string> week;
  for (int i = 0; i < 7; ++i) week.push_back(shown(edit, "lblTheDay", i));
  EXPECT_EQ(week, (std::vector<std::string>{"2/28/2008", "2/29/2008", "3/1/2008", "3/2/2008", "3/3/2008", "3/4/2008",
                                            "3/5/2008"}));
}

// Caption tags: "Date From:" sets both ends of the meal plan's range, "Date
// To:" only the last; "Copying Meal" stores the loaded meal again on the day.
TEST_F(CalendarTest, CaptionTags) {
  Form& heading = pick("fraMealHeading", "Date From:", DateSerial(2008, 1, 6), true);
  EXPECT_EQ(shown(heading, "Label1") + " " + shown(heading, "Label2"), "1/6/2008 1/6/2008");
  pick("fraMealHeading", "Date To:", DateSerial(2008, 1, 9), true);
  EXPECT_EQ(shown(heading, "Label1") + " " + shown(heading, "Label2"), "1/6/2008 1/9/2008");
  auto& meal = forms().get<fraMeal>();
  meal.cmdAdd.setCaption("Update");
  pick("fraMeal", "Copying Meal", DateSerial(2008, 1, 6), true);
  EXPECT_EQ(meal.lblDate.caption() + " " + meal.lblDay.caption(), "1/6/2008 1");
  EXPECT_EQ(meal.cmdAdd.caption(), "Add");
}

// "Labor" reads the new day's type: a paid holiday on it shows.
TEST_F(CalendarTest, LaborFollowUp) {
  shop.db().execute("INSERT INTO tblholiday (month, day, holiday) VALUES ('1', '5', 'Test Day')");
  auto& labor = static_cast<fraLabor&>(pick("fraLabor", "Labor", DateSerial(2008, 1, 5)));
  EXPECT_EQ(labor.lblPaytype.caption(), "Holiday ; Test Day");
}

// The picker opens on today, weeks from Monday; closing it without a pick
// writes nothing and enables the window it was opened over.
TEST_F(CalendarTest, OpensOnTodayAndClosesWithoutPick) {
  fraCalendar& picker = forms().get<fraCalendar>();
  picker.show();
  EXPECT_EQ(DayNumber(picker.Calendar1.value()), DayNumber(app().clock().now()));
  EXPECT_EQ(picker.Calendar1.firstDay(), 2);
  Form& expenses = *forms().get("fraShop");
  const std::string before = shown(expenses, "lblDate");
  expenses.disableUnder(picker);
  picker.lblLocation.setCaption("Shop");
  picker.userClose();
  EXPECT_TRUE(expenses.enabled());
  EXPECT_EQ(shown(expenses, "lblDate"), before);
  EXPECT_FALSE(forms().isLoaded("fraCalendar"));
}

}  // namespace
}  // namespace kelvaro::testing
