// The exchanges a terminal waits for on a server, counted by a proxy between
// the terminal and the server: a cashier's ten-item cash sale and a
// manager's round of the back office, each action and each walk within its
// count (tests/fixtures/round_trip_walk.h).
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/database/step_scope.h"
#include "core/schema/schema_steps.h"
#include "fixtures/other_terminal.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/kept_rows.h"
#include "platform/data/queued_write.h"
#include "sales/refresh_sale.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"

namespace kelvaro {
namespace {

using testing::PgProxy;
using testing::ServerDatabase;
using testing::TempFolder;
using testing::Walk;
using testing::WriteOnAnotherTerminal;

// A walk's total and its largest action at most; the actions named in
// `own` are held to a count of their own instead.
struct Ceiling {
  long long total, action;
  std::vector<std::pair<std::string, long long>> own = {};
};

// The actions that only change the screen: no exchange at all.
const std::vector<std::pair<std::string, long long>> kScreenOnly = {
    {"cash", 0},
    {"hand in", 0},
    {"close the summary", 0},
    {"close the listing", 0},
    {"close the employee file", 0},
    {"close the back office", 0},
    {"close the inventory", 0},
    {"close the recipe manager", 0},
};

// Keeps every table of the shop from the server's autovacuum, which may
// analyse a table at any moment and change what the server does with a
// kept statement: an action's count is its own alone.
void KeepFromAutovacuum(const ServerDatabase& server) {
  const std::unique_ptr<Database> shop = Database::open(server.tcpAddress());
  std::vector<std::string> tables;
  shop->forEachRow("SELECT tablename FROM pg_tables WHERE schemaname = 'public'", {},
                   [&](const std::vector<Variant>& row) { tables.push_back(row[0].toTextOrEmpty()); });
  for (const std::string& table : tables) shop->execute("ALTER TABLE " + table + " SET (autovacuum_enabled = false)");
}

// A private server with the shop's tables, reached through a counting proxy
// that makes each round trip 30 ms longer, as on a slow network: a batch the
// client writes in two parts (a sync inside it) then reaches the proxy whole
// before any answer, and counts once, as it costs once. (At 10 ms a loaded
// machine running the sanitizer's build sometimes split the print's batch.)
// The shop's terminals have sold before: the change counters of the tables
// the terminals keep rows of have their triggers. The test is skipped when
// no server runs.
class RoundTrips : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db_.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    {
      const std::unique_ptr<Database> shop = Database::open(db_.tcpAddress(), true);
      RunAllSchemaSteps(*shop);
      if (soldBefore()) shop->tableChanges(testing::KeptTables());
      // A version behind: the first terminal's start brings the schema up to date.
      else shop->setSchemaVersion(kSchemaVersion - 1);
    }
    KeepFromAutovacuum(db_);
    int serverPort = 0;
    testing::ThroughProxy(db_.tcpAddress(), 0, &serverPort);
    proxy_.emplace("127.0.0.1", serverPort, 30);
    ASSERT_TRUE(proxy_->ok());
    address_ = testing::ThroughProxy(db_.tcpAddress(), proxy_->port());
  }
  virtual bool soldBefore() const { return true; }

  // A terminal of a folder of its own, started with the script lines
  // `setup`, on the shop through the proxy (or on `database`).
  testing::WalkTerminal& Terminal(const std::string& setup = "", const std::string& database = {},
                                  bool started = true) {
    return terminals_.emplace_back(database.empty() ? address_ : database, setup, started).walk;
  }
  // The walk's actions one by one, each counted: the counts they took.
  std::vector<testing::ActionCount> Run(testing::WalkTerminal& terminal, const Walk& walk) {
    return testing::RunWalk(
        terminal.runner(), walk, [&] { return proxy_->exchanges(); }, [&] { proxy_->command("reset"); });
  }
  // The walk within `ceiling`.
  void ExpectWithin(testing::WalkTerminal& terminal, const Walk& walk, const Ceiling& ceiling) {
    long long total = 0;
    for (const testing::ActionCount& c : Run(terminal, walk)) {
      std::printf("%s: %s: %lld\n", walk.name.c_str(), c.name.c_str(), c.exchanges);
      total += c.exchanges;
      long long most = ceiling.action;
      for (const auto& [name, own] : ceiling.own)
        if (name == c.name) most = own;
      EXPECT_LE(c.exchanges, most) << walk.name << ": " << c.name;
    }
    EXPECT_LE(total, ceiling.total) << walk.name;
  }
  // The same within the walk's own goals, the actions in `own` held to counts of their own.
  void ExpectWithinGoals(testing::WalkTerminal& terminal, const Walk& walk,
                         std::vector<std::pair<std::string, long long>> own = {}) {
    ExpectWithin(terminal, walk, {walk.goalTotal, walk.goalAction, std::move(own)});
  }

  ServerDatabase db_;
  std::optional<PgProxy> proxy_;
  std::string address_;  // the terminals' way to the server, through the proxy

 private:
  struct FolderTerminal {
    FolderTerminal(const std::string& database, const std::string& setup, bool started)
        : walk(folder.path(), database, setup, started) {}
    TempFolder folder;
    testing::WalkTerminal walk;
  };
  std::list<FolderTerminal> terminals_;
};

// A shop none of whose terminals has sold yet: no change triggers, and a
// schema the first terminal's start brings up to date, as after a program
// update or a move onto the server from an older file.
class NewShopRoundTrips : public RoundTrips {
 protected:
  bool soldBefore() const override { return false; }
};

// Both walks on a small shop, each action counted; a change that makes any
// of them wait for the server more often fails here.
TEST_F(RoundTrips, CashierSaleAndManagersRoundWithinTheirCounts) {
  // The sale within its goals: 16 in all, 2 in any action, none for what
  // only the screen does.
  ExpectWithinGoals(Terminal(testing::WalkSetup()), testing::CashierSale(), kScreenOnly);
  // The manager's round at its goals: a new terminal, whose statements are
  // not yet kept prepared; closing a window asks the server nothing.
  ExpectWithinGoals(Terminal(), testing::ManagerRound(), kScreenOnly);
}

