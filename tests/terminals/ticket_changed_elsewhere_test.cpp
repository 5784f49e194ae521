// Two tills on one ticket, two program instances on one shop, on the file
// and on a server: a payment is stored only while the ticket stands as its
// till read it. The other till's collect, void or added line makes it store
// nothing and say so in a box of its own; a paid ticket equals its lines. A
// close-out marks a ticket collected only while it stands so, still the
// employee's, and a dispatch hands over only a delivery still waiting. A
// void is refused while another till has the ticket open in check-out.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/schema/schema_steps.h"
#include "fixtures/child_process.h"
#include "fixtures/private_server.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sales/sale_calls.h"
#include "terminals/two_tills.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro {
namespace {

using testing::Engine;
using testing::TempFolder;
using testing::WalkTerminal;

// A bill-later ticket of Ann Lee's: one Burger, 12.50 and 1.25 tax.
constexpr const char* kShop = R"scn(sql "INSERT INTO tblemployee (EmpID, Name) VALUES (31, 'Ann Lee')"
sql "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, SaleType, Customer, PayMethod, Subtotal, Tax, Total, EmpID, Employee, collected, Ticket, Status, Balance, Reprint) VALUES (8, '12/17/2026', '12', '2026', '6:00:00 PM', 'Dine In', 'Bo', 'Bill Later', 12.5, 1.25, 13.75, 31, 'Ann Lee', 'No', '2', 'Pending', 13.75, 'Yes')"
sql "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES (8, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')"
)scn";

// The ticket opened on the sales screen from the close-out's employee sales.
constexpr const char* kOpen = R"scn(click fraMenu.cmdSales
click fraSales2.cmdMgr
show fraCollect
set fraCollect.SSTab1 "1"
set fraCollect.lblDate "12/17/2026"
select fraCollect.cboEmployee2 "Ann Lee"
grid fraCollect.flxg2 1 0
dblclick fraCollect.flxg2
expect fraSales2.txtSInvoice.Text == "8"
)scn";
// The same, then CHECK OUT.
const std::string kOpenInCheckOut = std::string(kOpen) + R"scn(click fraSales2.cmdReceipt
expect visible fraReceipt
expect nomsg
)scn";

constexpr const char* kChanged = "Ticket Changed";

// Two tills on one shop, its database on the engine of the test's parameter
// (`engine` of it): till A with the shop's setup, till B.
template <class Param>
class TwoTills : public testing::TwoTillShop<Param> {
 protected:
  using Shop = testing::TwoTillShop<Param>;
  using Shop::database_;
  using Shop::folderA_;
  using Shop::folderB_;
  void open(Engine engine, const char* shop) {
    Shop::openShop(engine);
    if (::testing::Test::IsSkipped()) return;
    a_ = std::make_unique<WalkTerminal>(folderA_.path(), database_, shop);
    b_ = std::make_unique<WalkTerminal>(folderB_.path(), database_);
  }
  static void Run(WalkTerminal& till, const std::string& commands) {
    till.runner().run(script::parseScript(commands + "\n", "till"));
  }
  std::string Stored(const std::string& sql) { return Database::open(database_)->scalar(sql).toTextOrEmpty(); }
  // Every row of the query, a line each, its values parted by '|'.
  std::string StoredRows(const std::string& sql) {
    std::string rows;
    Database::open(database_)->forEachRow(sql, {}, [&](const std::vector<Variant>& row) {
      for (const Variant& value : row) rows += value.toTextOrEmpty() + "|";
      rows += "\n";
    });
    return rows;
  }
  // Both tills started again on the shop as kShop makes it, with `setup`
  // after it: each case of a table on a shop of its own.
  void StartAgain(const std::string& setup) {
    b_.reset();
    a_.reset();
    const std::unique_ptr<Database> shop = Database::open(database_);
    for (const char* table : {"tblemployee", "tblreceipt", "tblsales", "tblVoid", "tblrefund", "tblingredlist", "tblTips"})
      shop->execute(std::string("DELETE FROM ") + table);
    shop->execute("UPDATE tblBusiness SET Business = 'Restaurant'");
    a_ = std::make_unique<WalkTerminal>(folderA_.path(), database_, std::string(kShop) + setup);
    b_ = std::make_unique<WalkTerminal>(folderB_.path(), database_);
  }

  std::unique_ptr<WalkTerminal> a_, b_;
};

class TicketChangedElsewhere : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), kShop); }
  // Every line as stored (a swap renames one, a size re-prices it), and the
  // stock's one item.
  std::string LinesNow() {
    return StoredRows("SELECT ID, Invoice, Parent, Item, Quantity, Total FROM tblsales ORDER BY ID") +
           Stored("SELECT Onhand FROM tblingredlist");
  }
};

