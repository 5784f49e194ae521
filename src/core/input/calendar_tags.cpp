// The table of the date picker's location tags and what each one writes.
#include "core/input/calendar_tags.h"

#include <string>
#include <vector>

#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Where the caller leaves its tag: lblLocation, or the picker's window caption.
enum class TagPlace { Location, WindowCaption };

// How a tag is compared: the whole text; lower-cased; lower-cased and trimmed.
enum class TagMatch { Exact, AnyCase, AnyCaseTrimmed };

// What a control receives: the date text, or a part of the day.
enum class DatePart { DateText, WeekdayNumber, MonthNumber, DayNumber };

struct DateWrite {
  const char* control;
  DatePart part = DatePart::DateText;
  int index = -1;    // element of a control array
  int plusDays = 0;  // a day after the picked one
};

struct TagRow {
  const char* tag;  // lower case where the match ignores case
  TagPlace place;
  TagMatch match;
  const char* window;  // a window name, or a layout variable (below)
  std::vector<DateWrite> writes;
  void (*special)(Form& target, DateTime day) = nullptr;  // runs after the writes
  std::vector<const char*> presses = {};                  // then these buttons, in order
  const char* focus = nullptr;                            // focused once the picker has closed
};

// The layout variables naming the window of the layout in use.
constexpr const char* kCurrentInventory = "frmCurrentInventory";
constexpr const char* kCurrentEmployee = "frmCurrentEmployee";

// The loaded window a row writes to; null while it is not loaded.
Form* loadedTarget(App& app, std::string_view window) {
  const ScreenLayout& layout = app.state<ScreenLayout>();
  if (window == kCurrentInventory) return app.forms().find(layout.frmCurrentInventory);
  if (window == kCurrentEmployee) return app.forms().find(layout.frmCurrentEmployee);
  return app.forms().find(window);
}

void setValue(Control& control, const std::string& value) {
  if (!control.defaultProperty().empty()) control.set(control.defaultProperty(), Variant(value));
}

// The meal planner stores the loaded meal again, as a new meal on the new date.
void copyMeal(Form& meal, DateTime) { meal.control<CommandButton>("cmdAdd").setCaption("Add"); }

// The period ends 6 days after the start when "Weekly" is selected, else 13.
void timeCardPeriodEnd(Form& card, DateTime day) {
  const bool weekly = card.control("Option1").get("Value").toBool();
  setValue(card.control("lblEnd"), CalendarDateText(DateAdd("d", weekly ? 6 : 13, day)));
}

// The close-out window lists the chosen employee's tickets of the new day,
// in the view it shows.
void refillDaySales(Form& collect, DateTime) {
  if (App* app = collect.app())
    if (auto& refill = app->state<CalendarFollowUps>().RefillDaySales) refill(collect);
}

