// The item list's Update and Delete of a loaded item (and the inventory
// manager's Update, Delete and ORDERING Update), on a file and on a server,
// with another terminal's write between the list's read and the press: the
// Update writes only the boxes the user changed, and either press only while
// the item stands as read, else stores nothing, says so and shows what
// stands. A
// pack change keeps the pieces' cost and the stock's goods: cost x pack is
// the pack price, the on-hand the same pieces in the new pack.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

// Buns: a Pack of 12 pieces at 4.80 (.40 a piece), 5 Packs on hand.
constexpr const char* kBuns =
    "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit, "
    "Onhand, Inventory) VALUES (880, '880', 'BN1', 'Buns', '12 pcs', 'Pack', 4.8, 0.4, 'Ea.', 5, 'No')";
constexpr const char* kStored =
    "SELECT UnitSpec || '|' || CAST(round(UnitPrice * 100) AS INTEGER) || '|' || CAST(round(Cost * 100) AS INTEGER) "
    "|| '|' || CAST(round(Onhand * 100) AS INTEGER) || '|' || Inventory FROM tblingredlist WHERE ID = 880";
constexpr const char* kChanged =
    "The item was changed at another terminal while it was read: nothing was stored. It is shown as it now stands.";

struct Case {
  const char* name;
  const char* edit;    // the user's changes after the row's load
  const char* change;  // the other terminal's write before the press ("" for none)
  const char* box;     // the box the press shows ("" for none)
  const char* stored;  // kStored
  const char* shown;   // what the row shows after the press
  const char* press = "click fraIngredients.cmdCategoryAdd";
  const char* open = "show fraIngredients\ngrid fraIngredients.flxg 1 1";  // the row's load
};
constexpr const char* kDelete = "answer Yes\nclick fraIngredients.cmdCategoryDelete";
constexpr const char* kAsked = "Are you sure you want to delete this Ingredient?";
// The inventory manager lists the item once it is on the inventory list.
constexpr const char* kManagerOpen =
    "sql \"UPDATE tblingredlist SET Inventory = 'Yes' WHERE ID = 880\"\nshow fraMainInv2\ngrid fraMainInv2.flxg3 1 1";
constexpr const char* kManagerDelete = "answer Yes\nclick fraMainInv2.cmdDelete";
constexpr const char* kManagerAskedChanged =
    "Are you sure you want to delete this Item?The item was changed at another terminal while it was read: nothing "
    "was stored. It is shown as it now stands.";
constexpr const char* kManagerUpdate = "click fraMainInv2.cmdAdd";
// The ORDERING list lists the item: it has no minimum.
constexpr const char* kOrderOpen = "show fraMainInv2\nset fraMainInv2.SSTab1.Tab 1\ngrid fraMainInv2.flxg2 1 1";
constexpr const char* kOrderUpdate = "click fraMainInv2.cmdOAdd";
constexpr const char* kAskedChanged =
    "Are you sure you want to delete this Ingredient?The item was changed at another terminal while it was read: "
    "nothing was stored. It is shown as it now stands.";
