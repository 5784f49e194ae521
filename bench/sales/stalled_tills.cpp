// Three tills selling on the server (the lunch rush's tills, bench/sales/
// rush_tills.h) while a fourth terminal, through a proxy of its own
// (tests/fixtures/pg_proxy.h), makes a locking write: a refund, a void, a
// close-out's Complete, a plate save, a dispatch, a retail till's line add,
// line delete and new ticket's delete, and the writes of the terminal
// tests' tables driven as they drive them (tests/terminals): the order pad's
// pizza OK and combination press, the pizza window's OK, and a recipe and a
// plate import each longer than a batch. Stalled, the fourth terminal's link
// holds the answer of each exchange of the write in turn for 2 seconds
// (within the 2.5 seconds after which a terminal asks about a silent answer),
// as Wi-Fi failing one terminal does; unstalled, the same write goes through
// at once. Each figure is the three tills' time a sale over the round (the
// round's seconds by its sales), so that a stalled write's beside the
// unstalled run (bench/pairs.txt) is the tills' sales a minute as a ratio;
// beside it, their longest sale.
// On a server only (KELVARO_BENCH_SERVER); registers nothing on the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"
#include "sales/rush_tills.h"
#include "terminals/locking_writes.h"

namespace {

using kelvaro::Database;
using kelvaro::Variant;
using namespace std::chrono_literals;

constexpr int kTills = 3;
constexpr auto kStall = 2s;      // each held answer
constexpr auto kBefore = 1s;     // selling before the write, and after it
constexpr auto kUnstalled = 6s;  // the selling time of a round without the stall

// A write of the fourth terminal: its rows set up (`n` a number of its own
// each time) and the commands up to the press; the press.
struct LockingWrite {
  const char* name;
  std::function<std::string(Database&, int)> ready;
  std::string press;
};

// A ticket of the walks' cashier on the walks' day, its new ID.
std::int64_t Ticket(Database& db, const char* payMethod, const char* status, std::int64_t empId,
                    const std::string& employee) {
  db.execute("INSERT INTO tblreceipt (Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, "
             "Subtotal, Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint, Delivered) VALUES "
             "('12/17/2026', '12', '2026', '5:00:00 PM', '90', 'Dine In', 'Bo', ?1, ?2, 12.5, 1.25, 13.75, 0, 0, "
             "?3, ?4, 'No', 'Yes', 'No')",
             {Variant(payMethod), Variant(status), Variant(empId), Variant(employee)});
  const std::int64_t id = db.lastInsertId();
  db.execute("INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
             "(?1, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')",
             {Variant(id)});
  return id;
}

// The retail rows: an item of its own in stock, then, at the fourth
// terminal, the shop retail for its sales screen, the manager's new ticket
// and the item entered, its line added when `added`.
std::string RetailTicket(Database& db, int n, bool added) {
  const std::string item = "Bench hammer " + std::to_string(n);
  db.execute("INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) VALUES "
             "(?1, ?2, 'Each', 'Each', '10', 'F', 1000)",
             {Variant("BR" + std::to_string(n)), Variant(item)});
  return "sql \"UPDATE tblBusiness SET Business = 'Retail'\"\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n"
         "click fraSales2.cmdNewSale\nselect fraSales2.cboSItem \"" + item + "\"\nset fraSales2.txtsQuantity \"2\"" +
         (added ? "\nclick fraSales2.cmdSAdd" : "");
}

// A write of the terminal tests' tables: its rows seeded, its window filled
// in and pressed as the tests do, each text with `rewrites` made (each
// "from" given as "to"), which keep it off what the tills use.
using Rewrites = std::vector<std::pair<std::string, std::string>>;
LockingWrite FromTable(const char* name, const kelvaro::testing::LostSave& save, const Rewrites& rewrites = {}) {
  const auto rewritten = [rewrites](std::string text) {
    for (const auto& [from, to] : rewrites)
      for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
  };
  return {name,
          [&save, rewritten](Database& db, int n) {
            kelvaro::testing::SeedRows(db, rewritten(kelvaro::testing::Numbered(save.seed, n)));
            return rewritten(kelvaro::testing::Numbered(save.open, n));
          },
          rewritten(kelvaro::testing::PressText(save))};
}

// The tills' cashier (7001) sells Walk items 1 to 6 and her tickets are
// counted after the round: the order pad's writes, made in the tests by her
// on Walk item 1, are made here by the manager on an item the tills leave
// alone (one a row, as a pizza's or a combination's setting of it stays from
// one round to the next).
Rewrites ByTheManagerOn(int item) {
  return {{"type fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin", "click fraSales2.cmdMgr"},
          {"'Walk item 1'", "'Walk item " + std::to_string(item) + "'"},
          {"cmdItem(1)", "cmdItem(" + std::to_string(item) + ")"}};
}

const kelvaro::testing::LostSave& Named(std::span<const kelvaro::testing::LostSave> table, const std::string& name) {
  const auto found = std::find_if(table.begin(), table.end(), [&](const auto& save) { return save.name == name; });
  if (found == table.end()) throw std::logic_error("no write " + name + " in the tests' tables");
  return *found;
}

const std::vector<LockingWrite>& Writes() {
  using kelvaro::testing::kMoreWrites;
  using kelvaro::testing::kSaves;
  using kelvaro::testing::LongWrites;
  static const std::vector<LockingWrite> writes = {
      {"refund",
       [](Database& db, int) {
         const std::int64_t id = Ticket(db, "Cash", "Paid", 7001, "Walk Cashier");
         return "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
                "set fraSales2.txtSInvoice \"" + std::to_string(id) + "\"\nset fraSales2.cmdSearch True\n"
                "click fraSales2.cmdRefund";
       },
       "click fraReceipt.Command1"},
      {"void",
       [](Database& db, int) {
         const std::int64_t id = Ticket(db, "Bill Later", "Pending", 1111, "Manager");
         return "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"" + std::to_string(id) +
                "\"\nset fraSales2.cmdSearch True\nset fraSales2.cmdSDelete.Enabled \"True\"\nanswer Yes\n"
                "click fraSales2.cmdSDelete";
       },
       "click fraVoid.cmdVoid"},
      {"close_out",
       [](Database& db, int n) {
         const std::int64_t empId = 880000 + n;
         const std::string name = "Shift " + std::to_string(n);
         db.execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (?1, ?2, ?3)",
                    {Variant(empId), Variant(name), Variant(std::to_string(empId))});
         db.execute("INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (?1, ?2, '------------')",
                    {Variant(empId), Variant(name)});
         Ticket(db, "Cash", "Paid", empId, name);
         return "show fraCollect\nselect fraCollect.cboEmployee \"" + name +
                "\"\ntype fraCollect.txtAmount \"13.75\"";
       },
       "answer No\nclick fraCollect.cmdComplete"},
      {"plate_save",
       [](Database& db, int n) {
         db.execute("DELETE FROM tblplates WHERE Plate = 'New'");
         db.execute("UPDATE tblMenuTab SET CategoryName = 'Main', Menu2 = 'Sides' WHERE Category = 1");
         return "show fraPlate\nclick fraPlate.cmdNew\ntype fraPlate.txtPlateName \"Dish " + std::to_string(n) +
                "\"\nselect fraPlate.cboSelect \"Main\"\nselect fraPlate.cboQuick(0) \"Sides\"\n"
                "set fraPlate.lblViewPrice \"8.5\"";
       },
       "click fraPlate.cmdSave"},
      // A driver on the clock, next in the queue, sends the one waiting
      // delivery out (an earlier round's taken off the list, its driver off
      // the queue).
      {"dispatch",
       [](Database& db, int n) {
         const std::int64_t empId = 8000 + n;  // the log-in box takes 4 digits
         const std::string name = "Driver " + std::to_string(n);
         db.execute("UPDATE tblreceipt SET SaleType = 'Pick Up' WHERE lower(trim(SaleType)) = 'delivery' AND "
                    "lower(trim(Delivered)) = 'no'");
         db.execute("DELETE FROM tblservers WHERE Duty = 'Driver'");
         db.execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (?1, ?2, ?3)",
                    {Variant(empId), Variant(name), Variant(std::to_string(empId))});
         db.execute("INSERT INTO tblclock (EmpID, Name, out) VALUES (?1, ?2, '')", {Variant(empId), Variant(name)});
         db.execute("INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES "
                    "(?1, ?2, 'Driver', 'IN', '5:00:00 PM', '------------', '1')",
                    {Variant(empId), Variant(name)});
         db.execute("INSERT INTO tblreceipt (Date, Time, Ticket, SaleType, Delivered, Address, EmpID, Employee) "
                    "VALUES ('12/17/2026', '4:50:00 PM', '97', 'Delivery', 'No', '1 Elm St', 7001, 'Walk Cashier')");
         return "show fraDispatch\ntype fraDispatch.txtEmpID \"" + std::to_string(empId) +
                "\"\nclick fraDispatch.cmdLogin\ngrid fraDispatch.flxg 1 1\nclick fraDispatch.cmdSelect";
       },
       "answer Yes\nclick fraDispatch.cmdDispatch"},
      // A retail till's line writes, which move the stock: the manager's new
      // ticket with two of an item of the round's own, and the line's add,
      // its rewrite to three, its delete, or the new ticket's delete. The shop is made a retail
      // one for this terminal's sales screen only, once the tills have
      // opened theirs as a restaurant's (FourthTerminal::prepare).
      {"retail_line_add", [](Database& db, int n) { return RetailTicket(db, n, false); },
       "click fraSales2.cmdSAdd"},
      {"retail_line_update",
       [](Database& db, int n) {
         return RetailTicket(db, n, true) + "\ngrid fraSales2.flxg 1 0\nset fraSales2.txtsQuantity \"3\"";
       },
       "click fraSales2.cmdSAdd"},
      {"retail_line_delete", [](Database& db, int n) { return RetailTicket(db, n, true) + "\ngrid fraSales2.flxg 1 0"; },
       "answer Yes\nclick fraSales2.cmdSDelete"},
      {"retail_ticket_delete", [](Database& db, int n) { return RetailTicket(db, n, true); },
       "click fraSales2.cmdSDelete"},
      FromTable("pizza_ok", Named(kSaves, "PizzaOk"), ByTheManagerOn(7)),
      FromTable("pizza_window_ok", Named(kMoreWrites, "PizzaWindowOk"), ByTheManagerOn(8)),
      FromTable("combination_press", Named(kSaves, "CombinationPress"), ByTheManagerOn(9)),
      FromTable("recipe_import", Named(LongWrites(), "LongRecipeImport")),
      // The plates' tab made the menu's second, the first being the tills' "Walk".
      FromTable("plate_import", Named(LongWrites(), "LongPlateImport"), {{"Menu1 = 'Entrees'", "Menu2 = 'Entrees'"}}),
  };
  return writes;
}

