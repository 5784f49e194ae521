// The dispatch screen's driver queue, dispatch and check-in.
#include "tickets/dispatch/dispatch_records.h"

#include <utility>

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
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

}  // namespace

bool DispatchTicket(Database& db, const WaitingOrder& order, const DispatchRun& run) {
  return SetTicketDispatched(db, order.id, run.empId, run.driver, run.outText, WaitOf(order, run), order.readAs);
}

namespace {

void WriteDriverOut(Database& db, const DispatchRun& run, double next) {
  const RowWriteReason reason(
      "checks as read in its transaction: the driver's duty row as the log-in "
      "read it and the queue's next place (checked with the commit on a server, "
      "read in the dispatch's transaction on a file).");
  QueueWrite(db,
             "UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'OUT', LastOut = ? WHERE EmpID = ?",
             {kNoTime, run.outText, NumberToText(next), run.outText, run.empId});
}

// The driver back in at place `next`, the run's tickets stamped.
void WriteCheckIn(Database& db, std::int64_t empId, const std::string& inText, DateTime in, double next,
                  const std::vector<std::pair<std::int64_t, std::string>>& run) {
  const RowWriteReason reason(
      "checks as read in its transaction: the driver's duty row, the queue's "
      "next place and his run's tickets (checked with the commit on a server, "
      "read in the check-in's transaction on a file).");
  QueueWrite(db, "UPDATE tblservers SET TimeIN = ?, TimeOUT = ?, TheOrder = ?, Status = 'IN' WHERE EmpID = ?",
             {inText, kNoTime, NumberToText(next), empId});
  for (const auto& [id, delOut] : run) SetTicketReturned(db, id, inText, DeliveryTimeText(delOut, in));
}

constexpr const char* kOpenRunTest = "DelOut = ? AND val(ifnull(DriverID, '')) = ? AND trim(ifnull(DelTime, '')) = ''";
// The driver's tickets of his last run not back yet (OpenRunTickets of his
// LastOut), in one read with his duty row.
constexpr const char* kLastRunTickets =
    "SELECT ID, DelOut FROM tblreceipt WHERE DelOut = (SELECT ifnull(LastOut, '') FROM tblservers WHERE EmpID = ?"
    " ORDER BY ID LIMIT 1) AND val(ifnull(DriverID, '')) = ? AND trim(ifnull(DelTime, '')) = ''";

}  // namespace

void SendDriverOut(Database& db, const DispatchRun& run) { WriteDriverOut(db, run, NextQueuePosition(db)); }

namespace {

// Whether the duty row stands as read: there, with its times out as read.
bool SameDutyRow(const std::optional<DutyRow>& now, const DutyRow& read) {
  return now && now->timeOut == read.timeOut && now->lastOut == read.lastOut;
}

// Under the lock, that the driver's duty row stands as read.
bool QueueDutyRowCheck(Database& db, std::int64_t empId, const DutyRow& read) {
  return QueueCheck(db,
                    "SELECT 1 FROM (SELECT TimeOUT, LastOut FROM tblservers WHERE EmpID = ? ORDER BY ID LIMIT 1)"
                    " d WHERE ifnull(d.TimeOUT, '') = ? COLLATE BINARY AND ifnull(d.LastOut, '') = ? COLLATE BINARY",
                    {Variant(empId), Variant(read.timeOut), Variant(read.lastOut)});
}

}  // namespace

std::int64_t CheckInDriver(Database& db, std::int64_t empId, const std::string& inText, DateTime in) {
  const std::optional<DutyRow> row = FindDutyRow(db, empId);
  if (!row) return 0;
  const double next = NextQueuePosition(db);
  const std::vector<std::pair<std::int64_t, std::string>> run = OpenRunTickets(db, row->lastOut, empId);
  WriteCheckIn(db, empId, inText, in, next, run);
  return static_cast<std::int64_t>(run.size());
}

// The first of the marked tickets that no longer stands as its list read
// it; none when all do.
std::optional<std::size_t> FirstChanged(Database& db, const std::vector<WaitingOrder>& marked) {
  for (std::size_t i = 0; i < marked.size(); ++i)
    if (ReadTicketState(db, marked[i].id) != marked[i].readAs) return i;
  return std::nullopt;
}

