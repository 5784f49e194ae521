// The category slot rules: a category given to a recipe goes first and
// pushes the others down; the editor's lines become slots by position; and
// giving a category to many recipes is all or nothing.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/category_records.h"

namespace kelvaro {
namespace {

CategorySlots Slots(std::initializer_list<const char*> names) {
  CategorySlots slots;
  int i = 0;
  for (const char* n : names) slots[i++] = n;
  return slots;
}

struct GiveCase {
  CategorySlots before;
  const char* category;
  std::optional<CategorySlots> after;  // nothing: left as it was
};

// Each case's recipe given its category on its own.
TEST(CategorySlots, GivenCategoryGoesFirst) {
  const GiveCase cases[] = {
      {Slots({"Desserts", "Cakes"}), "Breads", Slots({"Breads", "Desserts", "Cakes"})},
      {Slots({"Desserts", "", "Cakes"}), "Breads", Slots({"Breads", "Desserts", "", "Cakes"})},
      {Slots({"Desserts", "", "breads"}), "Breads", std::nullopt},
      {Slots({"A", "B", "C", "D", "E", "F", "G", "H"}), "New", Slots({"New", "A", "B", "C", "D", "E", "F", "G"})},
      {Slots({"A", "B", "C", "D", "E", "F", "G", "Breads"}), "breads", std::nullopt},
      {Slots({}), "Breads ", Slots({"Breads "})},
      {Slots({"Breads"}), "Breads ", Slots({"Breads ", "Breads"})},
      {Slots({"Crème"}), "CRÈME", std::nullopt},
  };
  testing::ShopApp t;
  std::int64_t id = 70000;
  for (const GiveCase& c : cases) {
    ++id;
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (?1, ?2, ?2)",
                   {Variant(id), Variant(std::to_string(id))});
    EXPECT_EQ(WriteCategorySlots(t.db(), LoadCategorySlots(t.db(), id).value(), c.before), WriteOutcome::Stored);
    CategorizeRecipes(t.db(), {id}, c.category);
    EXPECT_EQ(ReadCategorySlots(t.db(), id), c.after.value_or(c.before)) << c.category;
  }
}

// Slots never written (empty) take the shifted ones as blanks.
TEST(CategorySlots, EmptySlotsShiftAsBlanks) {
  testing::ShopApp t;
  t.db().execute(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Categoryname) VALUES (70000, '70000', 'Pie', 'Cakes')");
  CategorizeRecipes(t.db(), {70000, 70000, 1}, "Breads");
  EXPECT_EQ(t.text("SELECT Categoryname || '|' || Categoryname2 || '|' || Categoryname8 FROM tblrecipedetails WHERE ID "
                   "= 70000"),
            "Breads|Cakes|");
}

TEST(CategorySlots, EditorLinesBySlotPosition) {
  EXPECT_EQ(SlotsFromLines({{"A", false}, {"B", true}, {"C", false}}), Slots({"A", "", "C"}));
  EXPECT_EQ(SlotsFromLines({}), Slots({}));
  EXPECT_EQ(SlotsFromLines({{"A", false}, {"A", false}}), Slots({"A", "A"}));
}

TEST(CategorySlots, WriteReadsBackAllEight) {
  testing::ShopApp t;
  t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Categoryname8) VALUES (70000, '70000', 'Pie', 'x')");
  EXPECT_EQ(WriteCategorySlots(t.db(), LoadCategorySlots(t.db(), 70000).value(), Slots({"A", "", "C"})),
            WriteOutcome::Stored);
  EXPECT_EQ(ReadCategorySlots(t.db(), 70000), Slots({"A", "", "C"}));
  EXPECT_EQ(ReadCategorySlots(t.db(), 1), std::nullopt);
}

// A failure on the second recipe leaves the first one as it was too.
TEST(CategorySlots, CategorizingIsAllOrNothing) {
  testing::ShopApp t;
  Database& db = t.db();
  db.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Categoryname) VALUES (1, '1', 'Banana Bread', 'Cakes'), "
             "(2, '2', 'Olive bread', ''), (3, '3', 'Stew', '')");
  EXPECT_EQ(RecipeIdsNamedLike(db, "bread"), (std::vector<std::int64_t>{1, 2}));
  db.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblrecipedetails WHEN NEW.ID = 2 BEGIN SELECT RAISE(ABORT, 'no'); END");
  EXPECT_ANY_THROW(CategorizeRecipes(db, {1, 2}, "Breads"));
  EXPECT_EQ(t.text("SELECT Categoryname || '|' || coalesce(Categoryname2, '') FROM tblrecipedetails WHERE ID = 1"),
            "Cakes|");
  db.execute("DROP TRIGGER refuse");
  CategorizeRecipes(db, {1, 2}, "Breads");
  EXPECT_EQ(t.text("SELECT group_concat(Categoryname || ',' || Categoryname2, '|') FROM tblrecipedetails WHERE ID < 3"),
            "Breads,Cakes|Breads,");
}

}  // namespace
}  // namespace kelvaro
