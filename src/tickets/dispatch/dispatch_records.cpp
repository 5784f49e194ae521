// The dispatch screen's SQL.
#include "tickets/dispatch/dispatch_records.h"

#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/dispatch/elapsed_time.h"

namespace kelvaro {

namespace {

std::string Text(const Database::RowView& row, int column) { return std::string(row.text(column)); }

}  // namespace

std::vector<WaitingOrder> WaitingOrders(Database& db, std::int64_t dayNumber) {
  std::vector<WaitingOrder> orders;
  // The expressions of the ticket table's delivery-state index.
  db.forEachRowView(
      "SELECT ID, Selected, Ticket, Date, Time, Address, Delivered FROM tblreceipt"
      " WHERE lower(trim(SaleType)) = 'delivery' AND lower(trim(Delivered)) = 'no'"
      " AND calendar_day(\"Date\") <= ?",
      {dayNumber}, [&](const Database::RowView& row) {
        orders.push_back({row.integer(0).value_or(0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4),
                          Text(row, 5), LCase(Trim(Text(row, 6)))});
      });
  return orders;
}

std::vector<DriverRow> DriverRows(Database& db) {
  std::vector<DriverRow> drivers;
  db.forEachRowView(
      "SELECT Status, TimeIN, TimeOUT, Employee, Dphone, TheOrder, EmpID FROM tblservers"
      " WHERE lower(Duty) = 'driver' ORDER BY ID",
      {}, [&](const Database::RowView& row) {
        drivers.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5),
                           Text(row, 6), row.isNull(1)});
      });
  return drivers;
}

std::optional<DutyRow> FindDutyRow(Database& db, std::int64_t empId) {
  std::optional<DutyRow> found;
  db.forEachRowView("SELECT EmpID, Employee, TimeOUT, LastOut FROM tblservers WHERE EmpID = ? ORDER BY ID LIMIT 1",
                    {empId}, [&](const Database::RowView& row) {
                      found = DutyRow{Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)};
                    });
  return found;
}

void ToggleMark(Database& db, std::int64_t invoice) {
  db.execute(
      "UPDATE tblreceipt SET Selected = CASE WHEN Selected = 'X' COLLATE BINARY THEN '' ELSE 'X' END WHERE ID = ?",
      {invoice});
}

void ClearMark(Database& db, std::int64_t invoice) {
  db.execute("UPDATE tblreceipt SET Selected = '' WHERE ID = ? AND Selected = 'X' COLLATE BINARY", {invoice});
}

bool DispatchTicket(Database& db, std::int64_t invoice, const DispatchRun& run) {
  std::optional<std::pair<std::string, std::string>> when;
  db.forEachRowView("SELECT Date, Time FROM tblreceipt WHERE ID = ? AND Selected = 'X' COLLATE BINARY", {invoice},
                    [&](const Database::RowView& row) { when.emplace(Text(row, 0), Text(row, 1)); });
  if (!when) return false;
  const std::string wait = ElapsedText(MomentOf(when->first, when->second), run.out, "0");
  db.execute(
      "UPDATE tblreceipt SET Driver = ?, DriverID = ?, Delivered = 'Yes', EmpID = ?, Employee = ?, DelOut = ?,"
      " Wait = ? WHERE ID = ?",
      {run.driver, std::to_string(run.empId), run.empId, run.driver, run.outText, wait, invoice});
  return true;
}

void SendDriverOut(Database& db, const DispatchRun& run) {
  const double next = NextQueuePosition(db);
  db.execute(
      "UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'OUT', LastOut = ? WHERE EmpID = ?",
      {kNoTime, run.outText, NumberToText(next), run.outText, run.empId});
}

std::int64_t CheckInDriver(Database& db, std::int64_t empId, const std::string& inText, DateTime in) {
  const std::optional<DutyRow> row = FindDutyRow(db, empId);
  if (!row) return 0;
  const double next = NextQueuePosition(db);
  db.execute("UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'IN' WHERE EmpID = ?",
             {inText, kNoTime, NumberToText(next), empId});
  std::vector<std::pair<std::int64_t, std::string>> run;
  db.forEachRowView(
      "SELECT ID, DelOut FROM tblreceipt WHERE DelOut = ? AND val(ifnull(DriverID, '')) = ?"
      " AND trim(ifnull(DelTime, '')) = ''",
      {row->lastOut, empId},
      [&](const Database::RowView& r) { run.emplace_back(r.integer(0).value_or(0), Text(r, 1)); });
  for (const auto& [id, delOut] : run)
    db.execute("UPDATE tblreceipt SET DelIn = ?, DelTime = ? WHERE ID = ?",
               {inText, DeliveryTimeText(delOut, in), id});
  return static_cast<std::int64_t>(run.size());
}

std::vector<LoggedDelivery> DeliveryLog(Database& db, std::int64_t dayNumber) {
  std::vector<LoggedDelivery> log;
  db.forEachRowView(
      "SELECT Ticket, ID, Time, DelOut, Wait, DelIn, DelTime, Employee FROM tblreceipt"
      " WHERE calendar_day(\"Date\") = ? AND trim(ifnull(DelTime, '')) <> '' ORDER BY ID",
      {dayNumber}, [&](const Database::RowView& row) {
        log.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5),
                       Text(row, 6), Text(row, 7)});
      });
  return log;
}

}  // namespace kelvaro
