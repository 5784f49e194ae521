// Benchmarks of the dispatch screen on a busy year's database, each beside
// the raw cost of the queries it must run (same connection, same run): the
// order and driver lists' refresh and the delivery log of a day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/database/open_database.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/value/dates.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {
namespace {

constexpr const char* kLogDay = "12/10/2026";

// The busy year with its last delivery tickets still waiting, a few drivers
// on duty and one day's deliveries checked in.
const std::filesystem::path& ShopFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path& f = bench::BusyYearFolder();
    auto db = Database::open(f / "varda.mdb");
    db->execute("UPDATE tblreceipt SET Delivered = 'No' WHERE SaleType = 'Delivery' AND ID BETWEEN 95600 AND 95900");
    db->execute(
        "UPDATE tblreceipt SET DelOut = '6:00:00 PM', Wait = '20 mins', DelIn = '6:30:00 PM', DelTime = '30 mins' "
        "WHERE SaleType = 'Delivery' AND trim(Date) = ?1",
        {Variant(kLogDay)});
    db->execute(
        "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) "
        "SELECT 100 + value, 'Driver ' || value, 'Driver', 'IN', '5:00:00 PM', '------------', value "
        "FROM json_each('[1,2,3,4,5,6,7,8]')");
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

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
