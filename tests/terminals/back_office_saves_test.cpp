// The back office's saves on a file and on a server, each as a user makes it
// on the real windows: a received line costs what its invoice says (a blank
// total worked from the unit cost, a silly one refused naming its box); and a
// press that writes a row the window loaded, the other terminal's write made
// between the window's read and the press, writes only what the user
// changed while what it read stands, else stores nothing, says so and shows
// the row as it now stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/two_tills.h"

namespace kelvaro {
namespace {

using testing::Engine;
using testing::WalkTerminal;

// Two terminals on one shop, its database on the engine of the test's
// parameter: each case of a table on the shop as `seed` leaves it.
class BackOfficeSaves : public testing::TwoTillShop<> {
 protected:
  void SetUp() override { openShop(GetParam()); }
  // The shop's rows of those tables gone, `seed` run (";" between
  // statements), both terminals started again.
  void StartAgain(const std::vector<const char*>& tables, const std::string& seed) {
    b_.reset();
    a_.reset();
    const std::unique_ptr<Database> shop = Database::open(database_);
    for (const char* table : tables) shop->execute(std::string("DELETE FROM ") + table);
    for (std::size_t from = 0; from < seed.size();) {
      const std::size_t end = std::min(seed.find(';', from), seed.size());
      if (end > from) shop->execute(seed.substr(from, end - from));
      from = end + 1;
    }
    a_ = std::make_unique<WalkTerminal>(folderA_.path(), database_);
    b_ = std::make_unique<WalkTerminal>(folderB_.path(), database_);
  }
  // The texts of the boxes the commands showed, each ended by a line break.
  static std::string Boxes(WalkTerminal& till, const std::string& commands) {
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    till.runner().run(script::parseScript(commands + "\n", "till"));
    const std::vector<DialogRecord> all = dialogs.messages();
    std::string boxes;
    for (std::size_t i = before; i < all.size(); ++i) boxes += all[i].text + "\n";
    return boxes;
  }
  std::string Stored(const std::string& sql) { return Database::open(database_)->scalar(sql).toTextOrEmpty(); }

  std::unique_ptr<WalkTerminal> a_, b_;
};

// ---- receiving: the line's total ----

constexpr const char* kNoTotal =
    "Total Price is blank: enter the line's total as the invoice gives it, or its New Unit Cost for the total to be "
    "worked out from it.\n";
constexpr const char* kTotalRange = "Total Price must be between 0.00 and 9,999,999.99.\n";

// Sugar at 2.40 a lb looked up by its Item ID on a new invoice, 5 lb received
// with the total box as typed (and the unit cost the look-up filled in, or
// as typed), Add Item, then FINISH booking it: a blank total never books
// the line at .00.
TEST_P(BackOfficeSaves, AReceivedLineCostsWhatItsInvoiceSays) {
  struct Case {
    const char* name;
    const char* total;     // Total Price as typed
    const char* unitCost;  // New Unit Cost as typed after the look-up (nullptr: as it filled it)
    const char* boxes;     // what Add Item shows
    const char* stored;    // the line's total, unit cost and the item's Cost and UnitPrice, in cents, after FINISH
  } cases[] = {
      {"blank: worked from the looked-up cost", "", nullptr, "", "1200|240|240|240"},
      {"a tab alone", "\t", nullptr, "", "1200|240|240|240"},
      {"blank: worked from the typed cost", "", "2.50", "", "1250|250|250|250"},
      {"blank with no unit cost", "", "", kNoTotal, "||240|240"},
      {"blank with a cost of 0", "", "0", kNoTotal, "||240|240"},
      // A total of .00 typed is the invoice's own figure: a free line.
      {"0", "0", nullptr, "", "0|0|0|0"},
      {"-5", "-5", nullptr, kTotalRange, "||240|240"},
      {"1e3", "1e3", nullptr, kTotalRange, "||240|240"},
      {"1,080.00", "1,080.00", nullptr, kTotalRange, "||240|240"},
      {"8,25", "8,25", nullptr, kTotalRange, "||240|240"},
      {"blank over a unit cost of 8,25", "", "8,25", "New Unit Cost must be between 0.00 and 9,999,999.99.\n",
       "||240|240"},
      {"a total as the invoice gives it", " 11.00 ", nullptr, "", "1100|220|220|220"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblingredlist", "tblpurchase", "tblpurchaseitems"},
               "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, "
               "UnitPrice, Cost) VALUES ('60', 'SU1', 'Sugar', 'lb', 'lb', '', 10, 2.4, 2.4)");
    const std::string invoice = "90" + std::to_string(++n);
    std::string commands = "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
                           "set fraMainInv2.txtPInvoice \"" + invoice +
                           "\"\nset fraMainInv2.txtItemIDR \"SU1\"\nclick fraMainInv2.cmdItemIDR\n"
                           "expect fraMainInv2.txtPUnitCost.Text == \"2.4\"\n";
    if (c.unitCost) commands += std::string("set fraMainInv2.txtPUnitCost \"") + c.unitCost + "\"\n";
    commands += std::string("set fraMainInv2.txtPQuantity \"5\"\nset fraMainInv2.txtPTotal \"") + c.total +
                "\"\nclick fraMainInv2.cmdPAdd";
    EXPECT_EQ(Boxes(*a_, commands), c.boxes);
    Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPNew");
    EXPECT_EQ(Stored("SELECT coalesce((SELECT CAST(round(Total * 100) AS INTEGER) || '|' || CAST(round(UnitCost * "
                     "100) AS INTEGER) FROM tblpurchaseitems), '|') || '|' || (SELECT CAST(round(Cost * 100) AS "
                     "INTEGER) || '|' || CAST(round(UnitPrice * 100) AS INTEGER) FROM tblingredlist WHERE ItemID = "
                     "'SU1')"),
              c.stored);
  }
}

// ---- receiving: two receivings under one invoice number ----

// A line of Sugar received under the number typed, on a new invoice.
std::string ReceivingLine(const char* invoice, const char* quantity, const char* total) {
  return std::string("click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
                     "set fraMainInv2.txtPInvoice \"") + invoice +
         "\"\nset fraMainInv2.txtItemIDR \"SU1\"\nclick fraMainInv2.cmdItemIDR\nset fraMainInv2.txtPQuantity \"" +
         quantity + "\"\nset fraMainInv2.txtPTotal \"" + total + "\"\nclick fraMainInv2.cmdPAdd";
}

// Two terminals receive under invoice 500, each line stored under it as it
// is added (B's grid lists A's line too). A line is booked once, under the
// invoice whose finish filed it: A's finish is told of the line it did not
// show and books both when pressed again; B's, refused the number, books
// nothing again under a new one. 15 lb received on 10: 25 on hand.
TEST_P(BackOfficeSaves, TwoReceivingsUnderOneNumberBookEachLineOnce) {
  StartAgain({"tblingredlist", "tblpurchase", "tblpurchaseitems"},
             "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, UnitPrice, "
             "Cost) VALUES ('60', 'SU1', 'Sugar', 'lb', 'lb', '', 10, 2, 2)");
  EXPECT_EQ(Boxes(*a_, ReceivingLine("500", "5", "10.00")), "");
  EXPECT_EQ(Boxes(*b_, ReceivingLine("500", "10", "20.00")), "");
  Boxes(*b_, "expect fraMainInv2.flxg4.Rows == \"3\"");
  EXPECT_EQ(Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPNew"),
            "Inventory will now be updated\nLines were added to this invoice at another terminal: nothing was stored. "
            "The invoice is shown as it now stands; press FINISH again to book all its lines.\n");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblpurchase"), "0");
  Boxes(*a_, "expect fraMainInv2.flxg4.Rows == \"3\"");
  EXPECT_EQ(Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPNew"), "Inventory will now be updated\n");
  EXPECT_EQ(Stored("SELECT CAST(Onhand AS INTEGER) FROM tblingredlist"), "25");
  EXPECT_EQ(Boxes(*b_, "answer Yes\nclick fraMainInv2.cmdPNew"),
            "Inventory will now be updated\nAnother Item with the same invoice number already exists, please verify "
            "the invoice number.\n");
  EXPECT_EQ(Boxes(*b_, "set fraMainInv2.txtPInvoice \"501\"\nanswer Yes\nclick fraMainInv2.cmdPNew"),
            "Inventory will now be updated\nLines of this invoice were booked at another terminal, which finished "
            "them as invoice 500: nothing was stored. They stay on that invoice; the lines of this one are shown as "
            "they now stand.\n");
  Boxes(*b_, "expect fraMainInv2.flxg4.Rows == \"1\"");
  EXPECT_EQ(Stored("SELECT CAST(Onhand AS INTEGER) FROM tblingredlist"), "25");
  EXPECT_EQ(Stored("SELECT group_concat(Invoice) FROM tblpurchase"), "500");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '500'"), "2");
  // B's window closed: nothing of invoice 500 is its to delete.
  Boxes(*b_, "answer Yes\nclick fraMainInv2.cmdPClear");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '500'"), "2");
}

// A finished invoice reopened (Discount 0, paid 20.00), the other terminal's
// correction of its payment made before UPDATE: nothing is stored, the
// user is told and the invoice shown as it stands; UPDATE again writes the
// discount alone.
TEST_P(BackOfficeSaves, AReopenedInvoiceWritesWhatTheUserChanged) {
  StartAgain({"tblpurchase", "tblpurchaseitems"},
             "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, "
             "Shipping, PayType, payamount, Checknumber) VALUES (79, '2/27/2026', '2', '2026', '700', 'Acme', 0, 0, 0, "
             "'Cash', 20, '')");
  const std::string reopened = "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice "
                               "\"700\"\nset fraMainInv2.cmdPRefresh True\nset fraMainInv2.txtPDiscount \"12.5\"";
  Boxes(*a_, reopened);
  Boxes(*b_, "sql \"UPDATE tblpurchase SET payamount = 25 WHERE ID = 79\"");
  EXPECT_EQ(Boxes(*a_, "click fraMainInv2.cmdPNew"),
            "Inventory stock level will NOT be updated\nThis invoice was changed at another terminal while it was "
            "open: nothing was stored. It is shown as it now stands.\n");
  EXPECT_EQ(Stored("SELECT CAST(Discount * 10 AS INTEGER) || '|' || CAST(payamount AS INTEGER) FROM tblpurchase"),
            "0|25");
  Boxes(*a_, "expect fraMainInv2.txtPayAmount.Text == \"25\"\nexpect fraMainInv2.txtPDiscount.Text == \"0\"");
  EXPECT_EQ(Boxes(*a_, "set fraMainInv2.txtPDiscount \"12.5\"\nclick fraMainInv2.cmdPNew"),
            "Inventory stock level will NOT be updated\n");
  EXPECT_EQ(Stored("SELECT CAST(Discount * 10 AS INTEGER) || '|' || CAST(payamount AS INTEGER) FROM tblpurchase"),
            "125|25");
}

// A reopened invoice 700 (Supplier Acme, no check number) and the other
// terminal's write of only the supplier's letter case, or of a check number
// where there was none: UPDATE and Delete count it a change (letter for
// letter, Null as Null), store nothing, tell the user and show the header as
// it stands; pressed again, UPDATE writes the discount alone and Delete
// takes the invoice whole.
TEST_P(BackOfficeSaves, AReopenedInvoiceStandsLetterForLetter) {
  constexpr const char* kChanged =
      "This invoice was changed at another terminal while it was open: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kUpdate = "set fraMainInv2.txtPDiscount \"12.5\"\nclick fraMainInv2.cmdPNew";
  constexpr const char* kDelete = "answer Yes\nclick fraMainInv2.cmdPDelete";
  const std::string kUpdated = std::string("Inventory stock level will NOT be updated\n");
  const std::string kAsked = "Are you sure you want to delete this Item?\n";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write
    const char* press;
    std::string boxes;
    const char* stored;  // Supplier|Checknumber|Discount * 10| (none when gone), then the lines
    const char* shown;   // the window after it
    const char* storedAgain;  // after the press made again on what it shows
  } cases[] = {
      {"update over the supplier's letter case", "UPDATE tblpurchase SET Supplier = 'acme'", kUpdate,
       kUpdated + kChanged, "acme||0|1", "expect fraMainInv2.cboPSupplier.Text == \"acme\"", "acme||125|1"},
      {"update over a check number given", "UPDATE tblpurchase SET Checknumber = '12'", kUpdate, kUpdated + kChanged,
       "Acme|12|0|1", "expect fraMainInv2.txtCheck.Text == \"12\"", "Acme|12|125|1"},
      {"delete over the supplier's letter case", "UPDATE tblpurchase SET Supplier = 'acme'", kDelete,
       kAsked + kChanged, "acme||0|1", "expect fraMainInv2.cboPSupplier.Text == \"acme\"", "0"},
      {"delete over a check number given", "UPDATE tblpurchase SET Checknumber = '12'", kDelete, kAsked + kChanged,
       "Acme|12|0|1", "expect fraMainInv2.txtCheck.Text == \"12\"", "0"},
  };
  const char* kStoredSql =
      "SELECT coalesce((SELECT Supplier || '|' || coalesce(Checknumber, '') || '|' || CAST(Discount * 10 AS INTEGER) "
      "|| '|' FROM tblpurchase), '') || (SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '700')";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblpurchase", "tblpurchaseitems"},
               "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, "
               "Shipping, PayType, payamount, Checknumber) VALUES (79, '2/27/2026', '2', '2026', '700', 'Acme', 0, 0, "
               "0, 'Cash', 20, NULL);INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, "
               "UnitCost, Quantity, Total) VALUES ('2/27/2026', '700', 'SU1', 'Sugar', '1', 'lb', 2, 10, 20)");
    Boxes(*a_, "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"700\"\n"
               "set fraMainInv2.cmdPRefresh True");
    Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    Boxes(*a_, c.press);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// A reopened invoice 700 (paid 20.00, one line) deleted over the other
// terminal's correction of its payment, a line it added under the invoice
// (no header written) or its change of the line: nothing is deleted, the
// user is told and the invoice shown as it stands; Delete again takes it
// whole.
TEST_P(BackOfficeSaves, AReopenedInvoiceIsDeletedOnlyWhileItStands) {
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write
    const char* stored;  // headers|lines after the refused Delete
    const char* shown;   // the window after it
  };
  const Case cases[] = {
      {"its payment corrected", "UPDATE tblpurchase SET payamount = 25 WHERE ID = 79", "1|1",
       "expect fraMainInv2.txtPayAmount.Text == \"25\""},
      {"a line added under it",
       "INSERT INTO tblpurchaseitems (\\\"Date\\\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
       "VALUES ('2/27/2026', '700', 'FL1', 'Flour', '1', 'lb', 1, 5, 5)",
       "1|2", "expect fraMainInv2.flxg4.Rows == \"3\""},
      {"its line's quantity changed", "UPDATE tblpurchaseitems SET Quantity = 12, Total = 24 WHERE Invoice = '700'",
       "1|1", "expect fraMainInv2.flxg4.TextMatrix(1,5) == \"12\""},
  };
  const std::string invoice = "SELECT (SELECT count(*) FROM tblpurchase) || '|' || (SELECT count(*) FROM "
                              "tblpurchaseitems WHERE Invoice = '700')";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblpurchase", "tblpurchaseitems"},
               "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, "
               "Shipping, PayType, payamount, Checknumber) VALUES (79, '2/27/2026', '2', '2026', '700', 'Acme', 0, 0, "
               "0, 'Cash', 20, '');INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, "
               "UnitCost, Quantity, Total) VALUES ('2/27/2026', '700', 'SU1', 'Sugar', '1', 'lb', 2, 10, 20)");
    Boxes(*a_, "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"700\"\n"
               "set fraMainInv2.cmdPRefresh True");
    Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPDelete"),
              "Are you sure you want to delete this Item?\nThis invoice was changed at another terminal while it was "
              "open: nothing was stored. It is shown as it now stands.\n");
    EXPECT_EQ(Stored(invoice), c.stored);
    Boxes(*a_, c.shown);
    EXPECT_EQ(Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPDelete"), "Are you sure you want to delete this Item?\n");
    EXPECT_EQ(Stored(invoice), "0|0");
  }
}

