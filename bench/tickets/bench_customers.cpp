// Benchmarks of the customer directory on a busy year's database, each beside
// the raw cost of the query it must run (same connection, same run): the
// purchase history of one customer, found among the year's tickets by name.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "tickets/customers/customer_routines.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {
namespace {

const char* const kCustomer = "Customer 7";

// The busy year's folder with the customer whose tickets are listed.
const std::filesystem::path& ShopFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path& f = bench::BusyYearFolder();
    auto db = Database::open(f / "varda.mdb");
    if (db->scalar("SELECT count(*) FROM tblcustomers WHERE Customer = ?1", {Variant(kCustomer)}).toTextOrEmpty() ==
        "0")
      db->execute("INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES (?1, '555', '123', '4567')",
                  {Variant(kCustomer)});
    return f;
  }();
  return folder;
}

// The directory open on the busy year, the customer selected.
struct Session {
  ScriptedApp scripted{ShopFolder()};
  fraCustomers* dir = nullptr;
  Session() {
    PrepareSystem(app());
    SelectScreenLayout(app());
    dir = &app().forms().get<fraCustomers>();
    dir->lstCustomers.setListIndex(dir->lstCustomers.findItem(kCustomer));
    OpenMainDatabase(app());
  }
  App& app() { return scripted.app(); }
};

void BM_LoadCustomerHistory(benchmark::State& state) {
  Session s;
  for (auto _ : state) LoadCustomerHistory(s.app());
  if (s.dir->flxg.rows() < 2) state.SkipWithError("the customer shows no tickets");
  state.counters["tickets"] = s.dir->flxg.rows() - 1;
}
BENCHMARK(BM_LoadCustomerHistory)->Unit(benchmark::kMicrosecond);

// The query LoadCustomerHistory runs, every value read, nothing shown.
void BM_LoadCustomerHistoryRawQuery(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state) {
    std::size_t values = 0;
    db.forEachRow(
        "SELECT Date, ID, PayMethod, Total, Tax, Discount, Status FROM tblreceipt WHERE Customer = ?1 "
        "ORDER BY ID DESC",
        {Variant(kCustomer)}, [&](const std::vector<Variant>& row) { values += row.size(); });
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_LoadCustomerHistoryRawQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
