// The planned week's SQL.
#include "staff/schedule/schedule_records.h"

#include <algorithm>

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

std::optional<ScheduleWeek> FindSchedule(Database& db, const std::string& name) {
  std::optional<ScheduleWeek> week;
  db.forEachRow("select s.Name" + DayColumns("s") + " from tblschedule s where s.Name = ? order by s.ID limit 1",
                {name}, [&](const std::vector<Variant>& row) { week = ReadWeek(row); });
  return week;
}

std::vector<std::string> ScheduleNames(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("select Name from tblschedule order by ID", {},
                [&](const std::vector<Variant>& row) { names.push_back(row[0].toTextOrEmpty()); });
  return names;
}

std::array<Variant, 7> ScheduleWeekDates(Database& db) {
  std::array<Variant, 7> dates;
  dates.fill(Variant::null());
  std::string columns;
  for (const ScheduleDay& d : kScheduleDays) columns += std::string(columns.empty() ? "" : ", ") + d.in;
  db.forEachRow("select " + columns + " from tblstatus limit 1", {},
                [&](const std::vector<Variant>& row) { std::copy(row.begin(), row.end(), dates.begin()); });
  return dates;
}

bool SaveScheduleWeek(Database& db, const std::string& name, const std::array<std::string, 7>& dates,
                      const std::array<SavedDay, 7>& days) {
  const Variant id = db.scalar("select min(ID) from tblschedule where Name = ?", {name});
  if (id.isNull()) return false;
  std::string statusSet, scheduleSet;
  Params statusParams, scheduleParams;
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
    const ScheduleDay& d = kScheduleDays[i];
    statusSet += std::string(statusSet.empty() ? "" : ", ") + d.in + " = ?";
    statusParams.emplace_back(dates[i]);
    scheduleSet += std::string(d.in) + " = ?, " + d.out + " = ?, " + d.total + " = ?, ";
    for (const std::string& value : {days[i].in, days[i].out, days[i].hours}) scheduleParams.emplace_back(value);
  }
  db.execute("update tblstatus set " + statusSet, statusParams);
  const Variant category = db.scalar("select Category from tblemployee where Name = ? order by ID", {name});
  const bool employee = db.scalar("select count(*) from tblemployee where Name = ?", {name}).toInt64() > 0;
  if (employee) {
    scheduleSet += "Category = ?, ";
    scheduleParams.push_back(category);
  }
  scheduleParams.push_back(id);
  db.execute("update tblschedule set " + scheduleSet.substr(0, scheduleSet.size() - 2) + " where ID = ?",
             scheduleParams);
  return true;
}

}  // namespace kelvaro