// Two terminals receive under invoice 500 and A's FINISH books both lines:
// B's Delete of the invoice it still shows as new deletes none of them.
TEST_P(BackOfficeSaves, ANewInvoiceDeletedLeavesTheLinesAnotherFinished) {
  StartAgain({"tblingredlist", "tblpurchase", "tblpurchaseitems"},
             "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, UnitPrice, "
             "Cost) VALUES ('60', 'SU1', 'Sugar', 'lb', 'lb', '', 10, 2, 2)");
  Boxes(*a_, ReceivingLine("500", "5", "10.00"));
  Boxes(*b_, ReceivingLine("500", "10", "20.00"));
  // Told of B's line, A's FINISH pressed again books both.
  Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPNew");
  Boxes(*a_, "answer Yes\nclick fraMainInv2.cmdPNew");
  ASSERT_EQ(Stored("SELECT count(*) FROM tblpurchase"), "1");
  EXPECT_EQ(Boxes(*b_, "answer Yes\nclick fraMainInv2.cmdPDelete"), "Are you sure you want to delete this Item?\n");
  EXPECT_EQ(Stored("SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '500'"), "2");
}

// ---- receiving: a line of the grid ----

constexpr const char* kLineChanged =
    "This line was changed at another terminal while it was shown: nothing was stored. The invoice is shown as it "
    "now stands.\n";

// A line of invoice 600 (5 lb for 10.00) picked in the grid, the other
// terminal's write made before the press (none, a quantity corrected, the
// line deleted): Update and Delete go only while the line stands as the grid
// read it, else nothing is stored, the user is told and the grid and the
// line shown as they stand.
TEST_P(BackOfficeSaves, AReceivedLineIsWrittenOnlyWhileItStands) {
  constexpr const char* kUpdate = "set fraMainInv2.txtPTotal \"11.00\"\nclick fraMainInv2.cmdPAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraMainInv2.cmdPDelete";
  constexpr const char* kCorrected = "UPDATE tblpurchaseitems SET Quantity = 6, Total = 12";
  struct Case {
    const char* name;
    const char* other;   // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;   // what the press shows
    const char* stored;  // the line's quantity|total in cents ("" for none)
    const char* shown;   // the grid and the line editor after it
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "5|1100", "expect fraMainInv2.flxg4.TextMatrix(1,6) == \"11.00\""},
      {"update over a correction", kCorrected, kUpdate, kLineChanged, "6|1200",
       "expect fraMainInv2.txtPQuantity.Text == \"6\"\nexpect fraMainInv2.txtPTotal.Text == \"12.00\""},
      {"update of a line deleted", "DELETE FROM tblpurchaseitems", kUpdate, kLineChanged, "",
       "expect fraMainInv2.flxg4.Rows == \"1\"\nexpect fraMainInv2.txtPQuantity.Text == \"\""},
      {"delete, nothing meanwhile", "", kDelete, "Are you sure you want to delete this Item?\n", "",
       "expect fraMainInv2.flxg4.Rows == \"1\""},
      {"delete over a correction", kCorrected, kDelete,
       std::string("Are you sure you want to delete this Item?\n") + kLineChanged, "6|1200",
       "expect fraMainInv2.flxg4.Rows == \"2\"\nexpect fraMainInv2.txtPQuantity.Text == \"6\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblingredlist", "tblpurchase", "tblpurchaseitems"},
               "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, "
               "UnitPrice, Cost) VALUES ('60', 'SU1', 'Sugar', 'lb', 'lb', '', 10, 2, 2)");
    EXPECT_EQ(Boxes(*a_, ReceivingLine("600", "5", "10.00") + "\ngrid fraMainInv2.flxg4 1 1"), "");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    EXPECT_EQ(Stored("SELECT coalesce((SELECT CAST(Quantity AS INTEGER) || '|' || CAST(round(Total * 100) AS "
                     "INTEGER) FROM tblpurchaseitems), '')"),
              c.stored);
    Boxes(*a_, c.shown);
  }
}

