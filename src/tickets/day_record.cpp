// An employee's day record of cash drops and close-out.
#include "tickets/day_record.h"

#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

Params Key(std::int64_t empId, const std::string& day) { return {Variant(std::to_string(empId)), Variant(day)}; }

}  // namespace

std::vector<std::int64_t> OpenDayRecords(Database& db, std::int64_t empId, const std::string& day) {
  std::vector<std::int64_t> ids;
  db.forEachRow(std::string("SELECT ID FROM tblDriver WHERE ") + kOpenDayRecordTest + " ORDER BY ID", Key(empId, day),
                [&](const std::vector<Variant>& row) { ids.push_back(row[0].toInt64()); });
  return ids;
}

std::optional<CashDrops> OpenDayCashDrops(Database& db, std::int64_t empId, const std::string& day) {
  std::optional<CashDrops> drops;
  db.forEachRow(std::string("SELECT CD1, CD2, CD3, CD4, CD5, CD6, CDT FROM tblDriver WHERE ") + kOpenDayRecordTest +
                    " ORDER BY ID DESC LIMIT 1",
                Key(empId, day), [&](const std::vector<Variant>& row) {
                  drops.emplace();
                  for (int i = 0; i < 6; ++i) drops->cd[i] = row[static_cast<std::size_t>(i)].toTextOrEmpty();
                  drops->total = row[6].toTextOrEmpty();
                });
  return drops;
}

DayRecordOpening OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day) {
  if (empId == 0) return {};
  Database::Transaction tx(db);  // the search and the add as one step among terminals
  const std::vector<std::int64_t> open = OpenDayRecords(db, empId, day);
  if (!open.empty()) return {open.front(), false};
  db.execute(
      "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Mileage, TotalMlg,"
      " Deliveries, Bank, Cash, Credit, \"Check\", Pending, Collected, Tips, TotalCash, Cash2Collect, Closed)"
      " VALUES (?, ?, ?, '0', '0', '0', '0', '0', '0', '0', '', '', '', '', '', '', '', '', '', '', '', '', 'No')",
      {Variant(day), Variant(employee), Variant(std::to_string(empId))});
  const std::int64_t id = db.lastInsertId();
  tx.commit();
  return {id, true};
}

std::vector<std::pair<std::string, std::int64_t>> EmployeesWithOpenDayRecord(Database& db, const std::string& day) {
  std::vector<std::pair<std::string, std::int64_t>> list;
  db.forEachRow(
      "SELECT Employee, EmpID FROM tblDriver WHERE calendar_day(TheDate) = calendar_day(?1)"
      " AND trim(Closed) = 'No' COLLATE BINARY ORDER BY ID",
      {Variant(day)}, [&](const std::vector<Variant>& row) {
        list.emplace_back(row[0].toTextOrEmpty(), static_cast<std::int64_t>(Val(row[1].toTextOrEmpty())));
      });
  return list;
}

}  // namespace kelvaro