// A new shop's first sale within the same counts: the kept tables' change
// triggers are made as the terminal's session starts, not at their first use.
TEST_F(NewShopRoundTrips, FirstSaleWithinItsCounts) {
  ExpectWithinGoals(Terminal(testing::WalkSetup()), testing::CashierSale(), kScreenOnly);
}

// The close-out of 60 tickets: opened, the employee chosen and Complete
// each within 2 exchanges (126 when each collected mark and each
// delivery's cancel went alone); every ticket collected, the deliveries
// waiting cancelled, the employee off duty, one close-out stored.
TEST_F(RoundTrips, CloseOutWithinItsCounts) {
  ExpectWithinGoals(Terminal(testing::CloseOutSetup()), testing::CloseOut(), kScreenOnly);
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT count(*) FROM tblreceipt WHERE collected = 'Yes') || '|' || (SELECT count(*) "
                         "FROM tblreceipt WHERE Delivered = 'Cancelled') || '|' || (SELECT count(*) FROM tblservers) || "
                         "'|' || (SELECT count(*) || ':' || sum(collected) FROM tblTips)")
                .toTextOrEmpty(),
            "60|12|0|1:600.0");
}

// The inventory window and the recipe manager each open in at most 2
// exchanges (6 and 16 when the lists were read twice and the first recipe
// shown twice), and the recipe manager's opening writes nothing; a
// receiving line's Add in 2 (5 when its checks, its write and the reloads
// went alone), each line stored once; its FINISH in 2 (the lines and their
// items read together, then the booking with its check and its commit; 26
// when each line and its item were read in turn), every line booked.
TEST_F(RoundTrips, BackOfficeWindowsWithinTheirCounts) {
  const auto version = [&] {
    return Database::open(db_.tcpAddress())->scalar("SELECT xmin::text FROM tblrecipedetails WHERE ID = 900500").toTextOrEmpty();
  };
  testing::WalkTerminal& manager = Terminal(testing::BackOfficeSetup());
  const std::string before = version();
  ExpectWithinGoals(manager, testing::BackOffice(), kScreenOnly);
  EXPECT_EQ(version(), before) << "the recipe's row was written";
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT count(*) || ':' || count(DISTINCT ItemID) || ':' || (SELECT count(*) FROM tblpurchase "
                         "WHERE Invoice = '92001') || ':' || (SELECT sum(Onhand) FROM tblingredlist WHERE ID BETWEEN "
                         "900051 AND 900060) FROM tblpurchaseitems WHERE Invoice = '92001'")
                .toTextOrEmpty(),
            "10:10:1:80.0");
}

// The start-up to the main menu within 3 exchanges (7 when the tables'
// description, the schema version, the business type, the manager's number
// and the stored percents each went alone), on a shop a terminal has
// opened before.
TEST_F(RoundTrips, StartUpWithinItsCount) {
  Terminal();
  testing::WalkTerminal& till = Terminal("", {}, false);
  ExpectWithinGoals(till, testing::StartUp());
  till.runner().run(script::parseScript("expect visible fraMenu\n", "menu"));
}

// A refund found by its invoice number, a void, Bill LateR's line and PAY
// LATER, each action within 2 exchanges (the refund's Complete 8, the VOID
// 7, the line picked for Bill LateR 6 and PAY LATER with its kitchen ticket
// 7 when each statement went alone; PAY LATER's kitchen ticket's mark goes
// with the bill's commit): the refund stored once, the voided ticket moved
// to the voided tickets whole, the new ticket pending under its name with
// its kitchen ticket printed and marked.
TEST_F(RoundTrips, RefundVoidAndBillLaterWithinTheirCounts) {
  testing::WalkTerminal& till = Terminal(testing::WalkSetup() + testing::TicketActionsSetup());
  ExpectWithinGoals(till, testing::TicketActions(), kScreenOnly);
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT count(*) || ':' || sum(Total) FROM tblrefund WHERE Invoice = 900100) || '|' || "
                         "(SELECT count(*) FROM tblreceipt WHERE ID = 900101) || '|' || (SELECT Customer || ':' || "
                         "Total || ':' || Ticket FROM tblVoid WHERE Invoice = 900101) || '|' || (SELECT group_concat("
                         "Customer || ':' || PayMethod || ':' || Status || ':' || cents(Total) || ':' || Reprint) FROM "
                         "tblreceipt WHERE EmpID = 7001 AND ID <> 900100)")
                .toTextOrEmpty(),
            "1:13.75|0|Bo:13.75:90|Dine-In tckt # 91:Bill Later:Pending:100:Yes");
  EXPECT_NE(till.printed().find("1    WALK ITEM 1"), std::string::npos);
}

// A partial return: Select Item reads the return view within 2 exchanges,
// and the refund's Complete, which pays for the line as that view read it,
// within 2 with its paper, the line's check going with the commit (4 when the
// line was read again before it, 3 when the paper read the lines given back
// in an exchange of its own): one refund stored, the line marked returned.
TEST_F(RoundTrips, PartialReturnWithinItsCounts) {
  testing::WalkTerminal& till = Terminal(
      testing::WalkSetup() + testing::TicketActionsSetup() +
      "sql \"INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
      "(900100, 'Soda', 2, 1, 2.2, .2, '2', '12/17/2026', '1')\"\n");
  Run(till, {"the ticket", {{"open", "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
                                     "set fraSales2.txtSInvoice \"900100\"\nset fraSales2.cmdSearch True\n"
                                     "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\n"
                                     "click fraReturns.cmdPartialReturn"}}});
  ExpectWithin(till,
               {"partial return",
                {{"Select Item", "grid fraSales2.flxg 1 1\nclick fraSales2.cmdSelectReturn\nexpect nomsg"},
                 {"REFUND", "click fraSales2.cmdRefund\nexpect visible fraReceipt"},
                 {"refund Complete", "click fraReceipt.Command1\nexpect msg \"Invoice Refund Complete.\""}}},
               {5, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT count(*) || ':' || RFType FROM tblrefund WHERE Invoice = 900100 GROUP BY "
                         "RFType) || '|' || (SELECT group_concat(Item || ':' || coalesce(\"Return\", '')) FROM "
                         "tblsales WHERE Invoice = 900100)")
                .toTextOrEmpty(),
            "1:P|Burger:X,Soda:");
  // The paper lists the line given back, read with the commit's marks.
  EXPECT_NE(till.printed().find("Burger"), std::string::npos);
  EXPECT_EQ(till.printed().find("Soda"), std::string::npos);
}