// Collect + collect: the till that finishes second stores nothing and is told
// the ticket was paid meanwhile; the row holds the first till's payment.
TEST_P(TicketChangedElsewhere, SecondCollectStoresNothing) {
  Run(*a_, kOpenInCheckOut);
  Run(*b_, kOpenInCheckOut);
  Run(*a_, "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
           "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
  Run(*b_, "click fraReceipt.cmdCredit\ntype fraReceipt.txtPayNumber \"4242\"\nclick fraReceipt.Command2\n"
           "expect msg \"This ticket was changed at another terminal (Paid, Cash, 13.75): nothing was stored. It is "
           "shown as it now stands.\" title \"" + std::string(kChanged) + "\"\nexpect nomsg\nexpect unloaded fraReceipt");
  EXPECT_EQ(Stored("SELECT Status || '|' || PayMethod || '|' || Total || '|' || cash || '|' || creditc FROM "
                   "tblreceipt WHERE ID = 8"),
            "Paid|Cash|13.75|13.75|0.0");
}

// The void at one till of a ticket another till has open in check-out is
// refused, and the check-out's payment stands; once the check-out is left
// without paying, the void is made.
constexpr const char* kVoid = "answer Yes\nclick fraSales2.cmdSDelete\nclick fraVoid.cmdVoid\n";
constexpr const char* kVoidRefused =
    "expect msg \"This Ticket Is Open In Check-Out At Another Terminal. Nothing Has Been Voided.\"";
constexpr const char* kVoided = "expect msg \"Pending Sale Has Been Successfully Voided.\"";

TEST_P(TicketChangedElsewhere, VoidOfATicketInCheckOutIsRefused) {
  Run(*a_, kOpenInCheckOut);
  Run(*b_, std::string(kOpen) + kVoid + kVoidRefused);
  EXPECT_EQ(Stored("SELECT count(*) FROM tblVoid"), "0");
  Run(*a_, "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
           "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
  EXPECT_EQ(Stored("SELECT Status || '|' || PayMethod || '|' || Total FROM tblreceipt WHERE ID = 8"),
            "Paid|Cash|13.75");
  // Held no more once paid: a void now meets the payment.
  Run(*b_, std::string(kVoid) +
               "expect msg \"This Ticket Is Settled (Paid) And Cannot Be Voided. Only A Pending Sale Can Be Voided.\"");
}

TEST_P(TicketChangedElsewhere, VoidAfterTheCheckOutWasLeftIsMade) {
  Run(*a_, kOpenInCheckOut);
  Run(*b_, kOpen);
  Run(*a_, "click fraReceipt.Command3\nexpect unloaded fraReceipt");
  Run(*b_, std::string(kVoid) + kVoided);
  EXPECT_EQ(Stored("SELECT count(*) FROM tblreceipt WHERE ID = 8") + Stored("SELECT count(*) FROM tblVoid"), "01");
}

// Void + collect: the ticket voided at another till after this one showed
// it is never taken into check-out; nothing brings its row back.
TEST_P(TicketChangedElsewhere, CheckOutOfAVoidedTicketIsTold) {
  Run(*a_, kOpen);
  Run(*b_, std::string(kOpen) + kVoid + kVoided);
  Run(*a_, "click fraSales2.cmdReceipt\n"
           "expect msg \"This ticket was voided at another terminal: nothing was stored.\" title \"" +
               std::string(kChanged) + "\"\nexpect nomsg\nexpect unloaded fraReceipt");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblreceipt WHERE ID = 8"), "0");
}

// Collect + void: the till that read the ticket as pending and voids it
// after the other till's collect is refused; the payment stays.
TEST_P(TicketChangedElsewhere, VoidOfACollectedTicketIsRefused) {
  Run(*b_, kOpen);
  Run(*a_, kOpenInCheckOut + "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
                             "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
  Run(*b_, "answer Yes\nclick fraSales2.cmdSDelete\nclick fraVoid.cmdVoid\n"
           "expect msg \"This Ticket Is Settled (Paid) And Cannot Be Voided. Only A Pending Sale Can Be Voided.\"");
  EXPECT_EQ(Stored("SELECT Status || '|' || Total || '|' || (SELECT count(*) FROM tblVoid) FROM tblreceipt WHERE ID = 8"),
            "Paid|13.75|0");
}

// A line added by another till during check-out: the payment over the lines
// this window added up stores nothing; the window shows the stored lines, and
// the next FINISH stores a payment equal to them.
TEST_P(TicketChangedElsewhere, PaymentOverStaleLinesIsAskedAgain) {
  Run(*a_, kOpenInCheckOut);
  Run(*b_, "sql \"INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) "
           "VALUES (8, 'Soda', 2, 1, 2.2, 0.2, '2', '12/17/2026', '0.5')\"");
  Run(*a_, "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
           "expect msg \"This ticket's stored lines are not the ones this window added up: nothing was stored. Its "
           "stored lines come to 15.95; check it out again.\" title \"" + std::string(kChanged) + "\"\nexpect nomsg\n"
           "expect visible fraReceipt\nexpect fraReceipt.lblTotal.Caption == \"15.95\"");
  EXPECT_EQ(Stored("SELECT Status FROM tblreceipt WHERE ID = 8"), "Pending");
  Run(*a_, "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
  EXPECT_EQ(Stored("SELECT Status || '|' || PayMethod || '|' || Subtotal || '|' || Tax || '|' || Total FROM "
                   "tblreceipt WHERE ID = 8"),
            "Paid|Cash|14.5|1.45|15.95");
}

// A shop that sells from its stock: ticket 8 holds a Hammer too (10.00, no
// tax, one of ten taken), 23.75 in all.
constexpr const char* kRetail = R"scn(sql "UPDATE tblBusiness SET Business = 'Retail'"
sql "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) VALUES ('A100', 'Hammer', 'Each', 'Each', '10', 'F', 9)"
sql "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost, ParentID, Unit) VALUES (8, 'Hammer', 10, 1, 10, 0, '2', '12/17/2026', '0', 'A100', 'Each')"
sql "UPDATE tblreceipt SET Subtotal = 22.5, Total = 23.75, Balance = 23.75 WHERE ID = 8"
)scn";

// The sales screen's three line writes on ticket 8's Hammer, each ending
// with the press of its button.
struct LineWrite {
  const char* name;
  const char* commands;
  const char* lines;  // the ticket's lines after it: count|sum of totals|the Hammer's stock
};
const LineWrite kLineWrites[] = {
    {"add", "select fraSales2.cboSItem \"Hammer\"\nset fraSales2.txtsQuantity \"1\"\nclick fraSales2.cmdSAdd",
     "3|33.75|8.0"},
    {"change", "grid fraSales2.flxg 2 0\nset fraSales2.txtsQuantity \"3\"\nclick fraSales2.cmdSAdd", "2|43.75|7.0"},
    {"delete", "grid fraSales2.flxg 2 0\nanswer Yes\nclick fraSales2.cmdSDelete\n"
               "expect msg \"Are you sure you want to delete this Item?\" title \"Deleting Item\"",
     "1|13.75|10.0"},
};
constexpr const char* kLinesNow =
    "SELECT count(*) || '|' || sum(Total) || '|' || (SELECT Onhand FROM tblingredlist) FROM tblsales WHERE Invoice = 8";

// A line added, changed or deleted at another till while this one has the
// ticket in check-out: the line and its stock move at that till, this
// till's FINISH stores nothing over the lines it added up and shows the
// stored ones, and the payment it then stores equals them.
TEST_P(TicketChangedElsewhere, LineWrittenDuringCheckOutIsAskedForAgain) {
  for (const LineWrite& write : kLineWrites) {
    SCOPED_TRACE(write.name);
    StartAgain(kRetail);
    Run(*a_, kOpenInCheckOut);
    Run(*b_, std::string(kOpen) + write.commands + "\nexpect nomsg");
    const std::string lines = Stored(kLinesNow);
    EXPECT_EQ(lines, write.lines);
    const std::string total = lines.substr(lines.find('|') + 1, lines.rfind('|') - lines.find('|') - 1);
    Run(*a_, "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
             "expect msg \"This ticket's stored lines are not the ones this window added up: nothing was stored. Its "
             "stored lines come to " + total + "; check it out again.\" title \"" + std::string(kChanged) +
             "\"\nexpect nomsg\nexpect fraReceipt.lblTotal.Caption == \"" + total + "\"");
    EXPECT_EQ(Stored("SELECT Status FROM tblreceipt WHERE ID = 8"), "Pending");
    Run(*a_, "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
    EXPECT_EQ(Stored("SELECT Status || '|' || PayMethod || '|' || Total FROM tblreceipt WHERE ID = 8"),
              "Paid|Cash|" + total);
    EXPECT_EQ(Stored(kLinesNow), write.lines);
  }
}

// A line added at another till (its sales screen's Add) after this till
// read a ticket never finished, whose total the line leaves: the Bill Later
// or the void read before it stores nothing and is told; the other till's
// line stands.
TEST_P(TicketChangedElsewhere, ALineAddedElsewhereStopsTheWriteReadBeforeIt) {
  struct Case {
    const char* name;
    const char* setup;  // after kRetail
    std::string read;   // till A's window, read before till B's line
    std::string write;  // till A's press, and what it is told
    const char* stored;  // the ticket's Status|PayMethod|Total and lines after both
  };
  // Never finished: no total of its own that the line moves.
  const char* unfinished = "sql \"UPDATE tblreceipt SET Status = NULL, PayMethod = NULL WHERE ID = 8\"\n";
  const Case cases[] = {
      {"Bill Later", unfinished,
       std::string(kOpen) + "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nexpect visible fraBillLater\n"
                            "set fraBillLater.txtCustomer \"Cy\"\nexpect nomsg",
       "click fraBillLater.cmdPend\nexpect printed == \"\"\nexpect unloaded fraBillLater", "||23.75|3"},
      {"void", unfinished, kOpen, std::string(kVoid) + "expect unloaded fraVoid", "||23.75|3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain(std::string(kRetail) + c.setup);
    Run(*a_, c.read);
    Run(*b_, std::string(kOpen) + kLineWrites[0].commands + "\nexpect nomsg");
    Run(*a_, c.write);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(a_->app().dialogs());
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_NE(dialogs.messages().back().text.find("nothing was stored"), std::string::npos)
        << dialogs.messages().back().text;
    EXPECT_EQ(Stored("SELECT ifnull(Status, '') || '|' || ifnull(PayMethod, '') || '|' || Total || '|' || (SELECT "
                     "count(*) FROM tblsales WHERE Invoice = 8) FROM tblreceipt WHERE ID = 8"),
              c.stored);
    EXPECT_EQ(Stored("SELECT count(*) FROM tblVoid"), "0");
  }
}

// Update Item at a till that read the line before another till changed its
// quantity: nothing is written over the other's quantity, neither the line
// nor its stock, the till is told and shown the line as it now stands; its
// Update Item on what it now shows is stored.
TEST_P(TicketChangedElsewhere, UpdateItemOverAQuantityChangedElsewhereStoresNothing) {
  StartAgain(kRetail);
  const std::string hammerTyped = "grid fraSales2.flxg 2 0\nset fraSales2.txtsQuantity \"";
  Run(*b_, std::string(kOpen) + hammerTyped + "3\"");
  Run(*a_, std::string(kOpen) + hammerTyped + "2\"\nclick fraSales2.cmdSAdd\nexpect nomsg");
  EXPECT_EQ(Stored(kLinesNow), "2|33.75|8.0");
  Run(*b_, "click fraSales2.cmdSAdd\nexpect msg \"This line was changed at another terminal: nothing was stored. It "
           "is shown as it now stands.\" title \"" + std::string(kChanged) + "\"\nexpect nomsg\n"
           "grid fraSales2.flxg 2 0\nexpect fraSales2.txtsQuantity.Text == \"2\"");
  EXPECT_EQ(Stored(kLinesNow), "2|33.75|8.0");
  Run(*b_, "set fraSales2.txtsQuantity \"3\"\nclick fraSales2.cmdSAdd\nexpect nomsg");
  EXPECT_EQ(Stored(kLinesNow), "2|43.75|7.0");
}

// A line written at a till that read the ticket as pending, after another
// till collected or voided it: nothing is written, neither the line nor its
// stock, and the till is told how the ticket now stands.
TEST_P(TicketChangedElsewhere, LineWriteOnATicketSettledElsewhereStoresNothing) {
  struct Settled {
    const char* name;
    std::string commands;  // at till A, over the ticket in check-out
    std::string told;
    const char* invoice;  // the sales screen's ticket number after the box
    const char* rows;     // and its grid's rows (the heading's included)
  };
  const Settled settled[] = {
      {"collected", kOpenInCheckOut + "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
                                      "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"",
       "This ticket was changed at another terminal (Paid, Cash, 23.75): nothing was stored. It is shown as it now "
       "stands.",
       "8", "3"},
      {"voided", std::string(kOpen) + "answer Yes\nclick fraSales2.cmdSDelete\nclick fraVoid.cmdVoid\n"
                                      "expect msg \"Pending Sale Has Been Successfully Voided.\"",
       "This ticket was voided at another terminal: nothing was stored.", "", "1"},
  };
  for (const Settled& first : settled) {
    for (const LineWrite& write : kLineWrites) {
      SCOPED_TRACE(std::string(first.name) + ", then " + write.name);
      StartAgain(kRetail);
      Run(*b_, kOpen);
      const std::string status = Stored("SELECT Status || '|' || Total FROM tblreceipt WHERE ID = 8");
      Run(*a_, first.commands);
      const std::string after = Stored("SELECT ifnull(max(Status || '|' || Total), 'none') FROM tblreceipt WHERE ID = 8");
      Run(*b_, std::string(write.commands) + "\nexpect msg \"" + first.told + "\" title \"" + kChanged +
                   "\"\nexpect nomsg");
      Run(*b_, std::string("expect fraSales2.txtSInvoice.Text == \"") + first.invoice +
                   "\"\nexpect fraSales2.flxg.Rows == \"" + first.rows + "\"");
      EXPECT_NE(after, status);
      EXPECT_EQ(Stored(kLinesNow), "2|23.75|9.0");
      EXPECT_EQ(Stored("SELECT ifnull(max(Status || '|' || Total), 'none') FROM tblreceipt WHERE ID = 8"), after);
    }
  }
}

// A restaurant's order pad on ticket 8 (menu tab 1): a Soda (2.00, no tax)
// that opens its option frame with one preparation, a pizza sold small
// (14.00, no tax), a Fish sold in portions (small 4.00, large 5.00) and a
// Fish Meal whose one part, its side, may be swapped for Onion Rings. The
// stock's one item stands by, for what a refused write must leave
// untouched. Its menu rows of a case before go first.
constexpr const char* kPadShop = R"scn(sql "DELETE FROM tblMenuTab WHERE Menu1 = 'Drinks'"
sql "DELETE FROM tblplates WHERE ID IN (905, 906, 907, 908)"
sql "DELETE FROM tblSubmenu WHERE PlateID = '905'"
sql "DELETE FROM tblplateitems WHERE PlateID = 908"
sql "DELETE FROM tblcombo WHERE id = 4"
sql "INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (905, 'Soda', 2, 'F', 0.5, 'Drinks', '1')"
sql "INSERT INTO tblSubmenu (PlateID, Prep1) VALUES ('905', 'No Ice')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, Pizza, Small) VALUES (906, 'Veggie Pizza', 10, 'F', 3, 'Drinks', '1', 'Yes', '14')"
sql "INSERT INTO tblplates (id, plate, price, Tax, quick, menuID, Portion, Small, Large) VALUES (907, 'Fish', 4.5, 'F', 'Drinks', '1', 'T', '4', '5')"
sql "INSERT INTO tblplates (id, plate, price, Tax, quick, menuID, combo) VALUES (908, 'Fish Meal', 9, 'F', 'Drinks', '1', 'Yes')"
sql "INSERT INTO tblplateitems (ID, PlateID, item, Quantity, ParentID) VALUES (41, 908, 'Sides', 1, 0)"
sql "INSERT INTO tblcombo (id, combo, opt1, opt2) VALUES (4, 'SIDES', 'Fries', 'Onion Rings')"
sql "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) VALUES ('A100', 'Hammer', 'Each', 'Each', '10', 'F', 9)"
)scn";
// Ticket 8 opened at the sales screen, then the order pad over it (the
// shop's one menu).
const std::string kOpenPad = std::string(kOpen) + R"scn(click fraSales2.cmdQMenu
expect nomsg
expect visible fraQuick
)scn";

// The order pad's writes at till B (and the modifier window's part swap),
// each over the window B opened (`before`, done before till A's write) and
// ending with its press.
struct PadWrite {
  const char* name;
  std::string before;
  const char* commands;
};
const PadWrite kPadWrites[] = {
    {"item press", kOpenPad, "click fraQuick.cmdItem(1)"},
    {"modifier add", kOpenPad + "click fraQuick.cmdItem(1)\nexpect nomsg\n",
     "click fraQuick.cmdChoose(1)\nclick fraQuick.cmdOk"},
    {"quantity change", kOpenPad,
     "grid fraQuick.flxg 1 0\nset fraQuick.txtEditQnty \"3\"\nclick fraQuick.cmdGridEdit"},
    {"pizza's size", kOpenPad + "click fraQuick.cmdItem(2)\nexpect nomsg\nexpect visible fraQuick.cmdSmallpz\n",
     "click fraQuick.cmdSmallpz\nclick fraQuick.cmdOkpz"},
    {"portion size", kOpenPad + "click fraQuick.cmdItem(3)\nexpect nomsg\nexpect visible fraQuick.cmdLarge\n",
     "click fraQuick.cmdLarge"},
    {"part swap", kOpenPad + "click fraQuick.cmdItem(4)\nexpect nomsg\nclick fraQuick.cmdCSItem(1)\n"
                             "expect fraQuick.cmdCSSelect(1).Caption == \"Onion Rings\"\n",
     "click fraQuick.cmdCSSelect(1)"},
    {"grid delete", kOpenPad,
     "grid fraQuick.flxg 1 0\nanswer Yes\nclick fraQuick.cmdGridDelete\n"
     "expect msg \"Are you sure you want to delete this Item?\" title \"Deleting Item\""},
    {"pizza delete", kOpenPad + "click fraQuick.cmdItem(2)\nexpect nomsg\nexpect visible fraQuick.cmdSmallpz\n",
     "click fraQuick.cmdCancel"},
    {"option frame's Cancel", kOpenPad + "click fraQuick.cmdItem(1)\nexpect nomsg\n", "click fraQuick.cmdSMCancel"},
    // The sales screen's own part swap, on a meal's part line picked in its
    // grid and swapped through the modifier window's ITEM SELECT.
    {"sales screen's part swap",
     "sql \"INSERT INTO tblsales (ID, Invoice, Date, Item, UnitPrice, Quantity, Total, Salestax, ParentID, Parent, "
     "Submenu, ID2) VALUES (20, 8, '12/17/2026', 'FISH MEAL', 9, 1, 9, 0, 908, 0, '908', '20'), (21, 8, '12/17/2026', "
     "'> Fries', 0, 1, 0, 0, 4, 20, '908', '21')\"\n" + std::string(kOpen) +
         "set fraSales2.cmdCombo True\ngrid fraSales2.flxg 3 0\nexpect var strEditPartLine == \"Y\"\n"
         "set fraSales2.cmdSubmenu True\nexpect visible fraSubmenu\nclick fraSubmenu.cmd6\n"
         "click fraSubmenu.cmdCSSelect(1)\nexpect fraSubmenu.cboItem.Text == \"Onion Rings\"\n",
     "click fraSubmenu.cmdOk"},
};

// The same at the order pad, on every restaurant sale: a press after another
// till collected or voided the ticket writes no line, changes none, moves no
// stock, and the pad closes over the box; the sales screen shows the ticket
// as it stands.
TEST_P(TicketChangedElsewhere, PadWriteOnATicketSettledElsewhereStoresNothing) {
  struct Settled {
    const char* name;
    std::string commands;  // at till A
    bool voided;
  };
  const Settled settled[] = {
      {"collected", kOpenInCheckOut + "click fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
                                      "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"",
       false},
      {"voided", std::string(kOpen) + "answer Yes\nclick fraSales2.cmdSDelete\nclick fraVoid.cmdVoid\n"
                                      "expect msg \"Pending Sale Has Been Successfully Voided.\"",
       true},
  };
  for (const Settled& first : settled) {
    for (const PadWrite& write : kPadWrites) {
      SCOPED_TRACE(std::string(first.name) + ", then " + write.name);
      StartAgain(kPadShop);
      Run(*b_, write.before);
      Run(*a_, first.commands);
      const std::string ticket =
          Stored("SELECT ifnull(max(Status || '|' || PayMethod || '|' || Total), 'none') FROM tblreceipt WHERE ID = 8");
      const std::string lines = LinesNow();
      const std::string told =
          first.voided ? std::string("This ticket was voided at another terminal: nothing was stored.")
                       : "This ticket was changed at another terminal (Paid, Cash, " + ticket.substr(ticket.rfind('|') + 1) +
                             "): nothing was stored. It is shown as it now stands.";
      EXPECT_EQ(ticket.substr(0, first.voided ? 4 : 9), first.voided ? "none" : "Paid|Cash");
      Run(*b_, std::string(write.commands) + "\nexpect msg \"" + told + "\" title \"" + kChanged +
                   "\"\nexpect nomsg\nexpect unloaded fraQuick");
      Run(*b_, std::string("expect fraSales2.txtSInvoice.Text == \"") + (first.voided ? "" : "8") + "\"");
      EXPECT_EQ(LinesNow(), lines);
      EXPECT_EQ(Stored("SELECT ifnull(max(Status || '|' || PayMethod || '|' || Total), 'none') FROM tblreceipt WHERE ID = 8"),
                ticket);
    }
  }
}

// A ticket voided at another till or at this one and opened from the voids
// listing (the small layout's report: till B runs at 800 x 600): the order
// pad over it writes nothing on the voided ticket's lines (which the void
// keeps), closes and says no ticket is open; never that another terminal
// voided it.
TEST_P(TicketChangedElsewhere, PadWriteOverAVoidedTicketStoresNothing) {
  // Till B's commands on its small sales screen.
  const auto small = [](std::string commands) {
    for (std::size_t at = commands.find("fraSales2"); at != std::string::npos; at = commands.find("fraSales2", at))
      commands.replace(at, 9, "fraSales1");
    return commands;
  };
  // From the sales screen in the manager's hands (already so at the till that voided it).
  const std::string toSales = "click fraMenu.cmdSales\nclick fraSales1.cmdMgr\n";
  const std::string openVoided = R"scn(click fraSales1.mnuVoid
set fraDisplay.Command1 True
grid fraDisplay.flxg 1 0
dblclick fraDisplay.flxg
expect fraSales1.Label41.Caption contains " VOID SALE "
expect fraSales1.txtSInvoice.Text == "8"
click fraSales1.cmdQMenu
expect nomsg
expect visible fraQuick
)scn";
  for (const bool here : {false, true})
    for (const PadWrite& write : kPadWrites) {
      if (write.before != kOpenPad) continue;  // the writes over the pad as it opens
      SCOPED_TRACE(std::string(write.name) + (here ? ", voided at this till" : ", voided at another"));
      StartAgain(kPadShop);
      b_.reset();  // one program a folder
      b_ = std::make_unique<WalkTerminal>(folderB_.path(), database_, "screen 800 600\n");
      const std::string voiding = std::string(kOpen) + "answer Yes\nclick fraSales2.cmdSDelete\nclick fraVoid.cmdVoid\n"
                                                       "expect msg \"Pending Sale Has Been Successfully Voided.\"";
      Run(here ? *b_ : *a_, here ? small(voiding) : voiding);
      Run(*b_, (here ? "" : toSales) + openVoided);
      const std::string lines = LinesNow();
      EXPECT_EQ(Stored("SELECT count(*) FROM tblsales WHERE Invoice = 8"), "1");
      Run(*b_, small(write.commands) +
                   "\nexpect msg \"This ticket is not open on the sales screen: nothing was stored.\" title \"Sales "
                   "Screen\"\nexpect nomsg\nexpect unloaded fraQuick\nexpect fraSales1.Label41.Caption contains \" VOID "
                   "SALE \"");
      EXPECT_EQ(LinesNow(), lines);
      EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblreceipt WHERE ID = 8) || '|' || count(*) FROM tblVoid"), "0|1");
    }
}

// A line's delete, at the sales screen or the order pad, by a till that
// showed the line before another till changed its quantity: nothing is
// deleted, neither the line nor its stock moved, the till is told and shown
// the line as it now stands; its delete of what it now shows deletes it.
TEST_P(TicketChangedElsewhere, LineDeleteOverAQuantityChangedElsewhereStoresNothing) {
  const std::string lineChanged = std::string("This line was changed at another terminal: nothing was stored. It is "
                                              "shown as it now stands.\" title \"") + kChanged + "\"\nexpect nomsg\n";
  const std::string asked = "expect msg \"Are you sure you want to delete this Item?\" title \"Deleting Item\"\n";
  struct Case {
    const char* name;
    std::string setup;
    std::string shown;   // at till B, before till A's change
    const char* change;  // at till A, over the ticket opened
    const char* press;   // till B's delete
    const char* showsNow;  // what till B shows once told
    const char* gone;      // the line and its stock after the delete made again
    const char* goneText;
  } cases[] = {
      {"sales screen", kRetail, std::string(kOpen) + "grid fraSales2.flxg 2 0",
       "grid fraSales2.flxg 2 0\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd\nexpect nomsg",
       "answer Yes\nclick fraSales2.cmdSDelete\n",
       "grid fraSales2.flxg 2 0\nexpect fraSales2.txtsQuantity.Text == \"2\"",
       "SELECT count(*) || '|' || (SELECT Onhand FROM tblingredlist) FROM tblsales WHERE Item = 'Hammer'", "0|10.0"},
      {"order pad", kPadShop, kOpenPad + "grid fraQuick.flxg 1 0",
       "click fraSales2.cmdQMenu\ngrid fraQuick.flxg 1 0\nset fraQuick.txtEditQnty \"2\"\nclick fraQuick.cmdGridEdit\n"
       "expect nomsg",
       "answer Yes\nclick fraQuick.cmdGridDelete\n", "expect fraQuick.txtEditQnty.Text == \"2\"",
       "SELECT count(*) FROM tblsales WHERE Item = 'Burger'", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain(c.setup);
    Run(*b_, c.shown);
    Run(*a_, std::string(kOpen) + c.change);
    const std::string changed = LinesNow();
    Run(*b_, c.press + asked + "expect msg \"" + lineChanged + c.showsNow);
    EXPECT_EQ(LinesNow(), changed);
    Run(*b_, c.press + asked + "expect nomsg");
    EXPECT_EQ(Stored(c.gone), c.goneText);
  }
}

// The order pad's quantity Edit and portion size, by a till that showed
// the line before another till's pad changed its quantity: nothing is
// stored over the other's quantity, the till is told and shown the line as
// it now stands; its press made again over what it now shows is stored.
TEST_P(TicketChangedElsewhere, PadQuantityAndSizeOverALineChangedElsewhereStoreNothing) {
  const std::string lineChanged = std::string("This line was changed at another terminal: nothing was stored. It is "
                                              "shown as it now stands.\" title \"") + kChanged + "\"\nexpect nomsg\n";
  const std::string fishPressed =
      kOpenPad + "click fraQuick.cmdItem(3)\nexpect nomsg\nexpect visible fraQuick.cmdLarge\n";
  struct Case {
    const char* name;
    std::string shown;     // at till B, before till A's change
    const char* change;    // at till A's pad, over the ticket opened
    const char* press;     // till B's press
    const char* showsNow;  // what till B shows once told
    const char* again;     // till B's press made again over what it shows
    const char* stored;    // the line's Item, Quantity and Total after it
  } cases[] = {
      {"quantity Edit", kOpenPad + "grid fraQuick.flxg 1 0\nset fraQuick.txtEditQnty \"3\"\n",
       "grid fraQuick.flxg 1 0\nset fraQuick.txtEditQnty \"2\"\nclick fraQuick.cmdGridEdit\nexpect nomsg",
       "click fraQuick.cmdGridEdit\n",
       "expect fraQuick.flxg.TextMatrix(1,0) == \"2\"\nexpect fraQuick.txtEditQnty.Text == \"2\"",
       "click fraQuick.txtEditQnty\nclick fraNumpad.cmdCancel\nclick fraNumpad.cmd3\nclick fraNumpad.cmdExit",
       "Burger|3.0|37.5"},
      {"portion size", fishPressed,
       "grid fraQuick.flxg 2 0\nset fraQuick.txtEditQnty \"2\"\nclick fraQuick.cmdGridEdit\nexpect nomsg",
       "click fraQuick.cmdLarge\n", "expect fraQuick.flxg.TextMatrix(2,0) == \"2\"",
       "click fraQuick.cmdLarge", "FISH [lrg]|2.0|10.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A quantity above 1 is typed on the number pad.
    StartAgain(std::string(kPadShop) + "sql \"UPDATE tblstatus SET numberpad = 'Yes'\"\n");
    Run(*b_, c.shown);
    Run(*a_, std::string(kOpen) + "click fraSales2.cmdQMenu\n" + c.change);
    const std::string changed = LinesNow();
    Run(*b_, c.press + ("expect msg \"" + lineChanged) + c.showsNow);
    EXPECT_EQ(LinesNow(), changed);
    Run(*b_, std::string(c.again) + "\nexpect nomsg");
    EXPECT_EQ(Stored("SELECT Item || '|' || Quantity || '|' || Total FROM tblsales WHERE ID = (SELECT max(ID) FROM "
                     "tblsales WHERE Parent = 0)"),
              c.stored);
  }
}

// A combination part's swap, at the sales screen (through the modifier
// window's ITEM SELECT) or the order pad, by a till that read the part's
// line before another till swapped the same part: nothing is stored, the
// till is told and shown the part as it now stands; its swap made again
// over what it now shows stores it.
TEST_P(TicketChangedElsewhere, PartSwapOverThePartSwappedElsewhereStoresNothing) {
  const std::string lineChanged = std::string("This line was changed at another terminal: nothing was stored. It is "
                                              "shown as it now stands.\" title \"") + kChanged + "\"\nexpect nomsg\n";
  // The meal's third alternative.
  const std::string salad = std::string(kPadShop) + "sql \"UPDATE tblcombo SET opt3 = 'Salad' WHERE id = 4\"\n";
  // The sales screen's part line (grid row 3) taken up in the modifier
  // window, its alternative `pick` touched.
  const auto screenPick = [](const char* pick) {
    return std::string("set fraSales2.cmdCombo True\ngrid fraSales2.flxg 3 0\nexpect var strEditPartLine == \"Y\"\n"
                       "set fraSales2.cmdSubmenu True\nexpect visible fraSubmenu\nclick fraSubmenu.cmd6\n"
                       "click fraSubmenu.cmdCSSelect(") + pick + ")\n";
  };
  const std::string padPart = "click fraQuick.cmdCSItem(1)\nexpect fraQuick.cmdCSSelect(1).Caption == \"Onion Rings\"\n";
  struct Case {
    const char* name;
    std::string setup;
    std::string shown;   // at till B, before till A's swap
    std::string change;  // at till A, over the ticket opened
    std::string press;   // till B's swap
    std::string showsNow;  // what till B shows once told
    std::string again;     // till B's swap made again over what it shows
  } cases[] = {
      {"sales screen",
       salad + "sql \"INSERT INTO tblsales (ID, Invoice, Date, Item, UnitPrice, Quantity, Total, Salestax, ParentID, "
               "Parent, Submenu, ID2) VALUES (20, 8, '12/17/2026', 'FISH MEAL', 9, 1, 9, 0, 908, 0, '908', '20'), (21, "
               "8, '12/17/2026', '> Fries', 0, 1, 0, 0, 4, 20, '908', '21')\"\n",
       std::string(kOpen) + screenPick("1") + "expect fraSubmenu.cboItem.Text == \"Onion Rings\"",
       screenPick("2") + "click fraSubmenu.cmdOk\nexpect nomsg", "click fraSubmenu.cmdOk\n",
       "expect fraSales2.flxg.TextMatrix(3,0) == \"> salad\"", screenPick("1") + "click fraSubmenu.cmdOk"},
      // Till A's swap on its own pad, the meal taken up from its grid.
      {"order pad", salad, kOpenPad + "click fraQuick.cmdItem(4)\nexpect nomsg\n" + padPart,
       "click fraSales2.cmdQMenu\ngrid fraQuick.flxg 2 0\nclick fraQuick.cmdGridEdit\n" + padPart +
           "click fraQuick.cmdCSSelect(2)\nexpect nomsg",
       "click fraQuick.cmdCSSelect(1)\n", "expect fraQuick.cmdCSItem(1).Caption == \"salad\"",
       padPart + "click fraQuick.cmdCSSelect(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain(c.setup);
    Run(*b_, c.shown);
    Run(*a_, std::string(kOpen) + c.change);
    const std::string changed = LinesNow();
    EXPECT_EQ(Stored("SELECT lower(Item) FROM tblsales WHERE Parent > 0"), "> salad");
    Run(*b_, c.press + "expect msg \"" + lineChanged + c.showsNow);
    EXPECT_EQ(LinesNow(), changed);
    Run(*b_, c.again + "\nexpect nomsg");
    EXPECT_EQ(Stored("SELECT lower(Item) FROM tblsales WHERE Parent > 0"), "> onion rings");
  }
}

// A refund at a till that opened the paid ticket, after another till
// refunded it, or paid it again otherwise: the refund stores nothing and the
// till is told; the stored rows are the other till's.
TEST_P(TicketChangedElsewhere, RefundAfterAnotherTillsWriteStoresNothing) {
  struct Case {
    const char* name;
    const char* first;  // at till A, over the ticket open for its refund
    const char* told;
    const char* stored;  // refunds|their total|the ticket's status, pay method and total
  };
  const Case cases[] = {
      {"refunded", "click fraReceipt.Command1\nexpect msg \"Invoice Refund Complete.\"",
       "This Invoice Has Already Been Refunded\"\nexpect nomsg", "1|13.75|Paid|Cash|13.75"},
      {"paid again by card",
       "sql \"UPDATE tblreceipt SET PayMethod = 'Credit Card', cash = 0, creditc = 13.75 WHERE ID = 8\"",
       "This ticket was changed at another terminal (Paid, Credit Card, 13.75): nothing was stored. It is shown as it "
       "now stands.\" title \"Ticket Changed\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "0|0.0|Paid|Credit Card|13.75"},
      // What the money rests on beyond the status, the pay method and the
      // total: sent out with a driver, or collected by a close-out.
      {"handed to the driver",
       "sql \"UPDATE tblreceipt SET Delivered = 'Yes', EmpID = 40, Employee = 'Raj Patel', collected = 'No' WHERE ID = 8\"",
       "This ticket was changed at another terminal (Paid, Cash, 13.75): nothing was stored. It is shown as it now "
       "stands.\" title \"Ticket Changed\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "0|0.0|Paid|Cash|13.75"},
      {"collected", "sql \"UPDATE tblreceipt SET collected = 'Yes' WHERE ID = 8\"",
       "This ticket was changed at another terminal (Paid, Cash, 13.75): nothing was stored. It is shown as it now "
       "stands.\" title \"Ticket Changed\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "0|0.0|Paid|Cash|13.75"},
  };
  const std::string openForRefund =
      "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n"
      "click fraSales2.cmdRefund\nexpect visible fraReceipt\nexpect nomsg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain("sql \"UPDATE tblreceipt SET Status = 'Paid', PayMethod = 'Cash', cash = 13.75, Balance = 0 WHERE ID = "
               "8\"\n");
    Run(*a_, openForRefund);
    Run(*b_, openForRefund);
    Run(*a_, c.first);
    Run(*b_, std::string("click fraReceipt.Command1\nexpect msg \"") + c.told);
    EXPECT_EQ(Stored("SELECT (SELECT count(*) || '|' || ifnull(max(Total), 0.0) FROM tblrefund WHERE Invoice = 8) || "
                     "'|' || Status || '|' || PayMethod || '|' || Total FROM tblreceipt WHERE ID = 8"),
              c.stored);
  }
}

// A check-out whose own payment stood (Tota&L, cash) and stays open, its
// ticket then refunded or collected at another till: switching to card
// stores nothing and says so; the ticket stays paid in cash, as refunded.
TEST_P(TicketChangedElsewhere, OwnPaymentOverAnotherTillsRefundStoresNothing) {
  struct Case {
    const char* name;
    std::string other;   // at till B, after A's Tota&L
    const char* stored;  // refunds|the ticket's pay method, total and collected mark
  };
  const Case cases[] = {
      {"refunded",
       "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch "
       "True\nclick fraSales2.cmdRefund\nexpect visible fraReceipt\nclick fraReceipt.Command1\n"
       "expect msg \"Invoice Refund Complete.\"",
       "1|Cash|13.75|Yes"},
      {"collected mark changed", "sql \"UPDATE tblreceipt SET collected = 'No' WHERE ID = 8\"", "0|Cash|13.75|No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain("");
    Run(*a_, kOpenInCheckOut + "click fraReceipt.cmdCash\nclick fraReceipt.Command1\nexpect nomsg\n"
                               "expect visible fraReceipt");
    Run(*b_, c.other);
    Run(*a_, "click fraReceipt.cmdCredit\ntype fraReceipt.txtPayNumber \"4242\"\nclick fraReceipt.Command2\n"
             "expect msg \"This ticket was changed at another terminal (Paid, Cash, 13.75): nothing was stored. It is "
             "shown as it now stands.\" title \"Ticket Changed\"\nexpect nomsg\nexpect unloaded fraReceipt");
    EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblrefund WHERE Invoice = 8) || '|' || PayMethod || '|' || Total "
                     "|| '|' || collected FROM tblreceipt WHERE ID = 8"),
              c.stored);
  }
}

// Delete Refund after another till's: the refund deleted there, or the
// ticket changed meanwhile: nothing is deleted, the till is told, and the
// rows stand as the other till left them.
TEST_P(TicketChangedElsewhere, DeleteRefundAfterAnotherTillsWriteStoresNothing) {
  struct Case {
    const char* name;
    const char* first;  // at till A, over the refund open for its deletion
    const char* told;
    const char* stored;  // refunds|the ticket's status, pay method and total
  };
  const Case cases[] = {
      {"deleted", "answer Yes\nclick fraReceipt.cmdDeleteRefund\nexpect msg \"Refund Has Been Deleted.\"",
       "This Refund No Longer Exists. Nothing Has Been Deleted.\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "0|Paid|Cash|13.75"},
      {"paid again by card",
       "sql \"UPDATE tblreceipt SET PayMethod = 'Credit Card', cash = 0, creditc = 13.75 WHERE ID = 8\"",
       "This ticket was changed at another terminal (Paid, Credit Card, 13.75): nothing was stored. It is shown as it "
       "now stands.\" title \"Ticket Changed\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "1|Paid|Credit Card|13.75"},
      // Counted by the employee's close-out: its cash left the drawer there.
      {"collected by the close-out", "sql \"UPDATE tblrefund SET collected = 'Yes', EmpID = 31 WHERE Invoice = 8\"",
       "This Refund Was Counted In The Employee's Close-Out: Its Cash Has Left The Drawer, So It Cannot Be Deleted. "
       "Nothing Has Been Deleted.\" title \"Deleting Refund\"\nexpect nomsg\nexpect unloaded fraReceipt",
       "1|Paid|Cash|13.75"},
  };
  const std::string openRefund =
      "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.mnuRefund\n"
      "set fraDisplay.Command1 True\ngrid fraDisplay.flxg 1 0\nclick fraDisplay.Command2\nclick fraSales2.cmdRefund\n"
      "expect visible fraReceipt.cmdDeleteRefund\nexpect nomsg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain("sql \"UPDATE tblreceipt SET Status = 'Paid', PayMethod = 'Cash', cash = 13.75, Balance = 0 WHERE ID = "
               "8\"\nsql \"INSERT INTO tblrefund (Invoice, Date, Total, PayMethod, SaleType) VALUES (8, '12/17/2026', "
               "13.75, 'Cash', 'Dine In')\"\n");
    Run(*a_, openRefund);
    Run(*b_, openRefund);
    Run(*a_, c.first);
    Run(*b_, std::string("answer Yes\nclick fraReceipt.cmdDeleteRefund\nexpect msg \"") + c.told);
    EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblrefund WHERE Invoice = 8) || '|' || Status || '|' || PayMethod "
                     "|| '|' || Total FROM tblreceipt WHERE ID = 8"),
              c.stored);
  }
}

