// The date picker: the date text, the location tags and their follow-ups, the close.
#include "core/input/calendar_tags.h"
#include "core/input/fraCalendar.h"
#include "core/startup/screen_layout.h"
#include "input_fixture.h"
#include "platform/value/dates.h"

namespace kelvaro::testing {
namespace {

// Stand-ins for the picker's callers, with the controls the tags write to.
class frmTarget : public Form {
 public:
  explicit frmTarget(std::string name) : Form(std::move(name)) {
    for (int i = 0; i < 7; ++i) lblTheDay.add(i);
    cmdView.onClick = [this] { presses.push_back("cmdView " + lblEnd.caption()); };
    cmdType.onClick = [this] { presses.push_back("cmdType"); };
    cmdRefresh.onClick = [this] { presses.push_back("cmdRefresh"); };
    cmdAdd.onClick = [this] { presses.push_back("cmdAdd " + cmdAdd.caption()); };
  }
  Label lblDate{this, "lblDate"}, lblDay{this, "lblDay"}, lblMonth{this, "lblMonth"}, lblStart{this, "lblStart"},
      lblEnd{this, "lblEnd"}, Label1{this, "Label1"}, Label2{this, "Label2"};
  Label lblPDate{this, "lblPDate"}, lblHireDate{this, "lblHireDate"}, lblHireEnd{this, "lblHireEnd"},
      lblWorkExp{this, "lblWorkExp"};
  TextBox txtDob{this, "txtDob"}, txtPInvoice{this, "txtPInvoice"};
  ComboBox cboRecipe{this, "cboRecipe"};
  OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
  CommandButton cmdView{this, "cmdView"}, cmdType{this, "cmdType"}, cmdRefresh{this, "cmdRefresh"},
      cmdAdd{this, "cmdAdd"};
  ControlArray<Label> lblTheDay{this, "lblTheDay"};
  std::vector<std::string> presses;
};

class CalendarTest : public InputTest {
 protected:
  CalendarTest() {
    for (const char* name : {"fraShop", "fraMeal", "fraMealHeading", "fraSchedule", "fraScheduleEdit", "fraHoliday",
                             "fraLabor", "fraCollect", "fraEmployee2", "fraMainInv1", "fraDelayed", "fraSaleType",
                             "fraFilter", "fraReceipt", "fraReport"})
      forms().add(name, [name] { return std::make_unique<frmTarget>(name); });
    app().state<ScreenLayout>().frmCurrentEmployee = "fraEmployee2";
    app().state<ScreenLayout>().frmCurrentInventory = "fraMainInv1";
  }
  // The caller opens the picker, disables itself and leaves its tag; the day is picked.
  frmTarget& pick(const std::string& window, const std::string& tag, DateTime day, bool inCaption = false) {
    auto& target = static_cast<frmTarget&>(*forms().get(window));
    target.show();
    fraCalendar& picker = forms().get<fraCalendar>();
    picker.show();
    target.disableUnder(picker);
    if (inCaption) picker.setCaption(tag);
    else picker.lblLocation.setCaption(tag);
    picker.Calendar1.userPickDate(day);
    return target;
  }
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
  std::string expected;  // "" : nothing written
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
    frmTarget& target = pick(c.window, c.tag, DateSerial(2008, 1, 5));
    EXPECT_EQ(target.control(c.control).get(target.control(c.control).defaultProperty()).toTextOrEmpty(), c.expected)
        << c.tag;
    EXPECT_TRUE(target.enabled());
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
  for (const auto& c : cases) {
    frmTarget& target = pick(c.window, c.tag, DateSerial(2008, 1, 5));
    ASSERT_NE(target.activeControl(), nullptr) << c.tag;
    EXPECT_EQ(target.activeControl()->name(), c.control) << c.tag;
    target.unload();
  }
}

// "Time Card IN" writes the period end (6 or 13 days on) before pressing View.
TEST_F(CalendarTest, TimeCardPeriodEnd) {
  frmTarget& card = static_cast<frmTarget&>(*forms().get("fraSchedule"));
  card.Option1.setValue(true);
  pick("fraSchedule", "Time Card IN", DateSerial(2008, 1, 7));
  EXPECT_EQ(card.presses, (std::vector<std::string>{"cmdView 1/13/2008"}));
  card.Option2.setValue(true);
  pick("fraSchedule", "Time Card IN", DateSerial(2008, 1, 7));
  EXPECT_EQ(card.lblStart.caption(), "1/7/2008");
  EXPECT_EQ(card.lblEnd.caption(), "1/20/2008");
}

// "Schedule" fills the week from the picked day, across the leap day.
TEST_F(CalendarTest, ScheduleWeek) {
  frmTarget& edit = pick("fraScheduleEdit", "Schedule", DateSerial(2008, 2, 28));
  std::vector<std::string> week;
  for (int i = 0; i < 7; ++i) week.push_back(edit.lblTheDay(i).caption());
  EXPECT_EQ(week, (std::vector<std::string>{"2/28/2008", "2/29/2008", "3/1/2008", "3/2/2008", "3/3/2008", "3/4/2008",
                                            "3/5/2008"}));
}

// Caption tags: "Copying Meal" sets Add before pressing it; "Date From:" both
// ends, "Date To:" only the last.
TEST_F(CalendarTest, CaptionTags) {
  frmTarget& meal = static_cast<frmTarget&>(*forms().get("fraMeal"));
  meal.cmdAdd.setCaption("Update");
  pick("fraMeal", "Copying Meal", DateSerial(2008, 1, 6), true);
  EXPECT_EQ(meal.presses, (std::vector<std::string>{"cmdAdd Add"}));
  EXPECT_EQ(meal.lblDay.caption(), "1");
  frmTarget& heading = pick("fraMealHeading", "Date From:", DateSerial(2008, 1, 6), true);
  EXPECT_EQ(heading.Label1.caption() + " " + heading.Label2.caption(), "1/6/2008 1/6/2008");
  pick("fraMealHeading", "Date To:", DateSerial(2008, 1, 9), true);
  EXPECT_EQ(heading.Label1.caption() + " " + heading.Label2.caption(), "1/6/2008 1/9/2008");
}

// "Labor" presses the type and then the refresh of the labour view.
TEST_F(CalendarTest, LaborFollowUp) {
  frmTarget& labor = pick("fraLabor", "Labor", DateSerial(2008, 1, 5));
  EXPECT_EQ(labor.presses, (std::vector<std::string>{"cmdType", "cmdRefresh"}));
}

// The picker opens on today, weeks from Monday; closing it without a pick
// writes nothing and enables the window it was opened over.
TEST_F(CalendarTest, OpensOnTodayAndClosesWithoutPick) {
  fraCalendar& picker = forms().get<fraCalendar>();
  picker.show();
  EXPECT_EQ(DayNumber(picker.Calendar1.value()), DayNumber(app().clock().now()));
  EXPECT_EQ(picker.Calendar1.firstDay(), 2);
  frmTarget& shop = static_cast<frmTarget&>(*forms().get("fraShop"));
  shop.disableUnder(picker);
  picker.lblLocation.setCaption("Shop");
  picker.userClose();
  EXPECT_TRUE(shop.enabled());
  EXPECT_EQ(shop.lblDate.caption(), "");
  EXPECT_FALSE(forms().isLoaded("fraCalendar"));
}

}  // namespace
}  // namespace kelvaro::testing
