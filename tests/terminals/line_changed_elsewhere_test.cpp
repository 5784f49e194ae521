// The order pad's quantity change, its option frame's modifier lines and
// its size press, the lines they rest on changed at another terminal
// between the press's read and its commit (on a server the commit's request
// held on the terminal's link meanwhile; on the file, the size's rows, made
// after the write's read): the check with the commit finds them changed,
// nothing of that try is stored, and the write is worked out again on what
// now stands; changed again before every try's commit, the user is told and
// nothing is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// The walks' cashier on a new dine-in ticket, walk item 1 pressed on the pad
// (its option frame open).
constexpr const char* kItemPressed =
    "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
    "click fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\n"
    "click fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\n";
// The item's line taken up in the pad's grid with 4 typed for it.
constexpr const char* kQuantityTyped = "click fraQuick.cmdOk\ngrid fraQuick.flxg 1 0\nset fraQuick.txtEditQnty \"4\"\n";
// A priced extra under the item line, its amounts for one item.
constexpr const char* kExtraAdded =
    "INSERT INTO tblsales (Invoice, Parent, ID2, Item, UnitPrice, Quantity, Salestax, Total, UnitCost, Cost) SELECT "
    "Invoice, ID, CAST(ID AS TEXT) || '.925', '  >> cheese', 1.5, 1, 0, 1.5, '0.5', '0.5' FROM tblsales WHERE Parent "
    "= 0";
constexpr const char* kItemTaxChanged = "UPDATE tblsales SET Salestax = Salestax + 0.01 WHERE Parent = 0";
// Walk item 2, a portion item, pressed on the pad (its size buttons shown).
const std::string kPortionPressed = std::string(kItemPressed).replace(std::string(kItemPressed).rfind("cmdItem(1)"), 10,
                                                                      "cmdItem(2)") +
                                    "expect visible fraQuick.cmdLarge\n";
constexpr const char* kLargePressed = "click fraQuick.cmdLarge\n";

struct Case {
  const char* name;
  std::string open;
  const char* press;
  const char* change;  // the other terminal's, before each held commit
  int times;           // how many of the write's tries it meets
  const char* box;     // a box the press shows ("" for none)
  const char* stored;  // the lines as they end: each Quantity:Total:Cost in ID order
  const char* items = nullptr;  // their Items, when the case is of them
};

// The size press's rows, on either engine.
const Case kSizeCases[] = {
    // The size over a line whose item text changed in letter case only:
    // changed all the same, the size is given to the text that stands.
    {"size: the item's letter case", kPortionPressed, kLargePressed,
     "UPDATE tblsales SET Item = lower(Item) WHERE Parent = 0", 1, "", "1.0:5.0:0.5", "walk item 2 [lrg]"},
    // A unit cost given to a line that had none: the size's cost is
    // worked from it.
    {"size: a unit cost where there was none",
     kPortionPressed + "sql \"UPDATE tblsales SET UnitCost = NULL WHERE Parent = 0\"\n", kLargePressed,
     "UPDATE tblsales SET UnitCost = '2' WHERE Parent = 0", 1, "", "1.0:5.0:2", "WALK ITEM 2 [lrg]"},
};

// The shop's menu as the cases take it, by the other terminal's connection.
void SetUpMenu(Database& other) {
  // Walk item 1's preparation "Rare".
  other.execute("DELETE FROM tblSubmenu");
  other.execute("INSERT INTO tblSubmenu (PlateID, Prep1) SELECT CAST(id AS TEXT), 'Rare' FROM tblplates WHERE "
                "plate = 'Walk item 1'");
  // Walk item 2 sold in portions, its large at 5 with no cost of its own.
  other.execute("UPDATE tblplates SET Portion = 'T', Small = '4', Large = '5' WHERE plate = 'Walk item 2'");
}

