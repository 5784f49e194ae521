// The writer of imported recipes: clash names, line order and links, the
// weight fields by unit, the "No Cost" item.
#include "recipes/exchange/recipe_store.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

ImportedRecipe soup() {
  ImportedRecipe r;
  r.name = "Soup";
  r.header = {{"Recipeby", Variant("Ann")}, {"Servings", Variant(4)}, {"Categoryname2", Variant("Soups")}};
  r.lines = {{"1.50", 1.5, UnitForMeasure("cups", true), "Brown sugar"},
             {"2", 2, UnitForMeasure("each", true), "Onions"},
             {"3", 3, UnitForMeasure("", true), "Eggs"}};
  return r;
}

TEST(RecipeStore, ClashNamesLinesAndWeights) {
  testing::ShopApp shop;
  Database& db = shop.db();
  Database::Transaction t(db);
  const std::int64_t first = StoreImportedRecipe(db, soup());
  const std::int64_t second = StoreImportedRecipe(db, soup());
  ImportedRecipe lower = soup();
  lower.name = "SOUP";  // names clash whatever their letter case
  const std::int64_t third = StoreImportedRecipe(db, lower);
  t.commit();
  const auto name = [&](std::int64_t id) {
    return db.scalar("SELECT Recipe FROM tblrecipedetails WHERE ID = ?", {Variant(id)}).toText();
  };
  EXPECT_EQ(name(first), "Soup");
  EXPECT_EQ(name(second), "Soup - New");
  EXPECT_EQ(name(third), "SOUP (2) - New");
  EXPECT_EQ(db.scalar("SELECT RecipeID || '/' || Recipeby || '/' || CAST(Servings AS INTEGER) || '/' || Categoryname2 FROM "
                      "tblrecipedetails WHERE ID = ?", {Variant(first)}).toText(),
            std::to_string(first) + "/Ann/4/Soups");
  std::vector<std::string> rows;
  db.forEachRow(
      "SELECT Steps, Units, Quantity, Yield, yieldmetric, Ingredients, ingredid, recipeid2, "
      "ingredientid2 = CAST(ingredientid AS TEXT) FROM tblingredients WHERE RecipeID = ? ORDER BY Steps",
      {Variant(first)}, [&](const auto& row) {
        std::string line;
        for (const Variant& v : row) line += (v.isNull() ? std::string("-") : v.toText()) + "|";
        rows.push_back(line);
      });
  const std::string id = std::to_string(first);
  EXPECT_EQ(rows, (std::vector<std::string>{"1|Cups|1.5|0.75|0.34|Brown sugar|93|" + id + "|1|",
                                            "2|Ea.|2|-|-|Onions|93|" + id + "|1|",
                                            "3|Ea.|3|0|0|Eggs|93|" + id + "|1|"}));
}

// Good records are stored in file order with their directions; the others
// are listed by their place in the file.
TEST(RecipeStore, RecordsStoredOrListed) {
  testing::ShopApp shop;
  Database& db = shop.db();
  ImportedRecipe pie = soup();
  pie.name = "Pie";
  pie.directions = {"Mix.", "Bake."};
  const RecipeImport result =
      StoreRecipeRecords(db, {{1, soup(), ""}, {2, std::nullopt, "no title"}, {3, pie, ""}});
  ASSERT_EQ(result.ids.size(), 2u);
  EXPECT_EQ(result.problems, std::vector<std::string>{"Recipe 2: no title"});
  EXPECT_EQ(db.scalar("SELECT group_concat(Steps || ':' || Directions, ' ') FROM (SELECT * FROM tbldirections "
                      "WHERE RecipeID = ? ORDER BY Steps)", {Variant(result.ids[1])}).toText(),
            "1:Mix. 2:Bake.");
}

}  // namespace
}  // namespace kelvaro