// An expense picked in the list (cost 30.00), the other terminal's write
// made before the press (none, its cost corrected to 40.00): the vendor's
// Update and Delete go only while the expense stands as shown, else nothing
// is stored, the user is told and the expense shown as it stands; pressed
// again on what it shows, the press goes (Update writes the vendor alone).
TEST_P(BackOfficeSaves, AnExpenseIsWrittenOnlyWhileItStands) {
  constexpr const char* kExpenseChanged =
      "This expense was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kAsked = "Are you sure you want to delete this Item ?\n";
  constexpr const char* kUpdate = "set fraShop.txtVendor \"Bolt\"\nclick fraShop.cmdAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraShop.cmdDelete";
  struct Case {
    const char* name;
    const char* other;
    const char* press;
    std::string boxes;
    const char* stored;  // Vendor|Cost ("" when gone)
    std::string again;   // the press's boxes when made again on what the window shows
    const char* storedAgain;
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "Bolt|30.00", "", "Bolt|30.00"},
      {"update over a correction", "UPDATE tblshop SET Cost = '40.00'", kUpdate, kExpenseChanged, "Acme|40.00", "",
       "Bolt|40.00"},
      {"delete, nothing meanwhile", "", kDelete, kAsked, "", "", ""},
      {"delete over a correction", "UPDATE tblshop SET Cost = '40.00'", kDelete,
       std::string(kAsked) + kExpenseChanged, "Acme|40.00", kAsked, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblshop"},
               "INSERT INTO tblshop (\"Date\", Item, Vendor, ExpType, payment, Cost, Month, Year) VALUES "
               "('12/17/2026', 'Ice', 'Acme', 'Fixed Exp.', 'Cash', '30.00', '12', '2026')");
    Boxes(*a_, "show fraShop\ngrid fraShop.flxgshop 1 1");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    const char* kStoredSql = "SELECT coalesce((SELECT Vendor || '|' || Cost FROM tblshop), '')";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    if (c.boxes.find(kExpenseChanged) == std::string::npos) continue;
    Boxes(*a_, "expect fraShop.txtCost.Text == \"40.00\"\nexpect fraShop.txtVendor.Text == \"Acme\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.again);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the supplier directory ----

// Acme (notes "old") shown, the other terminal's write made before the press
// (none, its notes changed, the supplier deleted): Update and Delete go only
// while the supplier stands as shown, else nothing is stored, the user is
// told and the supplier shown as it stands; pressed again on what it shows,
// the press goes (Update writes what the user typed over what stands).
TEST_P(BackOfficeSaves, ASupplierIsWrittenOnlyWhileItStands) {
  constexpr const char* kSupplierChanged =
      "This supplier was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kAsked = "Are you sure you want to delete the supplier ?\n";
  constexpr const char* kUpdate = "set fraSuppliers.Text1 \"Bob\"\nclick fraSuppliers.Command2";
  constexpr const char* kRename = "set fraSuppliers.txtSupplier \"Mill\"\nclick fraSuppliers.Command2";
  constexpr const char* kDelete = "answer Yes\nclick fraSuppliers.Command3";
  constexpr const char* kNotes = "UPDATE tblsuppliers SET notes = 'new'";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;  // Supplier|quickcontact|notes ("" when gone)|the item's Supplier|SupplierID
    const char* shown;   // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "Acme|Bob|old|Acme|7", "", nullptr},
      {"rename, nothing meanwhile", "", kRename, "", "Mill||old|Mill|7", "", nullptr},
      {"update over a change", kNotes, kUpdate, kSupplierChanged, "Acme||new|Acme|7",
       "expect fraSuppliers.Text7.Text == \"new\"\nexpect fraSuppliers.Text1.Text == \"\"", "Acme|Bob|new|Acme|7"},
      {"rename over a change", kNotes, kRename, kSupplierChanged, "Acme||new|Acme|7",
       "expect fraSuppliers.txtSupplier.Text == \"Acme\"", "Mill||new|Mill|7"},
      {"update of a supplier deleted", "DELETE FROM tblsuppliers", kUpdate, kSupplierChanged, "|Acme|7",
       "expect fraSuppliers.lstSuppliers.ListCount == \"0\"", nullptr},
      {"delete, nothing meanwhile", "", kDelete, kAsked, "|Acme|1", "", nullptr},
      {"delete over a change", kNotes, kDelete, std::string(kAsked) + kSupplierChanged, "Acme||new|Acme|7",
       "expect fraSuppliers.Text7.Text == \"new\"\nexpect fraSuppliers.txtSupplier.Text == \"Acme\"", "|Acme|1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblsuppliers", "tblingredlist"},
               "INSERT INTO tblsuppliers (id, Supplier, notes) VALUES (7, 'Acme', 'old');INSERT INTO tblingredlist "
               "(ingredid, ItemID, ingredientlist, Supplier, SupplierID) VALUES ('60', 'SU1', 'Sugar', 'Acme', '7')");
    Boxes(*a_, "show fraSuppliers\nselect fraSuppliers.lstSuppliers \"Acme\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    const char* kStoredSql =
        "SELECT coalesce((SELECT Supplier || '|' || coalesce(quickcontact, '') || '|' || notes FROM tblsuppliers), "
        "'') || '|' || (SELECT Supplier || '|' || SupplierID FROM tblingredlist)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    Boxes(*a_, c.press);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the customer directory ----

constexpr const char* kCustomerChanged =
    "This customer was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
    "stands.\n";

// Adam (notes "Back door", no email) shown, the other terminal's write made
// before Update or Delete (none, his phone or notes changed, only their
// letter case, an email given, Adam deleted): the
// press goes only while the customer stands as shown (Update writing what
// the user changed), else nothing is stored, the user is told and the
// directory shown as it stands; pressed again on what it shows, it goes.
TEST_P(BackOfficeSaves, ACustomerIsWrittenOnlyWhileItStands) {
  constexpr const char* kAsked = "Are you sure you want to delete the customer ?\n";
  constexpr const char* kDelete = "answer Yes\nclick fraCustomers.Command3";
  constexpr const char* kUpdate = "set fraCustomers.Text1 \"Eve\"\nclick fraCustomers.Command2";
  constexpr const char* kRename = "set fraCustomers.txtCustomer \"Adam Ray\"\nclick fraCustomers.Command2";
  constexpr const char* kNotes = "UPDATE tblcustomers SET Notes = 'Front door' WHERE Customer = 'Adam'";
  constexpr const char* kPhone = "UPDATE tblcustomers SET Phone2 = '7654' WHERE Customer = 'Adam'";
  constexpr const char* kAdamShown =
      "expect fraCustomers.txtCustomer.Text == \"Adam\"\nexpect fraCustomers.Text7.Text == \"Front door\"";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;  // Customer:Notes:Phone2:QuickContact of customers 1 and 2 ("" where gone)|ticket
    const char* shown;   // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "Adam:Back door:4567:Eve,Bob::0000:|Adam", "", nullptr},
      {"rename, nothing meanwhile", "", kRename, "", "Adam Ray:Back door:4567:,Bob::0000:|Adam Ray", "", nullptr},
      {"update over a change of his phone", kPhone, kUpdate, kCustomerChanged,
       "Adam:Back door:7654:,Bob::0000:|Adam", "expect fraCustomers.txt2.Text == \"7654\"",
       "Adam:Back door:7654:Eve,Bob::0000:|Adam"},
      {"rename over a change of his notes", kNotes, kRename, kCustomerChanged, "Adam:Front door:4567:,Bob::0000:|Adam",
       kAdamShown, "Adam Ray:Front door:4567:,Bob::0000:|Adam Ray"},
      {"update over his notes' letter case", "UPDATE tblcustomers SET Notes = 'BACK DOOR' WHERE ID = 1", kUpdate,
       kCustomerChanged, "Adam:BACK DOOR:4567:,Bob::0000:|Adam", "expect fraCustomers.Text7.Text == \"BACK DOOR\"",
       "Adam:BACK DOOR:4567:Eve,Bob::0000:|Adam"},
      {"rename over his email given", "UPDATE tblcustomers SET Email = 'adam@shop.test' WHERE ID = 1", kRename,
       kCustomerChanged, "Adam:Back door:4567:,Bob::0000:|Adam",
       "expect fraCustomers.Text6.Text == \"adam@shop.test\"", "Adam Ray:Back door:4567:,Bob::0000:|Adam Ray"},
      {"update of a customer deleted", "DELETE FROM tblcustomers WHERE Customer = 'Adam'", kUpdate,
       kCustomerChanged, ",Bob::0000:|Adam", "expect fraCustomers.lstCustomers.ListCount == \"1\"", nullptr},
      {"delete, nothing meanwhile", "", kDelete, kAsked, ",Bob::0000:|Adam",
       "expect fraCustomers.txtCustomer.Text == \"Bob\"", nullptr},
      {"delete over a change of his notes", kNotes, kDelete, std::string(kAsked) + kCustomerChanged,
       "Adam:Front door:4567:,Bob::0000:|Adam", kAdamShown, ",Bob::0000:|Adam"},
      {"delete of a customer deleted", "DELETE FROM tblcustomers WHERE Customer = 'Adam'", kDelete,
       std::string(kAsked) + kCustomerChanged, ",Bob::0000:|Adam",
       "expect fraCustomers.lstCustomers.ListCount == \"1\"\nexpect fraCustomers.txtCustomer.Text == \"Bob\"",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblcustomers", "tblreceipt"},
               "INSERT INTO tblcustomers (ID, Customer, Area, Phone1, Phone2, Notes) VALUES (1, 'Adam', '555', "
               "'123', '4567', 'Back door'), (2, 'Bob', '555', '999', '0000', '');INSERT INTO tblreceipt (Customer, "
               "Status) VALUES ('Adam', 'Paid')");
    Boxes(*a_, "show fraCustomers\nexpect fraCustomers.txtCustomer.Text == \"Adam\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT coalesce((SELECT Customer || ':' || Notes || ':' || coalesce(Phone2, '') || ':' || "
        "coalesce(QuickContact, '') FROM tblcustomers WHERE ID = 1), '') || ',' || coalesce((SELECT Customer || ':' "
        "|| Notes || ':' || coalesce(Phone2, '') || ':' || coalesce(QuickContact, '') FROM tblcustomers WHERE ID = "
        "2), '') || '|' || (SELECT Customer FROM tblreceipt)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    Boxes(*a_, c.press);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// Dee found by her phone on a delivery sale, the other terminal's write
// made before Next (none, her notes changed): Next writes what the step
// changed only while she stands as found, else nothing is stored, the user
// is told and the step shows her as she stands; Next again goes.
TEST_P(BackOfficeSaves, TheDeliveryStepWritesTheCustomerOnlyWhileSheStands) {
  constexpr const char* kNext = "set fraCustomerSearch2.txtAddress2 \"Apt 4\"\nclick fraCustomerSearch2.cmdNext";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    std::string boxes;
    const char* stored;  // Address2|Notes
    const char* shown;   // the window after it
  } cases[] = {
      {"nothing meanwhile", "", "", "Apt 4|Ring twice", "expect unloaded fraCustomerSearch2"},
      {"over a change of her notes", "UPDATE tblcustomers SET Notes = 'Knock'", kCustomerChanged, "|Knock",
       "expect fraCustomerSearch2.txtNotes.Text == \"Knock\"\nexpect fraCustomerSearch2.txtAddress2.Text == \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblcustomers", "tblreceipt"},
               "UPDATE tblCashdrawer SET Areacode = '555';INSERT INTO tblcustomers (Customer, customerid, Date, Area, "
               "Phone1, Phone2, Address1, Address2, Notes) VALUES ('Dee Park', '1', '1/2/2026', '555', '123', "
               "'4567', '9 Oak Rd', '', 'Ring twice')");
    Boxes(*a_, "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick "
               "fraSaleType.cmdDelivery\ntype fraCustomerSearch2.txtSearch \"123-4567\"\nkey "
               "fraCustomerSearch2.txtSearch 13\nexpect fraCustomerSearch2.txtName.Text == \"Dee Park\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, kNext), c.boxes);
    constexpr const char* kStoredSql = "SELECT Address2 || '|' || Notes FROM tblcustomers";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!*c.other) continue;
    EXPECT_EQ(Boxes(*a_, kNext), "");
    EXPECT_EQ(Stored(kStoredSql), "Apt 4|Knock");
    Boxes(*a_, "expect unloaded fraCustomerSearch2");
  }
}

// ---- the paid holidays ----

// Xmas (12/25) loaded from the grid, the other terminal's write made before
// the press (none, Xmas renamed or only its letter case changed, Xmas
// deleted): Update and Delete go only while the holiday stands as loaded,
// else nothing is stored, the user is told and the grid shown as it stands,
// the holiday loaded again while it is there; pressed again on what it
// shows, the press goes.
TEST_P(BackOfficeSaves, AHolidayIsWrittenOnlyWhileItStands) {
  constexpr const char* kHolidayChanged =
      "This holiday was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  const std::string asked = "Are you sure you want to delete this Holiday ?\r\n\r\nXmas\n";
  constexpr const char* kUpdate = "set fraHoliday.txtHoliday \"Christmas\"\nclick fraHoliday.cmdAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraHoliday.cmdDelete";
  constexpr const char* kRenamed = "UPDATE tblholiday SET holiday = 'Noel' WHERE id = 1";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;       // the holidays as they stand, month/day holiday, by id
    const char* shown;        // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "12/25 Christmas,1/1 New Year", "", nullptr},
      {"update over a rename", kRenamed, kUpdate, kHolidayChanged, "12/25 Noel,1/1 New Year",
       "expect fraHoliday.txtHoliday.Text == \"Noel\"\nexpect fraHoliday.cmdAdd.Caption == \"Update\"",
       "12/25 Christmas,1/1 New Year"},
      {"update over its letter case", "UPDATE tblholiday SET holiday = 'xmas' WHERE id = 1", kUpdate, kHolidayChanged,
       "12/25 xmas,1/1 New Year", "expect fraHoliday.txtHoliday.Text == \"xmas\"", "12/25 Christmas,1/1 New Year"},
      {"update of a holiday deleted", "DELETE FROM tblholiday WHERE id = 1", kUpdate, kHolidayChanged, "1/1 New Year",
       "expect fraHoliday.txtHoliday.Text == \"\"\nexpect fraHoliday.cmdAdd.Caption == \"Add\"", nullptr},
      {"delete, nothing meanwhile", "", kDelete, asked, "1/1 New Year", "", nullptr},
      {"delete over a rename", kRenamed, kDelete, asked + kHolidayChanged, "12/25 Noel,1/1 New Year",
       "expect fraHoliday.txtHoliday.Text == \"Noel\"", "1/1 New Year"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblholiday"}, "INSERT INTO tblholiday (id, month, day, holiday) VALUES (1, '12', '25', 'Xmas'), "
                               "(2, '1', '1', 'New Year')");
    Boxes(*a_, "show fraHoliday\ngrid fraHoliday.flxg 1 0");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT group_concat(month || '/' || day || ' ' || holiday, ',') FROM (SELECT * FROM tblholiday ORDER BY id)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    // The question names the holiday as it now stands.
    Boxes(*a_, c.press);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the meal planner ----

// Monday's Pie (note "warm it") loaded from the grid, the other terminal's
// write made before the press (none, its servings or its type's letter case
// changed, it deleted):
// Update and Delete go only while the meal stands as loaded, else nothing
// is stored, the user is told and the grid shown as it stands, the meal
// loaded again while it is there; pressed again on what it shows, it goes.
TEST_P(BackOfficeSaves, APlannedMealIsWrittenOnlyWhileItStands) {
  constexpr const char* kMealChanged =
      "This meal was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kAsked = "Are you sure you want to delete this Meal ?\n";
  constexpr const char* kUpdate = "set fraMeal.Text1 \"hot\"\nclick fraMeal.cmdAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraMeal.cmdDelete";
  constexpr const char* kServings = "UPDATE tblmeals SET Servings = '8' WHERE id = 1";
  constexpr const char* kLoadedAgain =
      "expect fraMeal.txtServings.Text == \"8\"\nexpect fraMeal.Text1.Text == \"warm it\"\n"
      "expect fraMeal.cmdAdd.Caption == \"Update\"";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;       // id:Servings:Note of the meals, by id
    const char* shown;        // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "1:6:hot,2:2:", "", nullptr},
      {"update over a change of its servings", kServings, kUpdate, kMealChanged, "1:8:warm it,2:2:", kLoadedAgain,
       "1:8:hot,2:2:"},
      {"update over its type's letter case", "UPDATE tblmeals SET Type = 'dessert' WHERE id = 1", kUpdate,
       kMealChanged, "1:6:warm it,2:2:", "expect fraMeal.cboType.Text == \"dessert\"", "1:6:hot,2:2:"},
      {"update of a meal deleted", "DELETE FROM tblmeals WHERE id = 1", kUpdate, kMealChanged, "2:2:",
       "expect fraMeal.flxg(0).Rows == \"2\"\nexpect fraMeal.cmdAdd.Caption == \"Add\"", nullptr},
      {"delete, nothing meanwhile", "", kDelete, kAsked, "2:2:", "", nullptr},
      {"delete over a change of its servings", kServings, kDelete, std::string(kAsked) + kMealChanged,
       "1:8:warm it,2:2:", kLoadedAgain, "2:2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblmeals"},
               "INSERT INTO tblmeals (id, Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) VALUES "
               "(1, '12/14/2026 ', 'Pie', '6', 'Dessert', 2, 'warm it', 'No', 'Yes', 0), (2, '12/14/2026 ', 'Soup', "
               "'2', 'Lunch', 2, '', 'No', 'No', 0)");
    Boxes(*a_, "show fraMeal\nset fraMeal.SSTab1 \"0\"\ngrid fraMeal.flxg(0) 1 1\n"
               "expect fraMeal.cmdAdd.Caption == \"Update\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT group_concat(id || ':' || Servings || ':' || Note, ',') FROM (SELECT * FROM tblmeals ORDER BY id)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    Boxes(*a_, c.press);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the recipe book's recipe ----

// Tart (by Bob) shown in the recipe window, the other terminal's write made
// before the press (none, its author changed or only its letter case, notes
// given where it had none, only its name's letter case changed, it deleted):
// Save of a new name and the press of a yield measure go only while the
// recipe stands
// as shown, Save writing what differs from it; else nothing is stored, the
// user is told and the recipe shown as it stands; pressed again on what it
// shows, the press goes.
TEST_P(BackOfficeSaves, ARecipeIsWrittenOnlyWhileItStands) {
  constexpr const char* kRecipeChanged =
      "This recipe was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kAsked = "Do You Really Want to Save Changes?\n";
  constexpr const char* kSave = "set frmMain2.txtRecipeName \"Pie\"\nanswer Yes\nclick frmMain2.cmdSave";
  constexpr const char* kMeasure = "set frmMain2.SSTab1.Tab \"2\"\nclick frmMain2.optMetricVol";
  constexpr const char* kAuthor = "UPDATE tblrecipedetails SET Recipeby = 'Ann'";
  constexpr const char* kDeleted = "DELETE FROM tblrecipedetails";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;       // Recipe|Recipeby|YieldType
    const char* shown;        // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
  } cases[] = {
      {"save, nothing meanwhile", "", kSave, kAsked, "Pie|Bob|uswt", "", nullptr},
      {"save over a change of its author", kAuthor, kSave, std::string(kAsked) + kRecipeChanged, "Tart|Ann|uswt",
       "expect frmMain2.Text4.Text == \"Ann\"\nexpect frmMain2.txtRecipeName.Text == \"Tart\"", "Pie|Ann|uswt"},
      {"save over its author's letter case", "UPDATE tblrecipedetails SET Recipeby = 'bob'", kSave,
       std::string(kAsked) + kRecipeChanged, "Tart|bob|uswt", "expect frmMain2.Text4.Text == \"bob\"", "Pie|bob|uswt"},
      {"save over notes given meanwhile", "UPDATE tblrecipedetails SET Notes = 'Serve warm.'", kSave,
       std::string(kAsked) + kRecipeChanged, "Tart|Bob|uswt", "expect frmMain2.TextBox1(1).Text == \"Serve warm.\"",
       "Pie|Bob|uswt"},
      {"save of a recipe deleted", kDeleted, kSave, std::string(kAsked) + kRecipeChanged, "", "", nullptr},
      {"measure, nothing meanwhile", "", kMeasure, "", "Tart|Bob|metricvol", "", nullptr},
      {"measure over a change of its author", kAuthor, kMeasure, kRecipeChanged, "Tart|Ann|uswt",
       "expect frmMain2.Text4.Text == \"Ann\"\nexpect frmMain2.optUSWt.Value == \"True\"", "Tart|Ann|metricvol"},
      {"measure over its name's letter case", "UPDATE tblrecipedetails SET Recipe = 'TART'", kMeasure, kRecipeChanged,
       "TART|Bob|uswt", "expect frmMain2.txtRecipeName.Text == \"TART\"", "TART|Bob|metricvol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tblingredients", "tbldirections"},
               "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType, YieldType) VALUES "
               "(1, '1', 'Tart', 'Bob', 6, 'pieces', 'uswt');INSERT INTO tblingredients (RecipeID, recipeid2, Steps, "
               "Quantity, Units, Ingredients, Yield) VALUES (1, '1', 1, 2, 'lb', 'flour', 2)");
    Boxes(*a_, "show frmMain2\nselect frmMain2.lstRecipeList \"Tart\"\nexpect frmMain2.Text4.Text == \"Bob\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT coalesce((SELECT Recipe || '|' || Recipeby || '|' || YieldType FROM tblrecipedetails), '')";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    EXPECT_EQ(Boxes(*a_, c.press), c.press == kSave ? kAsked : "");
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// Tart shown without a preparation time or notes (Null), only its name
// changed and saved: the boxes the user left keep what stood, Null as Null.
TEST_P(BackOfficeSaves, ARecipesSaveWritesOnlyTheBoxesChanged) {
  StartAgain({"tblrecipedetails", "tblingredients", "tbldirections"},
             "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType, PrepTime, Notes, "
             "YieldType) VALUES (1, '1', 'Tart', 'Bob', 6, 'pieces', NULL, NULL, 'uswt')");
  Boxes(*a_, "show frmMain2\nselect frmMain2.lstRecipeList \"Tart\"\nexpect frmMain2.Text4.Text == \"Bob\"");
  EXPECT_EQ(Boxes(*a_, "set frmMain2.txtRecipeName \"Pie\"\nanswer Yes\nclick frmMain2.cmdSave"),
            "Do You Really Want to Save Changes?\n");
  EXPECT_EQ(Stored("SELECT Recipe || '|' || Recipeby || '|' || coalesce(PrepTime, 'Null') || '|' || coalesce(Notes, "
                   "'Null') FROM tblrecipedetails"),
            "Pie|Bob|Null|Null");
}

// The book of a, b and c with b chosen in the list, the other terminal's
// write made before Delete (none, b renamed, b deleted): Delete goes only
// while the recipe stands as listed, its lines and directions with it; else
// nothing is deleted, the user is told and the list shown as it stands, the
// recipe chosen again while it is there; pressed again, Delete goes.
TEST_P(BackOfficeSaves, ARecipeIsDeletedOnlyWhileItStandsAsListed) {
  constexpr const char* kChanged =
      "This recipe was changed at another terminal while it was listed: nothing of it was deleted. The list is "
      "shown as it now stands.\n";
  constexpr const char* kDelete = "answer Yes\nclick frmMain2.cmdDelete";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    bool told;
    const char* stored;       // the recipes' names by id, then the count of lines and directions
    const char* shown;        // the window after it
    const char* storedAgain;  // after Delete pressed again (nullptr: not pressed)
  } cases[] = {
      {"nothing meanwhile", "", false, "a,c|0", "", nullptr},
      {"renamed meanwhile", "UPDATE tblrecipedetails SET Recipe = 'bee' WHERE ID = 2", true, "a,bee,c|2",
       "expect frmMain2.lstRecipeList.Text == \"bee\"", "a,c|0"},
      {"deleted meanwhile", "DELETE FROM tblrecipedetails WHERE ID = 2", true, "a,c|2",
       "expect frmMain2.lstRecipeList.ListCount == \"2\"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tblingredients", "tbldirections"},
               "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, picturepath) VALUES (1, '1', 'a', 2, ''), "
               "(2, '2', 'b', 2, ''), (3, '3', 'c', 2, '');INSERT INTO tblingredients (RecipeID, recipeid2, Steps, "
               "Quantity, Units, Ingredients) VALUES (2, '2', 1, 1, 'lb', 'flour');INSERT INTO tbldirections "
               "(RecipeID, recipeid2, Steps, steps2, Directions) VALUES (2, '2', 1, 1, 'Bake.')");
    Boxes(*a_, "show frmMain2\nselect frmMain2.lstRecipeList \"b\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    const std::string boxes = Boxes(*a_, kDelete);
    EXPECT_EQ(boxes.find(kChanged) != std::string::npos, c.told) << boxes;
    constexpr const char* kStoredSql =
        "SELECT (SELECT group_concat(Recipe, ',') FROM (SELECT Recipe FROM tblrecipedetails ORDER BY ID)) || '|' || "
        "((SELECT count(*) FROM tblingredients) + (SELECT count(*) FROM tbldirections))";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    Boxes(*a_, kDelete);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// "Stew/Soup" shown with its picture file "Stew_Soup.jpg", the other
// terminal's write made before the press (none, its "Stew:Soup" given a
// picture: the same file name, in the same or other letters; or another
// file): the recipe's Delete and the picture's own Delete store as before,
// and the file goes only when no recipe names it once they are stored.
TEST_P(BackOfficeSaves, APictureFileGoesOnlyWhenNoRecipeNamesIt) {
  constexpr const char* kDeleteRecipe = "answer Yes\nclick frmMain2.cmdDelete";
  constexpr const char* kDeletePicture =
      "show fraEditIngredient\nset fraEditIngredient.SSTab1 2\nclick fraEditIngredient.cmdDeleteP";
  constexpr const char* kRecipeGone = "2:";
  constexpr const char* kPathEmptied = "1:,2:";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    bool stays;         // the picture file after the press
  } cases[] = {
      {"nothing meanwhile", "", false},
      {"the same file name given to another recipe",
       "UPDATE tblrecipedetails SET picturepath = '\\pictures\\Stew_Soup.jpg' WHERE ID = 2", true},
      {"the same file name in other letters",
       "UPDATE tblrecipedetails SET picturepath = '\\PICTURES\\stew_soup.JPG' WHERE ID = 2", true},
      {"another file given to another recipe",
       "UPDATE tblrecipedetails SET picturepath = '\\pictures\\Stew.jpg' WHERE ID = 2", false},
  };
  const struct {
    const char* press;
    const char* stored;  // the rows' ids, each but the other terminal's with its path
    const char* shown;   // the window after it
  } presses[] = {{kDeleteRecipe, kRecipeGone, ""},
                 {kDeletePicture, kPathEmptied, "expect frmMain2.Check1.Value == \"0\""}};
  for (const auto& [press, stored, shown] : presses)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(press) + ": " + c.name);
      StartAgain({"tblrecipedetails", "tblingredients", "tbldirections"},
                 "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, picturepath) VALUES (1, '1', "
                 "'Stew/Soup', 2, '\\pictures\\Stew_Soup.jpg'), (2, '2', 'Stew:Soup', 2, '')");
      Boxes(*a_, "file \"pictures/Stew_Soup.jpg\" \"jpeg bytes\"\nshow frmMain2\nselect frmMain2.lstRecipeList "
                 "\"Stew/Soup\"\nexpect frmMain2.Check1.Value == \"1\"");
      if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
      const std::string boxes = Boxes(*a_, press);
      EXPECT_EQ(boxes.find("Error"), std::string::npos) << boxes;
      EXPECT_EQ(Stored("SELECT group_concat(ID || ':' || CASE WHEN ID = 1 THEN coalesce(picturepath, '') ELSE '' "
                       "END, ',') FROM (SELECT ID, picturepath FROM tblrecipedetails ORDER BY ID)"),
                stored);
      EXPECT_EQ(std::filesystem::exists(folderA_ / "pictures" / "Stew_Soup.jpg"), c.stays);
      Boxes(*a_, shown);
    }
}

// ---- the recipe book's directions ----

// Pie's step 2 ("Bake.") clicked in the directions editor (step 3 shows no
// number), the other terminal's write made before the press (none, the
// step's text changed or only its letter case, it deleted, the step below it
// changed or given a number to show): Update, Delete and the move down go
// only while the steps they write stand as shown, else nothing is stored, the
// user is told and the steps shown as they stand; clicked and pressed again
// on what it shows, the press goes.
TEST_P(BackOfficeSaves, ADirectionStepIsWrittenOnlyWhileItStands) {
  constexpr const char* kStepChanged =
      "This step was changed at another terminal while it was shown: nothing was stored. The steps are shown as they "
      "now stand.\n";
  constexpr const char* kAsked = "Are you sure you want to delete this step ?\n";
  constexpr const char* kUpdate = "set fraDirections.Text1 \"Bake well.\"\nclick fraDirections.cmdAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraDirections.cmdDeleteIngredient";
  constexpr const char* kDown = "key fraDirections.UpDown1 40";
  constexpr const char* kRoast = "UPDATE tbldirections SET Directions = 'Roast.' WHERE directionsid = 2";
  constexpr const char* kClick = "grid fraDirections.flxg 2 0\n";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;       // id:Steps:Directions of the steps, by id
    const char* shown;        // the window after it
    const char* storedAgain;  // after the step clicked and the press made again (nullptr: not made)
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "1:1:Mix.,2:2:Bake well.,3:3:Cool.", "", nullptr},
      {"update over a change of its text", kRoast, kUpdate, kStepChanged, "1:1:Mix.,2:2:Roast.,3:3:Cool.",
       "expect fraDirections.flxg.TextMatrix(2,1) == \"Roast.\"\nexpect fraDirections.cmdAdd.Caption == \"Add\"",
       "1:1:Mix.,2:2:Bake well.,3:3:Cool."},
      {"update over its text's letter case", "UPDATE tbldirections SET Directions = 'bake.' WHERE directionsid = 2",
       kUpdate, kStepChanged, "1:1:Mix.,2:2:bake.,3:3:Cool.", "expect fraDirections.flxg.TextMatrix(2,1) == \"bake.\"",
       "1:1:Mix.,2:2:Bake well.,3:3:Cool."},
      {"update of a step deleted", "DELETE FROM tbldirections WHERE directionsid = 2", kUpdate, kStepChanged,
       "1:1:Mix.,3:3:Cool.", "expect fraDirections.flxg.Rows == \"3\"", nullptr},
      {"delete, nothing meanwhile", "", kDelete, kAsked, "1:1:Mix.,3:3:Cool.", "", nullptr},
      {"delete over a change of its text", kRoast, kDelete, std::string(kAsked) + kStepChanged,
       "1:1:Mix.,2:2:Roast.,3:3:Cool.", "expect fraDirections.flxg.TextMatrix(2,1) == \"Roast.\"",
       "1:1:Mix.,3:3:Cool."},
      {"move, nothing meanwhile", "", kDown, "", "1:1:Mix.,2:2:Cool.,3:3:Bake.", "", nullptr},
      {"move over a change of the step below", "UPDATE tbldirections SET Directions = 'Rest.' WHERE directionsid = 3",
       kDown, kStepChanged, "1:1:Mix.,2:2:Bake.,3:3:Rest.",
       "expect fraDirections.flxg.TextMatrix(3,1) == \"Rest.\"", "1:1:Mix.,2:2:Rest.,3:3:Bake."},
      {"move over a number shown given to the step below",
       "UPDATE tbldirections SET steps2 = 3 WHERE directionsid = 3", kDown, kStepChanged,
       "1:1:Mix.,2:2:Bake.,3:3:Cool.", "expect fraDirections.flxg.TextMatrix(3,0) == \"3\"",
       "1:1:Mix.,2:2:Cool.,3:3:Bake."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tbldirections"},
               "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Pie', 6);"
               "INSERT INTO tbldirections (directionsid, RecipeID, recipeid2, Steps, steps2, Directions) VALUES "
               "(1, 1, '1', 1, 1, 'Mix.'), (2, 1, '1', 2, 2, 'Bake.'), (3, 1, '1', 3, NULL, 'Cool.')");
    Boxes(*a_, std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\nclick frmMain2.cmdDirections\n") +
                   kClick + "expect fraDirections.cmdAdd.Caption == \"Update\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT group_concat(directionsid || ':' || Steps || ':' || Directions, ',') FROM (SELECT * FROM "
        "tbldirections ORDER BY directionsid)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    Boxes(*a_, kClick + std::string(c.press));
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the recipe book's categories editor ----

// Pie (of Desserts) in the categories editor, Breads added, the other
// terminal's write made before OK (none, a category given it, the recipe
// deleted): OK stores the list only while the recipe's categories stand as
// shown, else nothing is stored, the user is told and its categories shown
// as they stand; Breads added again, OK goes.
TEST_P(BackOfficeSaves, ARecipesCategoriesAreWrittenOnlyWhileTheyStand) {
  constexpr const char* kChanged =
      "This recipe's categories were changed at another terminal while they were shown: nothing was stored. They "
      "are shown as they now stand.\n";
  constexpr const char* kPress =
      "set fraEditCategories.lstCategories(0).Selected(0) True\nclick fraEditCategories.cmdAdd\n"
      "click fraEditCategories.cmdExit";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    std::string boxes;
    const char* stored;       // the recipe's first three slots
    const char* shown;        // the window after it
    const char* storedAgain;  // after the press made again (nullptr: not made)
  } cases[] = {
      {"nothing meanwhile", "", "", "Desserts|Breads|", "expect unloaded fraEditCategories", nullptr},
      {"a category given meanwhile", "UPDATE tblrecipedetails SET Categoryname2 = 'Cakes'", kChanged,
       "Desserts|Cakes|",
       "expect fraEditCategories.lstCategories(1).ListCount == \"2\"\n"
       "expect fraEditCategories.lstCategories(1).List(1) == \"Cakes\"",
       "Desserts|Cakes|Breads"},
      {"the recipe deleted", "DELETE FROM tblrecipedetails", kChanged, "",
       "expect fraEditCategories.lstCategories(1).ListCount == \"0\"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tblcategory"},
               "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES (1, '1', 'Pie', 6, "
               "'Desserts');INSERT INTO tblcategory (ID, categoryid, category) VALUES (1, 1, 'Desserts'), (2, 2, "
               "'Breads')");
    Boxes(*a_, "show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\nclick frmMain2.mnuPCategories\n"
               "expect fraEditCategories.lstCategories(0).List(0) == \"Breads\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, kPress), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT coalesce((SELECT ifnull(Categoryname, '') || '|' || ifnull(Categoryname2, '') || '|' || "
        "ifnull(Categoryname3, '') FROM tblrecipedetails), '')";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    EXPECT_EQ(Boxes(*a_, kPress), "");
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the recipe book's reference lists ----

// The glossary and the substitutions list with their one entry shown, the
// other terminal's write made before the press (none, the entry changed or
// only its name's letter case, it deleted): Update and Delete go only while the entry stands as shown, else
// nothing is stored, the user is told and the list shown as it stands, the
// entry shown again while it is there; pressed again on what it shows, the
// press goes (Update writes what the user typed over what stands).
TEST_P(BackOfficeSaves, AReferenceEntryIsWrittenOnlyWhileItStands) {
  constexpr const char* kEntryChanged =
      "This entry was changed at another terminal while it was shown: nothing was stored. The list is shown as it "
      "now stands.\n";
  constexpr const char* kAsked = "Are you sure you want to delete this Item ?\n";
  struct List {
    const char* form;
    const char* table;
    const char* seed;
    const char* typed;   // the box the user types in, and its text
    const char* other;   // the other terminal's change of another field
    const char* stored;  // the query of the entry as it stands ("" when gone)
    const char* asSeeded, *asTyped, *asChanged, *asBoth;
    const char* shownChanged;  // the window after a press over the change
    const char* letterCase;    // the other terminal's change of the name's letter case alone
    const char* asCased, *asCasedTyped;
    const char* shownCased;
  } lists[] = {
      {"fraGlossary", "tblglossary", "INSERT INTO tblglossary (id, item, Desc) VALUES (5, 'Braise', 'Cook slowly')",
       "set fraGlossary.Text3 \"Braised\"", "UPDATE tblglossary SET Desc = 'Simmer'",
       "SELECT coalesce((SELECT item || '|' || Desc FROM tblglossary), '')", "Braise|Cook slowly",
       "Braised|Cook slowly", "Braise|Simmer", "Braised|Simmer", "expect fraGlossary.Text2.Text == \"Simmer\"",
       "UPDATE tblglossary SET item = 'braise'", "braise|Cook slowly", "Braised|Cook slowly",
       "expect fraGlossary.Text3.Text == \"braise\""},
      {"fraSubstitutions", "tblsubstitutions",
       "INSERT INTO tblsubstitutions (id, ingredients, Measure, equivalent, Substitutions) VALUES (5, 'Butter', "
       "'1 cup', 'Oil', '7/8 cup')",
       "set fraSubstitutions.Text2 \"1 cup\"", "UPDATE tblsubstitutions SET equivalent = 'Lard'",
       "SELECT coalesce((SELECT ingredients || '|' || equivalent || '|' || Substitutions FROM tblsubstitutions), "
       "'')",
       "Butter|Oil|7/8 cup", "Butter|Oil|1 cup", "Butter|Lard|7/8 cup", "Butter|Lard|1 cup",
       "expect fraSubstitutions.Text5.Text == \"Lard\"", "UPDATE tblsubstitutions SET ingredients = 'butter'",
       "butter|Oil|7/8 cup", "butter|Oil|1 cup", "expect fraSubstitutions.Text3.Text == \"butter\""},
  };
  for (const List& l : lists) {
    const std::string f = l.form;
    const std::string update = std::string(l.typed) + "\nclick " + f + ".Command2";
    const std::string remove = "answer Yes\nclick " + f + ".Command3";
    const std::string deleted = std::string("DELETE FROM ") + l.table;
    struct Case {
      const char* name;
      const char* other;  // the other terminal's write ("" for none)
      const std::string* press;
      std::string boxes;
      const char* stored;
      const char* shown;        // the window after it
      const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
    } cases[] = {
        {"update, nothing meanwhile", "", &update, "", l.asTyped, "", nullptr},
        {"update over a change", l.other, &update, kEntryChanged, l.asChanged, l.shownChanged, l.asBoth},
        {"update over its name's letter case", l.letterCase, &update, kEntryChanged, l.asCased, l.shownCased,
         l.asCasedTyped},
        {"update of an entry deleted", deleted.c_str(), &update, kEntryChanged, "",
         "", nullptr},
        {"delete, nothing meanwhile", "", &remove, kAsked, "", "", nullptr},
        {"delete over a change", l.other, &remove, std::string(kAsked) + kEntryChanged, l.asChanged, l.shownChanged,
         ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(f + ": " + c.name);
      StartAgain({l.table}, l.seed);
      Boxes(*a_, "show " + f);
      EXPECT_EQ(Stored(l.stored), l.asSeeded);
      if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
      EXPECT_EQ(Boxes(*a_, *c.press), c.boxes);
      EXPECT_EQ(Stored(l.stored), c.stored);
      Boxes(*a_, c.shown);
      if (!c.storedAgain) continue;
      EXPECT_EQ(Boxes(*a_, *c.press), c.press == &remove ? kAsked : "");
      EXPECT_EQ(Stored(l.stored), c.storedAgain);
    }
  }
}

// The same lists' entry with a field that holds nothing (Null), its name
// changed by Update: the field the user left stays Null; given a value at
// the other terminal before the press, nothing is stored, the user is told
// and the entry shown with it; pressed again on what it shows, the name is
// stored and the value stays.
TEST_P(BackOfficeSaves, AReferenceEntrysEmptyFieldIsLeftAndChecked) {
  constexpr const char* kEntryChanged =
      "This entry was changed at another terminal while it was shown: nothing was stored. The list is shown as it "
      "now stands.\n";
  struct List {
    const char* form;
    const char* seed;
    const char* typed;   // the name box and its text
    const char* other;   // the other terminal's value for the empty field
    const char* stored;  // the name and the empty field ("Null" for a Null)
    const char* asTyped, *asChanged, *asBoth;
    const char* shownChanged;
  } lists[] = {
      {"fraGlossary", "INSERT INTO tblglossary (id, item, Desc) VALUES (5, 'Braise', NULL)",
       "set fraGlossary.Text3 \"Braised\"", "UPDATE tblglossary SET Desc = 'Simmer'",
       "SELECT coalesce((SELECT item || '|' || coalesce(Desc, 'Null') FROM tblglossary), '')", "Braised|Null",
       "Braise|Simmer", "Braised|Simmer", "expect fraGlossary.Text2.Text == \"Simmer\""},
      {"fraSubstitutions",
       "INSERT INTO tblsubstitutions (id, ingredients, Measure, equivalent, Substitutions) VALUES (5, 'Butter', "
       "'1 cup', NULL, '7/8 cup')",
       "set fraSubstitutions.Text3 \"Salted butter\"", "UPDATE tblsubstitutions SET equivalent = 'Lard'",
       "SELECT coalesce((SELECT ingredients || '|' || coalesce(equivalent, 'Null') FROM tblsubstitutions), '')",
       "Salted butter|Null", "Butter|Lard", "Salted butter|Lard", "expect fraSubstitutions.Text5.Text == \"Lard\""},
  };
  for (const List& l : lists) {
    const std::string f = l.form;
    const std::string update = std::string(l.typed) + "\nclick " + f + ".Command2";
    for (const bool meanwhile : {false, true}) {
      SCOPED_TRACE(f + (meanwhile ? ": a value given meanwhile" : ": nothing meanwhile"));
      StartAgain({"tblglossary", "tblsubstitutions"}, l.seed);
      Boxes(*a_, "show " + f);
      if (meanwhile) Boxes(*b_, std::string("sql \"") + l.other + "\"");
      EXPECT_EQ(Boxes(*a_, update), meanwhile ? kEntryChanged : "");
      EXPECT_EQ(Stored(l.stored), meanwhile ? l.asChanged : l.asTyped);
      if (!meanwhile) continue;
      Boxes(*a_, l.shownChanged);
      EXPECT_EQ(Boxes(*a_, update), "");
      EXPECT_EQ(Stored(l.stored), l.asBoth);
    }
  }
}

// ---- the recipe book's ingredient editor ----

// A recipe's Sugar line loaded into the ingredient editor, the other
// terminal's write made before the press (none, its quantity changed to 5,
// its name's letter case alone, a percent given where none stood, the line
// deleted): Update, Delete and Up go only while the line stands as
// loaded, else nothing is stored, the user is told and the grid shows the
// line as it stands; pressed again on what it shows, the press goes (Update
// writes the typed quantity over what stands).
TEST_P(BackOfficeSaves, AnIngredientLineIsWrittenOnlyWhileItStands) {
  // The editor tells it in its error box, as it tells its other writes' refusals.
  constexpr const char* kLineChanged =
      "Error Number = 3197\rError Description = The recipe's ingredients were changed at another terminal while they "
      "were shown: nothing was stored. They are shown as they now stand.\rError Source = Ingredient Editor\n";
  constexpr const char* kAsked = "Are you sure you want to delete ingredient ?\n";
  constexpr const char* kSeed =
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (6, '6', 'Pie', 4, 'uswt');"
      "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
      "staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES (1, '1', 6, '6', 1, 4, 4, 'lb', 'lb', "
      "'Flour', 4, '93', 100, 100), (2, '2', 6, '6', 2, 1, 1, 'lb', 'lb', 'Sugar', 1, '93', 0, 0)";
  // The Sugar line's order and quantity ("gone" once deleted), and Flour's order.
  constexpr const char* kStored =
      "SELECT coalesce((SELECT Steps || ':' || CAST(Quantity AS INTEGER) FROM tblingredients WHERE ingredientid = 2), "
      "'gone') || '|' || (SELECT Steps FROM tblingredients WHERE ingredientid = 1)";
  const std::string update = "set fraEditIngredient.txtInput(0) \"3\"\nclick fraEditIngredient.cmdAdd";
  const std::string remove = "answer Yes\nclick fraEditIngredient.cmdDeleteIngredient";
  const std::string up = "key fraEditIngredient.UpDown1 38";
  constexpr const char* kChanged = "UPDATE tblingredients SET Quantity = 5 WHERE ingredientid = 2";
  constexpr const char* kDeleted = "DELETE FROM tblingredients WHERE ingredientid = 2";
  constexpr const char* kShowsChange = "expect fraEditIngredient.flxg.TextMatrix(2,1) == \"5.00\"";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const std::string* press;
    std::string boxes;
    const char* stored;
    const char* shown;        // the window after it
    const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
    const char* seedAlso = "";  // the line as loaded, if other than seeded
  } cases[] = {
      {"update, nothing meanwhile", "", &update, "", "2:3|1", "", nullptr},
      {"update over a change", kChanged, &update, kLineChanged, "2:5|1", kShowsChange, "2:3|1"},
      {"update of a line deleted", kDeleted, &update, kLineChanged, "gone|1", "", nullptr},
      {"update over its name's letter case", "UPDATE tblingredients SET Ingredients = 'SUGAR' WHERE ingredientid = 2",
       &update, kLineChanged, "2:1|1", "", "2:3|1"},
      {"update over a percent given where none stood",
       "UPDATE tblingredients SET Percent = 5 WHERE ingredientid = 2", &update, kLineChanged, "2:1|1", "", "2:3|1",
       "UPDATE tblingredients SET Percent = NULL WHERE ingredientid = 2"},
      {"delete, nothing meanwhile", "", &remove, kAsked, "gone|1", "", nullptr},
      {"delete over a change", kChanged, &remove, std::string(kAsked) + kLineChanged, "2:5|1", kShowsChange,
       "gone|1"},
      {"up, nothing meanwhile", "", &up, "", "1:1|2", "", nullptr},
      {"up over a change", kChanged, &up, kLineChanged, "2:5|1", kShowsChange, "1:5|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tblingredients"}, std::string(kSeed) + ";" + c.seedAlso);
    Boxes(*a_,
          "show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\nshow fraEditIngredient\n"
          "grid fraEditIngredient.flxg 2 1");
    EXPECT_EQ(Stored(kStored), "2:1|1");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, *c.press), c.boxes);
    EXPECT_EQ(Stored(kStored), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    EXPECT_EQ(Boxes(*a_, *c.press), c.press == &remove ? kAsked : "");
    EXPECT_EQ(Stored(kStored), c.storedAgain);
  }
}

// The recipe's costing (PrepTime 1.30: 1.5 hours; rate 10, waste 0; a Flour
// line of 4 lb at 2.00 a lb) shown in the ingredient editor, the other
// terminal's write made before Recalculate Total Cost with the rate typed:
// the press stores the rate (or the waste, also one given where none
// stood) only while both stand as the editor read them, else nothing is
// stored, the user is told and the editor shows them as they stand; the
// total is worked from the lines as they stand. Pressed again on what it
// shows (with the other rate), it goes: what it stored is what it read.
TEST_P(BackOfficeSaves, ARecipesCostingIsWrittenOnlyWhileItStands) {
  constexpr const char* kCostingChanged =
      "Error Number = 3197\rError Description = The recipe's labour rate or waste was changed at another terminal "
      "while it was shown: nothing was stored. It is shown as it now stands.\rError Source = Recipe Costing\n";
  constexpr const char* kSeed =
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType, PrepTime, laborcost, costwaste, "
      "TotalCost) VALUES (6, '6', 'Pie', 4, 'uswt', '1.30', 10, 0, 0);DELETE FROM tblingredlist WHERE ingredid <> '93';"
      "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (50, '50', 'Flour', 'lb', 2);"
      "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
      "staticunits, Ingredients, Yield, ingredid) VALUES (1, '1', 6, '6', 1, 4, 4, 'lb', 'lb', 'Flour', 4, '50')";
  // The rate, the waste and the total, in cents.
  constexpr const char* kStored =
      "SELECT CAST(round(laborcost * 100) AS INTEGER) || '|' || CAST(round(costwaste * 100) AS INTEGER) || '|' || "
      "CAST(round(TotalCost * 100) AS INTEGER) FROM tblrecipedetails WHERE ID = 6";
  const auto press = [](const char* rate) {
    return std::string("set fraEditIngredient.txtLaborCost \"") + rate + "\"\nclick fraEditIngredient.Command2";
  };
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* rate;   // typed before the press
    bool told;
    const char* stored;
    const char* shown;  // the editor after it
    const char* again;  // the rate typed for the press made again on what it shows
    const char* storedAgain;
    const char* seedAlso = "";  // the recipe as loaded, if other than seeded
  } cases[] = {
      {"nothing meanwhile", "", "12", false, "1200|0|2600",
       "expect fraEditIngredient.Label16.Caption == \"26.00\"", "13", "1300|0|2750"},
      {"the rate changed meanwhile", "UPDATE tblrecipedetails SET laborcost = 11", "12", true, "1100|0|0",
       "expect fraEditIngredient.txtLaborCost.Text == \"11\"", "12", "1200|0|2600"},
      {"the waste changed meanwhile", "UPDATE tblrecipedetails SET costwaste = 50", "12", true, "1000|5000|0",
       "expect fraEditIngredient.txtWaste.Text == \"50\"", "12", "1200|5000|3000"},
      {"a waste given where none stood", "UPDATE tblrecipedetails SET costwaste = 50", "12", true, "1000|5000|0",
       "expect fraEditIngredient.txtWaste.Text == \"50\"", "12", "1200|5000|3000",
       "UPDATE tblrecipedetails SET costwaste = NULL"},
      // The total rests on the lines as they stand: 2 lb more Flour.
      {"a line added meanwhile",
       "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
       "staticunits, Ingredients, Yield, ingredid) VALUES (2, '2', 6, '6', 2, 2, 2, 'lb', 'lb', 'Flour', 2, '50')",
       "12", false, "1200|0|3000",
       "expect fraEditIngredient.lblRecipeCost.Caption == \"12.00\"\nexpect fraEditIngredient.Label16.Caption == "
       "\"30.00\"",
       "13", "1300|0|3150"},
      // A line's name changed only in letter case: read again as it stands,
      // the total goes with no box.
      {"a line's name changed in letter case only", "UPDATE tblingredients SET Ingredients = 'FLOUR'", "12", false,
       "1200|0|2600", "expect fraEditIngredient.Label16.Caption == \"26.00\"", "13", "1300|0|2750"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblrecipedetails", "tblingredients"}, std::string(kSeed) + ";" + c.seedAlso);
    Boxes(*a_,
          "show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\nshow fraEditIngredient\n"
          "set fraEditIngredient.SSTab1.Tab \"1\"\nexpect fraEditIngredient.lblRecipeCost.Caption == \"8.00\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, press(c.rate)), c.told ? kCostingChanged : "");
    EXPECT_EQ(Stored(kStored), c.stored);
    Boxes(*a_, c.shown);
    EXPECT_EQ(Boxes(*a_, press(c.again)), "");
    EXPECT_EQ(Stored(kStored), c.storedAgain);
  }
}

// ---- the name lists ----

// Each list of names (storage locations, menus, employee categories, units,
// recipe categories) with "Dry" (or a row without a name) chosen, the other
// terminal's write made before the press (none, "Dry" renamed "Cold" or only
// its letter case changed, the row without a name given "Cold"): Update and
// Delete go only while the name stands as listed, else
// nothing is stored, the user is told and the list shown as it stands, the
// new name chosen; pressed again, it goes.
constexpr const char* kEntryChanged =
    "This entry was changed at another terminal while it was shown: nothing was stored. The list is shown as it "
    "now stands.\n";

struct NameList {
  const char* form;
  const char* list;
  const char* table;
  const char* name;  // the name's column
};
constexpr NameList kNameLists[] = {
    {"fraStorage", "lstCategoryList", "tblStorage", "Storage"},
    {"fraQMenu", "lstCategoryList", "tblQMenu", "Menu"},
    {"fraEmpCategory", "lstCategoryList", "tblempcategory", "category"},
    {"fraUnits", "lstUnits", "tblunits", "Unit"},
    {"fraEditCategory", "lstCategoryList", "tblcategory", "category"},
};

TEST_P(BackOfficeSaves, ANameIsWrittenOnlyWhileItStandsAsListed) {
  for (const NameList& l : kNameLists) {
    const std::string f = l.form;
    const std::string rename = "set " + f + ".txtNewcategory \"Wet\"\nclick " + f + ".cmdCategoryAdd";
    const std::string remove = "answer Yes\nclick " + f + ".cmdCategoryDelete";
    struct Case {
      const char* name;
      const char* other;  // the name the other terminal gives it first (nullptr: none)
      const std::string* press;
      const char* stored;       // the name as it stands ("" when gone)
      const char* storedAgain;  // after the press made again on what it shows (nullptr: not made)
      bool noName = false;      // the row listed holds no name (Null), not "Dry"
    } cases[] = {
        {"rename, nothing meanwhile", nullptr, &rename, "Wet", nullptr},
        {"rename over a rename", "Cold", &rename, "Cold", "Wet"},
        {"rename over its letter case", "dry", &rename, "dry", "Wet"},
        {"rename over a name given to none", "Cold", &rename, "Cold", "Wet", true},
        {"delete, nothing meanwhile", nullptr, &remove, "", nullptr},
        {"delete over a rename", "Cold", &remove, "Cold", ""},
        {"delete over its letter case", "DRY", &remove, "DRY", ""},
        {"delete over a name given to none", "Cold", &remove, "Cold", "", true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(f + ": " + c.name);
      // A menu is listed by its MenuID, which is its ID.
      StartAgain({l.table}, std::string("INSERT INTO ") + l.table + " (ID, " + l.name + ") VALUES (5, " +
                                (c.noName ? "NULL" : "'Dry'") + ")" +
                                (f == "fraQMenu" ? ";UPDATE tblQMenu SET MenuID = '5'" : ""));
      Boxes(*a_, "show " + f + "\nselect " + f + "." + l.list + (c.noName ? " \"\"" : " \"Dry\""));
      if (c.other) Boxes(*b_, std::string("sql \"UPDATE ") + l.table + " SET " + l.name + " = '" + c.other + "'\"");
      const std::string boxes = Boxes(*a_, *c.press);
      EXPECT_EQ(boxes.find(kEntryChanged) != std::string::npos, c.other != nullptr) << boxes;
      const std::string names = std::string("SELECT coalesce((SELECT ") + l.name + " FROM " + l.table + "), '')";
      EXPECT_EQ(Stored(names), c.stored);
      if (!c.storedAgain) continue;
      Boxes(*a_, "expect " + f + ".txtNewcategory.Text == \"" + c.other + "\"\nexpect " + f +
                     ".cmdCategoryAdd.Caption == \"Update\"");
      const std::string again = Boxes(*a_, *c.press);
      EXPECT_EQ(again.find(kEntryChanged), std::string::npos) << again;
      EXPECT_EQ(Stored(names), c.storedAgain);
    }
  }
}

// Each list of names with rows 5 and 6, the entry chosen by its text and
// the arrow presses after it: Update ("Wet") and Delete go, with no box, on
// the chosen row alone, whatever its name: a Null, an empty text, a name
// the other row has too. A menu is listed by its row (its MenuID the number
// its items carry), also where the two differ.
TEST_P(BackOfficeSaves, ANameIsKnownByItsRow) {
  struct Case {
    const char* name;
    const char* five;  // row 5's name as SQL
    const char* six;   // row 6's
    const char* chosen;
    bool second;  // the entry after it chosen (the down arrow)
    bool rename;  // Update to "Wet", else Delete
  } cases[] = {
      {"a Null name renamed", "NULL", "'Dry'", "", false, true},
      {"a Null name deleted", "NULL", "'Dry'", "", false, false},
      {"an empty name renamed", "''", "'Dry'", "", false, true},
      {"an empty name deleted", "''", "'Dry'", "", false, false},
      {"the first of two same names renamed", "'Dry'", "'Dry'", "Dry", false, true},
      {"the second of two same names renamed", "'Dry'", "'Dry'", "Dry", true, true},
      {"the second of two same names deleted", "'Dry'", "'Dry'", "Dry", true, false},
      {"a menu whose MenuID is the other's ID renamed", "'Dry'", "'Bar'", "Dry", false, true},
      {"a menu whose MenuID is the other's ID deleted", "'Dry'", "'Bar'", "Dry", false, false},
  };
  for (const NameList& l : kNameLists) {
    const std::string f = l.form;
    const bool menus = f == "fraQMenu";
    for (const Case& c : cases) {
      const bool crossed = std::string(c.name).starts_with("a menu");
      if (crossed && !menus) continue;
      SCOPED_TRACE(f + ": " + c.name);
      const std::string insert = std::string("INSERT INTO ") + l.table + " (ID, " + l.name + ") VALUES ";
      std::string seed = insert + "(5, " + c.five + ");" + insert + "(6, " + c.six + ")";
      // Each menu's tab row and menu item carry its MenuID: its ID, or the
      // other menu's.
      if (menus)
        seed += std::string(";UPDATE tblQMenu SET MenuID = ") +
                (crossed ? "CAST(11 - ID AS TEXT)" : "CAST(ID AS TEXT)") +
                ";INSERT INTO tblMenuTab (Category, CategoryName) SELECT CAST(MenuID AS BIGINT), Menu FROM tblQMenu"
                ";INSERT INTO tblplates (plate, Menu, menuid) SELECT 'Soup ' || MenuID, Menu, MenuID FROM tblQMenu";
      StartAgain({l.table, "tblMenuTab", "tblplates"}, seed);
      const std::string list = f + "." + l.list;
      Boxes(*a_, "show " + f + "\nselect " + list + " \"" + c.chosen + "\"" +
                     (c.second ? "\nkey " + list + " 40" : ""));
      const std::int64_t key = std::stoll(a_->app().forms().find(f)->control<TextBox>("Text1").text());
      const std::string press = c.rename ? "set " + f + ".txtNewcategory \"Wet\"\nclick " + f + ".cmdCategoryAdd"
                                         : "answer Yes\nclick " + f + ".cmdCategoryDelete";
      // No box but Delete's question: neither told changed nor failed.
      const std::string boxes = Boxes(*a_, press);
      EXPECT_EQ(boxes.find(kEntryChanged), std::string::npos) << boxes;
      EXPECT_EQ(boxes.find("Error"), std::string::npos) << boxes;
      // Each row's name as it stands ("Null", "gone"): the chosen one written,
      // the other as seeded.
      auto named = [&](const std::string& table, const std::string& name, const std::string& where) {
        return "coalesce((SELECT coalesce(" + name + ", 'Null') FROM " + table + " WHERE " + where + "), 'gone')";
      };
      const std::string rows = "SELECT " + named(l.table, l.name, "ID = 5") + " || '|' || " +
                               named(l.table, l.name, "ID = 6");
      auto seeded = [](const std::string& sql) { return sql == "NULL" ? "Null" : sql.substr(1, sql.size() - 2); };
      const std::string after = c.rename ? "Wet" : "gone";
      EXPECT_EQ(Stored(rows), (key == 5 ? after : seeded(c.five)) + "|" + (key == 6 ? after : seeded(c.six)));
      if (!menus || !c.rename) continue;
      // The renamed menu's tab row and menu item, known by its MenuID, and
      // no other.
      const std::string number = crossed ? (key == 5 ? "6" : "5") : std::to_string(key);
      EXPECT_EQ(Stored("SELECT " + named("tblMenuTab", "CategoryName", "Category = " + number) + " || '|' || " +
                       named("tblplates", "Menu", "menuid = '" + number + "'") +
                       " || '|' || (SELECT count(*) FROM tblMenuTab WHERE CategoryName = 'Wet') || '|' || "
                       "(SELECT count(*) FROM tblplates WHERE Menu = 'Wet')"),
                "Wet|Wet|1|1");
    }
  }
}

// ---- the employee file ----

constexpr const char* kAnn =
    "INSERT INTO tblemployee (EmpID, Name, Category, idtype, idnumber, ssn, dob, Phone, Address, hiredate, Title, "
    "JobCode, Pay, PayType, Active) VALUES (31, 'Ann Lee', 'Server', 'Licence', 'D-1', '123-45-0001', '7/4/1985', "
    "'555-0100', '1 Main St', '1/5/2026', 'Server', 'Server', 9, 'Hourly', 'Yes');INSERT INTO tblschedule (EmpID, "
    "Name, Category, Active) VALUES (31, 'Ann Lee', 'Server', 'Yes')";
constexpr const char* kAnnShown = "show fraEmployee2\nselect fraEmployee2.lstEmployee \"Ann Lee\"\n";
constexpr const char* kEmployeeChanged =
    "This employee was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
    "stands.\n";

// The other terminal's write between the record's showing and its Update
// (none, a raise, a new name, only her name's letter case, notes where there
// were none, the employee deleted): what the user changed
// is stored only while the row stands as shown, else nothing, and the
// window shows the row as it now stands.
TEST_P(BackOfficeSaves, TheEmployeeFileWritesWhatTheUserChanged) {
  struct Case {
    const char* name;
    const char* other;   // the other terminal's write ("" for none)
    const char* boxes;   // what Update shows
    const char* stored;  // Name|Phone|Pay|the schedule row's Name
    const char* shown;   // the window's name, phone and rate after it
  } cases[] = {
      {"nothing meanwhile", "", "", "Ann Lee|555-0199|9|Ann Lee", "||"},
      {"a raise meanwhile", "UPDATE tblemployee SET Pay = 11 WHERE EmpID = 31", kEmployeeChanged,
       "Ann Lee|555-0100|11|Ann Lee", "Ann Lee|555-0100|11"},
      {"renamed meanwhile",
       "UPDATE tblemployee SET Name = 'Ann Fox' WHERE EmpID = 31", kEmployeeChanged, "Ann Fox|555-0100|9|Ann Lee",
       "Ann Fox|555-0100|9"},
      {"her name's letter case meanwhile", "UPDATE tblemployee SET Name = 'ANN LEE' WHERE EmpID = 31",
       kEmployeeChanged, "ANN LEE|555-0100|9|Ann Lee", "ANN LEE|555-0100|9"},
      {"notes given meanwhile", "UPDATE tblemployee SET Notes = 'Keys at the bar' WHERE EmpID = 31", kEmployeeChanged,
       "Ann Lee|555-0100|9|Ann Lee", "Ann Lee|555-0100|9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblemployee", "tblschedule", "tblpaycheck"}, kAnn);
    Boxes(*a_, kAnnShown);
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, "set fraEmployee2.txtPhone \"555-0199\"\nclick fraEmployee2.cmdAdd"), c.boxes);
    EXPECT_EQ(Stored("SELECT e.Name || '|' || e.Phone || '|' || CAST(e.Pay AS INTEGER) || '|' || s.Name FROM "
                     "tblemployee e, tblschedule s WHERE s.EmpID = e.EmpID"),
              c.stored);
    if (*c.other) {
      const std::string shown = "expect fraEmployee2.txtName.Text == \"" + std::string(c.shown).substr(0, 7) + "\"\n";
      Boxes(*a_, std::string("expect fraEmployee2.txtPhone.Text == \"555-0100\"\n") + shown);
      // Pressed again on what it now shows: the phone alone is written.
      EXPECT_EQ(Boxes(*a_, "set fraEmployee2.txtPhone \"555-0199\"\nclick fraEmployee2.cmdAdd"), "");
      EXPECT_EQ(Stored("SELECT Phone || '|' || CAST(Pay AS INTEGER) FROM tblemployee"),
                std::string("555-0199|") + (std::string(c.name) == "a raise meanwhile" ? "11" : "9"));
    }
  }
  // Delete over a raise: nothing is deleted, the record shown as it stands;
  // Delete again deletes the employee and the rows that hang on the number.
  StartAgain({"tblemployee", "tblschedule", "tblpaycheck"}, kAnn);
  Boxes(*a_, kAnnShown);
  Boxes(*b_, "sql \"UPDATE tblemployee SET Pay = 11 WHERE EmpID = 31\"");
  constexpr const char* kDeleteAsked = "Are you sure you want to delete this Employee ?\n";
  constexpr const char* kDelete = "answer Yes\nclick fraEmployee2.cmdDelete";
  EXPECT_EQ(Boxes(*a_, kDelete), std::string(kDeleteAsked) + kEmployeeChanged);
  EXPECT_EQ(Stored("SELECT CAST(Pay AS INTEGER) || '|' || (SELECT count(*) FROM tblschedule) FROM tblemployee"),
            "11|1");
  Boxes(*a_, "expect fraEmployee2.txtRate.Text == \"11\"");
  EXPECT_EQ(Boxes(*a_, kDelete), kDeleteAsked);
  EXPECT_EQ(Stored("SELECT (SELECT count(*) FROM tblemployee) || '|' || (SELECT count(*) FROM tblschedule)"), "0|0");
  // Deleted meanwhile: nothing is stored, and the list shows who stands.
  StartAgain({"tblemployee", "tblschedule", "tblpaycheck"}, kAnn);
  Boxes(*a_, kAnnShown);
  Boxes(*b_, "sql \"DELETE FROM tblemployee WHERE EmpID = 31\"");
  EXPECT_EQ(Boxes(*a_, "set fraEmployee2.txtPhone \"555-0199\"\nclick fraEmployee2.cmdAdd"), kEmployeeChanged);
  EXPECT_EQ(Stored("SELECT count(*) FROM tblemployee"), "0");
  Boxes(*a_, "expect fraEmployee2.lstEmployee.ListCount == \"0\"");
}

// Paycheck 501 loaded from the payroll list, the other terminal's write made
// before Delete (none, a renumber, a corrected amount, only the letter case
// of her name, a status where there was none; each also after this
// terminal's own renumber): Delete goes only
// while the paycheck stands as loaded, its shift back to Pending with it;
// else nothing is stored, the user is told and the paycheck shown as it now
// stands under its number (none after a renumber); Delete again on what it
// shows goes.
TEST_P(BackOfficeSaves, APaycheckIsDeletedOnlyWhileItStands) {
  constexpr const char* kAsked = "Are you sure you want to delete this Paycheck ?\n";
  constexpr const char* kPaycheckChanged =
      "This paycheck was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
      "stands.\n";
  constexpr const char* kDelete = "answer Yes\nclick fraPaycheck.cmdDelete";
  constexpr const char* kRenumber = "set fraPaycheck.txtCheck \"601\"\nclick fraPaycheck.cmdOk";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's commands ("" for none)
    std::string boxes;
    const char* stored;  // the paychecks' count | the shift's paid mark
    const char* shown;   // the window after it
    bool shownAgain;     // the paycheck shown again, for Delete to go on it
    const char* here = "";  // this terminal's commands before the other's
  } cases[] = {
      {"nothing meanwhile", "", kAsked, "0|Pending", "expect unloaded fraPaycheck", false},
      {"over a renumber",
       "sql \"UPDATE tblpaycheck SET \\\"Check\\\" = '502'\"\nsql \"UPDATE tblclock SET paid = '502'\"",
       std::string(kAsked) + kPaycheckChanged + "Paycheck Record Not Found !\n", "1|502", "", false},
      {"over a corrected amount", "sql \"UPDATE tblpaycheck SET Amount = 310\"",
       std::string(kAsked) + kPaycheckChanged, "1|501", "expect fraPaycheck.lblTotal.Caption == \"310.00\"", true},
      {"over her name's letter case", "sql \"UPDATE tblpaycheck SET Name = 'ANN LEE'\"",
       std::string(kAsked) + kPaycheckChanged, "1|501", "expect fraPaycheck.lblName.Caption == \"ANN LEE\"", true},
      {"over a status given", "sql \"UPDATE tblpaycheck SET Status = 'Single'\"",
       std::string(kAsked) + kPaycheckChanged, "1|501", "expect fraPaycheck.lblStatus.Caption == \"Single\"", true},
      {"renumbered here", "", kAsked, "0|Pending", "expect unloaded fraPaycheck", false, kRenumber},
      {"renumbered here, then a corrected amount", "sql \"UPDATE tblpaycheck SET Amount = 310\"",
       std::string(kAsked) + kPaycheckChanged, "1|601", "expect fraPaycheck.lblTotal.Caption == \"310.00\"", true,
       kRenumber},
  };
  constexpr const char* kStoredSql =
      "SELECT (SELECT count(*) FROM tblpaycheck) || '|' || (SELECT paid FROM tblclock WHERE EmpID = 31)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblpaycheck", "tblclock"},
               "INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount, gross, EmpID, Year) VALUES "
               "('12/15/2026', '501', 'Ann Lee', '11/30/2026', '12/13/2026', 300, 300, 31, 2026);INSERT INTO "
               "tblclock (EmpID, Date, Name, paid) VALUES (31, '12/2/2026', 'Ann Lee', '501')");
    Boxes(*a_, "click fraMenu.cmdEmployee\nclick fraMenu2.mnuPaycheck\ngrid fraPayroll.flxg 1 0\nclick "
               "fraPayroll.Command2\nexpect fraPaycheck.lblTotal.Caption == \"300.00\"");
    if (*c.here) {
      EXPECT_EQ(Boxes(*a_, c.here), "");
    }
    if (*c.other) Boxes(*b_, c.other);
    EXPECT_EQ(Boxes(*a_, kDelete), c.boxes);
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    if (*c.shown) Boxes(*a_, c.shown);
    if (!c.shownAgain) continue;
    EXPECT_EQ(Boxes(*a_, kDelete), kAsked);
    EXPECT_EQ(Stored(kStoredSql), "0|Pending");
  }
}

