// Linking lines to items and the list hand-offs, on the database: the two
// whole-book and one-recipe runs differ only in the flag of added items, and
// the shopping and inventory hand-offs only in the flag they set.
#include <gtest/gtest.h>

#include "fixtures/error_number.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "inventory/item_list_procedures.h"
#include "platform/data/data_errors.h"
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

// Two lines whose names differ only in letter case, neither on the list: the
// hand-off adds one item, under the first line's name, and links both lines
// to it, on a file and on a server.
class IngredientHandOff : public ::testing::TestWithParam<bool> {};
TEST_P(IngredientHandOff, NamesInOtherCaseTakeOneItem) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute(
      "INSERT INTO tblingredients (ingredientid, RecipeID, Steps, Quantity, Units, Ingredients, ingredid) VALUES "
      "(31, 3, 1, 1, 'Cup', 'Honey', '93'), (32, 3, 2, 2, 'tsp', 'honey -- raw', '93')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  AddIngredientsToList(db, 3, ItemListFlag::Shop);
  EXPECT_EQ(db.scalar("SELECT group_concat(ingredientlist || ':' || Shop, '|') FROM tblingredlist "
                      "WHERE lower(ingredientlist) = 'honey'")
                .toTextOrEmpty(),
            "Honey:Yes");
  EXPECT_EQ(db.scalar("SELECT count(DISTINCT ingredid) FROM tblingredients WHERE RecipeID = 3").toInt64(), 1);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients WHERE RecipeID = 3 AND ingredid = "
                      "(SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Honey')")
                .toInt64(),
            2);
}

// A recipe's linking read, then its line renamed or its name's item added
// at another terminal before the linking is written: its check under the
// lock finds it changed and nothing is stored, on a file as on a server.
TEST_P(IngredientHandOff, ALinkingReadBeforeAChangeStoresNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"the line renamed", "UPDATE tblingredients SET Ingredients = 'Pepper' WHERE ingredientid = 41"},
      {"its item added", "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (400, '400', "
                         "'Sea salt', 'tsp', 1)"}};
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute("INSERT INTO tblingredients (ingredientid, RecipeID, Steps, Quantity, Units, Ingredients, "
                          "ingredid) VALUES (41, 4, 1, 1, 'tsp', 'Sea salt', '93')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const auto other = Database::open(db.path());
  const std::string before = "93|1";  // the line's key, the items (No Cost)
  const auto stored = [&] {
    return other->scalar("SELECT (SELECT ingredid FROM tblingredients WHERE ingredientid = 41) || '|' || "
                         "(SELECT count(*) FROM tblingredlist WHERE ID <> 400)")
        .toTextOrEmpty();
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(stored(), before);
    const RecipeLineLinking linking = RecipeLineLinking::read(db, 4);
    ASSERT_TRUE(linking.linksAny());
    other->execute(change);
    EXPECT_EQ(testing::errorNumberOf([&] {
                Database::Transaction t(db);
                linking.queue(db, Variant("No"), false);
                t.commit();
              }),
              err::kChangedMeanwhile);
    EXPECT_EQ(stored(), before);
    other->execute("UPDATE tblingredients SET Ingredients = 'Sea salt' WHERE ingredientid = 41");
    other->execute("DELETE FROM tblingredlist WHERE ID = 400");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, IngredientHandOff, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
