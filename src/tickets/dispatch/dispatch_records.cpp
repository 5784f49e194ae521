// The dispatch screen's driver queue, dispatch and check-in.
#include "tickets/dispatch/dispatch_records.h"

#include <utility>

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/day_records.h"
#include "tickets/dispatch/elapsed_time.h"

namespace kelvaro {

namespace {

std::string Text(const Database::RowView& row, int column) { return std::string(row.text(column)); }

constexpr const char* kDriverRows =
    "SELECT Status, TimeIN, TimeOUT, Employee, Dphone, TheOrder, EmpID FROM tblservers"
    " WHERE lower(Duty) = 'driver' ORDER BY ID";
constexpr const char* kDutyRow =
    "SELECT EmpID, Employee, TimeOUT, LastOut FROM tblservers WHERE EmpID = ? ORDER BY ID LIMIT 1";

}  // namespace

std::vector<DriverRow> DriverRows(Database& db) {
  std::vector<DriverRow> drivers;
  db.forEachRowView(kDriverRows, {}, [&](const Database::RowView& row) {
    drivers.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5),
                       Text(row, 6), row.isNull(1)});
  });
  return drivers;
}

void PrefetchDriverRows(Database& db) {
  PrefetchUnlessWaiting(db, kDriverRows);
}

std::optional<DutyRow> FindDutyRow(Database& db, std::int64_t empId) {
  std::optional<DutyRow> found;
  db.forEachRowView(kDutyRow, {empId}, [&](const Database::RowView& row) {
    found = DutyRow{Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)};
  });
  return found;
}

void PrefetchDutyRow(Database& db, std::int64_t empId) { Prefetch(db, kDutyRow, {empId}); }

namespace {

std::string WaitOf(const WaitingOrder& order, const DispatchRun& run) {
  return ElapsedText(MomentOf(order.date, order.time), run.out, "0");
}

// Writes one ticket the dispatch marked, as its list read it (its wait
// from the moment listed): ChangedElsewhere, nothing written, when it no
// longer stands so (sent out, cancelled, refunded or changed at another
// terminal).
WriteOutcome DispatchTicket(Database& db, const WaitingOrder& order, const DispatchRun& run) {
  return SetTicketDispatched(db, order.id, run.empId, run.driver, run.outText, WaitOf(order, run), order.readAs);
}

void WriteDriverOut(Database& db, const DispatchRun& run, double next) {
  const RowWriteReason reason(
      "checks as read in its transaction: the driver's duty row as the log-in "
      "read it and the queue's next place (CheckDutyRow, CheckNextQueuePosition).");
  QueueWrite(db,
             "UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'OUT', LastOut = ? WHERE EmpID = ?",
             {kNoTime, run.outText, NumberToText(next), run.outText, run.empId});
}

// The driver back in at place `next`, the run's tickets stamped.
void WriteCheckIn(Database& db, std::int64_t empId, const std::string& inText, DateTime in, double next,
                  const std::vector<std::pair<std::int64_t, std::string>>& run) {
  const RowWriteReason reason(
      "checks as read in its transaction: the driver's duty row, the queue's "
      "next place and his run's tickets (the check-in's checks).");
  QueueWrite(db, "UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'IN' WHERE EmpID = ?",
             {inText, kNoTime, NumberToText(next), empId});
  for (const auto& [id, delOut] : run) SetTicketReturned(db, id, inText, DeliveryTimeText(delOut, in));
}

constexpr const char* kOpenRunTest = "DelOut = ? AND val(ifnull(DriverID, '')) = ? AND trim(ifnull(DelTime, '')) = ''";
// The driver's tickets of his last run not back yet (kOpenRunTest of his
// LastOut), in one read with his duty row.
constexpr const char* kLastRunTickets =
    "SELECT ID, DelOut FROM tblreceipt WHERE DelOut = (SELECT ifnull(LastOut, '') FROM tblservers WHERE EmpID = ?"
    " ORDER BY ID LIMIT 1) AND val(ifnull(DriverID, '')) = ? AND trim(ifnull(DelTime, '')) = ''";

}  // namespace

namespace {

// Whether the duty row stands as read: there, with its times out as read.
bool SameDutyRow(const std::optional<DutyRow>& now, const DutyRow& read) {
  return now && now->timeOut == read.timeOut && now->lastOut == read.lastOut;
}

// Under the lock, that the driver's duty row stands as read.
void CheckDutyRow(Database& db, std::int64_t empId, const DutyRow& read) {
  CheckStands(db,
              "SELECT 1 FROM (SELECT TimeOUT, LastOut FROM tblservers WHERE EmpID = ? ORDER BY ID LIMIT 1)"
              " d WHERE ifnull(d.TimeOUT, '') = ? COLLATE BINARY AND ifnull(d.LastOut, '') = ? COLLATE BINARY",
              {Variant(empId), Variant(read.timeOut), Variant(read.lastOut)});
}

}  // namespace

// The first of the marked tickets that no longer stands as its list read
// it; none when all do.
std::optional<std::size_t> FirstChanged(Database& db, const std::vector<WaitingOrder>& marked) {
  for (std::size_t i = 0; i < marked.size(); ++i)
    if (ReadTicketState(db, marked[i].id) != marked[i].readAs) return i;
  return std::nullopt;
}

