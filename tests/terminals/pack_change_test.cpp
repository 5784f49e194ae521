// A change of an item's pack in each window that changes one (the item
// list, the inventory record, the ORDERING editor), on a file and on a
// server: the on-hand, Par and Min convert by what they count (pieces stay
// pieces, packs go by the goods each holds, the word and its factor
// included), the pack price and a pack's Cost follow the goods, and a change
// no road relates is refused while stock is on hand, nothing stored.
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
#include "terminals/pack_kinds.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::kEggs;
using testing::kFlourBag;
using testing::kFlourLb;
using testing::kJug;
using testing::kBagEmpty;
using testing::kPiecesForPoundsRefused;
using testing::PlaceKind;
using testing::ItemKind;

// UnitSpec|UnitPrice|Cost|Onhand|Par, the figures in cents, then MinQty.
constexpr const char* kStored =
    "SELECT UnitSpec || '|' || CAST(round(UnitPrice * 100) AS INTEGER) || '|' || CAST(round(Cost * 100) AS INTEGER) "
    "|| '|' || CAST(round(Onhand * 100) AS INTEGER) || '|' || CAST(round(Par * 100) AS INTEGER) || '|' || "
    "coalesce(MinQty, '-') FROM tblingredlist WHERE ID = 881";

struct Window {
  const char* open;
  const char* packBox;
  const char* press;
};
const Window kItemList{"show fraIngredients\ngrid fraIngredients.flxg 1 1", "fraIngredients.txtUnitS",
                       "click fraIngredients.cmdCategoryAdd"};
const Window kRecord{"show fraMainInv2\ngrid fraMainInv2.flxg3 1 1", "fraMainInv2.txtUnitSpec",
                     "click fraMainInv2.cmdAdd"};
// The ORDERING list shows an item whose minimum is at least its on-hand.
const Window kOrdering{"sql \"UPDATE tblingredlist SET MinQty = '500' WHERE ID = 881\"\nshow fraMainInv2\n"
                       "set fraMainInv2.SSTab1.Tab 1\ngrid fraMainInv2.flxg2 1 1",
                       "fraMainInv2.txtOUnitSpec", "click fraMainInv2.cmdOAdd"};

struct Case {
  const char* name;
  const ItemKind& item;
  const Window& window;
  const char* newPack;
  const char* stored;
  const char* box = "";
};
const Case kCases[] = {
    {"eggs stay eggs", kEggs, kItemList, "15", "15|25|25|12000|6000|30"},
    {"a Bag of half the flour", kFlourBag, kItemList, "25 lb", "25 lb|1525|1525|800|1200|4"},
    {"the same Bag in ounces", kFlourBag, kItemList, "800 oz", "800 oz|3050|3050|400|600|2"},
    {"a Bag of pounds halved", kFlourLb, kItemList, "25 lb", "25 lb|1525|61|800|1200|4"},
    {"the same Jug in quarts", kJug, kItemList, "4 qt", "4 qt|440|440|600|600|3"},
    {"a Jug of two gallons", kJug, kItemList, "2 gal", "2 gal|880|880|300|300|1.5"},
    {"pieces for pounds, stock on hand", kFlourBag, kItemList, "24", "50 lb|3050|3050|400|600|2", kPiecesForPoundsRefused},
    {"pieces for pounds, no stock", kBagEmpty, kItemList, "24", "24|3050|3050|0|600|2"},
    {"the record's Bag halved", kFlourBag, kRecord, "25 lb", "25 lb|1525|1525|800|1200|4"},
    {"the record's eggs", kEggs, kRecord, "15", "15|25|25|12000|6000|30"},
    {"the record refuses pieces for pounds", kFlourBag, kRecord, "24", "50 lb|3050|3050|400|600|2", kPiecesForPoundsRefused},
    {"the ordering Bag halved", kFlourLb, kOrdering, "25 lb", "25 lb|1525|61|800|1200|1000"},
    {"the ordering refuses pieces for pounds", kFlourBag, kOrdering, "24", "50 lb|3050|3050|400|600|500", kPiecesForPoundsRefused},
};

class PackChange : public ::testing::TestWithParam<bool> {};

TEST_P(PackChange, ConvertsByWhatEachFigureCountsOrIsRefused) {
  TempFolder shopFolder;
  std::optional<ServerDatabase> server;
  const std::string database = testing::ShopDatabase(
      {.onServer = GetParam(), .file = shopFolder / "shop.mdb", .newFile = true}, server);
  if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  const auto other = Database::open(database);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    PlaceKind(*other, c.item);
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database);
    const auto run = [&](const std::string& commands) {
      till.runner().run(script::parseScript(commands + "\n", c.name));
    };
    run(std::string(c.window.open) + "\nset " + c.window.packBox + " \"" + c.newPack + "\"");
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    run(c.window.press);
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text;
    EXPECT_EQ(boxes, c.box);
    EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, PackChange, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