// A restaurant's sales screen: a line added by Add Item within 2 exchanges
// (3 when its new ID was asked for before its commit: the insert goes with
// the commit, the ID with its answer), then deleted within 3, the ticket's
// check with the deletion's commit; nothing left.
TEST_F(RoundTrips, SalesScreenLineWritesWithinTheirCounts) {
  testing::WalkTerminal& till = Terminal("screen 800 600\nstart\n" + testing::WalkSetup(), {}, false);
  Run(till, {"catering ticket",
             {{"open", "click fraMenu.cmdSales\nclick fraSales1.cmdMgr\nclick fraSales1.cmdNewSale\n"
                       "click fraSaleType.cmdCatering\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\n"
                       "click fraMenuSelect.Command1"}}});
  ExpectWithin(till,
               {"sales screen lines",
                {{"Add Item", "set fraSales1.txtItemID \"2\"\nset fraSales1.cboSItem \"Walk item 2\"\n"
                              "set fraSales1.txtsUnitCost \"2\"\nset fraSales1.txtsQuantity \"3\"\n"
                              "click fraSales1.cmdSAdd\nexpect nomsg"},
                 {"Delete", "grid fraSales1.flxg 1 0\nanswer Yes\nclick fraSales1.cmdSDelete\n"
                            "expect msg \"Are you sure you want to delete this Item?\" title \"Deleting Item\"\n"
                            "expect nomsg"}}},
               {5, 2, {{"Delete", 3}}});
  EXPECT_EQ(Database::open(db_.tcpAddress())->scalar("SELECT count(*) FROM tblsales").toInt64(), 0);
}

// The settings window opened and saved, each within 2 exchanges (8 and 5
// when the settings row was opened as an editable record, and the password
// check and the reads again after the save each went alone): the name
// stored.
TEST_F(RoundTrips, SettingsWithinTheirCounts) {
  testing::WalkTerminal& manager = Terminal();
  ExpectWithinGoals(manager, testing::Settings());
  EXPECT_EQ(Database::open(db_.tcpAddress())->scalar("SELECT name FROM tblstatus").toTextOrEmpty(), "Walk Shop");
}

// The dispatch window's opening, a driver's log-in, Select and Cancel each
// within 2 exchanges (3 to 4 when the order list, the driver queue, the
// delivery log and each of the log-in's three reads went alone).
TEST_F(RoundTrips, DispatchWithinItsCounts) {
  ExpectWithinGoals(Terminal(testing::WalkSetup() + testing::DispatchSetup()), testing::Dispatch());
}

// A dispatch run as a shop makes it: the driver's check-in within 2
// exchanges (3 when the lists shown after it were read alone). The Dispatch
// press: the reads before its writes, then the checks, the writes and the
// commit with the lists, the delivery count and the ticket's print through
// the sales screen and the receipt window (6 when these went alone, 9 when
// the lists were read twice and the count alone). A ticket whose kitchen
// ticket prints now stores its printed mark after the print, with the
// receipt's reads: 3; one printed already has no mark to store: 2. The
// order out with the driver and back, his place the queue's last, the
// ticket marked printed.
TEST_F(RoundTrips, DispatchRunWithinItsCounts) {
  const std::unique_ptr<Database> shop = Database::open(db_.tcpAddress());
  std::string walkRows = testing::WalkSetup();
  for (const auto& [reprint, dispatch] : {std::pair{"No", 3LL}, std::pair{"Yes", 2LL}}) {
    SCOPED_TRACE(std::string("kitchen ticket printed: ") + reprint);
    // The run's own rows anew; the walks' rows once.
    for (const char* rows : {"tblreceipt", "tblsales", "tblDriver", "tblservers WHERE EmpID = 61",
                             "tblclock WHERE EmpID = 61", "tblemployee WHERE EmpID = 61"})
      shop->execute(std::string("DELETE FROM ") + rows);
    ExpectWithinGoals(Terminal(std::exchange(walkRows, {}) + testing::DispatchRunSetup(reprint)),
                      testing::DispatchRun(), {{"Dispatch", dispatch}});
    EXPECT_EQ(shop->scalar("SELECT Delivered || '|' || DriverID || '|' || (trim(ifnull(DelTime, '')) <> '') || '|' || "
                           "Reprint || '|' || (SELECT Status || ':' || TheOrder FROM tblservers WHERE EmpID = 61) FROM "
                           "tblreceipt WHERE ID = 971")
                  .toTextOrEmpty(),
              "Yes|61|1|Yes|IN:3");
  }
}

// ---- A dispatch of several orders ----
// Three orders sent out by one Dispatch press: with their kitchen tickets
// printed already, within the 2 of one order, every ticket's print reads
// going with the dispatch's commit. With their kitchen tickets printing now,
// each printed mark is stored after its own print (as one order's is) and
// carries the next tickets' print reads on its commit: 2 and a mark each,
// 5 (11 when the further tickets' print reads went alone); the first's alone
// printing now, 3 (4 when the reads its receipt shares with the next ones
// were asked once for them all). All three out with the driver, marked
// printed, and their receipts printed.
TEST_F(RoundTrips, DispatchOfSeveralOrdersWithinItsCounts) {
  const std::unique_ptr<Database> shop = Database::open(db_.tcpAddress());
  std::string walkRows = testing::WalkSetup();
  const struct {
    const char *reprint, *newest;
    long long dispatch;
  } presses[] = {{"No", "No", 5}, {"Yes", "Yes", 2}, {"Yes", "No", 3}};
  for (const auto& [reprint, newest, dispatch] : presses) {
    SCOPED_TRACE(std::string("kitchen tickets printed: ") + reprint + ", the first listed's: " + newest);
    for (const char* rows : {"tblreceipt", "tblsales", "tblDriver", "tblservers WHERE EmpID = 61",
                             "tblclock WHERE EmpID = 61", "tblemployee WHERE EmpID = 61"})
      shop->execute(std::string("DELETE FROM ") + rows);
    testing::WalkTerminal& till = Terminal(std::exchange(walkRows, {}) + testing::DispatchOfSeveralSetup(reprint, newest));
    ExpectWithinGoals(till, testing::DispatchOfSeveral(), {{"Dispatch", dispatch}});
    EXPECT_EQ(shop->scalar("SELECT string_agg(ID || ':' || Delivered || ':' || DriverID || ':' || Reprint, ' ' ORDER "
                           "BY ID) || '|' || (SELECT Status || ':' || TheOrder FROM tblservers WHERE EmpID = 61) FROM "
                           "tblreceipt")
                  .toTextOrEmpty(),
              "971:Yes:61:Yes 972:Yes:61:Yes 973:Yes:61:Yes|IN:3");
    const std::string printed = till.printed();
    for (const char* customer : {"Ann Lee", "Bo Kim", "Cy Ray"}) EXPECT_NE(printed.find(customer), std::string::npos) << customer;
  }
}
// ---- end of a dispatch of several orders ----

