// The planned week's SQL.
#include "staff/schedule/schedule_records.h"

#include <algorithm>

#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"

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

namespace {

// What a week's save rests on, in one read: the name's first schedule row,
// the category of the first employee of the name and how many bear it.
constexpr const char* kScheduleFacts =
    "SELECT (SELECT min(ID) FROM tblschedule WHERE Name = ?1) AS Row, (SELECT Category FROM tblemployee WHERE "
    "Name = ?1 ORDER BY ID LIMIT 1) AS Category, (SELECT count(*) FROM tblemployee WHERE Name = ?1) AS Employees";

// The settings row's dates and the schedule row's days, queued to go with
// the commit.
void QueueScheduleWeek(Database& db, const QueryRow& facts, const std::array<std::string, 7>& dates,
                       const std::array<SavedDay, 7>& days) {
  std::string statusSet, scheduleSet;
  Params statusParams, scheduleParams;
  for (std::size_t i = 0; i < kScheduleDays.size(); ++i) {
    const ScheduleDay& d = kScheduleDays[i];
    statusSet += std::string(statusSet.empty() ? "" : ", ") + d.in + " = ?";
    statusParams.emplace_back(dates[i]);
    scheduleSet += std::string(d.in) + " = ?, " + d.out + " = ?, " + d.total + " = ?, ";
    for (const std::string& value : {days[i].in, days[i].out, days[i].hours}) scheduleParams.emplace_back(value);
  }
  QueueWrite(db, "update tblstatus set " + statusSet, statusParams);
  if (facts.field("Employees").toInt64() > 0) {
    scheduleSet += "Category = ?, ";
    scheduleParams.push_back(facts.field("Category"));
  }
  scheduleParams.push_back(facts.field("Row"));
  QueueWrite(db, "update tblschedule set " + scheduleSet.substr(0, scheduleSet.size() - 2) + " where ID = ?",
             scheduleParams);
}

}  // namespace

// On a server what it rests on is read before its transaction and checked
// under the lock with the writes and the commit, in one exchange; read again
// while it changed meanwhile.
bool SaveScheduleWeek(Database& db, const std::string& name, const std::array<std::string, 7>& dates,
                      const std::array<SavedDay, 7>& days) {
  if (db.onServer() && !db.inTransaction()) {
    bool saved = false, queued = true;
    WriteWhileUnchanged([&] {
      std::optional<QueryRow> facts;
      ReadBeforeTransaction(db, [&] { facts = FirstRow(db, kScheduleFacts, {Variant(name)}); });
      saved = false;
      if (!facts || facts->field("Row").isNull()) return;
      Database::Transaction tx(db);
      queued = QueueCheck(db,
                          std::string("SELECT 1 FROM (") + kScheduleFacts +
                              ") f WHERE f.Row IS ?2 AND f.Category IS ?3 AND f.Employees IS ?4",
                          {Variant(name), facts->field("Row"), facts->field("Category"), facts->field("Employees")});
      if (!queued) return;
      QueueScheduleWeek(db, *facts, dates, days);
      tx.commit();
      saved = true;
    });
    if (queued) return saved;
  }
  Database::Transaction tx(db);
  const std::optional<QueryRow> facts = FirstRow(db, kScheduleFacts, {Variant(name)});
  if (!facts || facts->field("Row").isNull()) return false;
  QueueScheduleWeek(db, *facts, dates, days);
  tx.commit();
  return true;
}

}  // namespace kelvaro