// Ann's close-out read at till A, ticket 8 picked in its list (pending or not).
const std::string kAnnOnDuty = "sql \"DELETE FROM tblservers\"\n"
                               "sql \"INSERT INTO tblservers (EmpID, Employee, bank) VALUES (31, 'Ann Lee', 0)\"\n";
constexpr const char* kPendingNotice =
    "expect msg \"There Are Sales Still Pending For This Employee, To Close-Out Employee Please Complete Or Transfer "
    "Pending Sales.\"\n";
const std::string kReadTransfer =
    std::string("show fraCollect\nselect fraCollect.cboEmployee \"Ann Lee\"\n") + kPendingNotice + "grid fraCollect.flxg 1 1\n";
constexpr const char* kTransfer =
    "answer Yes\nclick fraCollect.cmdTransfer\nexpect msg \"Selected Pending Sale Will Be Transfered To Manager Tab.\"\n";
constexpr const char* kTransferred = "expect msg \"Pending Sale Transfer Complete.\"\n";
constexpr const char* kTransferTold =
    "expect msg \"Ticket 8 was changed at another terminal: nothing was stored. The close-out is shown as it now "
    "stands.\" title \"Ticket Changed\"\n";
const std::string kPaidAtCheckOut =
    kOpenInCheckOut + "click fraReceipt.cmdCash\nclick fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"\n";