// ---- the time card ----

// Ann's pending shift of 12/15/2026 (no job code) picked on this terminal's
// time card, the other terminal's write made before Update (the clock-out
// typed as 6 PM) or Delete (none, only the clock-in's letter case, a job
// code where there was none, the other terminal's own correction on its
// card): the edit goes only while the shift stands as the card read it, else
// nothing is stored, the user is told and the card shows what stands;
// Delete again on what it shows goes.
TEST_P(BackOfficeSaves, AShiftIsEditedOnlyWhileItStands) {
  constexpr const char* kShift =
      "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, Rate) VALUES ('12/15/2026', "
      "'3', 31, 'Ann Lee', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 9)";
  constexpr const char* kPicked =
      "show fraSchedule\nselect fraSchedule.cboEmployee \"Ann Lee\"\nclick fraSchedule.mnuUnpaid\ngrid "
      "fraSchedule.flxg 1 1\nexpect fraSchedule.cmdAdd.Caption == \"Update\"\n";
  constexpr const char* kUpdate = "set fraSchedule.txtOutHr \"6\"\nclick fraSchedule.cmdAdd";
  constexpr const char* kDelete = "answer Yes\nclick fraSchedule.cmdDelete";
  constexpr const char* kAsked = "Are you sure you want to delete this Day ?\n";
  constexpr const char* kShiftChanged =
      "This shift was changed at another terminal while it was shown: nothing was stored. The time card is shown as "
      "it now stands.\n";
  const std::string corrected = std::string(kPicked) + "set fraSchedule.txtOutHr \"7\"\nclick fraSchedule.cmdAdd";
  struct Case {
    const char* name;
    std::string other;  // the other terminal's commands ("" for none)
    const char* press;
    std::string boxes;
    const char* stored;  // In-out-JobCode of her shifts
  } cases[] = {
      {"update, nothing meanwhile", "", kUpdate, "", "9:00 AM-6:00 PM-JB1"},
      {"update over the clock-in's letter case", "sql \"UPDATE tblclock SET \\\"In\\\" = '9:00 am'\"", kUpdate,
       kShiftChanged, "9:00 am-5:00 PM-none"},
      {"update over a job code given", "sql \"UPDATE tblclock SET JobCode = ''\"", kUpdate, kShiftChanged,
       "9:00 AM-5:00 PM-"},
      {"update over the other card's correction", corrected, kUpdate, kShiftChanged, "9:00 AM-7:00 PM-JB1"},
      {"delete, nothing meanwhile", "", kDelete, kAsked, ""},
      {"delete over the clock-in's letter case", "sql \"UPDATE tblclock SET \\\"In\\\" = '9:00 am'\"", kDelete,
       std::string(kAsked) + kShiftChanged, "9:00 am-5:00 PM-none"},
      {"delete over a job code given", "sql \"UPDATE tblclock SET JobCode = ''\"", kDelete,
       std::string(kAsked) + kShiftChanged, "9:00 AM-5:00 PM-"},
      {"delete over the other card's correction", corrected, kDelete, std::string(kAsked) + kShiftChanged,
       "9:00 AM-7:00 PM-JB1"},
  };
  constexpr const char* kStoredSql =
      "SELECT group_concat(\"In\" || '-' || out || '-' || coalesce(JobCode, 'none'), ',') FROM tblclock WHERE "
      "EmpID = 31";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblemployee", "tblschedule", "tblclock"}, std::string(kAnn) + ";" + kShift);
    Boxes(*a_, kPicked);
    if (!c.other.empty()) {
      EXPECT_EQ(Boxes(*b_, c.other), "");
    }
    EXPECT_EQ(Boxes(*a_, c.press), c.boxes);
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    if (c.other.empty()) continue;
    Boxes(*a_, "expect fraSchedule.cmdAdd.Caption == \"Add\"");
    if (c.press != kDelete) continue;
    EXPECT_EQ(Boxes(*a_, std::string("grid fraSchedule.flxg 1 1\n") + kDelete), kAsked);
    EXPECT_EQ(Stored(kStoredSql), "");
  }
}

