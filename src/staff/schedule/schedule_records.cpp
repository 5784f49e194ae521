// The planned week's SQL.
#include "staff/schedule/schedule_records.h"

#include <utility>

#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"

namespace kelvaro {

// Reads the planned week from tblschedule and its dates from tblstatus, and writes both back
// together. This one table of field names drives the select lists, the row definitions and the
// save, so an index means the same weekday in each. FindSchedule and ScheduleWeekDates can hand
// out the rows as read; SaveScheduleWeek puts the new values into copies of these and stores them
// only while the database still holds what was read.
const std::array<ScheduleDay, 7> kScheduleDays = {{{"Mon", "monout", "MonTotal"},
                                                   {"Tue", "tueout", "TueTotal"},
                                                   {"Wed", "wedout", "WedTotal"},
                                                   {"Thur", "thurout", "ThurTotal"},
                                                   {"Fri", "friout", "FriTotal"},
                                                   {"Sat", "satout", "SatTotal"},
                                                   {"Sun", "sunout", "SunTotal"}}};

namespace {

// Each column brings its own leading comma, so the text goes straight behind a first column: ",
// s.Mon, s.monout, s.MonTotal, s.Tue" and so on, 21 columns in the order ReadWeek counts on.
std::string DayColumns(const char* alias) {
  std::string columns;
  for (const ScheduleDay& d : kScheduleDays) {
    for (const char* field : {d.in, d.out, d.total}) columns += std::string(", ") + alias + "." + field;
  }
  return columns;
}

// A row of "select s.Name" + DayColumns: the fields by position.
ScheduleWeek ReadWeek(const std::vector<Variant>& row) {
  ScheduleWeek w;
  w.name = row[0].toTextOrEmpty();
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
    // The name is at 0 and each day takes three fields, so Tuesday (i = 1) is read from 4, 5 and
    // 6.
    w.in[i] = row[1 + 3 * i];
    w.out[i] = row[2 + 3 * i];
    w.total[i] = row[3 + 3 * i];
  }
  return w;
}

}  // namespace

// The test for an earlier row looks at every row of the EmpID, active or not. With row 4 inactive
// and row 9 active for one employee, row 9 is ruled out by row 4 and row 4 by its Active, so the
// employee is not listed.
std::vector<ScheduleWeek> ListedSchedules(Database& db, const std::optional<std::string>& category) {
  // Each employee's first schedule row: no row of the same EmpID before it.
  std::string sql = "select s.Name" + DayColumns("s") +
                    " from tblemployee e join tblschedule s on s.EmpID = e.EmpID"
                    " where s.Active = 'Yes' collate binary"
                    " and not exists (select 1 from tblschedule t where t.EmpID = s.EmpID and t.ID < s.ID)";
  Params params;
  if (category) {
    // Only the stored side is lower-cased and trimmed, so the caller must pass the category in
    // that form. A row with a Null category matches no category and shows only in the list of all.
    sql += " and lcase(trim(s.Category)) = ? collate binary";
    params.emplace_back(*category);
  }
  sql += " order by e.ID";
  std::vector<ScheduleWeek> weeks;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) { weeks.push_back(ReadWeek(row)); });
  return weeks;
}

namespace {

// The schedule row as the edit window writes it back: its ID, then each
// day's IN time, OUT time and hours.
const RowDef<ScheduleWeekRow>& weekRow() {
  static const RowDef<ScheduleWeekRow> def = [] {
    std::vector<RowColumn<ScheduleWeekRow>> columns = {
        {"ID", [](const ScheduleWeekRow& r) { return Variant(r.id); },
         [](ScheduleWeekRow& r, const Variant& v) { r.id = CLng(v); }}};
    using Days = std::array<Variant, 7> ScheduleWeekRow::*;
    // The accessors run long after this loop has ended, so they capture the index and the member
    // pointer by value. The columns come out as ID, then IN, OUT and hours day by day, the order
    // FindSchedule arranges its fields in.
    for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
      const ScheduleDay& d = kScheduleDays[i];
      for (const auto& [name, days] : {std::pair<const char*, Days>{d.in, &ScheduleWeekRow::in},
                                       {d.out, &ScheduleWeekRow::out}, {d.total, &ScheduleWeekRow::total}})
        columns.push_back({name, [i, days](const ScheduleWeekRow& r) { return (r.*days)[i]; },
                           [i, days](ScheduleWeekRow& r, const Variant& v) { (r.*days)[i] = v; }});
    }
    return RowDef<ScheduleWeekRow>("tblschedule", std::move(columns));
  }();
  return def;
}

