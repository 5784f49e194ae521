// The dispatch screen's records: the driver queue (tblservers), the dispatch
// and the check-in; the tickets' side (the deliveries waiting for a driver,
// their dispatch, the delivery log) is in the ticket records. Callers
// hold the transaction around multi-step writes.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "sales/ticket_records.h"

namespace kelvaro {

// The driver queue's "no time" (twelve hyphens): TimeOUT while a driver is
// in, TimeIN while he is out on a run.
inline constexpr const char* kNoTime = "------------";

// One tblservers row of the duty "Driver" (in any case), in table order.
struct DriverRow {
  std::string status, timeIn, timeOut, employee, phone, order, empId;
  bool timeInNull = false;
};
std::vector<DriverRow> DriverRows(Database& db);
// Its read asked for ahead (Prefetch), unless its rows wait already.
void PrefetchDriverRows(Database& db);

// The row of an employee on sales duty (any duty); none when there is none.
struct DutyRow {
  std::string empId, employee, timeOut, lastOut;
};
std::optional<DutyRow> FindDutyRow(Database& db, std::int64_t empId);
void PrefetchDutyRow(Database& db, std::int64_t empId);

// The driver a dispatch goes to, and the moment it is confirmed.
struct DispatchRun {
  std::int64_t empId = 0;
  std::string driver;
  std::string outText;  // the dispatch time as the system writes it
  DateTime out;         // the same moment, with its date
  DutyRow duty;         // his duty row as the log-in read it, which the dispatch stands on
};

// The dispatch of the tickets this dispatch marked (in the list's order),
// each as its list read it, the driver's going out and his open day record
// of `day`, all or nothing: the index of the ticket that no longer stands as
// read (nothing stored), kDriverChanged when the driver's duty row no longer
// stands as the log-in read it (sent out, checked in or closed out at
// another terminal: nothing stored), none when dispatched or refused as
// `written` tells (what it rests on changed elsewhere on every try:
// ChangedElsewhere with its box, nothing stored). `readAfter` asks for the
// reads made after a dispatch ahead (Prefetch), so that on a server they go
// with its commit.
inline constexpr std::size_t kDriverChanged = std::numeric_limits<std::size_t>::max();
std::optional<std::size_t> DispatchRunTickets(Database& db, const std::vector<WaitingOrder>& marked,
                                              const DispatchRun& run, const std::string& day, ToldOutcome& written,
                                              const std::function<void(Database&)>& readAfter = {});

// The check-in of an employee: none on duty (NoDutyRow), already in, or
// checked in: the driver back in at the end of the queue, the tickets of his
// last run still out (no delivery time yet) stamped; refused when what it
// rests on changed elsewhere on every try (`written` ChangedElsewhere with
// its box, nothing stored). `readAfter` asks for the reads made after a
// check-in ahead (Prefetch), so that on a server they go with its commit.
enum class CheckIn { NoDutyRow, AlreadyIn, CheckedIn };
CheckIn CheckInDriverAt(Database& db, std::int64_t empId, const std::string& inText, DateTime in,
                        ToldOutcome& written, const std::function<void(Database&)>& readAfter = {});

}  // namespace kelvaro
