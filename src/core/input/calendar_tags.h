// Where the date picker writes a picked day: a target window and which of
// its dates, given by the caller as a typed value when it opens the picker
// (ChooseDay, fraCalendar.h). The windows' writers are registered by the
// areas that own them (a target whose writer is not registered, or whose
// window is not loaded, takes nothing).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Control;
class Form;
class FormRegistry;

// The windows that take a picked day.
enum class DateTarget {
  MealPlanner,      // the meal planner's day
  MealHeading,      // the meal plan printout's range
  CloseOut,         // the close-out's day
  PurchaseInvoice,  // the receiving tab's invoice date, in the inventory manager of the layout in use
  EmployeeFile,     // the employee file of the layout in use
  DelayedOrder,     // the delayed order's day
  SaleType,         // the sale type chooser's day
  PeriodFilter,     // the report period filter's day
  Holiday,          // a paid holiday's month and day
  CheckOut,         // the check-out's day
  Expenses,         // an expense's day
  Labour,           // the labour view's day
  TimeCard,         // the time card's period
  DailySummary,     // the daily summary's day
  WeekSchedule,     // the schedule editor's week
};

// Which of the target's dates the picked day sets.
enum class DateBox {
  Date,            // the window's one date
  Copy,            // the meal planner: the loaded meal again, on the picked day
  From,            // a range's start, its end moved along
  To,              // a range's end
  Start,           // the time card's period start, its end 6 or 13 days on
  End,             // the time card's period end
  Birth,           // the employee file's dates
  Hired,
  HireEnd,
  WorkExperience,
};

// A picked day's destination.
struct DayTarget {
  DateTarget window;
  DateBox box = DateBox::Date;
  bool operator==(const DayTarget&) const = default;
};

// The control a target focuses once the picker has closed (none: null).
struct CalendarFocus {
  std::string window;
  const Form* form = nullptr;
  Control* control = nullptr;
};

// Writes the day into the box of its window, while that is loaded, runs the
// window's follow-ups and gives the control to focus.
using CalendarWriter = std::function<CalendarFocus(App& app, DateBox box, DateTime day)>;

// The writers by target, set by each area when it registers its windows.
struct CalendarTargets {
  std::map<DateTarget, CalendarWriter> writers;
};

// The focus on a control of a window.
CalendarFocus FocusOn(const Form& window, Control& control);

// Sets the writer of a target on the registry's App (nothing without one).
void RegisterCalendarWriter(FormRegistry& registry, DateTarget target, CalendarWriter writer);

// The loaded window under the name; null while it is not loaded.
Form* LoadedWindow(App& app, std::string_view name);
template <class W>
W* LoadedWindow(App& app, std::string_view name) {
  return dynamic_cast<W*>(LoadedWindow(app, name));
}

// Hands the picked day to its target and gives the target's focus.
CalendarFocus ApplyPickedDay(App& app, DayTarget target, DateTime day);

// The location tag the picker's hidden label shows for a target, as the
// system's windows name their date boxes ("Collect", "Time Card IN"); empty
// for the meal planner's copy and range, which the picker's caption names.
std::string_view CalendarTag(DayTarget target);

// The picked day as the target windows store dates: month/day/year without
// leading zeros, the year in full (1/5/2008).
std::string CalendarDateText(DateTime day);

}  // namespace kelvaro
