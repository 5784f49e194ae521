// The location tags of the date picker: for each tag, the window and controls
// that receive the picked day and the follow-up the tag calls for. The one
// table of them lives in calendar_tags.cpp; a window built later adds its row
// there (a row whose window is not registered or not loaded does nothing).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Form;

// Follow-ups of windows above the foundation: the close-out window's refill
// of its day view, set by the tickets area when it registers its windows.
struct CalendarFollowUps {
  std::function<void(Form& collect)> RefillDaySales;
};

// The control a tag focuses once the picker has closed (empty names: none).
struct CalendarFocus {
  std::string window;
  std::string control;
};

// Writes the picked day into the window named by the tag and runs the tag's
// follow-up. The tag is lblLocation's caption, the caption the picker's window
// caption; the rows that test the caption come first.
CalendarFocus ApplyCalendarTag(App& app, std::string_view tag, std::string_view caption, DateTime day);

// The picked day as the target windows store dates: month/day/year without
// leading zeros, the year in full (1/5/2008).
std::string CalendarDateText(DateTime day);

}  // namespace kelvaro