// The settings row's dates of the schedule week, its id first.
const RowDef<ScheduleDates>& datesRow() {
  static const RowDef<ScheduleDates> def = [] {
    std::vector<RowColumn<ScheduleDates>> columns = {{"id", [](const ScheduleDates& r) { return Variant(r.id); },
                                                      [](ScheduleDates& r, const Variant& v) { r.id = CLng(v); }}};
    for (std::size_t i = 0; i < kScheduleDays.size(); ++i)
      columns.push_back({kScheduleDays[i].in, [i](const ScheduleDates& r) { return r.dates[i]; },
                         [i](ScheduleDates& r, const Variant& v) { r.dates[i] = v; }});
    return RowDef<ScheduleDates>("tblstatus", std::move(columns));
  }();
  return def;
}

}  // namespace

std::optional<ScheduleWeek> FindSchedule(Database& db, const std::string& name,
                                         std::optional<LoadedScheduleWeek>* asRead) {
  std::optional<ScheduleWeek> week;
  db.forEachRow("select s.Name" + DayColumns("s") + ", s.ID from tblschedule s where s.Name = ? order by s.ID limit 1",
                {name}, [&](const std::vector<Variant>& row) {
                  week = ReadWeek(row);
                  if (!asRead) return;
                  // The query gives the name, the 21 day fields and the ID, while weekRow()
                  // expects the ID first and no name. So the name is dropped and the ID moved from
                  // the end to the front.
                  std::vector<Variant> stored(row.begin() + 1, row.end() - 1);
                  stored.insert(stored.begin(), row.back());
                  *asRead = weekRow().fromStored(stored);
                });
  return week;
}

std::vector<std::string> ScheduleNames(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("select Name from tblschedule order by ID", {},
                [&](const std::vector<Variant>& row) { names.push_back(row[0].toTextOrEmpty()); });
  return names;
}

std::array<Variant, 7> ScheduleWeekDates(Database& db, std::optional<LoadedScheduleDates>* asRead) {
  std::array<Variant, 7> dates;
  dates.fill(Variant::null());
  // The condition holds for every row, so the order by id decides: the row with the lowest id
  // supplies the dates. Without a row all seven stay Null.
  if (std::optional<LoadedScheduleDates> loaded = datesRow().loadFirst(db, "1 = 1", {}, "id")) {
    // Copied before loaded is moved into asRead, since its row must not be read after the move.
    dates = loaded->row.dates;
    if (asRead) *asRead = std::move(loaded);
  }
  return dates;
}

// The category of the first employee of the name goes as it stands (kept
// when none bears it); on a server the checks of both rows and their writes
// go with the commit, in one exchange, and the runner tells a row changed
// or gone.
ScheduleSave SaveScheduleWeek(Database& db, ScheduleWeekAsRead& read, const std::array<std::string, 7>& dates,
                              const std::array<SavedDay, 7>& days) {
  // Without a schedule row nothing is written, the dates included.
  if (!read.week) return ScheduleSave::NoSchedule;
  // The new values go into copies, so `read` still holds the state as read when the save ends in
  // Changed.
  LoadedScheduleWeek week = *read.week;
  std::optional<LoadedScheduleDates> weekDates = read.dates;
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
    week.row.in[i] = Variant(days[i].in);
    week.row.out[i] = Variant(days[i].out);
    // Hours are stored as a number, the times and dates as text.
    week.row.total[i] = Variant(Val(days[i].hours));
    // When no settings row was read, the dates are passed over and the schedule row is still
    // saved.
    if (weekDates) weekDates->row.dates[i] = Variant(dates[i]);
  }
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // Both rows belong to one plan, so a schedule row changed elsewhere also keeps the new dates
    // from being stored.
    if (weekDates && !datesRow().save(d, *weekDates)) return WriteOutcome::ChangedElsewhere;
    if (!weekRow().save(d, week)) return WriteOutcome::ChangedElsewhere;
    const RowWriteReason reason("rests on no row read: the category of the employee of the name as it stands.");
    // Without the EXISTS, a name no employee bears would make the inner select yield NULL and wipe
    // the stored category. With it, the update then touches no row.
    QueueWrite(d,
               "UPDATE tblschedule SET Category = (SELECT Category FROM tblemployee WHERE Name = ? ORDER BY ID LIMIT "
               "1) WHERE ID = ? AND EXISTS (SELECT 1 FROM tblemployee WHERE Name = ?)",
               {Variant(read.name), Variant(week.asRead().id), Variant(read.name)});
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) != WriteOutcome::Stored) return ScheduleSave::Changed;
  // Only a stored save moves `read` on, so the next save from the same window is checked against
  // what this one wrote and not against the older values.
  read.week = weekRow().saved(week);
  if (weekDates) read.dates = datesRow().saved(*weekDates);
  return ScheduleSave::Stored;
}

}  // namespace kelvaro