// The sales screen's indicator timer: its three counts in one exchange.
TEST_F(RoundTrips, IndicatorTimerAsksOnce) {
  ExpectWithinGoals(Terminal(testing::WalkSetup()),
                    {"indicator timer",
                     {{"open the sales screen", "click fraMenu.cmdSales"}, {"tick", "tick fraSales2.tmrClock2"}}, 2, 1});
}

// The ingredient editor's Add on a terminal whose statements are kept
// prepared (after its first line): the item looked up with the
// transaction's start, then the line's writes, the commit and the reload's
// reads in one exchange; the item picker's entries, which the line leaves
// alone, are not read again.
TEST_F(RoundTrips, IngredientEditorsAddWithinItsCount) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (500, '500', 'Bread')\"\n"
      "sql \"INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', 'Flour', 'lb', 1)\"\n");
  const auto add = [](const std::string& amount) {
    return "set fraEditIngredient.txtInput(0) \"" + amount +
           "\"\nset fraEditIngredient.Combo1 \"lb\"\nset fraEditIngredient.Combo2 \"Flour\"\n"
           "click fraEditIngredient.cmdAdd\nexpect nomsg";
  };
  Run(manager, {"editor", {{"open", "show frmMain2\nshow fraEditIngredient"}, {"first line", add("1")}}});
  ExpectWithinGoals(manager, {"added lines", {{"add", add("2")}, {"add again", add("3")}}, 4, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT count(*) FROM tblingredients WHERE RecipeID = 500 AND ingredid = '300' AND "
                         "ingredientid2 = CAST(ingredientid AS TEXT)")
                .toInt64(),
            3);
}

// An expense's Add on a server in two exchanges: its row, of the values
// given and reading nothing, inserted with the COMMIT in one, then the
// list read again (3 when the INSERT went in an exchange of its own).
TEST_F(RoundTrips, ExpenseAddWithinItsCount) {
  testing::WalkTerminal& manager = Terminal();
  const auto add = [](const std::string& item) {
    return "type fraShop.txtItem \"" + item + "\"\nset fraShop.txtCost \"5.00\"\nclick fraShop.cmdAdd\nexpect nomsg";
  };
  Run(manager, {"expenses", {{"open", "show fraShop"}, {"first", add("Rent")}}});
  ExpectWithinGoals(manager, {"expense adds", {{"add", add("Gas")}, {"add again", add("Power")}}, 4, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT count(*) FROM tblshop WHERE Item IN ('Rent', 'Gas', 'Power') AND Cost = '5.00'")
                .toInt64(),
            3);
}

// A combination meal's Add on a server in two exchanges, as the expense's:
// its row inserted with the COMMIT in one, then the list read again.
TEST_F(RoundTrips, ComboAddWithinItsCount) {
  testing::WalkTerminal& manager = Terminal();
  const auto add = [](const std::string& meal) {
    return "click fraCombo.Command5\ntype fraCombo.Text3 \"" + meal +
           "\"\nset fraCombo.txtCost \"12.50\"\nclick fraCombo.Command2\nexpect nomsg";
  };
  Run(manager, {"combos", {{"open", "show fraCombo"}, {"first", add("Deal")}}});
  ExpectWithinGoals(manager, {"combo adds", {{"add", add("Brunch")}, {"add again", add("Supper")}}, 4, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT count(*) FROM tblcombo WHERE combo IN ('Deal', 'Brunch', 'Supper')")
                .toInt64(),
            3);
}

// The inventory record's update on a server in three exchanges: the name
// checked, the item's row looked up with the transaction's start, then its
// writes, the commit and the list's reload together (8 when each went
// alone).
TEST_F(RoundTrips, InventoryItemUpdateWithinItsCount) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Par, Onhand) "
      "VALUES (50, '50', 'ab1', 'Tomato Paste', 10, 2)\"\n");
  const auto update = [](const std::string& note) {
    return "grid fraMainInv2.flxg3 1 1\nset fraMainInv2.txtNote \"" + note +
           "\"\nclick fraMainInv2.cmdAdd\nexpect nomsg";
  };
  Run(manager, {"inventory", {{"open", "click fraMenu.cmdInventory"}, {"first", update("one")}}});
  ExpectWithinGoals(manager, {"item updates", {{"update", update("two")}, {"update again", update("three")}}, 6, 3});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT Note || '|' || Count FROM tblingredlist WHERE ID = 50")
                .toTextOrEmpty(),
            "three|8.0");
  // The delete's three writes, its commit and the list's reload in one exchange.
  ExpectWithinGoals(manager, {"item delete",
                              {{"delete", "grid fraMainInv2.flxg3 1 1\nanswer Yes\nclick fraMainInv2.cmdDelete\n"
                                          "expect msg \"Are you sure you want to delete this Item?\" "
                                          "title \"Deleting Item\""}},
                              1, 1});
  EXPECT_EQ(Database::open(db_.tcpAddress())->scalar("SELECT count(*) FROM tblingredlist WHERE ID = 50").toInt64(),
            0);
}

