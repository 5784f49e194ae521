// Presses on a server whose rows another terminal changes between the
// press's read and its commit (the commit's request held on the terminal's
// link meanwhile): changed before one try, the press goes on as the rows now
// stand; before every try, the user is told once that nothing was stored and
// the window shows what stands.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

struct Case {
  const char* name;
  std::function<void()> change;  // the other terminal's, before each held commit
  int times;                     // how many of the press's tries it meets
  const char* box;               // a box the press shows once ("" for none)
  const char* shown;             // expectations of the window after the press
  const char* stored;            // the SQL's answer after the press
};

// The terminal's press: opened with `open`, then `press`, its write's first
// read `ahead` exchanges in, each try's reads `reads` exchanges.
struct Press {
  const char* open;
  const char* press;
  int ahead = 0;
  int reads = 1;
};

// Each case on a fresh terminal: the press made while the case's change
// comes, then the boxes it showed and what it shows.
void RunCases(testing::ProxiedShop& shop, Database& server, const Press& p, const char* stored,
              const std::vector<Case>& cases, const std::function<void()>& seed) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seed();
    testing::TempFolder folder;
    testing::WalkTerminal till(folder.path(), shop.address());
    till.runner().run(script::parseScript(p.open, "open"));
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    testing::PressWhileChanged(shop.proxy(), till, p.press, c.times, c.change, p.ahead + p.reads - 1, p.reads);
    // The case's box once, and one telling of a change only when every try met one.
    std::string boxes;
    int told = 0, changed = 0;
    const std::vector<DialogRecord> all = dialogs.messages();
    for (std::size_t i = before; i < all.size(); ++i) {
      const std::string& text = all[i].text;
      boxes += text + "\n";
      told += *c.box && text.find(c.box) != std::string::npos;
      changed += text.find("changed at another terminal") != std::string::npos;
    }
    EXPECT_EQ(told, *c.box ? 1 : 0) << boxes;
    EXPECT_EQ(changed, c.times < kCheckedWriteTries ? 0 : 1) << boxes;
    till.runner().run(script::parseScript(c.shown, "shown"));
    EXPECT_EQ(server.scalar(stored).toTextOrEmpty(), c.stored);
  }
}

// A shop on the test run's server behind the test's proxy, and the other
// terminal's connection to it.
class ToldChangedElsewhere : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    ASSERT_TRUE(shop.open());
    server = Database::open(shop.db().tcpAddress());
  }
  testing::ProxiedShop shop;
  std::unique_ptr<Database> server;
};

// The employee both time-clock roads press for (91, Dee Fox), and the change
// of hers another terminal makes before each try: a phone given or taken.
void AddDeeFox(Database& server) {
  server.execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (91, 'Dee Fox', 'Hourly', 12)");
}
std::function<void()> PhoneChanged(Database& server) {
  return [&server] {
    server.execute("UPDATE tblemployee SET Phone = CASE WHEN Phone IS NULL THEN '' END WHERE EmpID = 91");
  };
}

TEST_F(ToldChangedElsewhere, DutyLogInKeepsTheEmployeeForLogInAgain) {
  AddDeeFox(*server);
  const std::vector<Case> cases = {
      {"logged in at another terminal",
       [&] { server->execute("INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (91, 'Dee Fox', 50, 'Server')"); },
       1, "This Employee Is Already Logged In.", "expect visible fraLogin\n", "1"},
      {"the employee given a phone every time",
       PhoneChanged(*server),
       kCheckedWriteTries,
       "The employee's duty records were changed at another terminal while they were read: nothing was stored. "
       "Press LOG IN again to log in as they now stand.",
       "expect visible fraLogin\nexpect fraLogin.txtEmpID.Text == \"91\"\nexpect fraLogin.lblDuty.Caption == "
       "\"Cashier\"\n",
       "0"},
  };
  RunCases(shop, *server,
           {"show fraLogin\nclick fraLogin.cmdCashier\nset fraLogin.txtEmpID \"91\"\n", "click fraLogin.cmdLogin\n"},
           "SELECT count(*) FROM tblservers WHERE EmpID = 91", cases,
           [&] { server->execute("DELETE FROM tblservers WHERE EmpID = 91"); });
}

