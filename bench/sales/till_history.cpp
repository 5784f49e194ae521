// The till's actions on a history of one year and of three (the busy year,
// and three years of its tickets: fixtures/busy_year.h), on the file or, with
// KELVARO_BENCH_SERVER, on the server: NEW SALE, an item press, the order
// indicators (as the sales screen's timer refreshes them) and check-out
// (cash, FINISH), each timed alone within one whole sale a repetition,
// through the real windows as the round-trip walk drives them
// (tests/fixtures/round_trip_walk.h). Each case's argument is the
// history's years: /3 beside /1 shows whether an action grows with history.
// Every repetition makes the same number of sales and removes them after, so
// each counts the same day, on either history and either engine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/database/step_scope.h"
#include "platform/data/database.h"
#include "fixtures/busy_year.h"
#include "fixtures/ticket_lines.h"
#include "fixtures/round_trip_walk.h"
#include "sales/sales_screen.h"

namespace kelvaro {
namespace {

enum class TillAction { NewSale, ItemPress, Indicators, CheckOut };

script::Script Commands(const std::string& text) { return script::parseScript(text + "\n", "till"); }

// A terminal at the sales screen, its cashier logged in, on the history's
// shop; one for each history in the process (the walk's rows are added once).
class Till {
 public:
  explicit Till(int years)
      : terminal_(bench::ScratchFolder("till"), (years == 3 ? bench::ThreeYearsShop() : bench::BusyYearShop()).string(),
                  testing::WalkSetup()) {
    terminal_.runner().run(Commands("click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin"));
  }

  // One sale from NEW SALE to the end of check-out; the time of `timed`.
  double sale(TillAction timed) {
    double seconds = 0;
    auto run = [&](TillAction action, const script::Script& commands) {
      const auto start = std::chrono::steady_clock::now();
      terminal_.runner().run(commands);
      if (action == timed) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    run(TillAction::NewSale, newSale_);
    run(TillAction::ItemPress, press_);
    bench::ExpectTicketLines(terminal_.app(), 1);
    terminal_.runner().run(finishPad_);
    {
      // As the screen's timer refreshes them, a step of its own: the three
      // counts asked together.
      const auto start = std::chrono::steady_clock::now();
      const StepScope step(terminal_.app());
      SalesScreen* sales = LoadedSales(terminal_.app());
      if (!sales) throw std::runtime_error("the sales screen is not open");
      sales->tmrClock2_Timer();
      if (timed == TillAction::Indicators)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    run(TillAction::CheckOut, checkOut_);
    return seconds;
  }

 private:
  testing::WalkTerminal terminal_;
  // NEW SALE with its sale type's OK, which makes the ticket, and the menu.
  const script::Script newSale_ = Commands(
      "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
      "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1");
  const script::Script press_ = Commands("click fraQuick.cmdItem(1)");
  const script::Script finishPad_ = Commands("click fraQuick.Command2");
  const script::Script checkOut_ = Commands(
      "click fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"100\"\n"
      "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"");
};

// The sales a repetition makes: the day's count, the indicators' and the
// ticket's number grow with the day's tickets, so a number set by the time
// measured would have /1 and /3, the file and the server count different days.
constexpr int kSalesPerRun = 100;

// The tickets and lines a repetition adds are removed after it, and on a
// server vacuumed at once, as its autovacuum would in time (until then the
// removed rows' index entries are still read).
struct AddedSales {
  const std::unique_ptr<Database> db;
  const Variant last;
  explicit AddedSales(int years)
      : db(Database::open(years == 3 ? bench::ThreeYearsShop() : bench::BusyYearShop())),
        last(db->scalar("SELECT max(ID) FROM tblreceipt")) {}
  ~AddedSales() {
    {
      Database::Transaction write(*db);
      db->execute("DELETE FROM tblsales WHERE Invoice > ?1", {last});
      db->execute("DELETE FROM tblreceipt WHERE ID > ?1", {last});
      write.commit();
    }
    if (!db->onServer()) return;
    db->executeScript("VACUUM tblreceipt");
    db->executeScript("VACUUM tblsales");
  }
};

Till& TillOn(int years) {
  static std::map<int, std::unique_ptr<Till>> tills;
  std::unique_ptr<Till>& till = tills[years];
  if (!till) till = std::make_unique<Till>(years);
  return *till;
}

void RunTill(benchmark::State& state, TillAction action) {
  try {
    const int years = static_cast<int>(state.range(0));
    Till& till = TillOn(years);
    const AddedSales added(years);
    for (auto _ : state) state.SetIterationTime(till.sale(action));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void BM_TillNewSale(benchmark::State& state) { RunTill(state, TillAction::NewSale); }
void BM_TillItemPress(benchmark::State& state) { RunTill(state, TillAction::ItemPress); }
void BM_TillIndicators(benchmark::State& state) { RunTill(state, TillAction::Indicators); }
void BM_TillCheckOut(benchmark::State& state) { RunTill(state, TillAction::CheckOut); }

BENCHMARK(BM_TillNewSale)->Arg(1)->Arg(3)->Iterations(kSalesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TillItemPress)->Arg(1)->Arg(3)->Iterations(kSalesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TillIndicators)->Arg(1)->Arg(3)->Iterations(kSalesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TillCheckOut)->Arg(1)->Arg(3)->Iterations(kSalesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
