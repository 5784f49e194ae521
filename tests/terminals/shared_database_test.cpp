// Several terminals ring up sales on one database at the same time, each a
// process of its own with its own program folder whose path file names the
// shared database; one terminal is killed in the middle of its sales, and
// one closes out an employee and shuts down (backup, compaction attempt)
// meanwhile. Nothing a terminal was told is stored may be missing. The same
// sales run on a database server, the terminals connecting over TCP.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/schema/schema_steps.h"
#include "fixtures/engine_shop.h"
#include "fixtures/private_server.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

extern char** environ;

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr int kSellers = 4;
constexpr int kSales = 25;

// The shop: a taxed menu of two items and an employee with tickets to close out.
constexpr const char* kShopScript = R"scn(now 12/17/2026 08:00:00
start
sql "UPDATE tblstatus SET salestax = '10'"
sql "INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, 'Drinks', '1')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (6, 'Tea', 3, 'T', 0.5, 'Drinks', '1')"
sql "INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 50)"
sql "INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, Delivered) VALUES (201, '1/15/2008', '5:00:00 PM', 'Delivery', 'Cash', 25, 12, 'Sam Server', 'No', 'No')"
sql "INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, Delivered) VALUES (202, '1/15/2008', '6:00:00 PM', 'Delivery', 'Cash', 10, 12, 'Sam Server', 'No', 'Yes')"
sql "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CDT, Closed) VALUES ('01/15/2008', 'Sam Server', '12', '10', '10', 'No')"
)scn";

// One cash sale of two of the item on the order pad's button `item`, told
// "CHECK-OUT COMPLETED" with the total `total`, from the sales screen.
std::string SaleSteps(int item, const char* total) {
  std::ostringstream s;
  s << "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nexpect nomsg\n"
    << "click fraQuick.cmdItem(" << item << ")\nclick fraQuick.cmdItem(" << item << ")\nexpect nomsg\n"
    << "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nexpect nomsg\n"
    << "expect fraReceipt.lblTotal.Caption == \"" << total << "\"\n"
    << "click fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"20\"\nclick fraReceipt.Command2\n"
    << "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\nexpect unloaded fraReceipt\n";
  return s.str();
}

// `sales` such sales after the start-up and the log-in.
std::string SalesScript(int item, int sales, const char* total) {
  std::string s = "now 12/17/2026 18:30:00\nprinters \"PDF\"\nstart\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n";
  for (int i = 0; i < sales; ++i) s += SaleSteps(item, total);
  return s;
}

// The office closes out the employee the shop script gave two tickets, then
// shuts down: the month's totals, the backup and the compaction, which the
// other terminals' connections must turn away.
constexpr const char* kOfficeScript = R"scn(now 01/15/2008 23:00:00
printers "PDF"
start
show fraCollect
select fraCollect.cboEmployee "Sam Server"
expect fraCollect.lblTotal.Caption == "75.00"
type fraCollect.txtAmount "75"
answer No
click fraCollect.cmdComplete
expect msg "Employee Close Out Is Complete, Print Close-Out Report ?" title "Employee Close Out"
close fraCollect
answer Yes
click fraMenu.mnuUpdate
click fraShutdown.cmdShutdown
expect unloaded fraMenu
expect file "VardaBackup.mdb" exists
)scn";

