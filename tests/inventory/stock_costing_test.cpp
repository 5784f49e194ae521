// Stock costing on both engines: an item first received in cases costs the
// case, a known item its own unit; a recipe line linked to an item keeps
// it through a rename, and only a line whose item is gone is linked by name.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/server_shop.h"
#include "inventory/item_list_procedures.h"
#include "inventory/receiving_records.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"

namespace kelvaro {
namespace {

class StockCosting : public ::testing::TestWithParam<bool> {
 protected:
  StockCosting() : shop(GetParam()) {
    shop.app().db().executeScript(
        "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, Cost, Onhand, Par) VALUES"
        " (40, '40', 'OIL', 'Oil', 'Bottle', 'Bottle', 1, 2, 0), (50, '50', 'FL', 'Flour', 'lb', 'lb', 2, 0, 0),"
        " (61, '61', 'SU', 'Sugar', 'lb', 'lb', 1, 0, 0);"
        "INSERT INTO tblingredients (RecipeID, Ingredients, Units, ingredid) VALUES"
        " (5, 'Flour -- sifted', 'lb', '50'), (5, 'Sugar', 'lb', '60'), (5, 'Salt', 'lb', '93');");
  }
  Database& db() { return shop.db(); }
  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  double number(const std::string& sql) { return Val(db().scalar(sql).toTextOrEmpty()); }
  testing::ShopOnEngine shop;
};

// A case of 36 at 36.00: a new item counts in cases and costs 36.00 a case; the known item
// (counted by the bottle) costs 24.00 / 12 = 2.00 a bottle, takes the 12 bottles and keeps its unit.
TEST_P(StockCosting, AnItemReceivedInCasesCostsItsUnit) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    ReceivedLine line;
    double cost, onHand;
    const char* parUnit;
  } cases[] = {{{"CAN", "Tomatoes", "36", "Case", 36, 1}, 36, 1, "Case"},
               {{"OIL", "Oil", "12", "Case", 24, 1}, 2, 14, "Bottle"}};
  for (const auto& c : cases) {
    Database::Transaction tx(db());
    BookReceivedLine(db(), c.line, std::nullopt, false);
    tx.commit();
    const std::string where = " FROM tblingredlist WHERE ItemID = '" + c.line.itemId + "'";
    EXPECT_DOUBLE_EQ(number("SELECT Cost" + where), c.cost) << c.line.itemId;
    EXPECT_DOUBLE_EQ(number("SELECT Onhand" + where), c.onHand) << c.line.itemId;
    EXPECT_EQ(text("SELECT ParUnit" + where), c.parUnit);
  }
}

// Flour renamed: its line keeps the link and no item of the old name is added. The line whose
// item is gone (60) takes the item of its name; the line of "No Cost" is linked by name as ever.
TEST_P(StockCosting, ALinkedLineKeepsItsRenamedItem) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute("UPDATE tblingredlist SET ingredientlist = 'Bread Flour' WHERE ID = 50");
  LinkRecipeLines(db(), 5, Variant("No"));
  EXPECT_EQ(text("SELECT ingredid FROM tblingredients WHERE Ingredients = 'Flour -- sifted'"), "50");
  EXPECT_EQ(text("SELECT ingredid FROM tblingredients WHERE Ingredients = 'Sugar'"), "61");
  EXPECT_EQ(number("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Flour'"), 0);
  const std::string salt = text("SELECT ingredid FROM tblingredients WHERE Ingredients = 'Salt'");
  EXPECT_EQ(salt, text("SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Salt'"));
  // Flour deleted: its line is linked by name again, to a new item at cost 0.
  db().execute("DELETE FROM tblingredlist WHERE ID = 50");
  LinkRecipeLines(db(), 5, Variant("No"));
  EXPECT_EQ(text("SELECT ingredid FROM tblingredients WHERE Ingredients = 'Flour -- sifted'"),
            text("SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Flour'"));
  EXPECT_DOUBLE_EQ(number("SELECT Cost FROM tblingredlist WHERE ingredientlist = 'Flour'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, StockCosting, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
