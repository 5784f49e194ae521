// The recipe view's text: header labels, categories, the fixed ingredient
// and step fields, and the cost variant's column and total.
#include <gtest/gtest.h>

#include "recipes/recipe_view_text.h"

namespace kelvaro::testing {
namespace {

RecipeViewSource Recipe() {
  RecipeViewSource s;
  s.name = "Chili";
  s.serves = "4";
  s.servingType = "Bowls";
  s.prepTime = "0";
  s.categories = {"", "", "", "", "", "", "", ""};
  return s;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Header lines: author and prep time only when given ("0" none), the yield
// line only for a unit caption of at least 7 characters.
TEST(RecipeViewText, HeaderLines) {
  RecipeViewSource s = Recipe();
  EXPECT_EQ(Joined(RecipeViewLines(s)), "             CHILI\n\n    Serves : 4 Bowls\n\nINGREDIENTS\n------------\n");
  s.author = "Ann";
  s.prepTime = "";
  s.yieldAmount = "12.5";
  s.yieldUnit = "lbs (Yield)";
  EXPECT_EQ(Joined(RecipeViewLines(s)),
            "             CHILI\n\n  Recipe By: Ann\n    Serves : 4 Bowls\n Prep Time : \n     Yield : 12.5 lbs \n\n"
            "INGREDIENTS\n------------\n");
}

// Filled slots in order, gaps closed, five on the first line, the rest
// under them after 13 blanks.
TEST(RecipeViewText, CategoryLines) {
  RecipeViewSource s = Recipe();
  s.categories = {"a", "", "c", Variant(), "e", "f", "g", "h"};
  const auto lines = RecipeViewLines(s);
  EXPECT_EQ(lines[3], "Categories : a , c , e , f , g");
  EXPECT_EQ(lines[4], "             h");
}

// Quantity cut or filled to 10, unit to 8; the plain name whole, the cost
// variant's name to 35 and its cost field for the servings shown.
TEST(RecipeViewText, IngredientAndStepLines) {
  RecipeViewSource s = Recipe();
  const std::string longName(40, 'n');
  s.ingredients = {{"123456789012", "tablespoon", longName}, {"1/2", "Cup", "milk"}, {"2", "Ea.", "eggs"}};
  s.steps = {{"12", "Mix."}, {"1234", "Bake."}};
  auto lines = RecipeViewLines(s);
  EXPECT_EQ(lines[6], "1234567890  tablespo  " + longName);
  EXPECT_EQ(lines[7], "1/2         Cup       milk");
  EXPECT_EQ(lines[10], "DIRECTIONS");
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[12], "12   Mix.");
  EXPECT_EQ(lines[13], "123  Bake.");
  s.withCosts = true;
  s.currency = "$";
  s.servingsNow = 8;
  s.baseServings = 4;
  s.lineCosts = {"617.28", "0.25", "0"};
  lines = RecipeViewLines(s);
  EXPECT_EQ(lines[6], "1234567890  tablespo  " + std::string(35, 'n') + "  $ 1234.56");
  EXPECT_EQ(lines[7], "1/2         Cup       milk" + std::string(31, ' ') + "  $    .50");
  EXPECT_EQ(lines[8], "2           Ea.       eggs" + std::string(31, ' ') + "  ");
  EXPECT_EQ(lines[9], std::string(69, '-'));
  EXPECT_EQ(lines[10], std::string(59, ' ') + "$ 1235.06");
  // A line that can't be costed says so and is left out of the total.
  s.lineCosts = {"617.28", "0.25", "No Cost"};
  lines = RecipeViewLines(s);
  EXPECT_EQ(lines[8], "2           Ea.       eggs" + std::string(31, ' ') + "  No Cost");
  EXPECT_EQ(lines[10], std::string(59, ' ') + "$ 1235.06");
  // No base servings: no costs and no total.
  s.baseServings = 0;
  lines = RecipeViewLines(s);
  EXPECT_EQ(lines[7], "1/2         Cup       milk" + std::string(31, ' ') + "  ");
  EXPECT_EQ(lines[9], "");
}

}  // namespace
}  // namespace kelvaro::testing
