// The item cost import giving a listed item another pack, run as a user runs
// it, on a file and on a server: the on-hand, Par and Min convert by what
// they count (pieces stay pieces, packs go by the goods each holds, the word
// and its factor included) and a kept price follows the goods, as in every
// window that changes a pack; a change no road relates is refused while
// stock is on hand, and nothing of the file is stored.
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

// UnitSpec|UnitPrice|Cost|Onhand|Par, the figures in cents, then MinQty; then
// the count of the file's other item.
constexpr const char* kStored =
    "SELECT UnitSpec || '|' || CAST(round(UnitPrice * 100) AS INTEGER) || '|' || CAST(round(Cost * 100) AS INTEGER) "
    "|| '|' || CAST(round(Onhand * 100) AS INTEGER) || '|' || CAST(round(Par * 100) AS INTEGER) || '|' || "
    "coalesce(MinQty, '-') || '|' || (SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'salt') "
    "FROM tblingredlist WHERE ID = 881";

struct Case {
  const char* name;
  const ItemKind& item;
  const char* line;  // the item's lines of the file, after a new item's
  const char* stored;
  const char* refusal = nullptr;
};
const Case kCases[] = {
    {"eggs stay eggs", kEggs, "F1,Eggs,15,each,.25,.25,Ea.", "15|25|25|12000|6000|30|1"},
    {"a Bag of half the flour", kFlourBag, "F1,Flour,25 lb,Bag,30.50,30.50,Bag", "25 lb|1525|1525|800|1200|4|1"},
    {"the same Bag in ounces", kFlourBag, "F1,Flour,800 oz,Bag,30.50,30.50,Bag", "800 oz|3050|3050|400|600|2|1"},
    {"a Bag of pounds halved", kFlourLb, "F1,Flour,25 lb,Bag,30.50,.61,lb", "25 lb|1525|61|800|1200|4|1"},
    {"the same Jug in quarts", kJug, "F1,Cream,4 qt,,4.40,4.40,Jug", "4 qt|440|440|600|600|3|1"},
    {"a new price for the new Bag", kFlourBag, "F1,Flour,25 lb,Bag,16.00,16.00,Bag", "25 lb|1600|1600|800|1200|4|1"},
    // The second line finds the pack and stock the first one left.
    {"two lines of one item", kFlourBag, "F1,Flour,25 lb,Bag,30.50,30.50,Bag\" \"F1,Flour,800 oz,Bag,30.50,30.50,Bag",
     "800 oz|3050|3050|400|600|2|1"},
    {"pieces for pounds, stock on hand", kFlourBag, "F1,Flour,24,Bag,30.50,30.50,Bag", "50 lb|3050|3050|400|600|2|0",
     kPiecesForPoundsRefused},
    {"pieces for pounds, no stock", kBagEmpty, "F1,Flour,24,Bag,30.50,30.50,Bag", "24|3050|3050|0|600|2|1"},
};

class ItemCostPackChange : public ::testing::TestWithParam<bool> {};

TEST_P(ItemCostPackChange, ConvertsByWhatEachFigureCountsOrRefusesTheFile) {
  TempFolder shopFolder;
  std::optional<ServerDatabase> server;
  const std::string database = testing::ShopDatabase(
      {.onServer = GetParam(), .file = shopFolder / "shop.mdb", .newFile = true}, server);
  if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  const auto other = Database::open(database);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblingredlist WHERE ingredientlist = 'salt'");
    PlaceKind(*other, c.item);
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database);
    const auto run = [&](const std::string& commands) {
      till.runner().run(script::parseScript(commands + "\n", c.name));
    };
    run(std::string("file \"items.csv\" \"itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\" "
                    "\"S1,Salt,1,lb,1.00,1.00,lb\" \"") +
        c.line + "\"\nshow fraIngredients");
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    run(std::string("answer Yes\nchoose \"items.csv\"\n") + (c.refusal ? "" : "answer No\n") +
        "click fraIngredients.mnuImport");
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
    if (c.refusal) EXPECT_NE(boxes.find(c.refusal), std::string::npos) << boxes;
    else EXPECT_EQ(boxes.find("stock on hand"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("imported") == std::string::npos, c.refusal != nullptr) << boxes;
    EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemCostPackChange, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