constexpr const char* kOwnerNow =
    "SELECT EmpID || '|' || Employee || '|' || ifnull(Status, '') || '|' || ifnull(PayMethod, '') || '|' || "
    "ifnull(collected, '') || '|' || SaleType || '|' || Customer FROM tblreceipt WHERE ID = 8";

// Paid tickets whose cash no close-out asks for: the manager's, not
// collected (no close-out lists the manager).
constexpr const char* kNobodysCash =
    "SELECT count(*) FROM tblreceipt WHERE EmpID = 1111 AND collected <> 'Yes' AND trim(Status) = 'Paid'";

// Two tills' writes of ticket 8 in the order given, each a till's commands
// (its window read first, `read`, then the write, `write`): the close-out's
// Transfer Selected Sale, Bill Later and the sale type chosen in check-out,
// against a payment or another transfer, in both orders of arrival. The
// write that comes second over a ticket it read as changed stores nothing
// and is told; one that finds the ticket's money and state as it read them
// stores. No ticket is left without an owner; a payment keeps the stored
// customer.
struct TwoWrites {
  const char* name;
  std::string setup;                 // after the shop
  std::string readA, readB;          // each till's window, read first (A, then B)
  std::string firstWrite, thenWrite; // the first write (at till B), then till A's
  const char* stored;                // kOwnerNow after both
};

