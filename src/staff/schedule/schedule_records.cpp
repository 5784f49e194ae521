// The planned week's SQL.
#include "staff/schedule/schedule_records.h"

#include "platform/data/recordset.h"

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
ScheduleWeek ReadWeek(Recordset& rs) {
  ScheduleWeek w;
  w.name = rs.field(0).toTextOrEmpty();
  for (int i = 0; i < static_cast<int>(kScheduleDays.size()); ++i) {
    w.in[i] = rs.field(1 + 3 * i);
    w.out[i] = rs.field(2 + 3 * i);
    w.total[i] = rs.field(3 + 3 * i);
  }
  return w;
}

}  // namespace

std::vector<ScheduleWeek> ListedSchedules(Database& db, const std::optional<std::string>& category) {
  // Each employee's first schedule row, found in one pass over the schedules.
  std::string sql = "select s.Name" + DayColumns("s") +
                    " from tblemployee e"
                    " join (select EmpID, min(ID) as first from tblschedule group by EmpID) f on f.EmpID = e.EmpID"
                    " join tblschedule s on s.ID = f.first"
                    " where s.Active = 'Yes' collate binary";
  Params params;
  if (category) {
    sql += " and lcase(trim(s.Category)) = ? collate binary";
    params.emplace_back(*category);
  }
  sql += " order by e.ID";
  auto rs = db.openRecordset(sql, params);
  std::vector<ScheduleWeek> weeks;
  for (; !rs->eof(); rs->moveNext()) weeks.push_back(ReadWeek(*rs));
  return weeks;
}

std::optional<ScheduleWeek> FindSchedule(Database& db, const std::string& name) {
  auto rs = db.openRecordset("select s.Name" + DayColumns("s") + " from tblschedule s where s.Name = ? order by s.ID",
                             {name});
  if (rs->eof()) return std::nullopt;
  return ReadWeek(*rs);
}

std::vector<std::string> ScheduleNames(Database& db) {
  auto rs = db.openRecordset("select Name from tblschedule");
  std::vector<std::string> names;
  for (; !rs->eof(); rs->moveNext()) names.push_back(rs->field("Name").toTextOrEmpty());
  return names;
}

std::array<Variant, 7> ScheduleWeekDates(Database& db) {
  std::array<Variant, 7> dates;
  dates.fill(Variant::null());
  auto rs = db.openRecordset("select * from tblstatus");
  if (rs->eof()) return dates;
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) dates[i] = rs->field(kScheduleDays[i].in);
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
