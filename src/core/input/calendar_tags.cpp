// The table of the date picker's location tags: which window's date each sets.
#include "core/input/calendar_tags.h"

#include <utility>

#include "platform/app/app.h"
#include "platform/value/dates.h"

namespace kelvaro {

namespace {

struct TagRow {
  DayTarget target;
  const char* tag;
};

constexpr TagRow kTags[] = {
    {{DateTarget::MealPlanner, DateBox::Copy}, ""},
    {{DateTarget::MealHeading, DateBox::From}, ""},
    {{DateTarget::MealHeading, DateBox::To}, ""},
    {{DateTarget::CloseOut}, "Collect"},
    {{DateTarget::PurchaseInvoice}, "lblpdate"},
    {{DateTarget::EmployeeFile, DateBox::Birth}, "DOB"},
    {{DateTarget::DelayedOrder}, "Delayed"},
    {{DateTarget::SaleType}, "SaleType"},
    {{DateTarget::PeriodFilter}, "lbldate"},
    {{DateTarget::Holiday}, "Holiday"},
    {{DateTarget::CheckOut}, "Receipt"},
    {{DateTarget::MealPlanner}, "Meal"},
    {{DateTarget::Expenses}, "Shop"},
    {{DateTarget::Labour}, "Labor"},
    {{DateTarget::TimeCard}, "Time Card"},
    {{DateTarget::DailySummary}, "Report Date"},
    {{DateTarget::TimeCard, DateBox::Start}, "Time Card IN"},
    {{DateTarget::TimeCard, DateBox::End}, "Time Card OUT"},
    {{DateTarget::WeekSchedule}, "Schedule"},
    {{DateTarget::EmployeeFile, DateBox::Hired}, "Hire Date"},
    {{DateTarget::EmployeeFile, DateBox::HireEnd}, "Hire End"},
    {{DateTarget::EmployeeFile, DateBox::WorkExperience}, "Work Exp"},
};

}  // namespace

std::string CalendarDateText(DateTime day) {
  return std::to_string(Month(day)) + "/" + std::to_string(Day(day)) + "/" + std::to_string(Year(day));
}

CalendarFocus FocusOn(const Form& window, Control& control) { return {window.name(), &window, &control}; }

void RegisterCalendarWriter(FormRegistry& registry, DateTarget target, CalendarWriter writer) {
  if (App* app = registry.app()) app->state<CalendarTargets>().writers[target] = std::move(writer);
}

Form* LoadedWindow(App& app, std::string_view name) { return app.forms().find(name); }

CalendarFocus ApplyPickedDay(App& app, DayTarget target, DateTime day) {
  const auto& writers = app.state<CalendarTargets>().writers;
  auto writer = writers.find(target.window);
  if (writer == writers.end() || !writer->second) return {};
  return writer->second(app, target.box, day);
}

std::string_view CalendarTag(DayTarget target) {
  for (const TagRow& row : kTags)
    if (row.target == target) return row.tag;
  return {};
}

}  // namespace kelvaro
