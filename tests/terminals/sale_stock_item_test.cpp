// A retail sale moves the stock of the item it sold, known by its ID, on a
// file and on a server: of two items sharing a code the one picked, through
// the line's add, its update and its delete; and an item whose sale unit
// and pack unit were typed in two spellings of one unit ("Ea.", "each").
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/script/script_parser.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

constexpr const char* kSaleOpened =
    "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n";

struct Step {
  const char* name;
  const char* commands;
  const char* stock;  // the items' stock, by ID
};

class SaleStockItem : public ::testing::TestWithParam<bool> {
 protected:
  void run(const char* items, std::initializer_list<Step> steps) {
    TempFolder shopFolder;
    std::optional<ServerDatabase> server;
    const std::string database = testing::ShopDatabase(
        {.onServer = GetParam(), .file = shopFolder / "shop.mdb", .newFile = true}, server);
    if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    const auto other = Database::open(database);
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database, testing::WalkSetup());
    other->execute("UPDATE tblBusiness SET Business = 'Retail'");
    other->execute(std::string("INSERT INTO tblingredlist (ID, ItemID, ingredientlist, Unit, ParUnit, Saleprice, "
                               "Taxable, Onhand) VALUES ") + items);
    till.runner().run(script::parseScript(kSaleOpened, "open"));
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      till.runner().run(script::parseScript(std::string(step.commands) + "\n", step.name));
      std::string stock;
      other->forEachRow("SELECT Onhand FROM tblingredlist WHERE ID IN (901, 902) ORDER BY ID", {},
                        [&](const std::vector<Variant>& row) { stock += NumberText(row[0]) + "|"; });
      EXPECT_EQ(stock, step.stock);
    }
  }
  static std::string NumberText(const Variant& v) { return std::to_string(static_cast<long long>(v.toDouble())); }
};

TEST_P(SaleStockItem, TheItemPickedOfTwoSharingACode) {
  run("(901, 'X900', 'Bolt Red', 'Ea.', 'Ea.', '1', 'F', 100), (902, 'X900', 'Bolt Blue', 'Ea.', 'Ea.', '1', 'F', 100)",
      {{"sold", "select fraSales2.cboSItem \"Bolt Blue\"\nset fraSales2.txtsQuantity \"5\"\nclick fraSales2.cmdSAdd",
        "100|95|"},
       {"made three", "grid fraSales2.flxg 1 0\nset fraSales2.txtsQuantity \"3\"\nclick fraSales2.cmdSAdd",
        "100|97|"},
       {"deleted", "grid fraSales2.flxg 1 0\nanswer Yes\nclick fraSales2.cmdSDelete", "100|100|"}});
}

TEST_P(SaleStockItem, TwoSpellingsOfOneUnit) {
  run("(901, 'E1', 'Eggs', 'Ea.', 'each', '1', 'F', 10), (902, 'E2', 'Rope', 'T', 't', '1', 'F', 10)",
      {{"eggs sold", "select fraSales2.cboSItem \"Eggs\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd",
        "8|10|"},
       // A tablespoon is no teaspoon: the line in "t" leaves the "T" item alone.
       {"rope sold", "select fraSales2.cboSItem \"Rope\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd",
        "8|10|"}});
}

INSTANTIATE_TEST_SUITE_P(Engines, SaleStockItem, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
