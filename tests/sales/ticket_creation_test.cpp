// Ticket creation: the day's number under several terminals and on both engines,
// a failed write, the chooser's keys and a delayed order, sale memory on
// 800 x 600.
#include <cctype>
#include <optional>

#include "core/database/open_database.h"
#include "fixtures/child_process.h"
#include "fixtures/engine_shop.h"
#include "fixtures/query_plan.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/first_row.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "sales/fraSaleType.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// The day's number is past today's count and today's highest number alike,
// on the file and on the server to the same number, whatever today's rows
// hold; the walk-in customer text carries it, a named customer stays.
// The shop on the file, or on a fresh database of the test run's server
// that its path file names.
class TicketNumberOnEngine : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database =
        testing::ShopDatabase({.onServer = GetParam(), .file = shop.database(), .programFolder = shop.path()}, server);
    if (database.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    shop.closeDb();
    PrepareSystem(shop.app());
  }
  void TearDown() override { shop.app().dbMain.reset(); }

  testing::ShopApp shop;
  std::optional<testing::ServerDatabase> server;
  std::string database;
};

// Terminals adding tickets at the same moment, each a process of its own,
// never get one day's number twice, on either engine.
TEST_P(TicketNumberOnEngine, TerminalsAtOnceGetDistinctNumbers) {
  constexpr int kTerminals = 3;
  constexpr int kEach = 20;
  shop.app().dbMain.reset();
  std::vector<pid_t> terminals;
  for (int t = 0; t < kTerminals; ++t)
    terminals.push_back(testing::Child([&] {
      ScriptedApp terminal(shop.path());
      PrepareSystem(terminal.app());
      for (int i = 0; i < kEach; ++i) AddTicket(terminal.app(), {.date = "12/17/2026", .saleType = "Retail"});
      terminal.app().dbMain.reset();
    }));
  for (const pid_t terminal : terminals) EXPECT_EQ(testing::ExitCode(terminal), 0);
  const std::unique_ptr<Database> db = Database::open(database);
  const auto count = [&](const char* what) {
    return db->scalar(std::string("SELECT ") + what + " FROM tblreceipt WHERE Date = '12/17/2026'").toInt64();
  };
  EXPECT_EQ(count("count(*)"), kTerminals * kEach);
  EXPECT_EQ(count("count(DISTINCT Ticket)"), kTerminals * kEach);
  EXPECT_EQ(count("max(CAST(Ticket AS INTEGER))"), kTerminals * kEach);
}

// Today's date text is the clock's day as "Short Date" formats it, whatever the time of day.
TEST(TodayText, IsTheShortDateOfTheClocksDay) {
  testing::ShopApp shop;
  const struct {
    int year, month, day, hour, minute;
  } cases[] = {{2026, 1, 5, 0, 0}, {2026, 12, 31, 23, 59}, {2024, 2, 29, 12, 0}, {1999, 10, 10, 6, 30}};
  for (const auto& c : cases) {
    const DateTime when{DateSerial(c.year, c.month, c.day).serial + TimeSerial(c.hour, c.minute, 0).serial};
    shop.clock().set(when);
    EXPECT_EQ(TodayText(shop.app()), Format(Variant(when), "Short Date")) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(TodayText(shop.app()), "10/10/1999");
}

TEST_P(TicketNumberOnEngine, PastTodaysCountAndHighestNumber) {
  const std::string today = TodayText(shop.app());
  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> todays;  // today's tickets before (none: Null)
    const char* customer;
    std::int64_t next;
  };
  const std::vector<Case> cases = {
      {"the day's first", {}, "", 1},
      {"after 1, 2, 3", {"1", "2", "3"}, "", 4},
      {"past a gap's highest", {"1", "9"}, "", 10},
      {"past the count when numbers repeat", {"1", "1", "1", ""}, "", 5},
      {"rows without a number counted", {std::nullopt, "abc", ""}, "Ann Lee", 4},
      {"a fraction rounded as CLng rounds", {"2.5"}, "", 3},
      {"a number with spaces", {" 41 "}, "", 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      const std::unique_ptr<Database> db = Database::open(database);
      db->execute("DELETE FROM tblreceipt");
      // Another day's numbers and rows count for nothing; today's date with spaces around it counts.
      db->execute("INSERT INTO tblreceipt (Date, Ticket) VALUES ('12/16/2026', '80'), ('12/16/2026', '81')");
      for (std::size_t i = 0; i < c.todays.size(); ++i)
        db->execute("INSERT INTO tblreceipt (Date, Ticket) VALUES (?1, ?2)",
                    {Variant(i == 0 ? today + " " : today), c.todays[i] ? Variant(*c.todays[i]) : Variant::null()});
    }
    const CreatedTicket made =
        AddTicket(shop.app(), {.date = today, .saleType = "Dine-In", .customer = c.customer});
    EXPECT_EQ(made.ticket, c.next);
    const std::string customer = *c.customer ? c.customer : "Dine-In tckt # " + std::to_string(c.next);
    EXPECT_EQ(made.customer, customer);
    const auto stored = FirstRow(MainDatabase(shop.app()), "SELECT Ticket, Customer, Reprint FROM tblreceipt WHERE ID = ?1",
                                 {Variant(made.invoice)});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->field("Ticket").toTextOrEmpty(), std::to_string(c.next));
    EXPECT_EQ(stored->field("Customer").toTextOrEmpty(), customer);
    EXPECT_EQ(stored->field("Reprint").toTextOrEmpty(), "No");
  }
}