// On a server the tickets are checked to stand as the list read them, the
// driver's duty row as the log-in read it, and the queue's next place and
// the open day record, read before the transaction, to stand as read, all
// under the lock in the one exchange of
// the writes and the commit; read again while they changed.
std::optional<std::size_t> DispatchRunTickets(Database& db, const std::vector<WaitingOrder>& marked,
                                              const DispatchRun& run, const std::string& day,
                                              const std::function<void(Database&)>& readAfter) {
  if (db.onServer() && !db.inTransaction()) {
    std::optional<std::size_t> changed;
    bool queued = true, first = true;
    const bool unchanged = WriteWhileUnchanged([&] {
      changed.reset();
      queued = true;
      double next = 0;
      bool open = false;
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
      if (retry && (changed = FirstChanged(db, marked))) return;
      if (retry && !SameDutyRow(FindDutyRow(db, run.empId), run.duty)) {
        changed = kDriverChanged;
        return;
      }
      Database::Transaction tx(db);
      for (const WaitingOrder& order : marked)
        if (!QueueTicketStandsCheck(db, order.id, order.readAs)) {
          queued = false;
          return;
        }
      if (!QueueDutyRowCheck(db, run.empId, run.duty)) {
        queued = false;
        return;
      }
      for (const WaitingOrder& order : marked) DispatchTicket(db, order, run);
      if (!QueueNextQueuePositionCheck(db, next) || !QueueOpenDayRecordChecked(db, run.empId, run.driver, day, open)) {
        queued = false;
        return;
      }
      WriteDriverOut(db, run, next);
      if (readAfter) readAfter(db);
      tx.commit();
    });
    if (!unchanged)
      throw RuntimeError(err::kChangedMeanwhile,
                         "The tickets or the drivers were changed at another terminal while they were read: nothing "
                         "was stored. Press Dispatch again to send them as they now stand.",
                         "Dispatch");
    if (queued) return changed;
  }
  Database::Transaction tx(db);
  if (const std::optional<std::size_t> changed = FirstChanged(db, marked)) return changed;
  if (!SameDutyRow(FindDutyRow(db, run.empId), run.duty)) return kDriverChanged;
  for (std::size_t i = 0; i < marked.size(); ++i)
    if (!DispatchTicket(db, marked[i], run)) return i;
  SendDriverOut(db, run);
  OpenDayRecord(db, run.empId, run.driver, day);
  tx.commit();
  return std::nullopt;
}

// On a server the driver's duty row, the queue's next place and the run's
// tickets are read before the transaction and checked under the lock with
// the writes and the commit; read again while they changed.
CheckIn CheckInDriverAt(Database& db, std::int64_t empId, const std::string& inText, DateTime in,
                        const std::function<void(Database&)>& readAfter) {
  const auto decide = [](const std::optional<DutyRow>& row) {
    if (!row) return CheckIn::NoDutyRow;
    return Trim(row->timeOut) == kNoTime ? CheckIn::AlreadyIn : CheckIn::CheckedIn;
  };
  if (db.onServer() && !db.inTransaction()) {
    CheckIn outcome = CheckIn::CheckedIn;
    bool queued = true;
    const bool unchanged = WriteWhileUnchanged([&] {
      std::optional<DutyRow> row;
      double next = 0;
      std::vector<std::pair<std::int64_t, std::string>> run;
      // Read before the transaction, all in one exchange (the reads asked
      // for ahead go with the first).
      PrefetchNextQueuePosition(db);
      Prefetch(db, kLastRunTickets, {Variant(empId), Variant(empId)});
      row = FindDutyRow(db, empId);
      if (decide(row) == CheckIn::CheckedIn) {
        next = NextQueuePosition(db);
        db.forEachRowView(kLastRunTickets, {Variant(empId), Variant(empId)}, [&](const Database::RowView& r) {
          run.emplace_back(r.integer(0).value_or(0), Text(r, 1));
        });
      }
      outcome = decide(row);
      if (outcome != CheckIn::CheckedIn) return;
      Database::Transaction tx(db);
      std::vector<std::vector<Variant>> rows;
      for (const auto& [id, delOut] : run) rows.push_back({Variant(id), Variant(delOut)});
      static constexpr const char* kRunColumns[] = {"ID", "DelOut"};
      Params runParams;
      const std::string runStands = RowsStandSql("tblreceipt", kRunColumns, kOpenRunTest,
                                                 {Variant(row->lastOut), Variant(empId)}, rows, runParams);
      queued = QueueDutyRowCheck(db, empId, *row) && QueueCheck(db, runStands, runParams) &&
               QueueNextQueuePositionCheck(db, next);
      if (!queued) return;
      WriteCheckIn(db, empId, inText, in, next, run);
      if (readAfter) readAfter(db);
      tx.commit();
    });
    if (!unchanged)
      throw RuntimeError(err::kChangedMeanwhile,
                         "The driver's records were changed at another terminal while they were read: nothing was "
                         "stored. Check in again as they now stand.",
                         "Dispatch");
    if (queued) return outcome;
  }
  Database::Transaction tx(db);
  const CheckIn outcome = decide(FindDutyRow(db, empId));
  if (outcome != CheckIn::CheckedIn) return outcome;
  CheckInDriver(db, empId, inText, in);
  tx.commit();
  return outcome;
}

}  // namespace kelvaro
