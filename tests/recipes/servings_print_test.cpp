// The multi-serving printout's page plans and the yield of a block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/system_forms.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "recipes/card_records.h"
#include "recipes/servings_print.h"

namespace kelvaro::testing {
namespace {

using Plan = std::vector<std::vector<int>>;

// Pages take the blocks in order up to the capacity of the recipe's length:
// 6 blocks up to 5 lines, 5 up to 8, 4 up to 11, 3 up to 16, 2 up to 27, 1 beyond.
TEST(ServingPagePlan, BlocksPerPageByIngredientLines) {
  const struct {
    std::int64_t lines;
    int amounts;
    Plan plan;
  } cases[] = {
      {0, 2, {{1, 2}}},           {5, 6, {{1, 2, 3, 4, 5, 6}}},
      {6, 6, {{1, 2, 3, 4, 5}, {6}}}, {8, 5, {{1, 2, 3, 4, 5}}},
      {9, 5, {{1, 2, 3, 4}, {5}}}, {11, 4, {{1, 2, 3, 4}}},
      {11, 6, {{1, 2, 3, 4}, {5, 6}}}, {12, 4, {{1, 2, 3}, {4}}},
      {16, 3, {{1, 2, 3}}},       {16, 5, {{1, 2, 3}, {4, 5}}},
      {17, 3, {{1, 2}, {3}}},     {27, 2, {{1, 2}}},
      {27, 5, {{1, 2}, {3, 4}, {5}}}, {28, 2, {{1}, {2}}},
      {28, 4, {{1}, {2}, {3}, {4}}}, {40, 6, {{1}, {2}, {3}, {4}, {5}, {6}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ServingPagePlan(c.lines, c.amounts), c.plan) << c.lines << " x " << c.amounts;
  // Every count from 0 to 28 and every number of amounts: all blocks once, in order.
  for (std::int64_t lines = 0; lines <= 28; ++lines) {
    for (int amounts = 2; amounts <= 6; ++amounts) {
      std::vector<int> blocks;
      for (const auto& page : ServingPagePlan(lines, amounts)) blocks.insert(blocks.end(), page.begin(), page.end());
      ASSERT_EQ(blocks.size(), static_cast<std::size_t>(amounts));
      for (int i = 0; i < amounts; ++i) EXPECT_EQ(blocks[i], i + 1);
    }
  }
}

CardLine Line(const char* quantity, const char* units) { return {"r", quantity, quantity, units, "x", "", ""}; }

// The block's yield for its amount: U.S. ones from the lines' pounds ("Qts"
// for the volume), metric ones from the kg/gm or litres/ml lines, the card's
// measures for the other types; servings 0 or none gives 0.
TEST(ServingBlockYield, ByYieldType) {
  const std::vector<CardLine> weight = {Line("0.5", "kg"), Line("250", "gm"), Line("2", "tsp"), Line("0", "kg")};
  const struct {
    Variant servings;
    double amount;
    const char* yieldtype;
    const char* pounds;
    std::vector<CardLine> lines;
    double yield;
    const char* unit;
  } cases[] = {
      {4, 6, "uswt", "10", {}, 15, "lb"},
      {4, 6, "usvol", "10", {}, 7.5, "Qts"},
      {3, 2, "uswt", "1", {}, 0.67, "lb"},
      {4, 1, "uswt", "0.01", {}, 0, "lb"},
      {4, 8, "metricwt", "", weight, 1500, "gm"},
      {2, 1, "metricvol", "", {Line("1.5", "litres"), Line("200", "ml")}, 850, "ml"},
      {4, 1, "metricwt", "", {Line("10", "gm")}, 3, "gm"},
      {100, 1, "metricwt", "", {Line("10", "gm")}, 0, "gm"},
      {4, 1, "metricwt", "", {Line("2", "lb")}, 0, "gm"},
      {2, 1, "usoz", "1", {}, 8, "oz"},
      {2, 4, "metrickg", "", {Line("1.5", "kg")}, 3, "kg"},
      {1, 1, "USWT", "4", {}, 0, ""},
      {0, 1, "metricwt", "", {Line("10", "gm")}, 0, ""},
      {Variant(), 1, "uswt", "4", {}, 0, ""},
  };
  for (const auto& c : cases) {
    CardRecipe recipe{};
    recipe.servings = c.servings;
    recipe.yieldtype = c.yieldtype;
    const MeasuredYield y = ServingBlockYield(recipe, Variant(c.amount), c.pounds, c.lines);
    EXPECT_DOUBLE_EQ(y.total, c.yield) << c.yieldtype << " " << c.amount;
    EXPECT_EQ(y.unit, c.unit) << c.yieldtype << " " << c.amount;
  }
}

// The amounts, copies and yield option as the setup window hands them on.
const ServingOptions kChosen{{4, 8, 2, 0.5, 12, 40}, 2.5, true};

class ServingsPrintout : public ::testing::Test {
 protected:
  ServingsPrintout() {
    PrepareSystem(shop_.app());
    Database& db = shop_.db();
    db.execute(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, newservings2, newservings3, "
        "newservings4, newservings5, newservings6, ServingType, YieldType, printcopies, printyield, Categoryname, "
        "Categoryname2, Categoryname3) VALUES (1, '1', 'Chili', 4, 4, 8, 2, 0.5, 12, 40, 'Bowls', 'uswt', 2.5, "
        "'Yes', 'Soup', NULL, 'Winter')");
    db.execute(
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield) VALUES "
        "(1, 1, 1.5, 'lb', 'beef', 1.5), (1, 2, 6, 'oz', 'onion', 0.375), (1, 3, 0.5, 'Qt', 'stock', 1), "
        "(1, 4, 250, 'gm', 'beans', 0.5), (1, 5, 1, 'tsp', 'salt', 0), (1, 6, 0.333, 'Cups', 'paste', 0.2)");
  }
  const PrintJob& job() { return shop_.printed().jobs().back(); }
  ShopApp shop_;
};

// Six amounts of a six-line recipe, in fractions: blocks 1 to 5 on page 1
// and block 6 on page 2, each page under the heading; copies 2.5 to even.
TEST_F(ServingsPrintout, SixAmountsAsGoldenText) {
  PrintServings(shop_.app(), 1, 6, kChosen, false);
  ASSERT_EQ(shop_.printed().jobs().size(), 1u);
  EXPECT_EQ(job().copies, 2);
  std::string actual;
  int page = 0;
  for (const std::string& text : shop_.printed().pageTexts()) actual += "== page " + std::to_string(++page) + " ==\n" + text;
  const auto golden = std::filesystem::path(KELVARO_TESTS_DIR) / "recipes/golden/servings_six.txt";
  const auto written = std::filesystem::current_path() / "servings_six.txt.actual";
  std::ofstream(written, std::ios::binary) << actual;
  std::ifstream in(golden, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(actual, expected) << "actual printout written to " << written;
}

// The printout in decimals as a PDF read back with pdftotext: two copies of
// two pages, each page with the heading.
TEST_F(ServingsPrintout, SavedAsPdf) {
  PrintServings(shop_.app(), 1, 6, kChosen, true);
  const std::string read = SavedPdfText(shop_.path(), job());
  std::vector<std::string> pages;
  for (std::size_t start = 0, end; start < read.size(); start = end + 1) {
    end = read.find('\f', start);
    if (end == std::string::npos) end = read.size();
    if (read.find_first_not_of(" \n", start) < end) pages.push_back(read.substr(start, end - start));
  }
  ASSERT_EQ(pages.size(), 4u) << read;
  for (const std::string& p : pages) {
    EXPECT_NE(p.find("Chili"), std::string::npos) << p;
    EXPECT_NE(p.find("Soup , Winter"), std::string::npos) << p;
  }
  EXPECT_NE(pages[0].find("0.1665"), std::string::npos) << pages[0];  // 0.333 Cups for 2 of 4
  EXPECT_NE(pages[1].find("Serves : 40 - Bowls"), std::string::npos) << pages[1];
  EXPECT_EQ(pages[1].find("Serves : 12"), std::string::npos) << pages[1];
  EXPECT_EQ(pages[3], pages[1]);
}

}  // namespace
}  // namespace kelvaro::testing