TEST_P(TicketChangedElsewhere, WritesOfATicketInBothOrders) {
  const std::string newTicket =
      "sql \"UPDATE tblreceipt SET Status = NULL, PayMethod = NULL, Total = NULL, Balance = NULL, collected = NULL "
      "WHERE ID = 8\"\n";
  const std::string billLater =
      std::string(kOpen) + "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nexpect visible fraBillLater\n"
                           "set fraBillLater.txtCustomer \"Cy\"\n";
  const std::string payLater = "answer No\nclick fraBillLater.cmdPend\nexpect msg \"Send Ticket Items To Kitchen Printer ?\"\n";
  const std::string saleType =
      "click fraReceipt.cmdSaletype\nset fraSaleType.txtGuests \"2\"\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n";
  const std::string pay = "click fraReceipt.cmdCash\nclick fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"\n";
  const std::string paidTold =
      "expect msg \"This ticket was changed at another terminal (Paid, Cash, 13.75): nothing was stored. It is shown as "
      "it now stands.\" title \"Ticket Changed\"\n";
  const TwoWrites cases[] = {
      {"transfer, then another close-out's transfer", kAnnOnDuty, kReadTransfer, kReadTransfer,
       std::string(kTransfer) + kTransferred, std::string(kTransfer) + kTransferTold,
       "1111|Manager|Pending|Bill Later|No|Dine In|Bo"},
      {"paid, then the transfer", kAnnOnDuty, kReadTransfer, kOpenInCheckOut, pay,
       std::string(kTransfer) + kTransferTold, "1111|Manager|Paid|Cash|Yes|Dine In|Bo"},
      // The other way round the transfer stores, and the payment read before
      // it (its holder Ann) stores nothing: the manager's tab holds it, pending.
      {"transferred, then paid", kAnnOnDuty, kOpenInCheckOut, kReadTransfer, std::string(kTransfer) + kTransferred,
       pay.substr(0, pay.find("expect")) +
           "expect msg \"This ticket was changed at another terminal (Pending, Bill Later, 13.75): nothing was stored. "
           "It is shown as it now stands.\" title \"Ticket Changed\"\n",
       "1111|Manager|Pending|Bill Later|No|Dine In|Bo"},
      {"paid, then billed later", newTicket, billLater, kOpenInCheckOut, pay, "click fraBillLater.cmdPend\n" + paidTold,
       "1111|Manager|Paid|Cash|Yes|Dine In|Bo"},
      {"billed later, then paid", newTicket, kOpenInCheckOut, billLater, payLater,
       pay.substr(0, pay.find("expect")) +
           "expect msg \"This ticket was changed at another terminal (Pending, Bill Later, 13.75): nothing was stored. "
           "It is shown as it now stands.\" title \"Ticket Changed\"\n",
       "1111|Manager|Pending|Bill Later|Yes|Dine In|Cy"},
      {"paid, then the sale type", "", kOpenInCheckOut, kOpenInCheckOut, pay, saleType + paidTold + "expect unloaded fraReceipt\n",
       "1111|Manager|Paid|Cash|Yes|Dine In|Bo"},
      {"the sale type, then paid", "", kOpenInCheckOut, kOpenInCheckOut, saleType, pay,
       "1111|Manager|Paid|Cash|Yes|Gst # 2|Bo"},
  };
  for (const TwoWrites& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain(c.setup);
    Run(*a_, c.readA);
    Run(*b_, c.readB);
    Run(*b_, c.firstWrite + "expect nomsg");
    Run(*a_, c.thenWrite + "expect nomsg");
    EXPECT_EQ(Stored(kOwnerNow), c.stored);
    EXPECT_EQ(Stored(kNobodysCash), "0");
  }
}

// A Bill Later that loses to another till's write of the ticket made after
// its press read the ticket (a line added, which its payment finds apart
// from the lines it billed) stores nothing and is told so, and is never
// asked "Send Ticket Items To Kitchen Printer ?": the kitchen gets nothing of
// a bill that was not stored: the till's boxes after the press are the one
// that tells.
TEST_P(TicketChangedElsewhere, ALosingBillLaterIsToldBeforeAnyKitchenQuestion) {
  StartAgain("sql \"UPDATE tblreceipt SET Status = NULL, PayMethod = NULL, Total = NULL, Balance = NULL, collected = "
             "NULL WHERE ID = 8\"\n");
  Run(*a_, std::string(kOpen) + "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nexpect visible fraBillLater\n"
                                "set fraBillLater.txtCustomer \"Cy\"\nexpect nomsg");
  Run(*b_, "sql \"INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date) VALUES (8, "
           "'Soda', 2, 1, 2, 0, '99', '12/17/2026')\"");
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(a_->app().dialogs());
  const std::size_t before = dialogs.messages().size();
  Run(*a_, "click fraBillLater.cmdPend\nexpect printed == \"\"");
  const std::vector<DialogRecord> all = dialogs.messages();
  ASSERT_EQ(all.size(), before + 1);
  EXPECT_NE(all.back().text.find("nothing was stored"), std::string::npos) << all.back().text;
  EXPECT_EQ(Stored("SELECT ifnull(Status, '') || '|' || ifnull(PayMethod, '') || '|' || Customer FROM tblreceipt "
                   "WHERE ID = 8"),
            "||Bo");
}

// The kitchen question of a Bill Later is asked only once its bill stands:
// as the question shows, the ticket is stored billed later under the typed
// name, with the kitchen ticket's mark; Yes prints it once, No gives the
// mark back and prints nothing.
TEST_P(TicketChangedElsewhere, ABillLatersKitchenQuestionComesOnceTheBillStands) {
  struct Answer {
    const char* answer;
    bool printed;
    const char* stored;
  };
  for (const Answer c : {Answer{"Yes", true, "Pending|Bill Later|Cy|Yes"}, Answer{"No", false, "Pending|Bill Later|Cy|No"}}) {
    SCOPED_TRACE(c.answer);
    StartAgain("sql \"UPDATE tblreceipt SET Status = NULL, PayMethod = NULL, Total = NULL, Balance = NULL, collected = "
               "NULL, Reprint = 'No' WHERE ID = 8\"\n");
    Run(*a_, std::string(kOpen) + "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nexpect visible fraBillLater\n"
                                  "set fraBillLater.txtCustomer \"Cy\"\nexpect nomsg");
    const std::string standing = "SELECT ifnull(Status, '') || '|' || ifnull(PayMethod, '') || '|' || Customer || '|' || "
                                 "Reprint FROM tblreceipt WHERE ID = 8";
    std::string atQuestion;
    dynamic_cast<ScriptedDialogs&>(a_->app().dialogs()).whenMessageShown([&](const DialogRecord& box) {
      if (box.text == "Send Ticket Items To Kitchen Printer ?") atQuestion = Stored(standing);
    });
    Run(*a_, std::string("answer ") + c.answer + "\nclick fraBillLater.cmdPend\n"
             "expect msg \"Send Ticket Items To Kitchen Printer ?\"\nexpect nomsg\nexpect unloaded fraBillLater");
    EXPECT_EQ(atQuestion, "Pending|Bill Later|Cy|Yes");
    const std::string printed = a_->printed();
    EXPECT_EQ(printed.find("1    Burger") != std::string::npos, c.printed) << printed;
    EXPECT_EQ(Stored(standing), c.stored);
  }
}

// A paid ticket not yet collected is never transferred: its cash stays in
// its employee's close-out.
TEST_P(TicketChangedElsewhere, APaidTicketIsNotTransferred) {
  StartAgain(kAnnOnDuty + "sql \"UPDATE tblreceipt SET Status = 'Paid', PayMethod = 'Cash', cash = 13.75, Balance = 0 "
                          "WHERE ID = 8\"\n");
  Run(*a_, "show fraCollect\nselect fraCollect.cboEmployee \"Ann Lee\"\nexpect fraCollect.lblTotal.Caption == "
           "\"13.75\"\ngrid fraCollect.flxg 1 1\nclick fraCollect.cmdTransfer\n"
           "expect msg \"Selected Sale Is Not Pending And Cannot Be Transfered.\"\nexpect nomsg\n"
           "expect fraCollect.lblTotal.Caption == \"13.75\"");
  EXPECT_EQ(Stored(kOwnerNow), "31|Ann Lee|Paid|Cash|No|Dine In|Bo");
}

// Ann's paid delivery (16.25 cash, not out yet, not handed in) refunded by
// the manager at till A, who takes the ticket over as the refund cancels
// it; the refund deleted at till B gives it back to Ann, not collected, and
// her close-out asks for its cash again (the manager's has neither). A
// close-out of Ann's read before the deletion stores nothing and shows the
// ticket she holds again; either way her one close-out holds the 16.25 of
// the drawer, and nothing is left uncollected.
TEST_P(TicketChangedElsewhere, DeleteRefundGivesTheDeliveryBackToItsHolder) {
  const char* owner = "SELECT EmpID || '|' || Employee || '|' || collected || '|' || Delivered FROM tblreceipt WHERE ID = 8";
  const std::string readCloseOut = "show fraCollect\nselect fraCollect.cboEmployee \"Ann Lee\"\nexpect nomsg\n";
  const std::string complete = "answer No\nclick fraCollect.cmdComplete\n";
  for (const bool closeOutFirst : {false, true}) {
    SCOPED_TRACE(closeOutFirst ? "Ann's close-out read first" : "the deletion first");
    StartAgain(kAnnOnDuty +
               "sql \"UPDATE tblreceipt SET SaleType = 'Delivery', Delivered = 'No', Status = 'Paid', PayMethod = "
               "'Cash', Subtotal = 14.75, Total = 16.25, cash = 16.25, Balance = 0 WHERE ID = 8\"\n"
               "sql \"UPDATE tblsales SET UnitPrice = 14.75, Total = 16.25, Salestax = 1.5 WHERE Invoice = 8\"\n");
    Run(*a_, "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\n"
             "set fraSales2.cmdSearch True\nclick fraSales2.cmdRefund\nexpect visible fraReceipt\nexpect nomsg\n"
             "click fraReceipt.Command1\nexpect msg \"Invoice Refund Complete.\"");
    EXPECT_EQ(Stored(owner), "1111|Manager|Yes|Cancelled");
    if (closeOutFirst) Run(*a_, readCloseOut + "set fraCollect.txtAmount \"0\"");
    Run(*b_, "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.mnuRefund\n"
             "set fraDisplay.Command1 True\ngrid fraDisplay.flxg 1 0\nclick fraDisplay.Command2\n"
             "click fraSales2.cmdRefund\nexpect visible fraReceipt.cmdDeleteRefund\nexpect nomsg\n"
             "answer Yes\nclick fraReceipt.cmdDeleteRefund\nexpect msg \"Refund Has Been Deleted.\"\nexpect nomsg");
    EXPECT_EQ(Stored(owner), "31|Ann Lee|No|No");
    EXPECT_EQ(Stored("SELECT count(*) FROM tblrefund"), "0");
    if (closeOutFirst) {
      Run(*a_, "click fraCollect.cmdComplete\nexpect msg contains \"at another terminal: nothing was stored. The close-out is shown as it "
                          "now stands.\"\nexpect nomsg");
      EXPECT_EQ(Stored("SELECT count(*) FROM tblTips"), "0");
    } else {
      Run(*a_, readCloseOut);
    }
    Run(*a_, "expect fraCollect.lblTotal.Caption == \"16.25\"\nset fraCollect.txtAmount \"16.25\"\n" + complete +
                 "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\" title \"Employee Close "
                 "Out\"\nexpect nomsg");
    EXPECT_EQ(Stored("SELECT count(*) || '|' || cents(sum(collected)) FROM tblTips"),
              "1|" + Stored("SELECT cents(16.25)"));
    EXPECT_EQ(Stored("SELECT count(*) FROM tblreceipt WHERE collected = 'No'"), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, TicketChangedElsewhere, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

// Ann Lee's paid delivery waiting for its driver (cash 13.75, not yet handed
// in), Ann on duty and Raj Patel a driver in.
constexpr const char* kCloseOutShop = R"scn(sql "INSERT INTO tblemployee (EmpID, Name) VALUES (31, 'Ann Lee'), (40, 'Raj Patel')"
sql "INSERT INTO tblclock (EmpID, Name, out) VALUES (40, 'Raj Patel', '')"
sql "INSERT INTO tblservers (EmpID, Employee, bank) VALUES (31, 'Ann Lee', 0)"
sql "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES (40, 'Raj Patel', 'Driver', 'IN', '5:00:00 PM', '------------', '9')"
sql "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, Address, PayMethod, Status, Subtotal, Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (8, '12/17/2026', '12', '2026', '6:00:00 PM', '2', 'Delivery', 'No', 'A', 'Cash', 'Paid', 12.5, 1.25, 13.75, 13.75, 0, 31, 'Ann Lee', 'No', 'Yes')"
sql "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES (8, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')"
)scn";

// Ann's close-out read, her 13.75 typed in.
constexpr const char* kReadCloseOut = R"scn(show fraCollect
select fraCollect.cboEmployee "Ann Lee"
expect fraCollect.lblTotal.Caption == "13.75"
type fraCollect.txtAmount "13.75"
)scn";
// Ann's close-out completed.
const std::string kCloseOut = std::string(kReadCloseOut) + R"scn(answer No
click fraCollect.cmdComplete
expect msg "Employee Close Out Is Complete, Print Close-Out Report ?" title "Employee Close Out"
)scn";
// The delivery marked for Raj at the dispatch; then handed to him.
constexpr const char* kMarkForDispatch = R"scn(click fraMenu.cmdSales
click fraSales2.cmdDispatch
type fraDispatch.txtEmpID "40"
click fraDispatch.cmdLogin
grid fraDispatch.flxg 1 1
click fraDispatch.cmdSelect
)scn";
constexpr const char* kSend = R"scn(answer Yes
click fraDispatch.cmdDispatch
expect msg "Dispatch Selected Orders ?"
)scn";
const std::string kDispatch = std::string(kMarkForDispatch) + kSend;