// The tickets are checked to stand as the list read them, the driver's duty
// row as the log-in read it, and the queue's next place and the open day
// record, read before the transaction, to stand as read, all under the lock
// with the writes (on a server in the one exchange of the commit); read
// again while they changed.
std::optional<std::size_t> DispatchRunTickets(Database& db, const std::vector<WaitingOrder>& marked,
                                              const DispatchRun& run, const std::string& day, ToldOutcome& written,
                                              const std::function<void(Database&)>& readAfter) {
  written = {};
  std::optional<std::size_t> changed;
  double next = 0;
  bool open = false, first = true;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    changed.reset();
    // Read before the transaction, all in one exchange (the reads asked
    // for ahead go with the first); after a failed check, the tickets and
    // the driver's duty row too.
    PrefetchNextQueuePosition(db);
    PrefetchOpenDayRecords(db, run.empId);
    const bool retry = !std::exchange(first, false);
    if (retry) {
      for (const WaitingOrder& order : marked) PrefetchTicketState(db, order.id);
      PrefetchDutyRow(db, run.empId);
    }
    next = NextQueuePosition(db);
    open = !OpenDayRecords(db, run.empId).empty();
    if (!retry) return;
    if ((changed = FirstChanged(db, marked))) return;
    if (!SameDutyRow(FindDutyRow(db, run.empId), run.duty)) changed = kDriverChanged;
  };
  plan.write = [&](Database&) {
    if (changed) return WriteOutcome::ChangedElsewhere;
    for (const WaitingOrder& order : marked) CheckTicketStands(db, order.id, order.readAs);
    CheckDutyRow(db, run.empId, run.duty);
    for (std::size_t i = 0; i < marked.size(); ++i)
      if (DispatchTicket(db, marked[i], run) == WriteOutcome::ChangedElsewhere) {
        changed = i;
        return WriteOutcome::ChangedElsewhere;
      }
    CheckNextQueuePosition(db, next);
    OpenDayRecordAsRead(db, run.empId, run.driver, day, open);
    WriteDriverOut(db, run, next);
    if (readAfter) readAfter(db);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::Stored || changed) return changed;
  written = {WriteOutcome::ChangedElsewhere,
             RuntimeError(err::kChangedMeanwhile,
                          "The tickets or the drivers were changed at another terminal while they were read: nothing "
                          "was stored. Press Dispatch again to send them as they now stand.",
                          "Dispatch")};
  return std::nullopt;
}

// The driver's duty row, the queue's next place and the run's tickets are
// read before the transaction and checked under the lock with the writes
// (on a server with the commit); read again while they changed.
CheckIn CheckInDriverAt(Database& db, std::int64_t empId, const std::string& inText, DateTime in,
                        ToldOutcome& written, const std::function<void(Database&)>& readAfter) {
  written = {};
  const auto decide = [](const std::optional<DutyRow>& row) {
    if (!row) return CheckIn::NoDutyRow;
    return Trim(row->timeOut) == kNoTime ? CheckIn::AlreadyIn : CheckIn::CheckedIn;
  };
  CheckIn outcome = CheckIn::CheckedIn;
  std::optional<DutyRow> row;
  double next = 0;
  std::vector<std::pair<std::int64_t, std::string>> run;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    run.clear();
    // Read before the transaction, all in one exchange (the reads asked
    // for ahead go with the first).
    PrefetchNextQueuePosition(db);
    Prefetch(db, kLastRunTickets, {Variant(empId), Variant(empId)});
    row = FindDutyRow(db, empId);
    outcome = decide(row);
    if (outcome != CheckIn::CheckedIn) return;
    next = NextQueuePosition(db);
    db.forEachRowView(kLastRunTickets, {Variant(empId), Variant(empId)}, [&](const Database::RowView& r) {
      run.emplace_back(r.integer(0).value_or(0), Text(r, 1));
    });
  };
  plan.write = [&](Database&) {
    if (outcome != CheckIn::CheckedIn) return WriteOutcome::Stored;  // nothing to store
    std::vector<std::vector<Variant>> rows;
    for (const auto& [id, delOut] : run) rows.push_back({Variant(id), Variant(delOut)});
    static constexpr const char* kRunColumns[] = {"ID", "DelOut"};
    Params runParams;
    const std::string runStands = RowsStandSql("tblreceipt", kRunColumns, kOpenRunTest,
                                               {Variant(row->lastOut), Variant(empId)}, rows, runParams);
    CheckDutyRow(db, empId, *row);
    CheckStands(db, runStands, runParams);
    CheckNextQueuePosition(db, next);
    WriteCheckIn(db, empId, inText, in, next, run);
    if (readAfter) readAfter(db);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    written = {WriteOutcome::ChangedElsewhere,
               RuntimeError(err::kChangedMeanwhile,
                            "The driver's records were changed at another terminal while they were read: nothing "
                            "was stored. Check in again as they now stand.",
                            "Dispatch")};
  return outcome;
}

}  // namespace kelvaro