const Case kCases[] = {
    {"a receiving booked meanwhile", "click fraIngredients.Check4",
     "UPDATE tblingredlist SET UnitPrice = 2.4, Cost = 0.6, Onhand = 6 WHERE ID = 880", kChanged,
     "12 pcs|240|60|600|No", "expect fraIngredients.txtUnitP.Text == \"2.40\""},
    {"the name changed meanwhile", "set fraIngredients.txtCost \".45\"",
     "UPDATE tblingredlist SET ingredientlist = 'Rolls' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraIngredients.Combo4.Text == \"Rolls\""},
    // Letter for letter, Null as Null: a change of letter case alone, and an
    // Item ID given where the list read none, are changes.
    {"the unit's letter case changed meanwhile", "set fraIngredients.txtCost \".45\"",
     "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraIngredients.Combo1.Text == \"EA.\""},
    {"an Item ID given meanwhile", "set fraIngredients.txtCost \".45\"",
     "UPDATE tblingredlist SET ItemID = 'BN1' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraIngredients.txtItemID.Text == \"BN1\"", "click fraIngredients.cmdCategoryAdd",
     "sql \"UPDATE tblingredlist SET ItemID = NULL WHERE ID = 880\"\nshow fraIngredients\ngrid fraIngredients.flxg 1 1"},
    {"a pack of 6 over the unit's letter case", "set fraIngredients.txtUnitS \"6 pcs\"",
     "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraIngredients.Combo1.Text == \"EA.\""},
    {"deleted over the unit's letter case", "", "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880",
     kAskedChanged, "12 pcs|480|40|500|No", "expect fraIngredients.Combo1.Text == \"EA.\"", kDelete},
    // Only the box changed is written: a sale's on-hand meanwhile stands.
    {"ticked alone, a sale meanwhile", "click fraIngredients.Check4",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880", "", "12 pcs|480|40|400|Yes",
     "expect fraIngredients.Check4.Value == \"1\""},
    {"a pack of 6", "set fraIngredients.txtUnitS \"6 pcs\"", "", "", "6 pcs|240|40|1000|No",
     "expect fraIngredients.txtUnitP.Text == \"2.40\""},
    {"a pack of 24 at a new piece cost", "set fraIngredients.txtUnitS \"24 pcs\"\nset fraIngredients.txtCost \".50\"",
     "", "", "24 pcs|1200|50|250|No", "expect fraIngredients.txtUnitP.Text == \"12.00\""},
    {"a pack of 6 at a new pack price", "set fraIngredients.txtUnitS \"6 pcs\"\nset fraIngredients.txtUnitP \"3\"", "",
     "", "6 pcs|300|50|1000|No", "expect fraIngredients.txtCost.Text == \".50\""},
    {"a pack of 6, the stock sold meanwhile", "set fraIngredients.txtUnitS \"6 pcs\"",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880", "", "6 pcs|240|40|800|No",
     "expect fraIngredients.txtUnitS.Text == \"6 pcs\""},
    // A Delete goes only while the item stands as read; else the item is
    // shown as it stands, to be deleted again.
    {"deleted", "", "", kAsked, "", "expect fraIngredients.Combo4.Text == \"\"", kDelete},
    {"deleted over a receiving booked meanwhile", "",
     "UPDATE tblingredlist SET UnitPrice = 2.4, Cost = 0.6, Onhand = 6 WHERE ID = 880", kAskedChanged,
     "12 pcs|240|60|600|No", "expect fraIngredients.txtUnitP.Text == \"2.40\"", kDelete},
    {"deleted over a delete meanwhile", "", "DELETE FROM tblingredlist WHERE ID = 880", kAskedChanged, "",
     "expect fraIngredients.Combo4.Text == \"\"", kDelete},
    {"deleted from the inventory manager", "", "", "Are you sure you want to delete this Item?", "",
     "expect fraMainInv2.txtItemID.Text == \"\"", kManagerDelete, kManagerOpen},
    {"deleted from the inventory manager over a receiving",
     "", "UPDATE tblingredlist SET UnitPrice = 2.4, Cost = 0.6, Onhand = 6 WHERE ID = 880", kManagerAskedChanged,
     "12 pcs|240|60|600|Yes", "expect fraMainInv2.txtUnitCost.Text == \"2.40\"", kManagerDelete, kManagerOpen},
    // The inventory manager's record writes the boxes changed, the item read
    // again after it; only while the item stands as its list read it.
    {"updated from the inventory manager", "set fraMainInv2.txtUnitCost \"5\"", "", "", "12 pcs|500|40|500|Yes",
     "expect fraMainInv2.txtUnitCost.Text == \"5.00\"", kManagerUpdate, kManagerOpen},
    {"updated from the inventory manager over a receiving", "set fraMainInv2.txtNote \"fresh\"",
     "UPDATE tblingredlist SET UnitPrice = 2.4, Cost = 0.6, Onhand = 6 WHERE ID = 880", kChanged,
     "12 pcs|240|60|600|Yes", "expect fraMainInv2.txtUnitCost.Text == \"2.40\"\nexpect fraMainInv2.txtNote.Text == \"\"",
     kManagerUpdate, kManagerOpen},
    {"updated from the inventory manager over a sale", "set fraMainInv2.txtPar \"8\"",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880", kChanged, "12 pcs|480|40|400|Yes",
     "expect fraMainInv2.txtBegin.Text == \"4\"\nexpect fraMainInv2.txtPar.Text == \"\"", kManagerUpdate, kManagerOpen},
    {"updated from the inventory manager over a delete", "set fraMainInv2.txtNote \"fresh\"",
     "DELETE FROM tblingredlist WHERE ID = 880", kChanged, "", "expect fraMainInv2.txtItemID.Text == \"\"",
     kManagerUpdate, kManagerOpen},
    {"counted in the inventory manager over a sale", "set fraMainInv2.txtBegin \"3\"",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880",
     "The on-hand of Buns changed at another terminal since it was read; it is now 4. Nothing was stored: count it "
     "again and press Update.",
     "12 pcs|480|40|400|Yes", "expect fraMainInv2.txtBegin.Text == \"4\"", kManagerUpdate, kManagerOpen},
    // Letter for letter, Null as Null, over every column the record read;
    // a pack change converts its figures as read and goes only while they stand.
    {"updated from the inventory manager over the unit's letter case", "set fraMainInv2.txtNote \"fresh\"",
     "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880", kChanged, "12 pcs|480|40|500|Yes",
     "expect fraMainInv2.txtPerUnit.Text == \"EA.\"\nexpect fraMainInv2.txtNote.Text == \"\"", kManagerUpdate,
     kManagerOpen},
    {"updated from the inventory manager over a note given", "set fraMainInv2.txtUnitCost \"5\"",
     "UPDATE tblingredlist SET Note = 'ripe' WHERE ID = 880", kChanged, "12 pcs|480|40|500|Yes",
     "expect fraMainInv2.txtNote.Text == \"ripe\"\nexpect fraMainInv2.txtUnitCost.Text == \"4.80\"", kManagerUpdate,
     kManagerOpen},
    {"a pack of 6 from the inventory manager", "set fraMainInv2.txtUnitSpec \"6 pcs\"", "", "",
     "6 pcs|240|40|1000|Yes", "expect fraMainInv2.txtUnitSpec.Text == \"6 pcs\"", kManagerUpdate, kManagerOpen},
    {"a pack of 6 from the inventory manager over a sale", "set fraMainInv2.txtUnitSpec \"6 pcs\"",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880", kChanged, "12 pcs|480|40|400|Yes",
     "expect fraMainInv2.txtBegin.Text == \"4\"\nexpect fraMainInv2.txtUnitSpec.Text == \"12 pcs\"", kManagerUpdate,
     kManagerOpen},
    {"a pack of 6 from the inventory manager over the unit's letter case", "set fraMainInv2.txtUnitSpec \"6 pcs\"",
     "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880", kChanged, "12 pcs|480|40|500|Yes",
     "expect fraMainInv2.txtPerUnit.Text == \"EA.\"", kManagerUpdate, kManagerOpen},
    {"a pack in pounds from the inventory manager, the stock counted out meanwhile",
     "set fraMainInv2.txtUnitSpec \"5 lb\"", "UPDATE tblingredlist SET Onhand = 0 WHERE ID = 880", kChanged,
     "12 pcs|480|40|0|Yes", "expect fraMainInv2.txtBegin.Text == \"0\"", kManagerUpdate, kManagerOpen},
    {"deleted from the inventory manager over the unit's letter case", "",
     "UPDATE tblingredlist SET Unit = 'EA.' WHERE ID = 880", kManagerAskedChanged, "12 pcs|480|40|500|Yes",
     "expect fraMainInv2.txtPerUnit.Text == \"EA.\"", kManagerDelete, kManagerOpen},
    {"deleted from the inventory manager over a note given", "",
     "UPDATE tblingredlist SET Note = 'ripe' WHERE ID = 880", kManagerAskedChanged, "12 pcs|480|40|500|Yes",
     "expect fraMainInv2.txtNote.Text == \"ripe\"", kManagerDelete, kManagerOpen},
    // The ORDERING editor the same, over the columns it shows and writes.
    {"updated from the ordering tab", "set fraMainInv2.txtOUnitCost \"5\"", "", "", "12 pcs|500|40|500|No",
     "expect fraMainInv2.txtOUnitCost.Text == \"5.00\"", kOrderUpdate, kOrderOpen},
    {"updated from the ordering tab over a receiving", "set fraMainInv2.txtONote \"fresh\"",
     "UPDATE tblingredlist SET UnitPrice = 2.4, Cost = 0.6, Onhand = 6 WHERE ID = 880", kChanged,
     "12 pcs|240|60|600|No", "expect fraMainInv2.txtOUnitCost.Text == \"2.40\"\nexpect fraMainInv2.txtONote.Text == \"\"",
     kOrderUpdate, kOrderOpen},
    {"updated from the ordering tab over a delete", "set fraMainInv2.txtOUnitCost \"5\"",
     "DELETE FROM tblingredlist WHERE ID = 880", kChanged, "",
     "expect fraMainInv2.cboOItem.Text == \"\"\nexpect fraMainInv2.cmdOAdd.Caption == \"Add\"", kOrderUpdate,
     kOrderOpen},
    {"updated from the ordering tab over the pack's letter case", "set fraMainInv2.txtOUnitCost \"5\"",
     "UPDATE tblingredlist SET ParUnit = 'PACK' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraMainInv2.txtOUnit.Text == \"PACK\"", kOrderUpdate, kOrderOpen},
    {"updated from the ordering tab over a note given", "set fraMainInv2.txtOUnitCost \"5\"",
     "UPDATE tblingredlist SET Note = 'ripe' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraMainInv2.txtONote.Text == \"ripe\"", kOrderUpdate, kOrderOpen},
    {"a pack of 6 from the ordering tab over a note given", "set fraMainInv2.txtOUnitSpec \"6 pcs\"",
     "UPDATE tblingredlist SET Note = 'ripe' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraMainInv2.txtONote.Text == \"ripe\"", kOrderUpdate, kOrderOpen},
    {"a pack of 6 from the ordering tab", "set fraMainInv2.txtOUnitSpec \"6 pcs\"", "", "", "6 pcs|240|40|1000|No",
     "expect fraMainInv2.txtOUnitSpec.Text == \"6 pcs\"", kOrderUpdate, kOrderOpen},
    {"a pack of 6 from the ordering tab over the Item ID's letter case", "set fraMainInv2.txtOUnitSpec \"6 pcs\"",
     "UPDATE tblingredlist SET ItemID = 'bn1' WHERE ID = 880", kChanged, "12 pcs|480|40|500|No",
     "expect fraMainInv2.txtOItemID.Text == \"bn1\"", kOrderUpdate, kOrderOpen},
    // Its on-hand it neither shows nor writes: a sale meanwhile stands beside it.
    {"updated from the ordering tab, a sale meanwhile", "set fraMainInv2.txtOUnitCost \"5\"",
     "UPDATE tblingredlist SET Onhand = 4 WHERE ID = 880", "", "12 pcs|500|40|400|No",
     "expect fraMainInv2.txtOUnitCost.Text == \"5.00\"", kOrderUpdate, kOrderOpen},
};

class ItemListChangedElsewhere : public ::testing::TestWithParam<bool> {};

TEST_P(ItemListChangedElsewhere, ThePressWritesWhatChangedWhileTheItemStands) {
  TempFolder shopFolder;
  std::optional<ServerDatabase> server;
  const std::string database = testing::ShopDatabase(
      {.onServer = GetParam(), .file = shopFolder / "shop.mdb", .newFile = true}, server);
  if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  const auto other = Database::open(database);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblingredlist WHERE ID = 880");
    other->execute(kBuns);
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database);
    const auto run = [&](const std::string& commands) {
      till.runner().run(script::parseScript(commands + "\n", c.name));
    };
    run(std::string(c.open) + "\n" + c.edit);
    if (*c.change) other->execute(c.change);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    run(c.press);
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text;
    EXPECT_EQ(boxes, c.box);
    EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
    // A row not shown as it stands fails alone: the rows after it still run.
    try {
      run(c.shown);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemListChangedElsewhere, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
