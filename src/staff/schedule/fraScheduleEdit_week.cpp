// fraScheduleEdit: the load of an employee's week (Command2) and its save
// (Command3).
#include <array>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/schedule/fraScheduleEdit.h"
#include "staff/schedule/schedule_records.h"
#include "staff/timeclock/clock_hours.h"

namespace kelvaro {

namespace {

constexpr const char* kFormatMessage =
    "Please make sure IN and OUT Times are in the right format i.e. '9:07 AM' NOT '9:7 AM' or OFF/Vacation check box "
    "is checked.";

// A stored clock time text split as the boxes show it: hour, minutes and the
// last three characters (" AM", with its blank). A text the save never writes
// (no ":" or too short) leaves the three boxes empty.
struct TimeBoxes {
  std::string hour, minutes, marker;
};
TimeBoxes SplitTime(const std::string& text) {
  if (text.size() < 3) return {};
  const std::string time = text.substr(0, text.size() - 3);
  const std::size_t colon = time.find(':');
  if (colon == std::string::npos) return {};
  return {time.substr(0, colon), time.substr(colon + 1), text.substr(text.size() - 3)};
}

bool IsMarker(const std::string& text) {
  const std::string marker = UCase(Trim(text));
  return marker == "AM" || marker == "PM";
}

// An hour is a whole number from 1 to 12, digits only ("8,25", "1e1" and
// "&HA" are none).
bool IsHour(const std::string& text) {
  const std::int64_t hour = WholeNumberEntry(text).value_or(0);
  return hour >= 1 && hour <= 12;
}

}  // namespace

void fraScheduleEdit::Command2_Click() {
  App& a = *app();
  std::optional<ScheduleWeek> week;
  std::array<Variant, 7> dates;
  ScheduleWeekAsRead read{cboEmployee.text(), {}, {}};
  if (!a.guard("Command2_Click", [&] {
        Database& db = MainDatabase(a);
        week = FindSchedule(db, read.name, &read.week);
        dates = ScheduleWeekDates(db, &read.dates);
      })) {
    return;
  }
  loadedWeek_ = std::move(read);
  for (int day = 0; day < 7; ++day) chk1(day).setValue(0);
  for (int day = 0; day < 7; ++day) {
    if (!dates[day].isNull()) lblTheDay(day).setCaption(dates[day].toTextOrEmpty());
    const Variant in = week ? week->in[day] : Variant("");
    if (in.isNull() || in.toTextOrEmpty() == "00:00") {
      chk1(day).setValue(1);
      continue;
    }
    const TimeBoxes start = SplitTime(in.toTextOrEmpty());
    const TimeBoxes end = SplitTime(week ? week->out[day].toTextOrEmpty() : std::string());
    txtINhr(day).setText(start.hour);
    txtINMin(day).setText(start.minutes);
    cboIN(day).setText(start.marker);
    txtOutHr(day).setText(end.hour);
    txtOutMin(day).setText(end.minutes);
    cboOut(day).setText(end.marker);
  }
}

std::string fraScheduleEdit::refusal(int day) const {
  const bool off = chk1(day).value() != 0;
  for (const TextBox* box : {&txtINhr(day), &txtINMin(day), &txtOutHr(day), &txtOutMin(day)})
    if (box->text().empty()) return "Please make sure all fields contain valid data";
  if (txtINMin(day).text().size() < 2 || txtOutMin(day).text().size() < 2) return kFormatMessage;
  if (!off && (!IsHour(txtINhr(day).text()) || !IsHour(txtOutHr(day).text()) || !IsMarker(cboIN(day).text()) ||
               !IsMarker(cboOut(day).text())))
    return kFormatMessage;
  // A working day's minutes are a whole number of at most 59, as typed.
  const auto badMinutes = [](const TextBox& box) { return WholeNumberEntry(box.text()).value_or(60) > 59; };
  if (!off && (badMinutes(txtINMin(day)) || badMinutes(txtOutMin(day)))) return kFormatMessage;
  return {};
}

// Every row is checked before anything is written; the week is then stored
// in one transaction.
void fraScheduleEdit::Command3_Click() {
  App& a = *app();
  const std::string name = cboEmployee.text();
  if (name.empty()) {
    a.dialogs().msgBox("Employee Name field is empty, please select employee again and then update schedule.");
    return;
  }
  std::array<std::string, 7> dates;
  std::array<SavedDay, 7> days;
  for (int day = 0; day < 7; ++day) {
    if (const std::string refused = refusal(day); !refused.empty()) {
      a.dialogs().msgBox(refused);
      return;
    }
    dates[day] = lblTheDay(day).caption();
    if (chk1(day).value() != 0) {
      days[day] = {"00:00", "00:00", "0"};
      continue;
    }
    const std::string in =
        Trim(txtINhr(day).text()) + ":" + Trim(txtINMin(day).text()) + " " + UCase(Trim(cboIN(day).text()));
    const std::string out =
        Trim(txtOutHr(day).text()) + ":" + Trim(txtOutMin(day).text()) + " " + UCase(Trim(cboOut(day).text()));
    days[day] = {in, out, NumberToText(PlannedHours(in, out).value_or(0))};
  }
  // A name chosen but not loaded has no week read to stand on.
  if (loadedWeek_.name != name) loadedWeek_ = {name, {}, {}};
  ScheduleSave saved = ScheduleSave::Stored;
  const bool done = a.guard("Command3_Click", [&] { saved = SaveScheduleWeek(MainDatabase(a), loadedWeek_, dates, days); });
  if (!done) return;
  if (saved == ScheduleSave::NoSchedule) {
    a.dialogs().msgBox("No Work Schedule Found For " + name + ", Nothing Was Saved.");
    return;
  }
  if (saved == ScheduleSave::Changed) {
    a.dialogs().msgBox("This schedule was changed at another terminal while it was shown: nothing was stored. It is "
                       "shown as it now stands.",
                       MsgButtons::OK, "Updating Work Schedule");
    Command2_Click();
    return;
  }
  a.dialogs().msgBox("Schedule has been updated.", MsgButtons::OK, "Updating Work Schedule");
}

}  // namespace kelvaro