// The employee file on a server: its opening in one exchange (the
// categories, the list and the first listed employee's row together), and
// its update in two (6 when each write went alone): the employee's schedule
// and paycheck rows written with the update of its row, then the commit with
// the list's reload and the first listed employee's row. The first listed
// employee is the first in table order, also once the server has moved its
// updated row behind the other's.
TEST_F(RoundTrips, EmployeeFileWithinItsCounts) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"INSERT INTO tblemployee (EmpID, Name, Category, ssn, Active, Title, Pay, Tax1, idtype, idnumber, dob, "
      "Phone, Address, hiredate) VALUES (5, 'Ann Lee', 'Cook', '1', 'Yes', 'Cook', 9, 'FICA', 'L', '1', '1/1/1990', "
      "'555', 'Here', '1/1/2020')\"\n"
      "sql \"INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (3, 'Bo Kim', '2')\"\n"
      "sql \"INSERT INTO tblschedule (EmpID, Name, Category, Active) VALUES (5, 'Ann Lee', 'Cook', 'Yes')\"\n"
      "sql \"INSERT INTO tblpaycheck (EmpID, Name, \\\"Check\\\") VALUES (5, 'Ann Lee', '101')\"\n");
  const auto update = [](const std::string& name) {
    return "set fraEmployee2.txtName \"" + name + "\"\nclick fraEmployee2.cmdAdd\nexpect nomsg\n"
           "expect fraEmployee2.lstEmployee.ItemData(0) == \"5\"\nexpect fraEmployee2.txtName.Text == \"" + name + "\"";
  };
  ExpectWithinGoals(manager, {"employee file",
                              {{"open", "show fraEmployee2\nexpect fraEmployee2.txtName.Text == \"Ann Lee\""}}, 1, 1});
  // The first update's statements are new to the connection: they run at once.
  Run(manager, {"employees", {{"first", update("Ann Ross")}}});
  ExpectWithinGoals(manager,
                    {"employee updates", {{"update", update("Ann Lee")}, {"update again", update("Ann Cole")}}, 4, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT Name FROM tblschedule) || '|' || (SELECT Name FROM tblpaycheck)")
                .toTextOrEmpty(),
            "Ann Cole|Ann Cole");
  // The delete's four writes, its commit, the list's reload and the next
  // employee's row in one exchange.
  ExpectWithinGoals(manager, {"employee delete",
                              {{"delete", "answer Yes\nclick fraEmployee2.cmdDelete\n"
                                          "expect msg \"Are you sure you want to delete this Employee ?\" "
                                          "title \"Deleting Employee\"\nexpect fraEmployee2.txtName.Text == \"Bo Kim\""}},
                              1, 1});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT count(*) FROM tblemployee WHERE EmpID = 5) + (SELECT count(*) FROM tblschedule) + "
                         "(SELECT count(*) FROM tblpaycheck)")
                .toInt64(),
            0);
}

// The daily summary's refresh on a terminal whose statements are kept
// prepared: the day's sums and its labour (the closed shifts of the day and
// the open shifts) in one exchange; with a shift open, its week's hours
// after it, in a second.
TEST_F(RoundTrips, DailySummaryRefreshWithinItsCount) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"INSERT INTO tblclock (EmpID, Name, \\\"Date\\\", \\\"In\\\", out, Rate, Total) VALUES "
      "(5, 'Ann Lee', '12/17/2026', '9:00 AM', '5:00 PM', 10, 8), (6, 'Bo Kim', '12/17/2026', '9:00 AM', '5:00 PM', 10, 8), "
      "(7, 'Cy Park', '12/17/2026', '8:00 AM', '9:00 AM', 12.5, 1)\"\n");
  const std::string refresh = "click fraReport.cmdRefresh\nexpect fraReport.lblLabor.Caption == \"$ 172.50\"";
  Run(manager, {"summary", {{"open", "click fraMenu.cmdReports\nclick fraReportMenu.cmdSummary"}, {"first", refresh}}});
  ExpectWithinGoals(manager, {"summary refreshes", {{"refresh", refresh}, {"refresh again", refresh}}, 2, 1});

  const std::string openShift =
      "sql \"INSERT INTO tblclock (EmpID, Name, \\\"Date\\\", \\\"In\\\", out, Rate, Total) VALUES "
      "(8, 'Di Ross', '12/17/2026', '5:30 PM', '', 10, 0)\"";
  const std::string withOpen = "click fraReport.cmdRefresh\nexpect fraReport.lblLabor.Caption == \"$ 182.50\"";
  Run(manager, {"summary", {{"a shift opened", openShift}, {"first with it", withOpen}}});
  ExpectWithinGoals(manager, {"summary refreshes, a shift open", {{"refresh", withOpen}, {"refresh again", withOpen}}, 4, 2});
}

// A plate picked in the menu item editor's list: the plate's row and its
// lines go together with the step's reading of the settings,
// and the menu tabs' fill after it reads once.
TEST_F(RoundTrips, PlatePickWithinItsCount) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'\"\n"
      "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (1, 'Apple', 'Main', '1', "
      "'Entrees', 0), (2, 'Bread', 'Main', '1', 'Entrees', 0), (3, 'Cake', 'Main', '1', 'Entrees', 0)\"\n"
      "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1.5, 'lb', 'Flour', 0.75 "
      "FROM tblplates\"\n");
  Run(manager, {"editor", {{"open", "show fraPlate"}, {"first", "select fraPlate.lstPlate \"Apple\""}}});
  ExpectWithinGoals(
      manager,
      {"plate picks",
       {{"pick", "select fraPlate.lstPlate \"Bread\"\nexpect fraPlate.flxg.TextMatrix(1, 1) == \"lb\""},
        {"pick again", "select fraPlate.lstPlate \"Cake\"\nexpect fraPlate.flxg.TextMatrix(1, 0) == \"1  1/2\""}},
       4, 2});
}