// A ticket is numbered within the date it is stored under, on the file and
// on the server, whatever today is: a sale begun before midnight and stored
// after it under the earlier date, and one dated ahead with the chooser's
// Date button, each take the next number of their own date, so no date
// holds one number twice.
TEST_P(TicketNumberOnEngine, NumberedWithinTheDateItIsStoredUnder) {
  shop.clock().set(DateTime{DateSerial(2026, 12, 18).serial + TimeSerial(0, 0, 5).serial});
  Database::open(database)->execute(
      "INSERT INTO tblreceipt (Date, Ticket) VALUES ('12/17/2026', '1'), ('12/17/2026', '2'), ('12/18/2026', '1'),"
      " ('12/19/2026', '1')");
  const std::pair<const char*, std::int64_t> cases[] = {
      {"12/17/2026", 3}, {"12/18/2026", 2}, {"12/19/2026", 2}, {"12/20/2026", 1}, {"12/17/2026", 4}};
  for (const auto& [date, next] : cases) {
    const CreatedTicket made = AddTicket(shop.app(), {.date = date, .saleType = "Dine-In"});
    EXPECT_EQ(made.ticket, next) << date;
    EXPECT_EQ(TicketFieldText(MainDatabase(shop.app()), made.invoice, TicketField::Ticket), std::to_string(next));
  }
  EXPECT_EQ(MainDatabase(shop.app())
                .scalar("SELECT count(*) FROM (SELECT trim(Date), Ticket FROM tblreceipt GROUP BY trim(Date), Ticket"
                        " HAVING count(*) > 1) AS twice")
                .toInt64(),
            0);
}

// The day's count (NEW SALE's), the new ticket's count and its number find
// their rows through the index on the trimmed date and number, on either
// engine: the tickets of other days are not read. The day's highest voided
// number, which stays used, is read the same way.
TEST_P(TicketNumberOnEngine, TodaysCountReadsTheTrimmedDateIndex) {
  const std::unique_ptr<Database> db = Database::open(database);
  const auto lowered = [](std::string plan) {
    for (char& c : plan) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return plan;
  };
  const std::string count = lowered(testing::QueryPlan(*db, GetTicketCountStatement(), {Variant("12/17/2026")}));
  const std::string add = lowered(testing::QueryPlan(*db, AddTicketStatement(), Params(12, Variant("12/17/2026"))));
  const std::string ahead = lowered(testing::QueryPlan(*db, CountAheadStatement(), {Variant("12/17/2026")}));
  const auto readsIndex = [&](const std::string& plan, const std::string& table) {
    return plan.find("ix_" + table + "_date_trimmed_ticket") != std::string::npos &&
           plan.find("scan " + table) == std::string::npos &&
           plan.find("seq scan on " + table) == std::string::npos;
  };
  EXPECT_TRUE(readsIndex(count, "tblreceipt")) << count;
  EXPECT_TRUE(readsIndex(ahead, "tblreceipt")) << ahead;
  EXPECT_TRUE(readsIndex(add, "tblreceipt")) << add;
  EXPECT_TRUE(readsIndex(add, "tblvoid")) << add;
  // The number is made once, though the row takes it twice (its number and
  // a walk-in's customer text): the day's last entry is found once, and the
  // voided tickets' last once; the day is counted ahead of the INSERT, not
  // in it.
  const auto reads = [&](const std::string& table) {
    std::size_t times = 0;
    const std::string index = "ix_" + table + "_date_trimmed_ticket";
    for (std::size_t at = add.find(index); at != std::string::npos; at = add.find(index, at + 1)) ++times;
    return times;
  };
  EXPECT_EQ(reads("tblreceipt"), 1u) << add;
  EXPECT_EQ(reads("tblvoid"), 1u) << add;
}