// What the other till does to the ticket between the close-out's read and
// its Close Out, and the ticket as that leaves it: ID:EmpID:collected:
// Delivered, and the count of close-outs stored.
struct CloseOutRace {
  const char* name;
  const std::string& other;
  const char* told;
  const char* stored;
};
const CloseOutRace kCloseOutRaces[] = {
    {"AnotherCloseOut", kCloseOut, "Ann Lee is no longer on sales duty (closed out at another terminal): nothing was stored.",
     "8:31:Yes:Cancelled:1"},
    {"Dispatched", kDispatch,
     "Ticket 8 was changed at another terminal: nothing was stored. The close-out is shown as it now stands.",
     "8:40:No:Yes:0"},
};

void PrintTo(const CloseOutRace& race, std::ostream* out) { *out << race.name; }

class CloseOutChangedElsewhere : public TwoTills<std::tuple<Engine, CloseOutRace>> {
 protected:
  void SetUp() override { open(std::get<0>(GetParam()), kCloseOutShop); }
};

// Close-out + collect of the same ticket: the till that closes Ann out after
// the other till closed her out (collecting the ticket, taking her off
// duty), or handed the ticket to the driver, stores nothing (no collected
// mark, no close-out) and is told what changed; its tab is read again and
// the ticket stays as the other till left it.
TEST_P(CloseOutChangedElsewhere, TheLaterCloseOutStoresNothing) {
  const CloseOutRace& race = std::get<1>(GetParam());
  Run(*a_, kReadCloseOut);
  Run(*b_, race.other);
  Run(*a_, "click fraCollect.cmdComplete\nexpect msg \"" + std::string(race.told) + "\" title \"" +
               std::string(kChanged) + "\"\nexpect nomsg\nexpect fraCollect.flxg.Rows == \"1\"");
  EXPECT_EQ(Stored("SELECT ID || ':' || EmpID || ':' || collected || ':' || Delivered || ':' || (SELECT count(*) FROM "
                   "tblTips) FROM tblreceipt WHERE ID = 8"),
            race.stored);
}

INSTANTIATE_TEST_SUITE_P(BothEngines, CloseOutChangedElsewhere,
                         ::testing::Combine(::testing::Values(Engine::File, Engine::Server),
                                            ::testing::ValuesIn(kCloseOutRaces)),
                         [](const auto& test) {
                           return std::string(std::get<1>(test.param).name) +
                                  (std::get<0>(test.param) == Engine::File ? "_File" : "_Server");
                         });

// Ann with nothing left to collect, her close-out read at till A; till B
// closes her out and she logs in again on another bank. A's Complete stores
// nothing (no second close-out, her new shift stays on duty), says so and
// shows her new shift's bank.
class CloseOutOfAnEndedShift : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), (std::string(kCloseOutShop) + kNothingToCollect).c_str()); }
  static constexpr const char* kNothingToCollect = "sql \"DELETE FROM tblreceipt WHERE ID = 8\"\n";
  static constexpr const char* kRead =
      "show fraCollect\nselect fraCollect.cboEmployee \"Ann Lee\"\ntype fraCollect.txtAmount \"0\"\nexpect nomsg\n";
};

TEST_P(CloseOutOfAnEndedShift, StoresNothingAndShowsTheNewShift) {
  Run(*a_, kRead);
  Run(*b_, std::string(kRead) +
               "answer No\nclick fraCollect.cmdComplete\n"
               "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\" title \"Employee Close Out\"\n"
               "sql \"INSERT INTO tblservers (EmpID, Employee, bank) VALUES (31, 'Ann Lee', 20)\"\n");
  Run(*a_, "click fraCollect.cmdComplete\nexpect msg \"Ann Lee was closed out and logged in again at another "
           "terminal: nothing was stored. The close-out is shown as it now stands.\" title \"" +
               std::string(kChanged) + "\"\nexpect nomsg\nexpect fraCollect.lblBank.Caption == \"20.00\"");
  EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblTips) || ':' || (SELECT group_concat(cents(bank)) FROM tblservers "
                   "WHERE EmpID = 31)"),
            "1:2000");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, CloseOutOfAnEndedShift, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

class DispatchAfterCloseOut : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), kCloseOutShop); }
};

// The other way round: the delivery marked for the driver, then collected at
// Ann's close-out (which cancels it, as a delivery still waiting); the
// dispatch stores nothing (the ticket stays Ann's and collected, the driver
// stays in) and says which ticket changed.
TEST_P(DispatchAfterCloseOut, TheDispatchStoresNothing) {
  Run(*b_, kMarkForDispatch);
  Run(*a_, kCloseOut);
  Run(*b_, std::string(kSend) + "expect msg \"Ticket 2 was changed at another terminal: nothing was stored. The "
                                "dispatch is shown as it now stands.\" title \"" + kChanged +
               "\"\nexpect nomsg\nexpect fraDispatch.flxg.Rows == \"1\"");
  EXPECT_EQ(Stored("SELECT ID || ':' || EmpID || ':' || collected || ':' || Delivered || ':' || (SELECT count(*) FROM "
                   "tblTips) FROM tblreceipt WHERE ID = 8"),
            "8:31:Yes:Cancelled:1");
  EXPECT_EQ(Stored("SELECT Status || ':' || (SELECT count(*) FROM tblDriver WHERE EmpID = '40') FROM tblservers "
                   "WHERE EmpID = 40"),
            "IN:0");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, DispatchAfterCloseOut, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

// Ann's delivery billed later (13.75 to take at the door), waiting for its
// driver, Raj in.
const std::string kPendingDeliveryShop =
    std::string(kCloseOutShop) +
    "sql \"UPDATE tblreceipt SET PayMethod = 'Bill Later', Status = 'Pending', cash = 0, Balance = 13.75 WHERE ID = "
    "8\"\n";

class TransferAndDispatch : public TwoTills<std::tuple<Engine, bool>> {
 protected:
  void SetUp() override { open(std::get<0>(GetParam()), kPendingDeliveryShop.c_str()); }
};

// The close-out's Transfer Selected Sale at till A and the dispatch at till
// B of Ann's pending delivery, both read first. Sent out first, the
// delivery is Raj's: the transfer moves nothing and is told. Transferred
// first, the manager holds it: the dispatch, read while Ann held it, sends
// nothing and is told. Either way one holder asks for its 13.75, and Ann's
// close-out no longer does.
TEST_P(TransferAndDispatch, TheDeliveryHasOneHolder) {
  const bool dispatchFirst = std::get<1>(GetParam());
  Run(*a_, kReadTransfer);
  Run(*b_, kMarkForDispatch);
  if (dispatchFirst) {
    Run(*b_, kSend);
    Run(*a_, std::string(kTransfer) + kTransferTold + "expect nomsg");
  } else {
    Run(*a_, std::string(kTransfer) + kTransferred + "expect nomsg");
    EXPECT_EQ(Stored("SELECT EmpID FROM tblreceipt WHERE ID = 8"), "1111");
    Run(*b_, std::string(kSend) + "expect msg \"Ticket 2 was changed at another terminal: nothing was stored. The "
                                  "dispatch is shown as it now stands.\"\nexpect nomsg");
  }
  EXPECT_EQ(Stored("SELECT EmpID || ':' || collected || ':' || Delivered || ':' || Status FROM tblreceipt WHERE ID = 8"),
            dispatchFirst ? "40:No:Yes:Pending" : "1111:No:No:Pending");
  Run(*a_, "expect fraCollect.lblPending.Caption == \".00\"\nexpect fraCollect.flxg.Rows == \"1\"");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, TransferAndDispatch,
                         ::testing::Combine(::testing::Values(Engine::File, Engine::Server), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<1>(test.param) ? "DispatchFirst" : "TransferFirst") +
                                  (std::get<0>(test.param) == Engine::File ? "_File" : "_Server");
                         });

// The Walk Cashier (round_trip_walk.h) on duty with a paid cash ticket of
// 13.75 not yet handed in.
const std::string kTakingsShop = testing::WalkSetup() + R"scn(sql "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, PayMethod, Status, Subtotal, Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (8, '12/17/2026', '12', '2026', '6:00:00 PM', '2', 'Pick-Up', 'Cash', 'Paid', 12.5, 1.25, 13.75, 13.75, 0, 7001, 'Walk Cashier', 'No', 'Yes')"
sql "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES (8, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')"
)scn";

// What the cashier's own till does with her takings: a new cash sale (the
// walk's), or the refund of her ticket 8.
std::string CashierSells() {
  std::string commands;
  for (const testing::WalkAction& action : testing::CashierSale().actions)
    if (action.name != "open the sales screen" && action.name != "log in by ID") commands += action.commands + "\n";
  return commands;
}
constexpr const char* kCashierLogsIn = "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n";
constexpr const char* kCashierRefunds = R"scn(set fraSales2.txtSInvoice "8"
set fraSales2.cmdSearch True
click fraSales2.cmdRefund
expect fraReceipt.Caption == "Invoice Refund"
set fraReceipt.Command1 True
expect msg "Invoice Refund Complete."
)scn";

// The other till's write, and whether it comes before the close-out's
// Complete (after the close-out read the takings) or after it.
struct TakingsRace {
  const char* name;
  std::string other;
  bool beforeComplete;
};
const TakingsRace kTakingsRaces[] = {
    {"SaleBeforeComplete", CashierSells(), true},
    {"RefundBeforeComplete", kCashierRefunds, true},
    {"SaleAfterComplete", CashierSells(), false},
};
void PrintTo(const TakingsRace& race, std::ostream* out) { *out << race.name; }

class CloseOutTakingsChanged : public TwoTills<std::tuple<Engine, TakingsRace>> {
 protected:
  void SetUp() override { open(std::get<0>(GetParam()), kTakingsShop.c_str()); }
  // Till A's close-out of the cashier read; the amount handed in is the
  // total it shows.
  void ReadCloseOut() {
    Run(*a_, "show fraCollect\nselect fraCollect.cboEmployee \"Walk Cashier\"\nexpect nomsg");
    HandIn();
  }
  void HandIn() {
    const fraCollect* collect = a_->app().forms().find<fraCollect>();
    ASSERT_NE(collect, nullptr);
    Run(*a_, "set fraCollect.txtAmount \"" + collect->lblTotal.caption() + "\"");
  }
  static constexpr const char* kComplete =
      "answer No\nclick fraCollect.cmdComplete\n"
      "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\" title \"Employee Close Out\"\n"
      "expect nomsg";
};

