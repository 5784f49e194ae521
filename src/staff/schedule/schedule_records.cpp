// The planned week's SQL.
#include "staff/schedule/schedule_records.h"

#include <algorithm>
#include <memory>

#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

const std::array<ScheduleDay, 7> kScheduleDays = {{{"Mon", "monout", "MonTotal"},
                                                   {"Tue", "tueout", "TueTotal"},
                                                   {"Wed", "wedout", "WedTotal"},
                                                   {"Thur", "thurout", "ThurTotal"},
                                                   {"Fri", "friout", "FriTotal"},
                                                   {"Sat", "satout", "SatTotal"},
                                                   {"Sun", "sunout", "SunTotal"}}};

namespace {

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
    w.in[i] = row[1 + 3 * i];
    w.out[i] = row[2 + 3 * i];
    w.total[i] = row[3 + 3 * i];
  }
  return w;
}

}  // namespace

std::vector<ScheduleWeek> ListedSchedules(Database& db, const std::optional<std::string>& category) {
  // Each employee's first schedule row: no row of the same EmpID before it.
  std::string sql = "select s.Name" + DayColumns("s") +
                    " from tblemployee e join tblschedule s on s.EmpID = e.EmpID"
                    " where s.Active = 'Yes' collate binary"
                    " and not exists (select 1 from tblschedule t where t.EmpID = s.EmpID and t.ID < s.ID)";
  Params params;
  if (category) {
    sql += " and lcase(trim(s.Category)) = ? collate binary";
    params.emplace_back(*category);
  }
  sql += " order by e.ID";
  std::vector<ScheduleWeek> weeks;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) { weeks.push_back(ReadWeek(row)); });
  return weeks;
}

std::optional<ScheduleWeek> FindSchedule(Database& db, const std::string& name, std::vector<Variant>* asRead) {
  std::optional<ScheduleWeek> week;
  db.forEachRow("select s.Name" + DayColumns("s") + ", s.ID from tblschedule s where s.Name = ? order by s.ID limit 1",
                {name}, [&](const std::vector<Variant>& row) {
                  week = ReadWeek(row);
                  if (asRead) {
                    asRead->assign(row.begin() + 1, row.end() - 1);
                    asRead->insert(asRead->begin(), row.back());
                  }
                });
  return week;
}

std::vector<std::string> ScheduleNames(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("select Name from tblschedule order by ID", {},
                [&](const std::vector<Variant>& row) { names.push_back(row[0].toTextOrEmpty()); });
  return names;
}

std::array<Variant, 7> ScheduleWeekDates(Database& db, std::vector<Variant>* asRead) {
  std::array<Variant, 7> dates;
  dates.fill(Variant::null());
  std::string columns;
  for (const ScheduleDay& d : kScheduleDays) columns += std::string(", ") + d.in;
  db.forEachRow("select id" + columns + " from tblstatus order by id limit 1", {}, [&](const std::vector<Variant>& row) {
    std::copy(row.begin() + 1, row.end(), dates.begin());
    if (asRead) *asRead = row;
  });
  return dates;
}

namespace {

// The columns of the rows a save stands on, in the order of their as-read
// values, the key first.
struct WeekColumns {
  WeekColumns() {
    std::vector<std::string> weekNames = {"ID"}, dateNames = {"id"};
    for (const ScheduleDay& d : kScheduleDays) {
      for (const char* field : {d.in, d.out, d.total}) weekNames.emplace_back(field);
      dateNames.emplace_back(d.in);
    }
    week = std::make_unique<ColumnList>(std::move(weekNames));
    dates = std::make_unique<ColumnList>(std::move(dateNames));
  }
  std::unique_ptr<ColumnList> week, dates;
};
const WeekColumns& Columns() {
  static const WeekColumns columns;
  return columns;
}

}  // namespace

// On a server the checks of both rows and their writes go with the commit,
// in one exchange.
ScheduleSave SaveScheduleWeek(Database& db, ScheduleWeekAsRead& read, const std::array<std::string, 7>& dates,
                              const std::array<SavedDay, 7>& days) try {
  if (read.week.empty()) return ScheduleSave::NoSchedule;
  std::vector<Variant> week = read.week, weekDates = read.dates;
  std::vector<ColumnSet> weekSet, dateSet;
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
    const ScheduleDay& d = kScheduleDays[i];
    const Variant values[] = {Variant(days[i].in), Variant(days[i].out), Variant(Val(days[i].hours))};
    const char* fields[] = {d.in, d.out, d.total};
    for (std::size_t f = 0; f < 3; ++f) {
      Variant& asRead = week.at(1 + 3 * i + f);
      SetWhereDiffers(weekSet, fields[f], asRead, values[f]);
      asRead = values[f];
    }
    if (weekDates.empty()) continue;
    SetWhereDiffers(dateSet, d.in, weekDates.at(1 + i), Variant(dates[i]));
    weekDates.at(1 + i) = Variant(dates[i]);
  }
  // The category of the first employee of the name, as it stands; kept when none bears it.
  weekSet.push_back({"Category = CASE WHEN EXISTS (SELECT 1 FROM tblemployee WHERE Name = ?) THEN (SELECT Category "
                     "FROM tblemployee WHERE Name = ? ORDER BY ID LIMIT 1) ELSE Category END",
                     {Variant(read.name), Variant(read.name)}});
  Database::Transaction tx(db);
  if (!read.dates.empty()) {
    if (dateSet.empty()) {
      Params params;
      const std::string sql = RowsStandSql("tblstatus", Columns().dates->columns(), "id = ?", {read.dates.front()},
                                           {read.dates}, params);
      if (!QueueCheck(db, sql, params) && !FirstRow(db, sql, params)) return ScheduleSave::Changed;
    } else if (!UpdateRowAsRead(db, "tblstatus", Columns().dates->columns(), read.dates, dateSet)) {
      return ScheduleSave::Changed;
    }
  }
  if (!UpdateRowAsRead(db, "tblschedule", Columns().week->columns(), read.week, weekSet)) return ScheduleSave::Changed;
  if (!CommitUnlessChangedMeanwhile(tx)) return ScheduleSave::Changed;
  read.week = std::move(week);
  read.dates = std::move(weekDates);
  return ScheduleSave::Stored;
} catch (const RuntimeError& e) {
  if (e.number() != err::kChangedMeanwhile) throw;
  return ScheduleSave::Changed;
}

}  // namespace kelvaro