// A plate's line added, rewritten and deleted in the menu item editor: each
// within 2 exchanges (6, 5 and 5 when the reads, the writes, the grid's
// reload and the cost went one by one), the plate's cost following.
TEST_F(RoundTrips, PlateLinesWithinTheirCounts) {
  testing::WalkTerminal& manager = Terminal(
      "sql \"UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'\"\n"
      "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (1, 'Stew', 'Main', '1', "
      "'Entrees', 0)\"\n"
      "sql \"INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (200, '200', 'Beef', 'lb', "
      "0.40)\"\n"
      "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (1, 1.5, 'lb', 'Flour', 0.75)\"\n");
  Run(manager, {"editor", {{"open", "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1"}}});
  ExpectWithin(
      manager,
      {"plate lines",
       {{"line add", "set fraPlate.Check1 1\nset fraPlate.txtQuantity \"8\"\nset fraPlate.Combo2 \"oz\"\n"
                     "select fraPlate.Combo3 \"Beef\"\nclick fraPlate.cmdAdd\nexpect fraPlate.lblCost.Caption == \".95\""},
        {"line update", "grid fraPlate.flxg 2 0\nset fraPlate.txtQuantity \"1\"\nset fraPlate.Combo2 \"lb\"\n"
                        "click fraPlate.cmdAdd\nexpect fraPlate.lblCost.Caption == \"1.15\""},
        {"line delete", "grid fraPlate.flxg 1 0\nanswer Yes\nclick fraPlate.cmdDeleteI\n"
                        "expect fraPlate.lblCost.Caption == \".40\""}}},
      {6, 2});
  EXPECT_EQ(Database::open(db_.tcpAddress())->scalar("SELECT cost FROM tblplates WHERE id = 1").toTextOrEmpty(), "0.4");
}

// ---- The menu item editor ----
// Its opening and a menu item's Save each within 2 exchanges (11 and 7 when
// the lists, the plate and the tabs of its menu went one by one and the
// plate was loaded three times), a new menu item's Save within 2 (13 when
// its line was read and written alone and the list shown twice, 4 with the
// line alone): its line and its row written together with the list's reads,
// the plate shown; a Delete within 2 (10, 3 with its picture read first):
// the deletes resting on the plate as loaded, its picture with it, with the
// list's reads, the next plate shown. Each stored once, as shown.
TEST_F(RoundTrips, MenuItemEditorWithinItsCounts) {
  ExpectWithinGoals(Terminal(testing::MenuItemEditorSetup()), testing::MenuItemEditor());
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT Description FROM tblplates WHERE id = 901) || '|' || (SELECT count(*) || ':' "
                         "|| min(quick) FROM tblplates WHERE Plate = 'Cake') || '|' || (SELECT count(*) FROM tblplates) "
                         "|| '|' || (SELECT count(*) FROM tblplateitems WHERE PlateID = 902)")
                .toTextOrEmpty(),
            "Warm|1:Sides|2|0");
}
// ---- end of the menu item editor ----

// ---- menu items deleted together ----
// Two selected menu items deleted by one press within 2 exchanges, as one
// is (4 when each went in a transaction of its own, a picture path not the
// shown plate's read first): both rest on the rows the editor loaded of
// them, their picture paths with them, checked with the commit that carries
// the list's reads. Both gone
// with their lines, the third kept.
TEST_F(RoundTrips, PlatesDeletedTogetherWithinTheirCounts) {
  ExpectWithinGoals(Terminal(testing::PlatesDeletedTogetherSetup()), testing::PlatesDeletedTogether());
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT string_agg(Plate, ',') FROM tblplates) || '|' || (SELECT count(*) FROM "
                         "tblplateitems)")
                .toTextOrEmpty(),
            "Cake|0");
}
// ---- end of menu items deleted together ----

// ---- the menu item editor without menu items ----
// Opened on no menu item, the editor adds its placeholder within 2
// exchanges (5 when the menus and the tabs were read again after the
// placeholder's insert): the lists with the settings, then the placeholder
// with the tabs read after its commit; the first item's Save within 2 (4).
// Stored once, with the line made of the item itself and no placeholder left.
TEST_F(RoundTrips, EmptyMenuItemEditorWithinItsCounts) {
  ExpectWithinGoals(Terminal(testing::EmptyMenuItemEditorSetup()), testing::EmptyMenuItemEditor());
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT count(*) FROM tblplates) || '|' || (SELECT min(Plate) || ':' || min(quick) "
                         "FROM tblplates) || '|' || (SELECT count(*) || ':' || min(item) FROM tblplateitems i JOIN "
                         "tblplates p ON p.id = i.PlateID)")
                .toTextOrEmpty(),
            "1|Soup:Entrees|1:Soup");
}
// ---- end of the menu item editor without menu items ----

// The receipt's print button in place of FINISH / PRINT: the kitchen ticket
// and the receipt print, the payment is stored (once: the FINISH the button
// presses writes it no more) and the ticket marked printed, within the
// sale's counts but for the printed mark, a write of its own after the
// print.
TEST_F(RoundTrips, ReceiptPrintWithinItsCount) {
  testing::Walk sale = testing::CashierSale();
  sale.actions.back() = {"PRINT", "click fraReceipt.cmdPrint\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\""};
  ExpectWithin(Terminal(testing::WalkSetup()), sale,
               {sale.goalTotal + 1, sale.goalAction, {{"PRINT", sale.goalAction + 1}}});
  const auto stored = Database::open(db_.tcpAddress())
                          ->scalar("SELECT Status || '|' || PayMethod || '|' || Reprint || '|' || "
                                   "(SELECT count(*) FROM tblsales s WHERE s.Invoice = r.ID) FROM tblreceipt r");
  EXPECT_EQ(stored.toTextOrEmpty(), "Paid|Cash|Yes|10");
}

