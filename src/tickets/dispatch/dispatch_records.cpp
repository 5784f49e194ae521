// The dispatch screen's driver queue, dispatch and check-in.
#include "tickets/dispatch/dispatch_records.h"

#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/dispatch/elapsed_time.h"

namespace kelvaro {

namespace {

std::string Text(const Database::RowView& row, int column) { return std::string(row.text(column)); }

}  // namespace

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

DispatchOutcome DispatchTicket(Database& db, std::int64_t invoice, const DispatchRun& run) {
  const std::optional<std::pair<std::string, std::string>> when = MarkedTicketMoment(db, invoice);
  if (!when) return DispatchOutcome::Unmarked;
  const std::string wait = ElapsedText(MomentOf(when->first, when->second), run.out, "0");
  return SetTicketDispatched(db, invoice, run.empId, run.driver, run.outText, wait) ? DispatchOutcome::Sent
                                                                                    : DispatchOutcome::Changed;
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
  const std::vector<std::pair<std::int64_t, std::string>> run = OpenRunTickets(db, row->lastOut, empId);
  for (const auto& [id, delOut] : run) SetTicketReturned(db, id, inText, DeliveryTimeText(delOut, in));
  return static_cast<std::int64_t>(run.size());
}

}  // namespace kelvaro
