// A receiving's FINISH on a server whose item another terminal changes
// between the finish's read and its commit (the commit's request held on
// the terminal's link meanwhile): the check with the commit finds the item
// changed, nothing of the first booking is stored, and the finish is worked
// out again on the item as it now stands: booked in its new units, or
// refused naming them, the invoice then stored once or not at all; changed
// again before every try's commit, the user is told and nothing is stored.
#include <gtest/gtest.h>

#include <string>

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
using testing::TempFolder;

// Butter kept by the Case of 36 and costed by the each, 6 Cases on hand; an
// invoice of 6 each of it at 1.20 an each.
std::string OpenInvoice(const std::string& invoice) {
  return "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
         "set fraMainInv2.txtPInvoice \"" + invoice + "\"\nset fraMainInv2.txtItemIDR \"BU1\"\n"
         "click fraMainInv2.cmdItemIDR\nset fraMainInv2.txtPUnit \"each\"\nset fraMainInv2.txtPUnitSpec \"1\"\n"
         "set fraMainInv2.txtPQuantity \"6\"\nset fraMainInv2.txtPTotal \"7.20\"\nclick fraMainInv2.cmdPAdd\n"
         "expect nomsg\n";
}

TEST(InvoiceChangedElsewhere, FinishIsWorkedOutAgainOnTheItemAsItNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* change;  // the other terminal's, on the item, before each held commit
    int times;           // how many of the finish's tries it meets
    const char* box;     // the finish's box after "Inventory will now be updated" ("" for none)
    const char* stored;  // the item's Onhand, UnitPrice and the invoice's headers
  } cases[] = {
      // A Case of 12 now: 6 each are half a Case.
      {"UnitSpec = '12'", 1, "", "6.5|14.4|1"},
      // No pack size: an each can't be counted in a Case.
      {"UnitSpec = ''", 1,
       "Butter is kept in Case with no pack size, so a line in each can't be counted in it. Give the item the number "
       "of each in one Case and try again.",
       "6.0|36.0|0"},
      // Changed again before each try's commit: the user is told, nothing stored.
      {"UnitSpec = CASE WHEN UnitSpec = '12' THEN '24' ELSE '12' END", kCheckedWriteTries,
       "The items of this invoice were changed at another terminal: nothing was stored. Press FINISH again to book "
       "them as they now stand.",
       "6.0|36.0|0"},
      // Letter for letter and Null as Null: a unit's letter case, or a
      // minimum given where none was, is a change too (the note, which the
      // finish does not read, only turns the case over at each try).
      {"Unit = CASE WHEN Note = 'x' THEN 'each' ELSE 'EACH' END, Note = CASE WHEN Note = 'x' THEN 'y' ELSE 'x' END",
       kCheckedWriteTries,
       "The items of this invoice were changed at another terminal: nothing was stored. Press FINISH again to book "
       "them as they now stand.",
       "6.0|36.0|0"},
      {"MinQty = CASE WHEN MinQty IS NULL THEN '2' ELSE NULL END", kCheckedWriteTries,
       "The items of this invoice were changed at another terminal: nothing was stored. Press FINISH again to book "
       "them as they now stand.",
       "6.0|36.0|0"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string invoice = "70" + std::to_string(++n);
    server->execute("DELETE FROM tblingredlist WHERE ItemID = 'BU1'");
    server->execute(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, UnitPrice, "
        "Cost) VALUES ('50', 'BU1', 'Butter', 'each', 'Case', '36', 6, 10, 36, 1)");
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), shop.address());
    till.runner().run(script::parseScript(OpenInvoice(invoice), "open"));
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    testing::PressWhileChanged(shop.proxy(), till, "answer Yes\nclick fraMainInv2.cmdPNew\n", c.times, [&] {
      server->execute(std::string("UPDATE tblingredlist SET ") + c.change + " WHERE ItemID = 'BU1'");
    });
    const std::vector<DialogRecord> all = dialogs.messages();
    std::string boxes;
    for (std::size_t i = before; i < all.size(); ++i)
      if (all[i].text != "Inventory will now be updated") boxes += all[i].text;
    EXPECT_EQ(boxes, c.box) << c.change;
    EXPECT_EQ(server
                  ->scalar("SELECT Onhand || '|' || UnitPrice || '|' || (SELECT count(*) FROM tblpurchase WHERE "
                           "Invoice = '" + invoice + "') FROM tblingredlist WHERE ItemID = 'BU1'")
                  .toTextOrEmpty(),
              c.stored)
        << c.change;
  }
}

}  // namespace
}  // namespace kelvaro