// ---- The recipe save ----
// The recipe save, confirmed: the name checked under the lock with the
// header's write and commit, the book's list, the picture path and the
// reads of the recipe shown at its place (the ingredient editor's for its
// costing among them; its pickers, unseen, left unread) read with them;
// then the whole costing worked out from those reads and stored in one
// transaction (the cost fields, the lines' costs, the recipe's item and the
// servings the Scale press stores), its checks that what it rests on stands
// with its commit, which carries the window's reads after it. 2 exchanges
// (5 when the costing, the lines' costs, the costing again and the
// servings were each a transaction of its own; 30 when the units and the
// items were read twice, the whole book listed on its own, the recipe shown
// twice and the recipe's item written a statement at a time), also when the
// new name makes a new item, whose insert goes queued with the costing's
// commit (6 before); also when the rename moves another recipe to its
// place (the copy's save), that recipe's reads asked for with the header's
// commit (3 when they went once the list told which, 6 before); also on the
// terminal's first save, whose line to link is linked in the costing's
// transaction, the costing before the linking, the linking and the costing
// after it worked out from the reads of the lines and of the items their
// names find asked for with the header's commit (3 when the linking was a
// transaction of its own; 5 when its reads went alone; 9 when the costing
// took its steps one by one and the insert went at once). The copy in 1: the check that no other recipe has
// the copy's name goes under the lock with the copy's rows and commit, and
// View All's list and the showing of its first recipe are read with them (6 when the
// source's name and the check were reads of their own, and the list's
// count, the list and the showing went one by one after the commit; 7 when
// View All showed the first recipe twice). The pick of the copy, whose
// servings are reset as it is shown, within 2: the showing's reads go with
// the reset's commit (6 when the lone write threw away those asked for
// ahead and each read went alone). The ingredient editor's opening within
// 2, its pickers' units and items read together (3 when each went alone);
// its close, which costs the recipe again the same way, within 2 (5 when
// it took the costing's steps one by one). The rows stored are those stored
// before.
TEST_F(RoundTrips, RecipeSaveWithinItsCounts) {
  testing::WalkTerminal& manager = Terminal(testing::RecipeSaveSetup());
  const testing::Walk walk = testing::RecipeSave();
  ExpectWithin(manager, walk,
               {18, walk.goalAction,
                {{"first save", 2}, {"save", 2}, {"save again", 2}, {"copy", 1}, {"pick the copy", 2}}});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT (SELECT group_concat(Recipe || ':' || ifnull(CAST(cents(TotalCost) AS TEXT), ''), ',') FROM (SELECT * FROM "
                         "tblrecipedetails ORDER BY ID) r) || '|' || (SELECT group_concat(ingredientlist || ':' || "
                         "Cost || ':' || UnitSpec || ':' || cents(UnitPrice), ',') FROM (SELECT * FROM tblingredlist "
                         "WHERE ItemID = 'Rcp' ORDER BY ID) i)")
                .toTextOrEmpty(),
            "Walk Tart:200,Walk Cake:|Walk Tart (Recipe):0.95:2.1 lbs:200,Walk Pie (Recipe):0.95:2.1 lbs:200");
  manager.runner().run(script::parseScript("expect frmMain2.lstRecipeList.List(0) == \"Walk Cake\"\n"
                                           "expect frmMain2.lstRecipeList.List(1) == \"Walk Tart\"\n",
                                           "list"));
}
// ---- end of the recipe save ----

// ---- The save of a recipe with a line the linking leaves ----
// A line of no unit whose name no item bears stays unlinked (costing 0)
// beside the line linked to the item it adds: the linking and the costing
// go in one transaction all the same, in 2 exchanges (10 when such a line
// made the costing take its steps one by one). The lines stored are those
// the steps stored.
TEST_F(RoundTrips, RecipeSaveWithALineLeftUnlinkedWithinItsCount) {
  const testing::Walk walk{"recipe save with a line left unlinked",
                           {{"recipe manager", "show frmMain2"},
                            {"pick the recipe", "select frmMain2.lstRecipeList \"Walk Pie\""},
                            testing::RecipeRename("first save", "Walk Tart", "Walk Tart")},
                           5,
                           2};
  ExpectWithin(Terminal(testing::RecipeSaveSetup() +
                        "sql \"INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Static, "
                        "staticunits, Ingredients, Yield, ingredid) VALUES (900600, '900600', 3, 1, '', 1, '', "
                        "'pinch of salt', 0, NULL)\"\n"),
               walk, {walk.goalTotal, walk.goalAction, {{"first save", 2}}});
  EXPECT_EQ(Database::open(db_.tcpAddress())
                ->scalar("SELECT group_concat(Ingredients || ':' || coalesce(ingredid, '-') || ':' || TheCost, ',') "
                         "FROM (SELECT * FROM tblingredients WHERE RecipeID = 900600 ORDER BY Steps) i")
                .toTextOrEmpty(),
            "Walk flour:900071:2.0,egg:900073:0.0,pinch of salt:-:0.0");
}
// ---- end of the save of a recipe with a line left unlinked ----

// ---- The recipe copy under the name filter ----
// While the name filter is on, the copy lists the book again through the
// name search: the search's list and the showing of its first recipe go
// with the copy's commit, as View All's do, in 1 exchange (3 when they
// went after the commit, each alone).
TEST_F(RoundTrips, RecipeCopyUnderTheNameFilterWithinItsCount) {
  const testing::Walk walk{
      "recipe copy under the name filter",
      {{"recipe manager", "show frmMain2"},
       {"name filter",
        "set frmMain2.Combo1 \"Walk\"\nclick frmMain2.Label20\nexpect frmMain2.mnuRefresh.Checked == \"True\""},
       {"copy",
        "click frmMain2.cmdCopy\nexpect nomsg\nexpect frmMain2.lstRecipeList.ListCount == \"2\"\n"
        "expect frmMain2.lstRecipeList.List(1) == \"Walk Pie (Copy)\"\n"
        "expect frmMain2.txtRecipeName.Text == \"Walk Pie\""}},
      5,
      2};
  ExpectWithin(Terminal(testing::RecipeSaveSetup()), walk, {walk.goalTotal, walk.goalAction, {{"copy", 1}}});
}
// ---- end of the recipe copy under the name filter ----

// The change notices of every commit the server made before now, taken by
// the terminal (they come with an exchange's answer), as the terminal takes
// them at a step once they arrived: a test's step after another terminal's
// write sees it however long the notice took on a busy machine.
void TakeNotices(testing::WalkTerminal& terminal) {
  const StepScope step(terminal.app());
  TakeChangeNotices(MainDatabase(terminal.app()));
}