// A refund or a new cash sale of the cashier's at her own till while her
// close-out is open at another: a close-out is stored only while her
// uncollected tickets and refunds are the ones it read. Before its
// Complete, it stores nothing, says what was added and shows the takings
// as they now stand, and the Complete after that stores them; after it,
// the new sale waits for her next close-out (a new shift on duty). Either
// way every ticket and refund is collected once and the close-outs add up
// to the drawer: the cash sales less the cash refunds.
TEST_P(CloseOutTakingsChanged, TheCloseOutsAddUpToTheDrawer) {
  const TakingsRace& race = std::get<1>(GetParam());
  Run(*b_, kCashierLogsIn);
  ReadCloseOut();
  if (race.beforeComplete) {
    Run(*b_, race.other);
    Run(*a_, "click fraCollect.cmdComplete\nexpect msg contains \"was added at another terminal: nothing was stored. "
             "The close-out is shown as it now stands.\"\nexpect nomsg");
    EXPECT_EQ(Stored("SELECT count(*) FROM tblTips") + Stored("SELECT count(*) FROM tblservers WHERE EmpID = 7001"),
              "01");
    EXPECT_EQ(a_->app().forms().find<fraCollect>()->takingsRows.size(), 2u);
    HandIn();
    Run(*a_, kComplete);
  } else {
    Run(*a_, kComplete);
    Run(*b_, "sql \"INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (7001, 'Walk Cashier', '------------')\"\n" +
                 race.other);
    Run(*a_, "close fraCollect");
    ReadCloseOut();
    EXPECT_EQ(a_->app().forms().find<fraCollect>()->takingsRows.size(), 1u);
    Run(*a_, kComplete);
  }
  EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblreceipt WHERE collected = 'No') + (SELECT count(*) FROM tblrefund "
                   "WHERE collected = 'No')"),
            "0");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblTips"), race.beforeComplete ? "1" : "2");
  EXPECT_EQ(Stored("SELECT cents(sum(collected)) FROM tblTips"),
            Stored("SELECT cents((SELECT sum(Total) FROM tblreceipt WHERE PayMethod = 'Cash') - "
                   "ifnull((SELECT sum(Total) FROM tblrefund WHERE PayMethod = 'Cash'), 0))"));
  EXPECT_EQ(Stored("SELECT count(*) FROM tblservers WHERE EmpID = 7001"), "0");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, CloseOutTakingsChanged,
                         ::testing::Combine(::testing::Values(Engine::File, Engine::Server),
                                            ::testing::ValuesIn(kTakingsRaces)),
                         [](const auto& test) {
                           return std::string(std::get<1>(test.param).name) +
                                  (std::get<0>(test.param) == Engine::File ? "_File" : "_Server");
                         });

// The cashier's refund window open at her till while her close-out is
// completed at another: her refund then stores nothing (no refund in no
// close-out) and she is logged out; the close-out holds the drawer.
class RefundAfterCloseOut : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), kTakingsShop.c_str()); }
};

TEST_P(RefundAfterCloseOut, TheRefundStoresNothing) {
  const std::string refund = kCashierRefunds;
  const std::size_t press = refund.find("set fraReceipt.Command1");
  Run(*b_, kCashierLogsIn + refund.substr(0, press) + "expect visible fraReceipt\nexpect nomsg");
  Run(*a_, "show fraCollect\nselect fraCollect.cboEmployee \"Walk Cashier\"\nexpect nomsg\n"
           "expect fraCollect.lblTotal.Caption == \"13.75\"\nset fraCollect.txtAmount \"13.75\"\n"
           "answer No\nclick fraCollect.cmdComplete\n"
           "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\" title \"Employee Close Out\"\n"
           "expect nomsg");
  Run(*b_, std::string("set fraReceipt.Command1 True\nexpect msg \"") + kOffDutyRefusal + "\" title \"" +
               kOffDutyTitle + "\"\nexpect nomsg\nexpect unloaded fraReceipt");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblrefund"), "0");
  EXPECT_EQ(Stored("SELECT collected FROM tblreceipt WHERE ID = 8"), "Yes");
  EXPECT_EQ(Stored("SELECT count(*) || '|' || cents(sum(collected)) FROM tblTips"), "1|" + Stored("SELECT cents(13.75)"));
}

INSTANTIATE_TEST_SUITE_P(BothEngines, RefundAfterCloseOut, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

// Ticket 8 paid with two lines, a Burger 13.75 and a Soda 2.20.
constexpr const char* kTwoLineShop = R"scn(sql "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Customer, PayMethod, Subtotal, Discount, Tax, Shipping, Total, EmpID, Employee, Status, cash, Balance, SaleType, Ticket, Reprint, collected) VALUES (8, '12/17/2026', '12', '2026', '5:00:00 PM', 'Quick Sale', 'Cash', 14.5, 0, 1.45, 0, 15.95, 1111, 'Manager', 'Paid', 15.95, 0, 'Dine In', '4', 'Yes', 'Yes')"
sql "INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) VALUES (1, 8, 'Burger', 12.5, 1, 13.75, 1.25, '1', 0, '12/17/2026', '1'), (2, 8, 'Soda', 2, 1, 2.2, .2, '2', 0, '12/17/2026', '1')"
)scn";

class PartialReturnAtTwoTills : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), kTwoLineShop); }
  // The ticket opened for a partial return, the line of grid row `row` picked.
  static std::string Pick(int row) {
    return "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch "
           "True\ngrid fraSales2.flxg 2 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid "
           "fraSales2.flxg " + std::to_string(row) + " 1\nclick fraSales2.cmdSelectReturn\nexpect nomsg";
  }
};

