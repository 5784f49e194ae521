// The planned week's SQL: the schedule rows (tblschedule) with their seven
// day fields, and the dates of the one schedule week of the business
// (tblstatus Mon .. Sun). Days are indexed 0 (Monday) to 6 (Sunday).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/row_def.h"

namespace kelvaro {

// The fields of one weekday.
struct ScheduleDay {
  const char* in;     // planned IN time of tblschedule, also the date field of tblstatus
  const char* out;    // planned OUT time
  const char* total;  // planned hours
};
extern const std::array<ScheduleDay, 7> kScheduleDays;

// A schedule row's days as the edit window writes them back (its ID the
// key), and the settings row's dates of the week (its id the key), each day
// as stored.
struct ScheduleWeekRow {
  std::int64_t id = 0;
  std::array<Variant, 7> in, out, total;
};
using LoadedScheduleWeek = RowAsRead<ScheduleWeekRow>;
struct ScheduleDates {
  std::int64_t id = 0;
  std::array<Variant, 7> dates;
};
using LoadedScheduleDates = RowAsRead<ScheduleDates>;

// One employee's planned week as stored; Null where no save has written.
struct ScheduleWeek {
  std::string name;
  std::array<Variant, 7> in, out, total;
};

// The schedules the work-schedule grid lists, in the order of the employee
// records: for each employee the first schedule row with its EmpID, when its
// Active reads exactly "Yes"; with a category, only those whose Category,
// lower-cased and trimmed, equals it.
std::vector<ScheduleWeek> ListedSchedules(Database& db, const std::optional<std::string>& category);

// The first schedule row with that name (letter case ignored); none when
// there is none. `asRead`, when given, takes the row as read for its save.
std::optional<ScheduleWeek> FindSchedule(Database& db, const std::string& name,
                                         std::optional<LoadedScheduleWeek>* asRead = nullptr);

// Every schedule row's name, in table order.
std::vector<std::string> ScheduleNames(Database& db);

// The dates of the schedule week; Null where none is stored. `asRead`, when
// given, takes the settings row's dates as read for a save (none when the
// table holds no row).
std::array<Variant, 7> ScheduleWeekDates(Database& db, std::optional<LoadedScheduleDates>* asRead = nullptr);

// A day of a saved week: IN and OUT clock time texts ("00:00" for a day off)
// and the planned hours as number text.
struct SavedDay {
  std::string in, out, hours;
};

// An employee's week as the edit window read it, which its save stands on:
// the schedule row (FindSchedule's; none when none was found) and the
// settings row's dates (ScheduleWeekDates').
struct ScheduleWeekAsRead {
  std::string name;
  std::optional<LoadedScheduleWeek> week;
  std::optional<LoadedScheduleDates> dates;
};
enum class ScheduleSave { Stored, NoSchedule, Changed };
// Writes the dates and the days that differ from `read` into the settings
// row and the schedule row, with the employee's category as it stands (kept
// when no employee has the name), only while both stand as read: Changed,
// nothing written, when either changed or went meanwhile; NoSchedule when
// none was read. Stored, `read` takes what was written. One transaction of
// its own.
ScheduleSave SaveScheduleWeek(Database& db, ScheduleWeekAsRead& read, const std::array<std::string, 7>& dates,
                              const std::array<SavedDay, 7>& days);

}  // namespace kelvaro
