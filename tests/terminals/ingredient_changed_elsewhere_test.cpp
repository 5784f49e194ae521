// A recipe line's update on a server, the item of its name changed at
// another terminal between the press's read and its commit (the commit's
// request held on the terminal's link meanwhile): the check with the commit
// finds it changed, nothing of that try is stored, and the line is linked
// to the item that now stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// Pie 96 with Flour (its main ingredient) and Sugar, both without a cost.
const std::vector<std::string> kPie = {
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (96, '96', 'Pie', 4, 'uswt')",
    "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
    "staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES (91, '91', 96, '96', 1, 4, 4, 'lb', "
    "'lb', 'Flour', 4, '93', 100, 100), (92, '92', 96, '96', 2, 1, 1, 'lb', 'lb', 'Sugar', 1, '93', 0, 0)"};

constexpr const char* kOpen =
    "show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\nshow fraEditIngredient\ngrid fraEditIngredient.flxg 2 1\n"
    "set fraEditIngredient.txtInput(0) \"3\"\n";
constexpr const char* kPress = "click fraEditIngredient.cmdAdd\n";
// The Sugar line's quantity and item key.
constexpr const char* kStored = "SELECT CAST(Quantity AS INTEGER) || ':' || ingredid FROM tblingredients WHERE ingredientid = 92";

TEST(IngredientChangedElsewhere, TheLineIsLinkedToTheItemThatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* seed;    // an item before the press ("" for none)
    const char* change;  // the other terminal's, before the held commit
    const char* stored;  // kStored
  } cases[] = {
      {"the line's item added meanwhile", "",
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (880, '880', 'Sugar', 'lb', 2)",
       "3:880"},
      {"its item's key changed meanwhile",
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (881, '881', 'Sugar', 'lb', 2)",
       "UPDATE tblingredlist SET ingredid = '882' WHERE ID = 881", "3:882"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblrecipedetails WHERE ID = 96");
    server->execute("DELETE FROM tblingredients WHERE RecipeID = 96");
    server->execute("DELETE FROM tblingredlist WHERE ID IN (880, 881)");
    for (const std::string& statement : kPie) server->execute(statement);
    if (*c.seed) server->execute(c.seed);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), kOpen, kPress, 1, [&] { server->execute(c.change); });
    EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