class Terminal {
 public:
  Terminal(const fs::path& folder, const fs::path& database, const std::string& script) : folder_(folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "DefaultPath.txt") << database.string() << "\r\n";
    std::ofstream(folder / "terminal.scn") << script;
  }

  // The scenario runner on the terminal's script, in its folder.
  void start() {
    start(KELVARO_SCRIPT, {(folder_ / "terminal.scn").string(), "--home", folder_.string()});
  }
  void start(const std::string& program, std::vector<std::string> args) {
    const std::string log = (folder_ / "terminal.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }

  void kill() const { ::kill(pid_, SIGKILL); }
  bool running() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

  // The exit code, or -1 when the process was killed; its log on failure.
  int wait() {
    int status = 0;
    if (!waited_) {
      ::waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      waited_ = true;
    }
    return status_;
  }
  std::string log() const {
    std::ifstream in(folder_ / "terminal.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
  pid_t pid_ = 0;
  int status_ = 0;
  bool waited_ = false;
};

std::int64_t Count(Database& db, const std::string& sql) { return db.scalar(sql).toInt64(); }

// Every paid sale of the day is whole: paid in cash with its two lines, which
// make its total; the day's ticket numbers are unique; no payment without its
// status, no line without its ticket.
void ExpectSalesWhole(Database& db) {
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblreceipt r WHERE Status = 'Paid' AND Date = '12/17/2026' AND"
                      " (SELECT count(*) FROM tblsales s WHERE s.Invoice = r.ID) <> 2"),
            0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM (SELECT Ticket FROM tblreceipt WHERE Date = '12/17/2026'"
                      " GROUP BY Ticket HAVING count(*) > 1)"),
            0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblreceipt WHERE Date = '12/17/2026' AND (Ticket IS NULL OR Ticket = '')"),
            0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblreceipt WHERE Date = '12/17/2026' AND (PayMethod IS NULL) <> (Status IS NULL)"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblsales s WHERE NOT EXISTS (SELECT 1 FROM tblreceipt r WHERE r.ID = "
                      "s.Invoice)"),
            0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblreceipt r WHERE Status = 'Paid' AND Date = '12/17/2026' AND"
                      " abs(Total - (SELECT sum(Total) FROM tblsales s WHERE s.Invoice = r.ID)) > 0.001"),
            0);
}

// Every sale the tills were told was completed is stored whole; the killed
// terminal's sales are each whole or not paid at all. No ticket is given up
// here, so the day's numbers run from 1 without a gap.
void ExpectEverySaleWhole(Database& db, int sellers) {
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblreceipt WHERE Total = 4.4 AND Status = 'Paid' AND PayMethod = 'Cash'"
                      " AND cash = 4.4"),
            sellers * kSales);
  ExpectSalesWhole(db);
  EXPECT_EQ(Count(db, "SELECT count(*) - max(CAST(Ticket AS INTEGER)) FROM tblreceipt WHERE Date = '12/17/2026'"), 0);
  EXPECT_GE(Count(db, "SELECT count(*) FROM tblreceipt WHERE Total = 6.6 AND Status = 'Paid'"), 5);
}

// Kills `killed` once it has finished a few sales, in the middle of another.
void KillMidSale(Terminal& killed, const fs::path& database) {
  {
    auto watcher = Database::open(database);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (killed.running() && std::chrono::steady_clock::now() < deadline &&
           Count(*watcher, "SELECT count(*) FROM tblreceipt WHERE Total = 6.6 AND Status = 'Paid'") < 5)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(17));
  killed.kill();
  EXPECT_EQ(killed.wait(), -1) << "the terminal ended before it was killed:\n" << killed.log();
}

TEST(SharedDatabase, TerminalsSellAtOnceAndLoseNothing) {
  TempFolder temp;
  const fs::path shop = temp / "shop";
  const fs::path database = shop / "varda.mdb";
  {
    Terminal maker(shop, database, kShopScript);
    maker.start();
    ASSERT_EQ(maker.wait(), 0) << maker.log();
  }

  std::vector<Terminal> terminals;
  terminals.reserve(kSellers + 2);
  for (int i = 0; i < kSellers; ++i)
    terminals.emplace_back(temp / ("till" + std::to_string(i)), database, SalesScript(1, kSales, "4.40"));
  terminals.emplace_back(temp / "killed", database, SalesScript(2, kSales, "6.60"));
  terminals.emplace_back(temp / "office", database, kOfficeScript);
  for (Terminal& t : terminals) t.start();

  // The killed terminal dies once it has finished a few sales, in the middle of
  // another.
  KillMidSale(terminals[kSellers], database);

  for (std::size_t i = 0; i < terminals.size(); ++i) {
    if (i == static_cast<std::size_t>(kSellers)) continue;
    EXPECT_EQ(terminals[i].wait(), 0) << terminals[i].folder() << "\n" << terminals[i].log();
  }

  auto db = Database::open(database);
  EXPECT_TRUE(db->integrityCheck());
  ExpectEverySaleWhole(*db, kSellers);
  // The close-out finished while the tills sold.
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblreceipt WHERE ID IN (201, 202) AND collected = 'Yes'"), 2);
  // The shut-down's backup is one complete file on its own, without a log beside it.
  const fs::path backup = temp / "office" / "VardaBackup.mdb";
  EXPECT_FALSE(fs::exists(backup.string() + "-wal"));
  EXPECT_TRUE(Database::open(backup)->integrityCheck());
}