// ENTER on the clock terminal: clocked in at another terminal meanwhile,
// the press clocks that shift out; the employee changed before every try,
// the ID stays for ENTER again and no status box shows.
TEST_F(ToldChangedElsewhere, ClockPunchKeepsTheIdForEnterAgain) {
  AddDeeFox(*server);
  const std::vector<Case> cases = {
      {"clocked in at another terminal",
       [&] {
         server->execute("INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, paid, JobCode, Rate, Type) "
                         "VALUES ('12/17/2026', '5', 91, 'Dee Fox', '9:00 AM', '', 0, 'Pending', 'JB1', 12, 'R')");
       },
       1, "", "expect fraClockStatus.lblStatus.Caption == \"CLOCK OUT\"\nexpect fraSignIN.txtID.Text == \"\"\n",
       "1|0"},
      {"the employee given a phone every time",
       PhoneChanged(*server),
       kCheckedWriteTries,
       "This employee's clock records were changed at another terminal while they were read: nothing was stored. "
       "Press ENTER again to clock in or out as they now stand.",
       "expect unloaded fraClockStatus\nexpect fraSignIN.txtID.Text == \"91\"\n", "0|0"},
  };
  RunCases(shop, *server, {"click fraMenu.Command2\ntype fraSignIN.txtID \"91\"\n", "click fraSignIN.Command1\n"},
           "SELECT count(*) || '|' || count(CASE WHEN out = '' THEN 1 END) FROM tblclock WHERE EmpID = 91", cases,
           [&] { server->execute("DELETE FROM tblclock WHERE EmpID = 91"); });
}

// A text restore of the categories: the category its file names renamed at
// another terminal before every try is told once after the run, nothing
// restored, and the window closes as after any failed run.
TEST_F(ToldChangedElsewhere, TextRestoreRefusedIsToldOnceAfterTheRun) {
  const std::vector<Case> cases = {
      {"renamed every time",
       [&] {
         server->execute("UPDATE tblcategory SET category = CASE WHEN category = 'Soup' COLLATE BINARY THEN 'soup' "
                         "ELSE 'Soup' END WHERE lower(category) = 'soup'");
       },
       kCheckedWriteTries,
       "The lists were changed at another terminal while they were read: nothing was restored. Press Restore "
       "again to restore them as they now stand.",
       "expect unloaded fraBackup\n", kCheckedWriteTries % 2 ? "soup" : "Soup"},
  };
  RunCases(shop, *server,
           {"file \"Backup/categories.csv\" \"Soup\"\nshow frmMain2\nclick frmMain2.RestoreAutobackup\nclick "
            "fraBackup.Check3\n",
            "click fraBackup.Command2\n"},
           "SELECT string_agg(category, ',' ORDER BY ID) FROM tblcategory WHERE lower(category) = 'soup'", cases, [&] {
             server->execute("DELETE FROM tblcategory WHERE lower(category) = 'soup'");
             server->execute("INSERT INTO tblcategory (category) VALUES ('Soup')");
           });
}

// A line added in the menu item editor: the item's lines changed at another
// terminal before one try, the line goes in on the lines as they stand;
// before every try, the user is told and the grid shows the lines as they
// now stand.
TEST_F(ToldChangedElsewhere, MenuItemLineRefusedShowsTheLinesAsTheyStand) {
  const auto raised = [&] { server->execute("UPDATE tblplateitems SET cost = cost + 1 WHERE PlateID = 2"); };
  const std::string cost = std::to_string(3 + kCheckedWriteTries);
  const std::string shownRaised = "expect fraPlate.flxg.Rows == \"2\"\nexpect fraPlate.flxg.TextMatrix(1,3) == \"" +
                                  cost + ".00\"\n";
  const std::string stored = "1|" + cost;
  const std::vector<Case> cases = {
      {"a line's cost raised once", raised, 1, "", "expect fraPlate.flxg.Rows == \"3\"\n", "2|5"},
      {"a line's cost raised every time", raised, kCheckedWriteTries,
       "The menu item's lines were changed at another terminal while they were read; nothing was stored.",
       shownRaised.c_str(), stored.c_str()},
  };
  RunCases(shop, *server,
           {"show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\nset fraPlate.txtQuantity "
            "\"2\"\nset fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Bread\"\nset fraPlate.txtCost \"1\"\n",
            "click fraPlate.cmdAdd\n"},
           "SELECT count(*) || '|' || CAST(round(sum(cost)) AS INTEGER) FROM tblplateitems WHERE PlateID = 2", cases, [&] {
             for (const char* table : {"tblplates", "tblplateitems"}) server->execute(std::string("DELETE FROM ") + table);
             server->execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
             server->execute(
                 "INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost, price, Description) VALUES (2, "
                 "'Stew', 'Main', '1', 'Entrees', 0, 3, 5, 'Hot')");
             server->execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, "
                             "'Ea.', 'Beef', 3, '93')");
           });
}

