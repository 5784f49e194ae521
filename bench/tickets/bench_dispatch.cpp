// Benchmarks of the dispatch screen on a busy year's database, each beside
// the raw cost of the queries it must run (same connection, same run): the
// order and driver lists' refresh, the delivery log of a day, and a
// delivery's dispatch and check-in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/data/first_row.h"
#include "fixtures/server_raw.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "tickets/dispatch/dispatch_records.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {
namespace {

constexpr const char* kLogDay = "12/10/2026";

// The busy year with its last delivery tickets still waiting, a few drivers
// on duty and one day's deliveries checked in.
const std::filesystem::path& ShopFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path& f = bench::BusyYearFolder();
    auto db = Database::open(bench::BusyYearShop());
    db->execute("UPDATE tblreceipt SET Delivered = 'No' WHERE SaleType = 'Delivery' AND ID BETWEEN 95600 AND 95900");
    db->execute(
        "UPDATE tblreceipt SET DelOut = '6:00:00 PM', Wait = '20 mins', DelIn = '6:30:00 PM', DelTime = '30 mins' "
        "WHERE SaleType = 'Delivery' AND trim(Date) = ?1",
        {Variant(kLogDay)});
    db->execute(
        "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8) "
        "SELECT 100 + i, 'Driver ' || i, 'Driver', 'IN', '5:00:00 PM', '------------', i FROM n");
    return f;
  }();
  return folder;
}

struct Session {
  ScriptedApp scripted{ShopFolder()};
  fraDispatch* dispatch = nullptr;
  Session() {
    PrepareSystem(app());
    OpenMainDatabase(app());
    dispatch = &app().forms().get<fraDispatch>();
  }
  App& app() { return scripted.app(); }
};

void BM_DispatchRefresh(benchmark::State& state) {
  Session s;
  for (auto _ : state) s.dispatch->cmdRefresh.press();
  if (s.dispatch->flxg.rows() < 2 || s.dispatch->flxgDriver.rows() != 9)
    state.SkipWithError("the lists are not filled");
}
BENCHMARK(BM_DispatchRefresh)->Unit(benchmark::kMicrosecond);

