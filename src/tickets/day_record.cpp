// An employee's day record of cash drops and close-out.
#include "tickets/day_record.h"

namespace kelvaro {

std::int64_t OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day) {
  const Variant open = db.scalar(
      "SELECT ID FROM tblDriver WHERE val(EmpID) = ? AND trim(TheDate) = ? AND Closed = 'No' ORDER BY ID LIMIT 1",
      {empId, day});
  if (!open.isNull()) return open.toInt64();
  db.execute(
      "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Mileage, TotalMlg,"
      " Deliveries, Bank, Cash, Credit, \"Check\", Pending, Collected, Tips, TotalCash, Cash2Collect, Closed)"
      " VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '', '', '', '', '', '', '', '', 'No')",
      {day, employee, std::to_string(empId)});
  return db.lastInsertId();
}

}  // namespace kelvaro