// The sales screen's item picker is kept by a terminal on a server and read
// again once the menu items' change counter moved: another terminal's new
// item shows at this terminal's next step, not a step later.
TEST_F(RoundTrips, KeptItemPickerShowsAnotherTerminalsItemAtTheNextStep) {
  testing::WalkTerminal& cashier = Terminal(testing::WalkSetup(), db_.tcpAddress());
  cashier.runner().run(script::parseScript("click fraMenu.cmdSales\n", "open"));
  SalesScreen* sales = CurrentSales(cashier.app());
  ASSERT_NE(sales, nullptr);
  auto refreshed = [&] {
    const StepScope step(cashier.app());
    RefreshSale(*sales);
    return sales->cboSItem.listCount();
  };
  const int before = refreshed();
  EXPECT_EQ(before, 10);
  EXPECT_EQ(refreshed(), before);
  ASSERT_NO_FATAL_FAILURE(WriteOnAnotherTerminal(
      db_.tcpAddress(), "INSERT INTO tblplates (plate, price, Tax, quick, menuID) VALUES ('Added Elsewhere', 3, 'T', 'Walk', '1')"));
  TakeNotices(cashier);
  EXPECT_EQ(refreshed(), before + 1);
  EXPECT_EQ(sales->cboSItem.list(before), "Added Elsewhere");
}

// A terminal learns from the server's notices what other terminals changed:
// a step that finds none asks the server nothing, and the step after another
// terminal's change to the settings and the menu shows both; a notice lost
// with a dropped connection counts as everything changed once the terminal
// is connected again.
TEST_F(RoundTrips, AnotherTerminalsChangesReachATerminalByNoticeAlsoAfterADrop) {
  const PgProxy& proxy = *proxy_;
  App& app = Terminal(testing::WalkSetup()).app();
  struct Seen {
    std::string name;
    std::size_t items = 0;
    long long exchanges = 0;
  };
  auto step = [&] {
    proxy.command("reset");
    const StepScope scope(app);
    const std::size_t items = ReadItemPicker(app, MainDatabase(app)).size();
    return Seen{app.state<CoreSettings>().strBusinessName, items, proxy.exchanges()};
  };
  // A notice goes through the proxy's delay after the writer's commit.
  auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
  const Seen first = step();
  EXPECT_EQ(first.items, 10u);
  EXPECT_EQ(step().exchanges, 0) << "nothing changed";
  ASSERT_NO_FATAL_FAILURE(WriteOnAnotherTerminal(
      db_.tcpAddress(), "UPDATE tblstatus SET name = 'Renamed Elsewhere'",
      "INSERT INTO tblplates (plate, price, Tax, quick, menuID) VALUES ('Added Elsewhere', 3, 'T', 'Walk', '1')"));
  settle();
  const Seen changed = step();
  EXPECT_EQ(changed.name, "Renamed Elsewhere");
  EXPECT_EQ(changed.items, 11u);
  EXPECT_EQ(step().exchanges, 0) << "nothing changed since";
  // Dropped, then changed while this terminal could hear nothing.
  proxy.command("drop-all");
  settle();
  ASSERT_NO_FATAL_FAILURE(WriteOnAnotherTerminal(
      db_.tcpAddress(), "UPDATE tblstatus SET name = 'Renamed While Away'",
      "INSERT INTO tblplates (plate, price, Tax, quick, menuID) VALUES ('Added While Away', 3, 'T', 'Walk', '1')"));
  const Seen again = step();
  EXPECT_EQ(again.name, "Renamed While Away");
  EXPECT_EQ(again.items, 12u);
  EXPECT_EQ(step().exchanges, 0) << "nothing changed since the new connection";
}

// An item press reads its refreshes with its write's commit: another
// terminal's change to the ticket's lines, committed before the press, shows
// in both grids the press refreshes, on the press that follows it.
TEST_F(RoundTrips, AnItemPressShowsAnotherTerminalsChangeToItsTicket) {
  testing::WalkTerminal& cashier = Terminal(testing::WalkSetup(), db_.tcpAddress());
  const testing::Walk sale = testing::CashierSale();
  for (std::size_t i = 0; i < 5; ++i)  // to the first item press
    cashier.runner().run(script::parseScript(sale.actions[i].commands + "\n", sale.actions[i].name));
  ASSERT_NO_FATAL_FAILURE(
      WriteOnAnotherTerminal(db_.tcpAddress(), "UPDATE tblsales SET Item = 'CHANGED ELSEWHERE' WHERE Item = 'WALK ITEM 1'"));
  cashier.runner().run(script::parseScript("click fraQuick.cmdItem(2)\n"
                                           "expect fraQuick.flxg.TextMatrix(1,1) == \"CHANGED ELSEWHERE\"\n"
                                           "expect fraQuick.flxg.TextMatrix(2,1) == \"WALK ITEM 2\"\n"
                                           "expect fraSales2.flxg.TextMatrix(1,0) == \"CHANGED ELSEWHERE\"\n",
                                           "press"));
}

// A row kept by the terminal (KeptFirstRow) is read again at its next step
// once another terminal changed its table.
TEST_F(RoundTrips, KeptRowShowsAnotherTerminalsChangeAtTheNextStep) {
  testing::WalkTerminal& cashier = Terminal(testing::WalkSetup(), db_.tcpAddress());
  auto price = [&] {
    const StepScope step(cashier.app());
    const auto row = KeptFirstRow(MainDatabase(cashier.app()), "tblplates",
                                  "SELECT price FROM tblplates WHERE plate = ?1", {Variant("Walk item 1")});
    return row ? row->field("price").toTextOrEmpty() : "(none)";
  };
  EXPECT_EQ(price(), "1");
  EXPECT_EQ(price(), "1");
  ASSERT_NO_FATAL_FAILURE(
      WriteOnAnotherTerminal(db_.tcpAddress(), "UPDATE tblplates SET price = 9 WHERE plate = 'Walk item 1'"));
  // The change's notice is on its way to the terminal, however busy the
  // machine: taken now, with an exchange after the change.
  TakeNotices(cashier);
  EXPECT_EQ(price(), "9");
}

}  // namespace
}  // namespace kelvaro