// The fourth terminal of a round: through its own proxy, its write set up
// and its window filled in as the tills start; pressed a second into the
// selling, its link stalled at each exchange in turn or not at all.
class FourthTerminal {
 public:
  FourthTerminal(const std::string& shop, const LockingWrite& write, int n)
      : shop_(shop), write_(write), n_(n) {
    int serverPort = 0;
    kelvaro::testing::ThroughProxy(shop, 0, &serverPort);
    proxy_ = std::make_unique<kelvaro::testing::PgProxy>("127.0.0.1", serverPort);
    if (!proxy_->ok()) throw std::runtime_error("the proxy did not start");
    address_ = kelvaro::testing::ThroughProxy(shop, proxy_->port());
  }

  // Its rows set up, on a connection let go after. The tills sell as a
  // restaurant's: the shop is one when they open their sales screens.
  void prepare() {
    const std::unique_ptr<Database> db = Database::open(shop_);
    db->execute("UPDATE tblBusiness SET Business = 'Restaurant'");
    commands_ = write_.ready(*db, n_);
  }
  // Started and filled in (on connections made now, after the tills').
  void ready() {
    terminal_ = std::make_unique<kelvaro::testing::WalkTerminal>(kelvaro::bench::ScratchFolder("stalled"), address_);
    terminal_->runner().run(kelvaro::bench::Commands(commands_));
  }