// ---- the preferences ----

// The preferences opened on the shop "Fay" (phone 555-0100, area code 617),
// the name typed over, the other terminal's write made before Save (none, a
// field of a row the user left alone, another field of the settings row, a
// field of the cash-drawer row with the mileage typed over too, only the
// name's letter case, a web address where there was none): Save writes
// only what the user changed, only while the rows it writes stand as read,
// else nothing is stored, the user is told and the window shows what
// stands; pressed again on what it shows, the save goes.
TEST_P(BackOfficeSaves, ThePreferencesAreWrittenOnlyWhileTheyStand) {
  constexpr const char* kAsked = "Are you sure you want to save changes ?\n";
  const std::string changed = std::string(kAsked) +
                              "The preferences were changed at another terminal while they were shown: nothing was "
                              "stored. They are shown as they now stand.\n";
  constexpr const char* kSave = "answer Yes\nclick fraPref.Command1";
  struct Case {
    const char* name;
    const char* typed;  // typed after the name
    const char* other;  // the other terminal's write ("" for none)
    std::string boxes;
    const char* stored;       // name|phone|area code|mileage
    const char* shown;        // the window after it
    const char* storedAgain;  // after Save pressed again (nullptr: not pressed)
  } cases[] = {
      {"nothing meanwhile", "", "", kAsked, "Chez Fay|555-0100|617|0", "", nullptr},
      {"a row the user left alone", "", "UPDATE tblCashdrawer SET Areacode = '212'", kAsked,
       "Chez Fay|555-0100|212|0", "", nullptr},
      {"another field of the settings row", "", "UPDATE tblstatus SET phone = '555-0101'", changed,
       "Fay|555-0101|617|0",
       "expect fraPref.txtName.Text == \"Fay\"\nexpect fraPref.txtPhone.Text == \"555-0101\"\n"
       "set fraPref.txtName \"Chez Fay\"",
       "Chez Fay|555-0101|617|0"},
      {"a field of the cash-drawer row", "set fraPref.txtMileage \"2.50\"\n",
       "UPDATE tblCashdrawer SET Areacode = '212'", changed, "Fay|555-0100|212|0",
       "expect fraPref.txtAreaCode.Text == \"212\"\nexpect fraPref.txtMileage.Text == \".00\"\n"
       "set fraPref.txtMileage \"2.50\"",
       "Fay|555-0100|212|2.5"},
      {"only the letter case of the name", "", "UPDATE tblstatus SET name = 'FAY'", changed, "FAY|555-0100|617|0",
       "expect fraPref.txtName.Text == \"FAY\"\nset fraPref.txtName \"Chez Fay\"", "Chez Fay|555-0100|617|0"},
      {"a web address where there was none", "", "UPDATE tblstatus SET url = 'fay.test'", changed,
       "Fay|555-0100|617|0", "expect fraPref.txtName.Text == \"Fay\"\nset fraPref.txtName \"Chez Fay\"",
       "Chez Fay|555-0100|617|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({}, "UPDATE tblstatus SET name = 'Fay', phone = '555-0100', url = NULL; UPDATE tblCashdrawer SET "
                   "Areacode = '617', Mileage = 0");
    Boxes(*a_, std::string("click fraMenu.cmdSettings\nset fraPref.txtName \"Chez Fay\"\n") + c.typed);
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, kSave), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT (SELECT name || '|' || phone FROM tblstatus ORDER BY rowid LIMIT 1) || '|' || (SELECT Areacode || "
        "'|' || Mileage FROM tblCashdrawer ORDER BY rowid LIMIT 1)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!c.storedAgain) continue;
    EXPECT_EQ(Boxes(*a_, kSave), kAsked);
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

// ---- the currency symbol ----

// The currency window opened on the symbol as seeded, GBP chosen, the other
// terminal's write made before Save (none, only the symbol's letter case, a
// symbol where there was none): Save stores it only while the symbol stands
// as shown, else nothing is stored, the user is told and the window shows
// what stands; saved again on what it shows, it goes.
TEST_P(BackOfficeSaves, TheCurrencySymbolIsWrittenOnlyWhileItStands) {
  constexpr const char* kSave = "set fraCurrency.Combo1 \"GBP\"\nanswer Yes\nclick fraCurrency.Command2";
  const std::string changed = "Save New Currency Symbol ?\nThe currency symbol was changed at another terminal while "
                              "it was shown: nothing was stored. It is shown as it now stands.\n";
  struct Case {
    const char* name;
    const char* seed;   // the symbol stored before (SQL)
    const char* other;  // the other terminal's write ("" for none)
    std::string boxes;
    const char* stored;  // the symbol after ("Null" for none)
    const char* shown;   // the window after it
  } cases[] = {
      {"nothing meanwhile", "'Eur'", "", "Save New Currency Symbol ?\n", "GBP",
       "expect unloaded fraCurrency\nexpect var strCurrencySymbol == \"GBP\""},
      {"only its letter case", "'Eur'", "UPDATE tblstatus SET currency = 'EUR'", changed, "EUR",
       "expect fraCurrency.Combo1.Text == \"EUR\""},
      {"a symbol where there was none", "NULL", "UPDATE tblstatus SET currency = '$'", changed, "$",
       "expect fraCurrency.Combo1.Text == \"$\""},
  };
  constexpr const char* kStoredSql = "SELECT coalesce(currency, 'Null') FROM tblstatus ORDER BY rowid LIMIT 1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({}, std::string("UPDATE tblstatus SET currency = ") + c.seed);
    Boxes(*a_, "show fraCurrency");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, kSave), c.boxes);
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, c.shown);
    if (!*c.other) continue;
    EXPECT_EQ(Boxes(*a_, kSave), "Save New Currency Symbol ?\n");
    EXPECT_EQ(Stored(kStoredSql), "GBP");
    Boxes(*a_, "expect unloaded fraCurrency");
  }
}