// Eight terminals on separate computers, as the shop's database server sees them: each connects
// over TCP, seven sell 25 sales each and the eighth is killed in the middle of its sales.
TEST(SharedServerDatabase, EightTerminalsSellOverTcpAndLoseNothing) {
  constexpr int kServerSellers = 7;
  std::optional<testing::ServerDatabase> server;
  const fs::path database = testing::ShopDatabase({.onServer = true}, server);
  if (database.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  TempFolder temp;
  {
    Terminal maker(temp / "shop", database, kShopScript);
    maker.start();
    ASSERT_EQ(maker.wait(), 0) << maker.log();
  }
  std::vector<Terminal> terminals;
  terminals.reserve(kServerSellers + 1);
  for (int i = 0; i < kServerSellers; ++i)
    terminals.emplace_back(temp / ("till" + std::to_string(i)), database, SalesScript(1, kSales, "4.40"));
  terminals.emplace_back(temp / "killed", database, SalesScript(2, kSales, "6.60"));
  for (Terminal& t : terminals) t.start();
  KillMidSale(terminals[kServerSellers], database);
  for (int i = 0; i < kServerSellers; ++i)
    EXPECT_EQ(terminals[static_cast<std::size_t>(i)].wait(), 0) << terminals[static_cast<std::size_t>(i)].folder()
                                                                 << "\n" << terminals[static_cast<std::size_t>(i)].log();
  ExpectEverySaleWhole(*Database::open(database), kServerSellers);
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> result;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) result.push_back(line);
  return result;
}

// A shop on a server of the test's own, with tills that sell through its outages (outage-till).
class OutageShop {
 public:
  static constexpr int kSalesAfter = 5;