// New Cash Drop for a driver whose record (the one the window lists them
// by) was closed at another terminal: one opened there before each try's
// commit, and closed again before the next try's read, refuses every try:
// the user is told once, and the window shows the record that now stands
// open.
TEST_F(ToldChangedElsewhere, NewDropRefusedShowsTheRecordThatStands) {
  testing::PgProxy& proxy = shop.proxy();
  server->execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 0)");
  server->execute("INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
                  "('12/17/2026', 'Sam Server', '12', '40', '0', '0', '0', '0', '0', '40', 'No')");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript(
      "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Sam Server\"\n", "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  // Each try's read held (the record closed meanwhile), then its commit (one
  // opened): the commit comes next to its read; a refused one's rollback
  // comes before the next read.
  ASSERT_EQ(proxy.command("stall-one-after 0"), "ok");
  std::thread other([&] {
    for (int held = 1; held <= 2 * kCheckedWriteTries; ++held) {
      for (int i = 0; i < 500 && proxy.held() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (held % 2)
        server->execute("UPDATE tblDriver SET Closed = 'Yes'");
      else
        server->execute("INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) "
                        "VALUES ('12/17/2026', 'Sam Server', '12', '25', '0', '0', '0', '0', '0', '25', 'No')");
      proxy.command(held == 2 * kCheckedWriteTries ? "thaw"
                                                   : held % 2 ? "thaw-then-stall-one-after 0"
                                                              : "thaw-then-stall-one-after 1");
    }
  });
  till.runner().run(script::parseScript("set fraCollect.cmdNewDrop True\n", "press"));
  other.join();
  ASSERT_EQ(proxy.command("thaw"), "ok");
  std::string boxes;
  const std::vector<DialogRecord> all = dialogs.messages();
  for (std::size_t i = before; i < all.size(); ++i) boxes += all[i].text + "\n";
  EXPECT_EQ(boxes,
            "Error Number = 3197\rError Description = The employee's day records were changed at another terminal "
            "while they were read: nothing was stored.\rError Source = DAO.Database\n");
  till.runner().run(script::parseScript("expect loaded fraCollect\nexpect fraCollect.lblCDStatus.Caption == "
                                        "\"UPDATE\"\nexpect fraCollect.txtCashdrop(0).Text == \"25.00\"\n",
                                        "shown"));
  EXPECT_EQ(server->scalar("SELECT count(CASE WHEN Closed = 'No' THEN 1 END) || '|' || count(*) FROM tblDriver")
                .toTextOrEmpty(),
            "1|" + std::to_string(1 + kCheckedWriteTries));
}

// The monthly view saves the month's totals first: the month's row removed
// or added at another terminal before every try is told, and the view then
// lists the months as they stand.
TEST_F(ToldChangedElsewhere, MonthlyTotalsRefusedShowTheMonthsAsTheyStand) {
  const auto toggle = [&] {
    if (server->scalar("SELECT count(*) FROM tblmonthly WHERE Period = '122026'").toInt64() > 0)
      server->execute("DELETE FROM tblmonthly WHERE Period = '122026'");
    else
      server->execute("INSERT INTO tblmonthly (Month, Year, Period, Expenses) VALUES ('12', '2026', '122026', 7)");
  };
  constexpr const char* kShown =
      "expect fraDisplay.Caption == \"View : Monthly Sales And Expense Report\"\nexpect visible fraDisplay\n";
  const std::vector<Case> cases = {
      // The row the opening stored removed at another terminal: added anew.
      {"the month's row removed meanwhile", toggle, 1, "", kShown, "1|0"},
      {"the month's row added and removed every time", toggle, kCheckedWriteTries,
       "The monthly totals were changed at another terminal while they were read: nothing was stored.", kShown,
       kCheckedWriteTries % 2 ? "0|" : "1|7"},
  };
  // The view opened twice before, so that the press's reads are its own
  // (the month's eight, on a month without purchases or sales, then the
  // commit) and the month's row stands.
  RunCases(shop, *server,
           {"click fraMenu.cmdReports\nclick fraReportMenu.cmdSchedule\nclose fraDisplay\nclick fraReportMenu.cmdSchedule\nclose fraDisplay\n",
            "click fraReportMenu.cmdSchedule\n", 0, 8},
           "SELECT count(*) || '|' || coalesce(max(Expenses)::text, '') FROM tblmonthly WHERE Period = '122026'",
           cases, [&] { server->execute("DELETE FROM tblmonthly"); });
}

}  // namespace
}  // namespace kelvaro