// What a case ends with, as the other terminal reads it.
void ExpectStored(Database& other, const Case& c, const std::string& boxes) {
  if (*c.box)
    EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
  else
    EXPECT_EQ(boxes, "");
  std::string lines, items;
  other.forEachRow("SELECT Quantity || ':' || Total || ':' || Cost, Item FROM tblsales ORDER BY ID", {},
                   [&](const std::vector<Variant>& row) {
                     lines += (lines.empty() ? "" : " ") + row[0].toTextOrEmpty();
                     items += (items.empty() ? "" : " ") + row[1].toTextOrEmpty();
                   });
  EXPECT_EQ(lines, c.stored);
  if (c.items) {
    EXPECT_EQ(items, c.items);
  }
}

TEST(LineChangedElsewhere, QuantityAndModifiersAreWorkedOutAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  SetUpMenu(*server);
  std::vector<Case> cases = {
      // The extra follows the item's new quantity: 4 x 1.50, its cost 4 x 0.50.
      {"quantity: an extra added under the line", std::string(kItemPressed) + kQuantityTyped,
       "click fraQuick.cmdGridEdit\n", kExtraAdded, 1, "", "4.0:4.0:2 1.0:6.0:2"},
      // Another pad's quantity meanwhile: read again, the line no longer as
      // the pad showed it, nothing of this press is stored and it says so.
      {"quantity: another pad's quantity", std::string(kItemPressed) + kQuantityTyped, "click fraQuick.cmdGridEdit\n",
       "UPDATE tblsales SET Quantity = 2, Total = 2 WHERE Parent = 0", 1, "changed at another terminal",
       "2.0:2.0:0.5"},
      {"quantity: the line changed every time", std::string(kItemPressed) + kQuantityTyped,
       "click fraQuick.cmdGridEdit\n", kItemTaxChanged, kCheckedWriteTries, "changed at another terminal", "1.0:1.0:0.5"},
      {"modifiers: the item line deleted", std::string(kItemPressed) + "click fraQuick.cmdChoose(1)\n",
       "click fraQuick.cmdOk\n", "DELETE FROM tblsales", 1, "no longer on the ticket", ""},
      {"modifiers: the item line changed every time", std::string(kItemPressed) + "click fraQuick.cmdChoose(1)\n",
       "click fraQuick.cmdOk\n", kItemTaxChanged, kCheckedWriteTries, "changed at another terminal", "1.0:1.0:0.5"},
  };
  cases.insert(cases.end(), std::begin(kSizeCases), std::end(kSizeCases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblsales");
    server->execute("DELETE FROM tblreceipt");
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), c.open, c.press, c.times, [&] { server->execute(c.change); });
    ExpectStored(*server, c, boxes);
  }
}

// The size's rows on the file: the other terminal's write made after each
// of the press's write reads, before the write takes the file's lock.
TEST(LineChangedElsewhere, SizeOnTheFileIsWorkedOutAgainOnWhatNowStands) {
  testing::TempFolder temp;
  const std::string file = (temp.path() / "shop.mdb").string();
  RunAllSchemaSteps(*Database::open(file, true));
  {
    testing::TempFolder maker;
    testing::WalkTerminal made(maker.path(), file, testing::WalkSetup());
  }
  const auto other = Database::open(file);
  SetUpMenu(*other);
  for (const Case& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblsales");
    other->execute("DELETE FROM tblreceipt");
    testing::TempFolder folder;
    testing::WalkTerminal till(folder.path(), file);
    till.runner().run(script::parseScript(c.open, "open"));
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    int reads = 0;
    const AfterPlanRead outer = SetAfterPlanRead([&] {
      if (++reads <= c.times) other->execute(c.change);
    });
    till.runner().run(script::parseScript(c.press, "the press"));
    SetAfterPlanRead(outer);
    EXPECT_EQ(reads, c.times + 1) << "the write's reads: each change met, then one that stands";
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
    ExpectStored(*other, c, boxes);
  }
}

}  // namespace
}  // namespace kelvaro
