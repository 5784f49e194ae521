// The menu item editor's writes of a listed menu item, on a file and on a
// server, with another terminal's write between the editor's load and the
// press: the Save, the price edit and the waste edit write only what the
// user changed, the item's cost the sum of its lines as they stand, and
// only while the item stands as loaded, else store nothing, say so and show
// the item as it now stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// Stew at 5.00 with one line of 3.00.
constexpr const char* kStew[] = {
    "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'",
    "INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost, price, Description) VALUES (2, 'Stew', "
    "'Main', '1', 'Entrees', 0, 3, 5, 'Hot')",
    "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Beef', 3, '93')"};
constexpr const char* kStored =
    "SELECT Description || '|' || CAST(round(price * 100) AS INTEGER) || '|' || CAST(round(cost * 100) AS INTEGER) "
    "|| '|' || CAST(round(Waste * 10) AS INTEGER) FROM tblplates WHERE id = 2";
constexpr const char* kChanged =
    "The menu item was changed at another terminal while it was read: nothing was stored. It is shown as it now "
    "stands.";
constexpr const char* kRepriced = "UPDATE tblplates SET price = 6.5 WHERE id = 2";
constexpr const char* kLineAdded =
    "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Bun', 4, '93')";

struct Case {
  const char* name;
  const char* edit;     // the user's changes after the load, then the press
  const char* change;   // the other terminal's write before the press ("" for none)
  const char* change2;  // a second one ("" for none)
  const char* box;      // the box the press shows ("" for none)
  const char* stored;   // kStored
  const char* shown;    // what the editor shows after the press
};
const Case kCases[] = {
    {"Save over a reprice and a line", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", kRepriced, kLineAdded,
     kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\"\nexpect fraPlate.txtDesc.Text == \"Hot\""},
    // A line added meanwhile moves no field the Save rests on: its cost counts.
    {"Save over a line", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", kLineAdded, "", "", "Rich|500|700|0",
     "expect fraPlate.txtDesc.Text == \"Rich\""},
    {"Save, nothing meanwhile", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", "", "", "", "Rich|500|300|0",
     "expect fraPlate.txtDesc.Text == \"Rich\""},
    {"price edit over a reprice", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice",
     kRepriced, "", kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
    {"price edit over a line", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice",
     kLineAdded, "", "", "Hot|700|700|0", "expect fraPlate.lblViewPrice.Caption == \"7.00\""},
    // The editor's own price edit is what it read: its Save after it stands.
    {"price edit, then Save",
     "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice\nset fraPlate.txtDesc \"Rich\"\n"
     "click fraPlate.cmdSave",
     "", "", "", "Rich|700|300|0", "expect fraPlate.txtDesc.Text == \"Rich\""},
    {"waste edit over a reprice", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"10\"\nclick fraPlate.cmdWaste",
     kRepriced, "", kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
};

class MenuItemChangedElsewhere : public ::testing::TestWithParam<bool> {};

TEST_P(MenuItemChangedElsewhere, TheEditorWritesWhatChangedWhileTheItemStands) {
  TempFolder shopFolder;
  std::optional<ServerDatabase> server;
  const std::string database = testing::ShopDatabase(
      {.onServer = GetParam(), .file = shopFolder / "shop.mdb", .newFile = true}, server);
  if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  const auto other = Database::open(database);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblplates");
    other->execute("DELETE FROM tblplateitems");
    for (const char* statement : kStew) other->execute(statement);
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database);
    const auto run = [&](const std::string& commands) {
      till.runner().run(script::parseScript(commands + "\n", c.name));
    };
    run("show fraPlate\nselect fraPlate.lstPlate \"Stew\"");
    for (const char* change : {c.change, c.change2})
      if (*change) other->execute(change);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    run(c.edit);
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text;
    EXPECT_EQ(boxes, c.box);
    EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
    run(c.shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, MenuItemChangedElsewhere, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
