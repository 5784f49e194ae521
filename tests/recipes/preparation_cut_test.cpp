// "Remove Ingredient Methods": a line's text loses everything from its first
// "--" on; the editor's divider (a text beginning with "--") and lines
// without one stay; the command counts the lines it changed.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "recipes/cookbook_cleanup.h"

namespace kelvaro {
namespace {

struct Cut {
  const char* text;
  const char* kept;
};

class PreparationCut : public ::testing::TestWithParam<Cut> {};

TEST_P(PreparationCut, Cuts) {
  testing::ShopApp t;
  t.db().execute("INSERT INTO tblingredients (RecipeID, Steps, Ingredients) VALUES (1, 1, ?1)",
                 {Variant(std::string(GetParam().text))});
  RemoveIngredientPreparations(t.db());
  EXPECT_EQ(t.text("SELECT Ingredients FROM tblingredients"), GetParam().kept) << GetParam().text;
}

// Letters of more than one byte before the marker count as one each.
INSTANTIATE_TEST_SUITE_P(
    Table, PreparationCut,
    ::testing::Values(Cut{"butter -- softened", "butter "}, Cut{"flour--sifted -- twice", "flour"},
                      Cut{"------------------------", "------------------------"}, Cut{"-- note", "-- note"},
                      Cut{"half-and-half", "half-and-half"}, Cut{"", ""}, Cut{"a--", "a"},
                      Cut{"crème fraîche -- chilled", "crème fraîche "}));

// The book's lines in one go: nulls and dividers untouched.
TEST(PreparationCutBook, CountsTheLinesChanged) {
  testing::ShopApp t;
  t.db().executeScript(
      "INSERT INTO tblingredients (RecipeID, Steps, Ingredients) VALUES (1, 1, 'butter -- softened'), "
      "(1, 2, '------------------------'), (1, 3, NULL), (2, 1, 'salt--fine'), (2, 2, 'beans');");
  EXPECT_EQ(RemoveIngredientPreparations(t.db()), 2);
  EXPECT_EQ(t.text("SELECT group_concat(ifnull(Ingredients, 'NULL'), '|') FROM (SELECT Ingredients FROM "
                   "tblingredients ORDER BY RecipeID, Steps)"),
            "butter |------------------------|NULL|salt|beans");
}

}  // namespace
}  // namespace kelvaro