  // The press (in a round a second into the selling); its exchanges
  // counted. Stalled, each exchange's answer is held for kStall once the
  // server has answered.
  long long press(bool stalled, bool inRound = true) {
    if (inRound) std::this_thread::sleep_for(kBefore);
    proxy_->command("reset");
    std::atomic<bool> done = false;
    std::thread staller;
    if (stalled) {
      proxy_->command("hold-answer-after 0");
      staller = std::thread([&] {
        while (!done) {
          if (proxy_->settled() > 0) {
            std::this_thread::sleep_for(kStall);
            // The next exchange's answer held in turn, once this one's goes.
            proxy_->command("thaw-then-hold-answer-after 0");
          }
          std::this_thread::sleep_for(1ms);
        }
      });
    }
    // A write whose answer came too late says so in a box: the tills' figure
    // is what is measured, not the write's outcome.
    try {
      terminal_->runner().run(kelvaro::bench::Commands(write_.press));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", write_.name, e.what());
    }
    done = true;
    if (staller.joinable()) staller.join();
    proxy_->command("thaw");
    return proxy_->exchanges();
  }

 private:
  std::string shop_;
  const LockingWrite& write_;
  int n_;
  std::unique_ptr<kelvaro::testing::PgProxy> proxy_;
  std::string address_, commands_;
  std::unique_ptr<kelvaro::testing::WalkTerminal> terminal_;
};