// A line picked for a return is that till's own: the other till's picks
// mark nothing there. The first REF&UND stores its lines' marks with its
// refund; the second, whatever it picked, is told and stores nothing.
TEST_P(PartialReturnAtTwoTills, TheRefundThatStandsPaysForItsOwnLines) {
  struct Case {
    const char* name;
    int rowA, rowB;  // the lines each till picks (grid rows)
    bool bRefunds;   // till B presses REF&UND too
    const char* marks;
  };
  const Case cases[] = {
      {"a Burger here, the Soda there", 1, 2, true, "1:X,2:"},
      {"both the Burger", 1, 1, true, "1:X,2:"},
      {"the Soda here, the Burger only picked there", 2, 1, false, "1:,2:X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b_.reset();
    a_.reset();
    for (const char* table : {"tblreceipt", "tblsales", "tblrefund"})
      Database::open(database_)->execute(std::string("DELETE FROM ") + table);
    a_ = std::make_unique<WalkTerminal>(folderA_.path(), database_, kTwoLineShop);
    b_ = std::make_unique<WalkTerminal>(folderB_.path(), database_);
    Run(*a_, Pick(c.rowA));
    Run(*b_, Pick(c.rowB));
    Run(*a_, "click fraSales2.cmdRefund\nexpect visible fraReceipt");
    const std::string refunded = a_->app().forms().find<fraReceipt>()->lblTotal.caption();
    Run(*a_, "click fraReceipt.Command1\nexpect msg \"Invoice Refund Complete.\"");
    if (c.bRefunds)
      Run(*b_, "click fraSales2.cmdRefund\nexpect visible fraReceipt\nclick fraReceipt.Command1\n"
               "expect msg \"This Invoice Has Already Been Refunded\"\nexpect nomsg");
    EXPECT_EQ(Stored("SELECT group_concat(ID || ':' || ifnull(\"Return\", '')) FROM (SELECT * FROM tblsales ORDER BY ID)"),
              c.marks);
    EXPECT_EQ(Stored("SELECT count(*) || '|' || max(RFType) || '|' || cents(max(Total)) FROM tblrefund"),
              "1|P|" + Stored("SELECT cents(" + refunded + ")"));
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, PartialReturnAtTwoTills, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

class TwoDispatchWindows : public TwoTills<Engine> {
 protected:
  void SetUp() override { open(GetParam(), kCloseOutShop); }
};

// The delivery marked at two dispatch windows: each window's mark is its
// own (the other shows none), the first dispatch sends it and the second
// is told and stores nothing; the driver goes out once.
TEST_P(TwoDispatchWindows, OneDispatchSendsTheOrder) {
  Run(*a_, kMarkForDispatch);
  Run(*b_, kMarkForDispatch);
  // B's Cancel takes its own mark off, not A's.
  Run(*b_, "click fraDispatch.cmdCancel\nexpect fraDispatch.flxg.TextMatrix(1,0) == \"\"\n"
           "grid fraDispatch.flxg 1 1\nclick fraDispatch.cmdSelect\nexpect fraDispatch.flxg.TextMatrix(1,0) == \"X\"");
  Run(*a_, std::string("set fraDispatch.cmdRefresh True\nexpect fraDispatch.flxg.TextMatrix(1,0) == \"X\"\n"
                       "grid fraDispatch.flxg 1 1\n") + kSend +
               "expect nomsg");
  Run(*b_, std::string(kSend) + "expect msg \"Ticket 2 was changed at another terminal: nothing was stored. The "
                                "dispatch is shown as it now stands.\" title \"" + kChanged + "\"\nexpect nomsg");
  EXPECT_EQ(Stored("SELECT ID || ':' || EmpID || ':' || Delivered FROM tblreceipt WHERE ID = 8"), "8:40:Yes");
  EXPECT_EQ(Stored("SELECT Status || ':' || (SELECT count(*) FROM tblDriver WHERE EmpID = '40') FROM tblservers "
                   "WHERE EmpID = 40"),
            "OUT:1");
}

// The driver logged in at two dispatch windows, each marking a delivery of
// its own: the first dispatch sends him out, the second stands on his duty
// row as its log-in read it (in), so it stores nothing, says so and logs him
// out; his log-in there then finds him out on the first run, whose ticket
// his check-in will bring back.
TEST_P(TwoDispatchWindows, ADriverSentOutElsewhereIsNotSentAgain) {
  Database::open(database_)->execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, Address, PayMethod, Status, "
      "Subtotal, Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9, '12/17/2026', '12', "
      "'2026', '6:05:00 PM', '3', 'Delivery', 'No', 'B', 'Cash', 'Paid', 12.5, 1.25, 13.75, 13.75, 0, 31, 'Ann Lee', "
      "'No', 'Yes')");
  Run(*a_, kMarkForDispatch);
  Run(*b_, "click fraMenu.cmdSales\nclick fraSales2.cmdDispatch\ntype fraDispatch.txtEmpID \"40\"\n"
           "click fraDispatch.cmdLogin\ngrid fraDispatch.flxg 2 1\nclick fraDispatch.cmdSelect");
  Run(*a_, std::string(kSend) + "expect nomsg");
  Run(*b_, std::string(kSend) + "expect msg \"Driver Raj Patel was changed at another terminal: nothing was stored. "
                                "The dispatch is shown as it now stands.\" title \"Driver Changed\"\nexpect nomsg\n"
                                "expect fraDispatch.cmdLogin.Caption == \"Log IN\"\n"
                                "expect fraDispatch.flxg.TextMatrix(1,0) == \"\"\n"
                                "type fraDispatch.txtEmpID \"40\"\nclick fraDispatch.cmdLogin\n"
                                "expect msg \"Driver Still On Delivery, Must Be Checked-In To Login.\"");
  EXPECT_EQ(Stored("SELECT group_concat(ID || ':' || Delivered || ':' || ifnull(DriverID, '-')) FROM (SELECT * FROM "
                   "tblreceipt ORDER BY ID)"),
            "8:No:-,9:Yes:40");
  EXPECT_EQ(Stored("SELECT Status || ':' || CASE WHEN LastOut = (SELECT DelOut FROM tblreceipt WHERE ID = 9) THEN "
                   "'first run' ELSE LastOut END || ':' || (SELECT count(*) FROM tblDriver WHERE EmpID = '40') FROM "
                   "tblservers WHERE EmpID = 40"),
            "OUT:first run:1");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, TwoDispatchWindows, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

// Two tills' presses at the same moment, each a program of its own: each
// till reads its window, then both press together, again and again on a
// fresh shop. Whichever comes first, one write stands and the other stores
// nothing: no refund outside a close-out, no cash in two places, a
// partial return's marks the ones its refund paid for, one dispatch, one
// bill. A Bill Later is asked "Send Ticket Items To Kitchen Printer ?" only
// when its bill stands: never the one that lost.
struct SameMoment {
  const char* name;
  std::string shop;
  std::string openA, pressA, openB, pressB;
  const char* invariant;  // "ok" when the rows stand so
  // For a till whose press may ask the kitchen question: "yes" when its
  // bill stands.
  std::string billOfA = "", billOfB = "";
};

const std::string kManagerOpensForRefund =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n"
    "click fraSales2.cmdRefund\nexpect visible fraReceipt";
std::string PickForReturn(int row) {
  return "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch "
         "True\ngrid fraSales2.flxg 2 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid "
         "fraSales2.flxg " + std::to_string(row) + " 1\nclick fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\n"
         "expect visible fraReceipt";
}
// Ticket 8 new (no pay method yet), its kitchen ticket not printed; its
// Bill Later window opened under a name; the bill of that name stored.
const std::string kNewTicketShop =
    std::string(kShop) +
    "sql \"UPDATE tblreceipt SET Status = NULL, PayMethod = NULL, Total = NULL, Balance = NULL, collected = NULL, "
    "Reprint = 'No' WHERE ID = 8\"\nsql \"UPDATE tblBusiness SET Business = 'Restaurant'\"\n";
std::string BillLaterOpen(const std::string& name) {
  return std::string(kOpen) + "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nexpect visible fraBillLater\n"
                              "set fraBillLater.txtCustomer \"" + name + "\"";
}
constexpr const char* kPayLater = "answer Yes\nclick fraBillLater.cmdPend";
std::string BillOf(const std::string& name) {
  return "SELECT CASE WHEN EXISTS (SELECT 1 FROM tblreceipt WHERE ID = 8 AND Customer = '" + name +
         "' AND PayMethod = 'Bill Later') THEN 'yes' ELSE 'no' END";
}
const SameMoment kSameMoments[] = {
    {"RefundAndCloseOut", kTakingsShop,
     std::string(kCashierLogsIn) + "set fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n"
                                   "click fraSales2.cmdRefund\nexpect visible fraReceipt",
     "set fraReceipt.Command1 True",
     "show fraCollect\nselect fraCollect.cboEmployee \"Walk Cashier\"\nset fraCollect.txtAmount \"13.75\"",
     "answer No\nclick fraCollect.cmdComplete",
     "SELECT CASE WHEN (SELECT count(*) FROM tblrefund f WHERE f.collected = 'No' AND NOT EXISTS (SELECT 1 FROM "
     "tblservers s WHERE s.EmpID = f.EmpID)) = 0 AND (SELECT count(*) FROM tblTips) + (SELECT count(*) FROM "
     "tblrefund) = 1 THEN 'ok' ELSE 'bad' END"},
    {"TwoPartialReturns", kTwoLineShop, PickForReturn(1), "click fraReceipt.Command1", PickForReturn(2),
     "click fraReceipt.Command1",
     "SELECT CASE WHEN (SELECT count(*) FROM tblrefund) = 1 AND (SELECT cents(sum(Total)) FROM tblsales WHERE Invoice "
     "= 8 AND \"Return\" = 'X') = (SELECT cents(max(Total)) FROM tblrefund) THEN 'ok' ELSE 'bad' END"},
    {"DispatchAndRefund", kCloseOutShop, kMarkForDispatch, "answer Yes\nclick fraDispatch.cmdDispatch",
     kManagerOpensForRefund, "click fraReceipt.Command1",
     "SELECT CASE WHEN (SELECT count(*) FROM tblreceipt WHERE ID = 8 AND trim(Delivered) = 'Yes') + (SELECT count(*) "
     "FROM tblrefund) = 1 THEN 'ok' ELSE 'bad' END"},
    {"TwoDispatches", kCloseOutShop, kMarkForDispatch, "answer Yes\nclick fraDispatch.cmdDispatch", kMarkForDispatch,
     "answer Yes\nclick fraDispatch.cmdDispatch",
     "SELECT CASE WHEN (SELECT count(*) FROM tblreceipt WHERE ID = 8 AND Delivered = 'Yes') = 1 AND (SELECT count(*) "
     "FROM tblDriver WHERE EmpID = '40') = 1 THEN 'ok' ELSE 'bad' END"},
    {"TwoBillLaters", kNewTicketShop, BillLaterOpen("Cy"), kPayLater, BillLaterOpen("Di"), kPayLater,
     "SELECT CASE WHEN (SELECT count(*) FROM tblreceipt WHERE ID = 8 AND PayMethod = 'Bill Later' AND Status = "
     "'Pending' AND Customer IN ('Cy', 'Di')) = 1 THEN 'ok' ELSE 'bad' END",
     BillOf("Cy"), BillOf("Di")},
    {"BillLaterAndCollect", kNewTicketShop, BillLaterOpen("Cy"), kPayLater, kOpenInCheckOut,
     "click fraReceipt.cmdCash\nclick fraReceipt.Command2",
     "SELECT CASE WHEN (SELECT count(*) FROM tblreceipt WHERE ID = 8 AND ((PayMethod = 'Bill Later' AND Customer = "
     "'Cy') OR (PayMethod = 'Cash' AND Status = 'Paid'))) = 1 THEN 'ok' ELSE 'bad' END",
     BillOf("Cy")},
};
void PrintTo(const SameMoment& moment, std::ostream* out) { *out << moment.name; }

class AtTheSameMoment : public testing::TwoTillShop<std::tuple<Engine, SameMoment>> {
 protected:
  void SetUp() override { placeShop(std::get<0>(GetParam())); }
  // A program of its own, run to its end: its exit code.
  template <class Work>
  static int Alone(Work work) {
    return testing::ExitCode(testing::Child(work));
  }
};

TEST_P(AtTheSameMoment, OneWriteStands) {
  const SameMoment& c = std::get<1>(GetParam());
  for (int run = 1; run <= 4; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // The shop made afresh by a program of its own: no connection of this
    // one is open as the tills start.
    ASSERT_EQ(Alone([&] {
                const std::unique_ptr<Database> db = Database::open(database_, true);
                RunAllSchemaSteps(*db);
                for (const char* table : {"tblemployee", "tblreceipt", "tblsales", "tblrefund", "tblTips", "tblservers",
                                          "tblclock", "tblDriver", "tblVoid", "tblQMenu", "tblplates"})
                  db->execute(std::string("DELETE FROM ") + table);
                WalkTerminal setup(folderA_.path(), database_, c.shop);
              }),
              0);
    int ready[2], goA[2], goB[2];
    ASSERT_EQ(::pipe(ready) | ::pipe(goA) | ::pipe(goB), 0);
    // Its exit code 10 when it was asked the kitchen question.
    const auto till = [&](const std::filesystem::path& folder, const std::string& open, const std::string& press,
                          int go) {
      return testing::Child([&, go] {
        bool asked = false;
        {
          WalkTerminal t(folder, database_);
          t.runner().run(script::parseScript(open + "\n", "open"));
          char word = 'r';
          if (::write(ready[1], &word, 1) != 1 || ::read(go, &word, 1) != 1) std::_Exit(2);
          // The window may have closed as the other till's write reached it
          // (its change notice): what stands is what the rows say.
          try {
            t.runner().run(script::parseScript(press + "\n", "press"));
          } catch (const std::exception&) {
          }
          for (const DialogRecord& box : dynamic_cast<ScriptedDialogs&>(t.app().dialogs()).messages())
            asked = asked || box.text == "Send Ticket Items To Kitchen Printer ?";
        }
        if (asked) std::_Exit(10);
      });
    };
    const pid_t a = till(folderA_.path(), c.openA, c.pressA, goA[0]);
    const pid_t b = till(folderB_.path(), c.openB, c.pressB, goB[0]);
    char words[2];
    pollfd wait{ready[0], POLLIN, 0};
    for (int got = 0; got < 2;)
      if (::poll(&wait, 1, 120000) != 1 || ::read(ready[0], words + got, 1) != 1) break;
      else ++got;
    EXPECT_EQ(::write(goA[1], "g", 1) + ::write(goB[1], "g", 1), 2);
    const int exitA = testing::ExitCode(a), exitB = testing::ExitCode(b);
    for (int fd : {ready[0], ready[1], goA[0], goA[1], goB[0], goB[1]}) ::close(fd);
    const std::unique_ptr<Database> db = Database::open(database_);
    EXPECT_EQ(db->scalar(c.invariant).toTextOrEmpty(), "ok");
    for (const auto& [exit, bill] : {std::pair{exitA, c.billOfA}, std::pair{exitB, c.billOfB}}) {
      if (exit == 10 && !bill.empty()) {
        EXPECT_EQ(db->scalar(bill).toTextOrEmpty(), "yes") << "asked the kitchen question of a bill that lost";
      } else {
        EXPECT_EQ(exit, 0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, AtTheSameMoment,
                         ::testing::Combine(::testing::Values(Engine::File, Engine::Server),
                                            ::testing::ValuesIn(kSameMoments)),
                         [](const auto& test) {
                           return std::string(std::get<1>(test.param).name) +
                                  (std::get<0>(test.param) == Engine::File ? "_File" : "_Server");
                         });

// A till killed while it has the ticket open in check-out (a program of
// its own) holds it no more: the void refused while it lived is made once
// it is gone, on the file as on a server.
class CheckOutOfAKilledTill : public testing::TwoTillShop<> {
 protected:
  void SetUp() override { openShop(GetParam()); }
};

TEST_P(CheckOutOfAKilledTill, HoldsTheTicketNoMore) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // Till A: the shop's ticket into check-out, then told, then nothing until killed.
  const pid_t tillA = testing::Child([&] {
    ::close(ready[0]);
    WalkTerminal a(folderA_.path(), database_, kShop);
    a.runner().run(script::parseScript(kOpenInCheckOut + "\n", "till A"));
    if (::write(ready[1], "x", 1) != 1) std::_Exit(1);
    for (;;) ::pause();
  });
  ::close(ready[1]);
  char told = 0;
  pollfd wait{ready[0], POLLIN, 0};
  ASSERT_EQ(::poll(&wait, 1, 120000), 1);
  const bool inCheckOut = ::read(ready[0], &told, 1) == 1;
  ::close(ready[0]);
  if (!inCheckOut) {
    ::kill(tillA, SIGKILL);
    FAIL() << "till A did not reach check-out (exit " << testing::ExitCode(tillA) << ")";
  }
  WalkTerminal b(folderB_.path(), database_);
  const auto run = [&](const std::string& commands) { b.runner().run(script::parseScript(commands + "\n", "till B")); };
  run(std::string(kOpen) + kVoid + kVoidRefused);
  ::kill(tillA, SIGKILL);
  ASSERT_EQ(testing::ExitCode(tillA), -1);
  // The server ends the killed till's session as it reads the closed link: waited for.
  if (GetParam() == Engine::Server) {
    const std::unique_ptr<Database> asking = Database::open(database_);
    for (int i = 0; i < 600 && asking->scalar("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                                              "(SELECT oid FROM pg_database WHERE datname = current_database())")
                                       .toInt64() > 0;
         ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  run(std::string(kVoid) + kVoided);
  EXPECT_EQ(Database::open(database_)->scalar("SELECT count(*) FROM tblVoid WHERE Invoice = 8").toTextOrEmpty(), "1");
}

INSTANTIATE_TEST_SUITE_P(BothEngines, CheckOutOfAKilledTill, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

// The server stopped before the order pad's FINISH and started again before
// CHECK OUT: the pad's read of the ticket failed, so the sales screen's
// amounts are not the stored lines'. FINISH stores nothing over them and
// shows the stored lines' total, and the ticket stored Paid equals its lines.
TEST(TicketOverAServerStopped, PaidEqualsItsLines) {
  TempFolder temp;
  testing::PrivateServer server(temp.path() / "run");
  if (!server.ok()) GTEST_SKIP() << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  const std::string database = server.tcpAddress("shop");
  RunAllSchemaSteps(*Database::open(database, true));
  std::filesystem::create_directories(temp.path() / "till");
  WalkTerminal till(temp.path() / "till", database, testing::WalkSetup());
  const testing::Walk sale = testing::CashierSale();
  const auto run = [&](const std::string& commands) { till.runner().run(script::parseScript(commands + "\n", "till")); };
  for (std::size_t i = 0; i + 4 < sale.actions.size(); ++i) run(sale.actions[i].commands);
  ASSERT_TRUE(server.control("kill"));
  run("click fraQuick.Command2\nexpect msg contains \"Could not connect\" title \"Error Reporting\"");
  ASSERT_TRUE(server.control("restart"));
  const auto stored = [&](const std::string& sql) { return Database::open(database)->scalar(sql).toTextOrEmpty(); };
  ASSERT_EQ(stored("SELECT count(*) FROM tblsales"), "10");
  run("click fraSales2.cmdReceipt\nexpect visible fraReceipt\nexpect nomsg\nclick fraReceipt.cmdCash\n"
      "click fraReceipt.Command2\nexpect msg \"This ticket's stored lines are not the ones this window added up: "
      "nothing was stored. Its stored lines come to 55.00; check it out again.\" title \"Ticket Changed\"\n"
      "expect nomsg\nexpect fraReceipt.lblTotal.Caption == \"55.00\"");
  EXPECT_EQ(stored("SELECT ifnull(Status, '') FROM tblreceipt"), "");
  run("click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"");
  EXPECT_EQ(stored("SELECT Status || '|' || Total || '|' || cash FROM tblreceipt"), "Paid|55.0|55.0");
}

}  // namespace
}  // namespace kelvaro