const std::vector<TagRow>& tagTable() {
  static const std::vector<TagRow> rows = {
      {"Copying Meal", TagPlace::WindowCaption, TagMatch::Exact, "fraMeal",
       {{"lblDate"}, {"lblDay", DatePart::WeekdayNumber}}, copyMeal, {"cmdAdd"}},
      {"Date From:", TagPlace::WindowCaption, TagMatch::Exact, "fraMealHeading", {{"Label1"}, {"Label2"}}},
      {"Date To:", TagPlace::WindowCaption, TagMatch::Exact, "fraMealHeading", {{"Label2"}}},
      {"Collect", TagPlace::Location, TagMatch::Exact, "fraCollect", {{"lblDate"}}, refillDaySales},
      {"lblpdate", TagPlace::Location, TagMatch::AnyCase, kCurrentInventory, {{"lblPDate"}}, nullptr, {},
       "txtPInvoice"},
      {"dob", TagPlace::Location, TagMatch::AnyCase, kCurrentEmployee, {{"txtDob"}}, nullptr, {}, "txtDob"},
      {"delayed", TagPlace::Location, TagMatch::AnyCase, "fraDelayed", {{"lblDate"}}},
      {"SaleType", TagPlace::Location, TagMatch::Exact, "fraSaleType", {{"lblDate"}}},
      {"lbldate", TagPlace::Location, TagMatch::AnyCase, "fraFilter", {{"lblDate"}}, nullptr, {}, "Option1"},
      {"Holiday", TagPlace::Location, TagMatch::Exact, "fraHoliday",
       {{"lblMonth", DatePart::MonthNumber}, {"lblDay", DatePart::DayNumber}}},
      {"Receipt", TagPlace::Location, TagMatch::Exact, "fraReceipt", {{"lblDate"}}},
      {"meal", TagPlace::Location, TagMatch::AnyCaseTrimmed, "fraMeal",
       {{"lblDate"}, {"lblDay", DatePart::WeekdayNumber}}, nullptr, {}, "cboRecipe"},
      {"Shop", TagPlace::Location, TagMatch::Exact, "fraShop", {{"lblDate"}}},
      {"Labor", TagPlace::Location, TagMatch::Exact, "fraLabor", {{"lblDate"}}, nullptr, {"cmdType", "cmdRefresh"}},
      {"Time Card", TagPlace::Location, TagMatch::Exact, "fraSchedule", {{"lblDate"}, {"lblEnd"}}},
      {"Report Date", TagPlace::Location, TagMatch::Exact, "fraReport", {{"lblDate"}}, nullptr, {"cmdRefresh"}},
      {"Time Card IN", TagPlace::Location, TagMatch::Exact, "fraSchedule", {{"lblStart"}}, timeCardPeriodEnd,
       {"cmdView"}},
      {"Time Card OUT", TagPlace::Location, TagMatch::Exact, "fraSchedule", {{"lblEnd"}}, nullptr, {"cmdView"}},
      {"Schedule", TagPlace::Location, TagMatch::Exact, "fraScheduleEdit",
       {{"lblTheDay", DatePart::DateText, 0, 0},
        {"lblTheDay", DatePart::DateText, 1, 1},
        {"lblTheDay", DatePart::DateText, 2, 2},
        {"lblTheDay", DatePart::DateText, 3, 3},
        {"lblTheDay", DatePart::DateText, 4, 4},
        {"lblTheDay", DatePart::DateText, 5, 5},
        {"lblTheDay", DatePart::DateText, 6, 6}}},
      {"Hire Date", TagPlace::Location, TagMatch::Exact, kCurrentEmployee, {{"lblHireDate"}}},
      {"Hire End", TagPlace::Location, TagMatch::Exact, kCurrentEmployee, {{"lblHireEnd"}}},
      {"Work Exp", TagPlace::Location, TagMatch::Exact, kCurrentEmployee, {{"lblWorkExp"}}},
  };
  return rows;
}

bool matches(const TagRow& row, std::string_view tag, std::string_view caption) {
  std::string_view text = row.place == TagPlace::WindowCaption ? caption : tag;
  switch (row.match) {
    case TagMatch::Exact:
      return text == row.tag;
    case TagMatch::AnyCase:
      return LCase(text) == row.tag;
    case TagMatch::AnyCaseTrimmed:
      return LCase(Trim(text)) == row.tag;
  }
  return false;
}

std::string partText(DatePart part, DateTime day) {
  switch (part) {
    case DatePart::DateText:
      return CalendarDateText(day);
    case DatePart::WeekdayNumber:
      return std::to_string(Weekday(day));
    case DatePart::MonthNumber:
      return std::to_string(Month(day));
    case DatePart::DayNumber:
      return std::to_string(Day(day));
  }
  return {};
}

}  // namespace

std::string CalendarDateText(DateTime day) {
  return std::to_string(Month(day)) + "/" + std::to_string(Day(day)) + "/" + std::to_string(Year(day));
}

CalendarFocus ApplyCalendarTag(App& app, std::string_view tag, std::string_view caption, DateTime day) {
  for (const TagRow& row : tagTable()) {
    if (!matches(row, tag, caption)) continue;
    Form* target = loadedTarget(app, row.window);
    if (!target) return {};
    for (const DateWrite& write : row.writes)
      setValue(target->control(write.control, write.index), partText(write.part, DateAdd("d", write.plusDays, day)));
    if (row.special) row.special(*target, day);
    for (const char* button : row.presses) target->control<CommandButton>(button).press();
    if (!row.focus) return {};
    return {target->name(), row.focus};
  }
  return {};
}

}  // namespace kelvaro