const std::string& Shop() {
  static const std::string shop = [] {
    const std::string address = kelvaro::bench::BusyYearServerDatabase();
    // The tills' cashier, menu and items, once.
    kelvaro::testing::WalkTerminal setup(kelvaro::bench::ScratchFolder("stalled-setup"), address,
                                         kelvaro::testing::WalkSetup());
    return address;
  }();
  return shop;
}

int Next() {
  static int n = 0;
  return ++n;
}

// One round a run: the tills' time a sale over it.
void RunRoundOf(benchmark::State& state, const LockingWrite& write, bool stalled) {
  const std::string& shop = Shop();
  for (auto _ : state) {
    // The write's exchanges, counted on an unstalled press first, set the
    // stalled round's selling time: the stalls and a second each side.
    long long exchanges = 0;
    if (stalled) {
      FourthTerminal counting(shop, write, Next());
      counting.prepare();
      counting.ready();
      exchanges = counting.press(false, false);
    }
    FourthTerminal fourth(shop, write, Next());
    const auto selling =
        stalled ? std::chrono::duration_cast<kelvaro::bench::RushClock::duration>(kBefore * 2 + kStall * exchanges)
                : std::chrono::duration_cast<kelvaro::bench::RushClock::duration>(kUnstalled);
    long long pressed = 0;
    const kelvaro::bench::Round round =
        kelvaro::bench::RunRound(shop, kTills, selling, {[&] { fourth.prepare(); }, [&] { fourth.ready(); }, [&] { pressed = fourth.press(stalled); }});
    if (!round.stored || round.sales.empty()) {
      state.SkipWithError("a sale was lost or doubled, or none was rung up");
      return;
    }
    state.SetIterationTime(round.seconds / static_cast<double>(round.sales.size()));
    state.counters["sales_a_minute"] = kelvaro::bench::SalesAMinute(round);
    state.counters["write_exchanges"] = static_cast<double>(pressed);
    state.counters["longest_sale_s"] = *std::max_element(round.sales.begin(), round.sales.end());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!kelvaro::bench::BenchServer().empty()) {
    for (const LockingWrite& write : Writes()) {
      benchmark::RegisterBenchmark((std::string("BM_TillsBesideAWrite/") + write.name).c_str(),
                                   [&write](benchmark::State& s) { RunRoundOf(s, write, false); })
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((std::string("BM_TillsBesideAStalledWrite/") + write.name).c_str(),
                                   [&write](benchmark::State& s) { RunRoundOf(s, write, true); })
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
