// The table of the date picker's location tags: which window's date each sets.
#include "core/input/calendar_tags.h"

#include <utility>

#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Where the caller leaves its tag: lblLocation, or the picker's window caption.
enum class TagPlace { Location, WindowCaption };

// How a tag is compared: the whole text; lower-cased; lower-cased and trimmed.
enum class TagMatch { Exact, AnyCase, AnyCaseTrimmed };

struct TagRow {
  const char* tag;  // lower case where the match ignores case
  TagPlace place;
  TagMatch match;
  DateTarget target;
  DateBox box;
};

constexpr TagRow kTags[] = {
    {"Copying Meal", TagPlace::WindowCaption, TagMatch::Exact, DateTarget::MealPlanner, DateBox::Copy},
    {"Date From:", TagPlace::WindowCaption, TagMatch::Exact, DateTarget::MealHeading, DateBox::From},
    {"Date To:", TagPlace::WindowCaption, TagMatch::Exact, DateTarget::MealHeading, DateBox::To},
    {"Collect", TagPlace::Location, TagMatch::Exact, DateTarget::CloseOut, DateBox::Date},
    {"lblpdate", TagPlace::Location, TagMatch::AnyCase, DateTarget::PurchaseInvoice, DateBox::Date},
    {"dob", TagPlace::Location, TagMatch::AnyCase, DateTarget::EmployeeFile, DateBox::Birth},
    {"delayed", TagPlace::Location, TagMatch::AnyCase, DateTarget::DelayedOrder, DateBox::Date},
    {"SaleType", TagPlace::Location, TagMatch::Exact, DateTarget::SaleType, DateBox::Date},
    {"lbldate", TagPlace::Location, TagMatch::AnyCase, DateTarget::PeriodFilter, DateBox::Date},
    {"Holiday", TagPlace::Location, TagMatch::Exact, DateTarget::Holiday, DateBox::Date},
    {"Receipt", TagPlace::Location, TagMatch::Exact, DateTarget::CheckOut, DateBox::Date},
    {"meal", TagPlace::Location, TagMatch::AnyCaseTrimmed, DateTarget::MealPlanner, DateBox::Date},
    {"Shop", TagPlace::Location, TagMatch::Exact, DateTarget::Expenses, DateBox::Date},
    {"Labor", TagPlace::Location, TagMatch::Exact, DateTarget::Labour, DateBox::Date},
    {"Time Card", TagPlace::Location, TagMatch::Exact, DateTarget::TimeCard, DateBox::Date},
    {"Report Date", TagPlace::Location, TagMatch::Exact, DateTarget::DailySummary, DateBox::Date},
    {"Time Card IN", TagPlace::Location, TagMatch::Exact, DateTarget::TimeCard, DateBox::Start},
    {"Time Card OUT", TagPlace::Location, TagMatch::Exact, DateTarget::TimeCard, DateBox::End},
    {"Schedule", TagPlace::Location, TagMatch::Exact, DateTarget::WeekSchedule, DateBox::Date},
    {"Hire Date", TagPlace::Location, TagMatch::Exact, DateTarget::EmployeeFile, DateBox::Hired},
    {"Hire End", TagPlace::Location, TagMatch::Exact, DateTarget::EmployeeFile, DateBox::HireEnd},
    {"Work Exp", TagPlace::Location, TagMatch::Exact, DateTarget::EmployeeFile, DateBox::WorkExperience},
};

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

}  // namespace

std::string CalendarDateText(DateTime day) {
  return std::to_string(Month(day)) + "/" + std::to_string(Day(day)) + "/" + std::to_string(Year(day));
}

CalendarFocus FocusOn(const Form& window, Control& control) { return {window.name(), &window, &control}; }

void RegisterCalendarWriter(FormRegistry& registry, DateTarget target, CalendarWriter writer) {
  if (App* app = registry.app()) app->state<CalendarTargets>().writers[target] = std::move(writer);
}

Form* LoadedWindow(App& app, std::string_view name) { return app.forms().find(name); }

CalendarFocus ApplyCalendarTag(App& app, std::string_view tag, std::string_view caption, DateTime day) {
  for (const TagRow& row : kTags) {
    if (!matches(row, tag, caption)) continue;
    const auto& writers = app.state<CalendarTargets>().writers;
    auto writer = writers.find(row.target);
    if (writer == writers.end() || !writer->second) return {};
    return writer->second(app, row.box, day);
  }
  return {};
}

}  // namespace kelvaro