  OutageShop() : server_(temp_ / "run") {}
  // Starts the server, makes the shop and starts `tills` tills; false when the server did not start.
  bool open(int tills) {
    if (!server_.ok()) return false;
    Database::open(server_.address("postgres"))->execute("CREATE DATABASE shop");
    database_ = server_.tcpAddress("shop");
    RunAllSchemaSteps(*Database::open(database_));
    Terminal maker(temp_ / "shop", database_, kShopScript);
    maker.start();
    EXPECT_EQ(maker.wait(), 0) << maker.log();
    tills_.reserve(static_cast<std::size_t>(tills) + 1);
    for (int i = 0; i < tills; ++i) startTill("till" + std::to_string(i), false);
    return true;
  }
  Terminal& startTill(const std::string& name, bool starting) {
    Terminal& till = tills_.emplace_back(temp_ / name, database_, SaleSteps(1, "4.40"));
    std::vector<std::string> args = {till.folder().string(), (till.folder() / "terminal.scn").string(),
                                     (till.folder() / "events").string(), std::to_string(kSalesAfter)};
    if (starting) args.emplace_back("starting");
    till.start(KELVARO_OUTAGE_TILL, args);
    return till;
  }
  // Waits until every till has sold a few sales.
  void waitUntilSelling() {
    const auto selling = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const auto allSelling = [&] {
      for (const Terminal& t : tills_)
        if (std::ranges::count(Lines(t.folder() / "events"), std::string("sold")) < 3) return false;
      return true;
    };
    while (!allSelling() && std::chrono::steady_clock::now() < selling)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Each till's events: sales, then the failed steps of the outage, each with the lost connection's
  // box, then sales again; the sales told completed, counted.
  std::int64_t expectOutageEvents() {
    std::int64_t told = 0;
    for (const Terminal& t : tills_) {
      // A till started in the outage begins with the start-up's waits.
      enum { Before, During, After } phase = Before;
      int before = 0, after = 0;
      bool started = false;
      for (const std::string& event : Lines(t.folder() / "events")) {
        if (event.starts_with("waited")) {
          EXPECT_NE(phase, After) << t.folder() << ": " << event;
          phase = During;
          started = true;
          continue;
        }
        if (event == "sold") {
          ++told;
          if (phase == During) phase = After;
          (phase == After ? after : before) += 1;
          continue;
        }
        EXPECT_EQ(phase == After ? 1 : 0, 0) << t.folder() << ": a step failed after the till sold again: " << event;
        phase = During;
        EXPECT_EQ(event.find("silent"), std::string::npos) << t.folder() << ": " << event;
        EXPECT_NE(event.find("box Error Reporting|Error Number = 3151 "), std::string::npos) << t.folder() << ": " << event;
      }
      if (!started) {
        EXPECT_GE(before, 3) << t.folder();
      }
      EXPECT_GE(after, kSalesAfter) << t.folder();
    }
    return told;
  }
  // Every sale told completed is stored whole; one whose commit reached the server as the connection
  // went may be stored though its till was told of the failure.
  void expectNothingLost(std::int64_t told) {
    auto db = Database::open(database_);
    const std::int64_t paid = Count(*db, "SELECT count(*) FROM tblreceipt WHERE Total = 4.4 AND Status = 'Paid'"
                                         " AND PayMethod = 'Cash' AND cash = 4.4");
    EXPECT_GE(paid, told);
    EXPECT_LE(paid, told + static_cast<std::int64_t>(tills_.size()));
    ExpectSalesWhole(*db);
  }
  void printLogsOnFailure() {
    if (::testing::Test::HasFailure())
      for (const Terminal& t : tills_) std::cerr << t.folder() << ":\n" << t.log();
  }

  TempFolder temp_;
  testing::PrivateServer server_;
  std::string database_;
  std::vector<Terminal> tills_;
};

// Four tills sell on a server of the test's own, which is killed in the middle of their sales and
// started again. Each till shows the "Error Reporting" box with the lost connection for the steps
// that failed meanwhile and for nothing else, sells again without a new program run, and every sale
// it was told was completed is stored whole; nothing half-written is left.
TEST(SharedServerDatabase, TillsCarryOnAfterTheServerIsKilledAndRestarted) {
  OutageShop shop;
  ASSERT_TRUE(shop.open(4)) << "the test's own server did not start";
  shop.waitUntilSelling();
  ASSERT_TRUE(shop.server_.control("kill"));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(shop.server_.control("restart"));
  for (Terminal& t : shop.tills_) EXPECT_EQ(t.wait(), 0) << t.folder() << " did not sell again\n" << t.log();
  shop.expectNothingLost(shop.expectOutageEvents());
  shop.printLogsOnFailure();
}

// The steady clock's milliseconds after each "shown " in an event line.
std::vector<std::int64_t> ShownTimes(const std::string& event) {
  std::vector<std::int64_t> times;
  for (std::size_t at = event.find("shown "); at != std::string::npos; at = event.find("shown ", at + 1))
    times.push_back(std::stoll(event.substr(at + 6)));
  return times;
}

std::int64_t SteadyMs(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Four tills sell on a server of the test's own whose processes are stopped for 30 s, as a hung host
// or a pulled cable looks to them, and a fifth till starts meanwhile. No till waits out the freeze:
// each selling till shows the lost connection within 15 s of the freeze and again within 15 s at
// each further step; the starting till is asked "Database Server" within 15 s of its start, Retry
// its default, and again within 15 s of each Retry. After the thaw every till sells again without a
// new program run, and every sale told completed is stored whole.
TEST(SharedServerDatabase, TillsNeverHangOnAFrozenServer) {
  constexpr std::int64_t kBound = 15000;  // ms
  constexpr auto kFreeze = std::chrono::seconds(30);
  OutageShop shop;
  ASSERT_TRUE(shop.open(4)) << "the test's own server did not start";
  shop.waitUntilSelling();
  const auto frozen = std::chrono::steady_clock::now();
  ASSERT_TRUE(shop.server_.control("freeze"));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const auto started = std::chrono::steady_clock::now();
  shop.startTill("starting", true);
  std::this_thread::sleep_for(kFreeze - (std::chrono::steady_clock::now() - frozen));
  const auto thawed = std::chrono::steady_clock::now();
  ASSERT_TRUE(shop.server_.control("thaw"));
  for (Terminal& t : shop.tills_) EXPECT_EQ(t.wait(), 0) << t.folder() << " did not sell again\n" << t.log();

  // The boxes each till showed during the freeze, in order, from the freeze (or its start) on; the
  // gaps between them and to the thaw.
  for (const Terminal& t : shop.tills_) {
    const bool starter = t.folder().filename() == "starting";
    std::vector<std::int64_t> shown = {SteadyMs(starter ? started : frozen)};
    for (const std::string& event : Lines(t.folder() / "events")) {
      if (starter && event.starts_with("waited")) {
        EXPECT_NE(event.find("answer Retry"), std::string::npos) << event;
      }
      if (starter != event.starts_with("waited")) continue;
      for (const std::int64_t at : ShownTimes(event))
        if (at > shown.front() && at < SteadyMs(thawed)) shown.push_back(at);
    }
    EXPECT_GE(shown.size(), 2u) << t.folder() << ": no box during the freeze";
    shown.push_back(SteadyMs(thawed));
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_LE(shown[i] - shown[i - 1], kBound) << t.folder() << ": nothing shown for " << shown[i] - shown[i - 1]
                                                 << " ms (box " << i << ")";
  }
  shop.expectNothingLost(shop.expectOutageEvents());
  shop.printLogsOnFailure();
}

// Two terminals import recipe files into one book at the same time. Each
// import takes the ids of its rows under its write lock: every recipe is
// stored whole once, its rows carry their own ids in their link copies, and
// the name both files use is stored once as it was and once with " - New".
TEST(SharedDatabase, TerminalsImportRecipesAtOnce) {
  constexpr int kRecipes = 1'500;
  constexpr int kLines = 12;
  TempFolder temp;
  const fs::path shop = temp / "shop";
  const fs::path database = shop / "varda.mdb";
  {
    Terminal maker(shop, database, "start\n");
    maker.start();
    ASSERT_EQ(maker.wait(), 0) << maker.log();
  }
  const auto mealMaster = [](const std::string& prefix) {
    std::string file;
    for (int r = 0; r <= kRecipes; ++r) {
      const std::string title = r == kRecipes ? std::string("Shared pie") : prefix + " " + std::to_string(r);
      file += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: " + title +
              "\r\n Categories: Test\r\n      Yield: 4\r\n\r\n";
      for (int l = 0; l < kLines; ++l) file += "      1 c  flour\r\n";
      file += "\r\n  Mix.\r\n\r\nMMMMM\r\n\r\n";
    }
    return file;
  };
  const char* kImport =
      "start\nshow frmMain2\nchoose \"book.mmf\"\nclick frmMain2.Import\n"
      "expect msg \"Recipe Import May Take Some Time, Please Be Patient\"\n"
      "expect msg \"Import Complete\" title \"Kelvaro Point Of Sale\"\nexpect nomsg\n";
  std::vector<Terminal> terminals;
  terminals.reserve(2);
  for (const char* name : {"Ann", "Bo"}) {
    terminals.emplace_back(temp / name, database, kImport);
    std::ofstream(temp / name / "book.mmf", std::ios::binary) << mealMaster(name);
  }
  for (Terminal& t : terminals) t.start();
  for (Terminal& t : terminals) EXPECT_EQ(t.wait(), 0) << t.folder() << "\n" << t.log();

  auto db = Database::open(database);
  EXPECT_TRUE(db->integrityCheck());
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblrecipedetails WHERE Recipe LIKE 'Ann *' OR Recipe LIKE 'Bo *'"),
            2 * kRecipes);
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblrecipedetails WHERE Recipe IN ('Shared Pie', 'Shared Pie - New')"), 2);
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblrecipedetails WHERE RecipeID IS NOT CAST(ID AS TEXT)"), 0);
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblrecipedetails r WHERE (SELECT count(*) FROM tblingredients i WHERE "
                       "i.RecipeID = r.ID) <> " + std::to_string(kLines)),
            0);
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM tblingredients WHERE ingredientid2 IS NOT CAST(ingredientid AS TEXT) OR "
                       "recipeid2 IS NOT CAST(RecipeID AS TEXT)"),
            0);
}

}  // namespace
}  // namespace kelvaro