// ---- the inventory report's month start ----

// March 2008 (start 900) opened from the viewer's inventory report, 875.25
// typed, the other terminal's write made before Adjust (none, another month
// adjusted, March's start adjusted, its figures saved, the row gone): Adjust
// stores the start only while March stands as listed, else nothing is
// stored, the user is told and the viewer lists the months as they stand;
// opened again from what it shows, Adjust stores it.
TEST_P(BackOfficeSaves, AMonthStartIsWrittenOnlyWhileItStands) {
  constexpr const char* kMonthChanged =
      "This month was changed at another terminal while it was shown: nothing was stored. The months are shown as "
      "they now stand.\n";
  constexpr const char* kOpenMarch = "grid fraDisplay.flxg 2 0\ndblclick fraDisplay.flxg\n";
  constexpr const char* kAdjust = "set fraInventory.txtStart \"875.25\"\nclick fraInventory.cmdAdjust";
  struct Case {
    const char* name;
    const char* other;  // the other terminal's write ("" for none)
    const char* boxes;
    const char* stored;       // the months as they stand: id, start and cost in cents, by id
    const char* shown;        // the viewer after it
    const char* storedAgain;  // after March opened again and adjusted (nullptr: not made)
  } cases[] = {
      {"nothing meanwhile", "", "", "4 70000 90000,5 87525 95000",
       "expect fraDisplay.flxg.TextMatrix(2,2) == \"$  875.25\"", nullptr},
      {"another month adjusted", "UPDATE tblreport SET InvStart = 710 WHERE id = 4", "",
       "4 71000 90000,5 87525 95000", "expect fraDisplay.flxg.TextMatrix(1,2) == \"$  710.00\"", nullptr},
      {"its start adjusted", "UPDATE tblreport SET InvStart = 910 WHERE id = 5", kMonthChanged,
       "4 70000 90000,5 91000 95000", "expect fraDisplay.flxg.TextMatrix(2,2) == \"$  910.00\"",
       "4 70000 90000,5 87525 95000"},
      {"its figures saved", "UPDATE tblreport SET InvCost = 990, InvPercent = 99 WHERE id = 5", kMonthChanged,
       "4 70000 90000,5 90000 99000", "expect fraDisplay.flxg.TextMatrix(2,3) == \"$  990.00\"",
       "4 70000 90000,5 87525 99000"},
      {"its row gone", "DELETE FROM tblreport WHERE id = 5", kMonthChanged, "4 70000 90000",
       "expect fraDisplay.flxg.Rows == \"2\"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain({"tblreport"},
               "INSERT INTO tblreport (id, Month, Year, Period, InvStart, InvCost, InvBudget, InvPercent) VALUES "
               "(4, '2', 2008, 22008, 700, 900, 1000, 90), (5, '3', 2008, 32008, 900, 950, 1000, 95)");
    Boxes(*a_, std::string("click fraMenu.cmdReports\nclick fraReportMenu.cmdMonthly\n"
                           "sql \"DELETE FROM tblreport WHERE id NOT IN (4, 5)\"\nclick fraDisplay.Command1\n") +
                   kOpenMarch + "expect fraInventory.txtStart.Text == \"900\"");
    if (*c.other) Boxes(*b_, std::string("sql \"") + c.other + "\"");
    EXPECT_EQ(Boxes(*a_, kAdjust), c.boxes);
    constexpr const char* kStoredSql =
        "SELECT group_concat(id || ' ' || CAST(round(InvStart * 100) AS INTEGER) || ' ' || CAST(round(InvCost * 100) "
        "AS INTEGER), ',') FROM (SELECT * FROM tblreport ORDER BY id)";
    EXPECT_EQ(Stored(kStoredSql), c.stored);
    Boxes(*a_, std::string("expect unloaded fraInventory\nexpect enabled fraDisplay\n") + c.shown);
    if (!c.storedAgain) continue;
    EXPECT_EQ(Boxes(*a_, std::string(kOpenMarch) + kAdjust), "");
    EXPECT_EQ(Stored(kStoredSql), c.storedAgain);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, BackOfficeSaves, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

}  // namespace
}  // namespace kelvaro
