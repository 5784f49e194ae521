// Linking lines to items and the list hand-offs, on the database: the two
// whole-book and one-recipe runs differ only in the flag of added items, and
// the shopping and inventory hand-offs only in the flag they set.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "inventory/item_list_procedures.h"
#include "recipes/ingredient_links.h"

namespace kelvaro {
namespace {

class IngredientLinks : public ::testing::Test {
 protected:
  IngredientLinks() {
    t.db().execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', "
                   "'butter', 'lb', 4)");
    t.db().execute(
        "INSERT INTO tblingredients (ingredientid, RecipeID, Steps, Quantity, Units, Ingredients, ingredid) VALUES "
        "(11, 1, 1, 1, 'Cup', 'Butter -- soft', '93'), (12, 1, 2, 1, 'tsp', 'Sea salt', '93'), "
        "(21, 2, 1, 0.5, 'tsp', 'Sea salt -- fine', '93'), (22, 2, 2, 1, 'Ea.', ' -- garnish', '93'), "
        "(23, 2, 3, 1, '', 'Pepper', '93')");
  }
  std::string linked() {
    return t.text("SELECT group_concat(ingredid, ' ') FROM (SELECT ingredid FROM tblingredients ORDER BY ingredientid)");
  }
  testing::ShopApp t;
};

TEST_F(IngredientLinks, OneRecipeOrTheBookDifferInTheAddedItemsFlag) {
  LinkRecipeLines(t.db(), 1, Variant("No"));
  const std::string salt = t.text("SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Sea salt'");
  EXPECT_EQ(linked(), "300 " + salt + " 93 93 93");
  EXPECT_EQ(t.text("SELECT Inventory FROM tblingredlist WHERE ingredientlist = 'Sea salt'"), "No");

  t.db().execute("DELETE FROM tblingredlist WHERE ingredientlist = 'Sea salt'");
  LinkRecipeLines(t.db(), std::nullopt, Variant());
  const std::string again = t.text("SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Sea salt'");
  EXPECT_EQ(linked(), "300 " + again + " " + again + " 93 93");  // one item for the name; none for an empty name
  EXPECT_EQ(t.text("SELECT coalesce(Inventory, 'unset') FROM tblingredlist WHERE ingredientlist = 'Sea salt'"),
            "unset");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), "3");  // No Cost, butter, Sea salt
}

TEST_F(IngredientLinks, HandOffsSetTheirOwnFlag) {
  const std::pair<ItemListFlag, const char*> cases[] = {{ItemListFlag::Shop, "Yes/unset"},
                                                        {ItemListFlag::Inventory, "unset/Yes"}};
  for (const auto& [flag, flags] : cases) {
    t.db().execute("UPDATE tblingredlist SET Shop = NULL, Inventory = NULL");
    AddIngredientsToList(t.db(), 1, flag);
    EXPECT_EQ(t.text("SELECT coalesce(Shop, 'unset') || '/' || coalesce(Inventory, 'unset') FROM tblingredlist "
                     "WHERE ID = 300"),
              flags);
  }
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Sea salt'"), "1");
  EXPECT_EQ(t.text("SELECT UnitSpec FROM tblingredlist WHERE ID = 300"), "1   Cup");
}

}  // namespace
}  // namespace kelvaro