// The rows the refresh lists, every value read, nothing shown.
void BM_DispatchRefreshRawQueries(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::int64_t today = DayNumber(s.app().clock().now());
  for (auto _ : state) {
    std::size_t values = 0;
    auto count = [&](const std::vector<Variant>& row) { values += row.size(); };
    db.forEachRow(
        "SELECT ID, Selected, Ticket, Date, Time, Address, Delivered FROM tblreceipt WHERE lower(trim(SaleType)) = "
        "'delivery' AND lower(trim(Delivered)) = 'no' AND calendar_day(\"Date\") <= ?1",
        {Variant(today)}, count);
    db.forEachRow(
        "SELECT Status, TimeIN, TimeOUT, Employee, Dphone, TheOrder, EmpID FROM tblservers WHERE lower(Duty) = "
        "'driver'",
        {}, count);
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_DispatchRefreshRawQueries)->Unit(benchmark::kMicrosecond);

void BM_DeliveryLog(benchmark::State& state) {
  Session s;
  s.dispatch->lblDelDate.setCaption(kLogDay);
  for (auto _ : state) s.dispatch->cmdDelRefresh.press();
  if (s.dispatch->flxg2.rows() < 2) state.SkipWithError("the log is empty");
}
BENCHMARK(BM_DeliveryLog)->Unit(benchmark::kMicrosecond);

void BM_DeliveryLogRawQuery(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::int64_t day = DayNumber(*ParseDateTime(kLogDay));
  for (auto _ : state) {
    std::size_t values = 0;
    db.forEachRow(
        "SELECT Ticket, ID, Time, DelOut, Wait, DelIn, DelTime, Employee FROM tblreceipt WHERE "
        "calendar_day(\"Date\") = ?1 AND trim(ifnull(DelTime, '')) <> ''",
        {Variant(day)}, [&](const std::vector<Variant>& row) { values += row.size(); });
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_DeliveryLogRawQuery)->Unit(benchmark::kMicrosecond);

// A delivery's round: the ticket waiting again and marked, its dispatch to
// driver 101 (his place in the queue and his day record) and his check-in
// back from it, each in its own committed transaction (the disk synced). On
// a server what each rests on is read in one exchange before it and checked
// under its lock with the writes and the commit.
constexpr std::int64_t kDriver = 101;
constexpr const char* kWaitingAgain = "UPDATE tblreceipt SET Delivered = 'No', DelTime = NULL WHERE ID = ?1";

std::int64_t DeliveryTicket(Database& db) {
  return db.scalar("SELECT min(ID) FROM tblreceipt WHERE SaleType = 'Delivery' AND ID BETWEEN 95600 AND 95900")
      .toInt64();
}

void BM_DispatchAndCheckIn(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::int64_t ticket = DeliveryTicket(db);
  const DateTime now = s.app().clock().now();
  const std::string time = Format(Variant(TimeValue(Variant(now))), "Long Time");
  // The driver in, last out at the time every round sends him out: his
  // duty row as each round's log-in reads it.
  db.execute("UPDATE tblservers SET TimeOUT = ?1, LastOut = ?2 WHERE EmpID = ?3",
             {Variant(kNoTime), Variant(time), Variant(kDriver)});
  const DispatchRun run{kDriver, "Driver 1", time, now, FindDutyRow(db, kDriver).value_or(DutyRow{})};
  const std::string day = DateToText(DateValue(Variant(now)));
  // The ticket as the dispatch's list reads it while it waits again: the
  // driver's, not collected, as every round leaves it.
  db.execute("UPDATE tblreceipt SET EmpID = ?1, collected = 'No' WHERE ID = ?2", {Variant(kDriver), Variant(ticket)});
  db.execute(kWaitingAgain, {Variant(ticket)});
  const std::optional<QueryRow> moment = FirstRow(db, "SELECT Date, Time FROM tblreceipt WHERE ID = ?1", {Variant(ticket)});
  const WaitingOrder order{ticket, "", moment ? moment->field("Date").toTextOrEmpty() : "",
                           moment ? moment->field("Time").toTextOrEmpty() : "", "", "no",
                           ReadTicketState(db, ticket).value_or(TicketState{}), "", "No"};
  for (auto _ : state) {
    db.execute(kWaitingAgain, {Variant(ticket)});
    ToldOutcome out, in;
    if (DispatchRunTickets(db, {order}, run, day, out) || out.outcome != WriteOutcome::Stored ||
        CheckInDriverAt(db, kDriver, time, now, in) != CheckIn::CheckedIn || in.outcome != WriteOutcome::Stored)
      state.SkipWithError("the delivery did not go out and come back");
  }
  if (db.scalar("SELECT count(*) FROM tblreceipt WHERE ID = ?1 AND Delivered = 'Yes' AND DelIn = ?2",
                {Variant(ticket), Variant(time)})
          .toInt64() != 1)
    state.SkipWithError("the delivery was not checked in");
}
BENCHMARK(BM_DispatchAndCheckIn)->Unit(benchmark::kMicrosecond);

// The same reads and writes as bare statements: the ticket's moment, its
// dispatch, the queue's next place, the driver's going out, his day record;
// then his duty row, the next place, his run's tickets, his coming in, the
// ticket's delivery time.
constexpr const char* kRawMoment = "SELECT Date, Time, Delivered, EmpID, collected FROM tblreceipt WHERE ID = ?1";
constexpr const char* kRawDispatch =
    "UPDATE tblreceipt SET Driver = ?1, DriverID = ?2, Delivered = 'Yes', EmpID = ?3, Employee = ?1, "
    "collected = 'No', DelOut = ?4, Wait = '20 mins' WHERE ID = ?5 AND lower(trim(Delivered)) = 'no'";
constexpr const char* kRawDrivers = "SELECT count(*) FROM tblservers WHERE Duty = 'Driver'";
constexpr const char* kRawHighestPlace = "SELECT max(val(ifnull(TheOrder, 0))) FROM tblservers";
constexpr const char* kRawOut =
    "UPDATE tblservers SET TimeIN = '------------', TimeOUT = ?1, TheOrder = ?2, Status = 'OUT', LastOut = ?1 "
    "WHERE EmpID = ?3";
constexpr const char* kRawDayRecord =
    "SELECT ID FROM tblDriver WHERE EmpID = ?1 AND calendar_day(TheDate) = calendar_day(?2) AND "
    "trim(Closed) = 'No' COLLATE BINARY ORDER BY ID";
constexpr const char* kRawDutyRow =
    "SELECT EmpID, Employee, TimeOUT, LastOut FROM tblservers WHERE EmpID = ?1 ORDER BY ID LIMIT 1";
constexpr const char* kRawRun =
    "SELECT ID, DelOut FROM tblreceipt WHERE DelOut = ?1 AND val(ifnull(DriverID, '')) = ?2 AND "
    "trim(ifnull(DelTime, '')) = ''";
constexpr const char* kRawIn =
    "UPDATE tblservers SET TimeIN = ?1, TimeOUT = '------------', TheOrder = ?2, Status = 'IN' WHERE EmpID = ?3";
constexpr const char* kRawReturned =
    "UPDATE tblreceipt SET DelIn = ?1, DelTime = '30 mins' WHERE ID = ?2 AND trim(ifnull(DelTime, '')) = ''";

void BM_DispatchAndCheckInRawStatements(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const Variant ticket(DeliveryTicket(db));
  const Variant driver(kDriver), time(Format(Variant(TimeValue(Variant(s.app().clock().now()))), "Long Time"));
  const Variant day(DateToText(DateValue(Variant(s.app().clock().now()))));
  const auto nextPlace = [&] {
    return db.scalar(kRawDrivers).toInt64() == 0 ? Variant(1.0) : Variant(db.scalar(kRawHighestPlace).toDouble() + 1);
  };
  for (auto _ : state) {
    db.execute(kWaitingAgain, {ticket});
    {
      Database::Transaction tx(db);
      db.forEachRow(kRawMoment, {ticket}, [](const std::vector<Variant>&) {});
      db.execute(kRawDispatch, {Variant("Driver 1"), Variant(std::to_string(kDriver)), driver, time, ticket});
      db.execute(kRawOut, {time, nextPlace(), driver});
      db.forEachRow(kRawDayRecord, {Variant(std::to_string(kDriver)), day}, [](const std::vector<Variant>&) {});
      tx.commit();
    }
    Database::Transaction tx(db);
    db.forEachRow(kRawDutyRow, {driver}, [](const std::vector<Variant>&) {});
    db.execute(kRawIn, {time, nextPlace(), driver});
    std::vector<std::int64_t> run;
    db.forEachRow(kRawRun, {time, driver}, [&](const std::vector<Variant>& row) { run.push_back(row[0].toInt64()); });
    for (std::int64_t id : run) db.execute(kRawReturned, {time, Variant(id)});
    tx.commit();
  }
}
BENCHMARK(BM_DispatchAndCheckInRawStatements)->Unit(benchmark::kMicrosecond);

// The same statements bare on one connection to the server: the ticket made
// waiting again; the dispatch's reads in one exchange, its writes and the
// commit in another; the same for the check-in.
void BM_ServerRawDispatchAndCheckIn(benchmark::State& state) {
  Session s;
  const std::string ticket = std::to_string(DeliveryTicket(*s.app().dbMain));
  const std::string driver = std::to_string(kDriver);
  const std::string time = Format(Variant(TimeValue(Variant(s.app().clock().now()))), "Long Time");
  const std::string day = DateToText(DateValue(Variant(s.app().clock().now())));
  bench::ServerRaw raw;
  for (auto _ : state) {
    raw.run(kWaitingAgain, {ticket});
    const std::string highest = raw.runTogether(
        {{kRawMoment, {ticket}}, {kRawDrivers}, {kRawDayRecord, {driver, day}}, {kRawHighestPlace}});
    const std::string next = std::to_string(static_cast<std::int64_t>(Val(highest)) + 1);
    raw.runTogether({{"BEGIN"},
                     {kRawDispatch, {"Driver 1", driver, driver, time, ticket}},
                     {kRawOut, {time, next, driver}},
                     {"COMMIT"}});
    const std::string highestNow = raw.runTogether(
        {{kRawDutyRow, {driver}}, {kRawDrivers}, {kRawRun, {time, driver}}, {kRawHighestPlace}});
    const std::string nextNow = std::to_string(static_cast<std::int64_t>(Val(highestNow)) + 1);
    raw.runTogether({{"BEGIN"}, {kRawIn, {time, nextNow, driver}}, {kRawReturned, {time, ticket}}, {"COMMIT"}});
  }
}

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawDispatchAndCheckIn", benchmark::kMicrosecond, BM_ServerRawDispatchAndCheckIn);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