// A checked write of a ticket (here its sale type) stands only over the
// whole state its terminal read: beside its money, its collected mark, its
// delivery, its holder and its refunds.
TEST_P(TicketNumberOnEngine, ACheckedWriteStandsOverTheWholeState) {
  Database& db = MainDatabase(shop.app());
  db.execute("INSERT INTO tblreceipt (ID, Date, SaleType, Ticket, Status, PayMethod, Total, collected, Delivered, "
             "EmpID) VALUES (5, '12/17/2026', 'Delivery', '1', 'Paid', 'Cash', 13.75, 'No', 'No', 31)");
  const struct {
    const char* name;
    const char* change;
  } cases[] = {
      {"collected", "UPDATE tblreceipt SET collected = 'Yes' WHERE ID = 5"},
      {"handed to a driver", "UPDATE tblreceipt SET Delivered = 'Yes' WHERE ID = 5"},
      {"another holder", "UPDATE tblreceipt SET EmpID = 40 WHERE ID = 5"},
      {"refunded", "INSERT INTO tblrefund (Invoice, Total, collected) VALUES (5, 13.75, 'No')"},
      {"its refund collected", "UPDATE tblrefund SET collected = 'Yes' WHERE Invoice = 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TicketState read = ReadTicketState(db, 5).value_or(TicketState{});
    db.execute(c.change);
    EXPECT_FALSE(SetTicketSaleType(shop.app(), 5, "Pick-Up", read).has_value());
    EXPECT_EQ(db.scalar("SELECT SaleType FROM tblreceipt WHERE ID = 5").toTextOrEmpty(), "Delivery");
  }
  EXPECT_EQ(SetTicketSaleType(shop.app(), 5, "Pick-Up", ReadTicketState(db, 5).value_or(TicketState{})),
            std::optional<std::int64_t>(1));
}

INSTANTIATE_TEST_SUITE_P(Engines, TicketNumberOnEngine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// Through the chooser: NEW SALE at 23:59:50 and OK after midnight stores the
// ticket under the date the chooser showed, numbered within it (another
// terminal has begun the new day meanwhile); a date picked ahead is
// numbered within that date.
TEST(TicketNumber, TheChoosersDateNumbersTheTicket) {
  struct Case {
    const char* name;
    const char* picked;  // the Date button's date, none: the date the chooser opened with
    const char* stored;  // Date|Ticket
  };
  const Case cases[] = {{"OK after midnight", nullptr, "12/17/2026|3"},
                        {"a date picked ahead", "12/19/2026", "12/19/2026|2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SalesShop shop;
    shop.db().execute("INSERT INTO tblreceipt (Date, Ticket) VALUES ('12/17/2026', '1'), ('12/17/2026', '2'),"
                      " ('12/18/2026', '1'), ('12/19/2026', '1')");
    shop.clock().set(DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(23, 59, 50).serial});
    SalesScreen& s = shop.sales();
    s.cmdMgr.press();
    s.cmdNewSale.press();
    fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
    EXPECT_EQ(chooser.lblDate.caption(), "12/17/2026");
    if (c.picked) chooser.showDate(c.picked);
    shop.clock().advanceSeconds(20);
    chooser.cmdDine.press();
    chooser.Command1.press();
    ASSERT_NE(s.sale().invoice, 0);
    EXPECT_EQ(shop.text("SELECT Date || '|' || Ticket FROM tblreceipt WHERE ID = " + std::to_string(s.sale().invoice)),
              c.stored);
  }
}

// A ticket that cannot be written shows the "Error Reporting" box and leaves no sale on the screen.
TEST(TicketCreation, FailedWriteLeavesNoSale) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  shop.db().execute("ALTER TABLE tblreceipt RENAME TO tblreceipt_gone");
  chooser.cmdDine.press();
  chooser.Command1.press();
  EXPECT_EQ(shop.dialogs().messages().back().title, "Error Reporting");
  EXPECT_EQ(s.Label41.caption(), "");
  EXPECT_EQ(s.txtSInvoice.text(), "");
  EXPECT_TRUE(chooser.isLoaded());
}

// Letter keys set only the sale type; V after DINE - IN writes a delivery without the customer step.
TEST(TicketCreation, ChooserKeysSetTheSaleTypeOnly) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  ASSERT_TRUE(chooser.Text1.userType("7"));
  ASSERT_TRUE(chooser.userKey('G'));
  EXPECT_EQ(chooser.Text1.text(), "7");
  EXPECT_TRUE(chooser.txtGuests.hasFocus());
  ASSERT_TRUE(chooser.userKey('K'));
  EXPECT_EQ(shop.lastMessage(), "Please Select Sale Type To Proceed.");
  chooser.cmdDine.press();
  ASSERT_TRUE(chooser.userKey('V'));
  ASSERT_TRUE(chooser.userKey('K'));
  EXPECT_EQ(shop.text("SELECT SaleType FROM tblreceipt"), "Delivery");
  EXPECT_FALSE(shop.app().forms().isLoaded("fraSaleType"));
}

// A dine-in's guests and table are whole numbers or blank: any other text is
// refused naming its box and no ticket is written; one accepted is written
// as its number.
TEST(TicketCreation, ChooserGuestsAndTableWholeNumbersOnly) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  chooser.cmdDine.press();
  struct Case {
    const char *guests, *table, *refused;
  };
  for (const Case& c : {Case{"1e1", "", "No. of Guests"}, Case{"8,25", "", "No. of Guests"},
                        Case{"-5", "12", "No. of Guests"}, Case{"12abc", "", "No. of Guests"},
                        Case{"99999999999999999999", "", "No. of Guests"}, Case{"4", "4.0", "Table No."},
                        Case{"4", "1\t2", "Table No."}}) {
    chooser.txtGuests.setText(c.guests);
    chooser.Text1.setText(c.table);
    chooser.Command1.press();
    EXPECT_EQ(shop.lastMessage(), std::string(c.refused) + kCountRefusal) << c.guests << " " << c.table;
    EXPECT_EQ(shop.text("SELECT COUNT(*) FROM tblreceipt"), "0") << c.guests << " " << c.table;
    EXPECT_TRUE(chooser.isLoaded());
    const TextBox& box = std::string(c.refused) == "Table No." ? chooser.Text1 : chooser.txtGuests;
    EXPECT_TRUE(box.hasFocus()) << c.guests << " " << c.table;
  }
  chooser.txtGuests.setText("\t4 ");
  chooser.Text1.setText("012");
  chooser.Command1.press();
  EXPECT_EQ(shop.text("SELECT SaleType FROM tblreceipt"), "Dine-IN : Gst # 4, Tbl # 12");
}

// The chooser keeps its choice and the kind of sale typed: a button recoloured
// or a hidden option set behind it is not read back.
TEST(TicketCreation, ChooserChoiceKeptTypedNotReadFromItsButtons) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  chooser.cmdDine.press();
  EXPECT_EQ(chooser.choice(), fraSaleType::Choice::Dine);
  EXPECT_EQ(chooser.cmdDine.backColor(), kChoiceChosen);
  chooser.cmdDine.setBackColor(colors::kWhite);  // behind the chooser
  chooser.Option2.setValue(true);                // would read as a pick-up
  chooser.Command1.press();
  EXPECT_EQ(shop.text("SELECT SaleType FROM tblreceipt"), "Dine-In");
  EXPECT_FALSE(shop.app().forms().isLoaded("fraSaleType"));
}

// An empty time box makes the ticket a delayed order at the delayed time, on
// the date the chooser keeps.
TEST(TicketCreation, DelayedOrderKeepsItsTime) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  shop.app().state<SaleInProgress>().delayedTime = "8:15:00 PM";
  chooser.showDate("12/19/2026");
  chooser.lblDate.setCaption("1/1/2020");  // behind the chooser: the date it keeps stands
  chooser.cboTime.setText("");
  chooser.cmdCatering.press();
  chooser.Command1.press();
  EXPECT_EQ(shop.text("SELECT Date || '|' || Month || '|' || Delayed || '|' || OrderTime || '|' || Time || '|' || "
                      "delayedt || '|' || Ticket FROM tblreceipt"),
            "12/19/2026|12|X|8:15:00 PM|8:15:00 PM|8:15:00 PM|1");
  EXPECT_TRUE(shop.app().state<SaleInProgress>().delayed);
  EXPECT_EQ(s.lblDate.caption(), "12/19/2026");
}

// 800 x 600 with sale memory on: NEW SALE adds a ticket without log-in or chooser, once per open ticket.
TEST(TicketCreation, SmallLayoutSaleMemoryStartsAtOnce) {
  SalesShop shop(SalesLayout::Small);
  SalesScreen& s = shop.sales();
  shop.app().state<SaleInProgress>().saleMemory = true;
  s.cmdNewSale.press();
  s.cmdNewSale.press();
  EXPECT_FALSE(shop.app().forms().isLoaded("fraSaleType"));
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblreceipt"), "1");
  EXPECT_EQ(s.lblSaleType.caption(), shop.text("SELECT SaleType FROM tblreceipt"));
  EXPECT_FALSE(s.mnuReports.enabled());
}

// A log-in whose look-up fails reports it and logs nobody in.
TEST(SalesLogin, FailedLookupLogsNobodyIn) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Ann Lee')");
  shop.db().execute("ALTER TABLE tblclock RENAME TO tblclock_gone");
  s.txtEmpID.setText("12");
  s.cmdLogin.press();
  EXPECT_EQ(shop.dialogs().messages().back().title, "Error Reporting");
  EXPECT_EQ(s.lblEmployee.caption(), "");
  EXPECT_EQ(s.cmdLogin.caption(), "Log IN");
}

}  // namespace
}  // namespace kelvaro
