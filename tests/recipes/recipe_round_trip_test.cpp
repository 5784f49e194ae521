// Recipes written by the book's exporters and read back by its readers come
// back equal, field by field, on a file and on a server: the count, names,
// author, servings and serving type, categories, every line (amount to the
// book's two decimals, unit, text; lines without an amount, headings, exact
// figures that are no kitchen fraction), the directions and the notes. What
// a format can't carry is named where it is compared: Meal-Master has no
// author and keeps the filled categories only; the column readers give
// names, texts and units outside their table their letter case rules.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/unit_model.h"
#include "fixtures/server_shop.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/exchange/unit_table.h"

namespace kelvaro {
namespace {

// A few hundred recipes that between them hold every kind of line: each of
// the book's unit words, an amount that is no kitchen fraction, a large
// one, a line without an amount, a sub-heading, a range kept in the text,
// a long text; servings with and without a serving type; categories in the
// first and third slots; no, one or three directions; notes of one line, of
// two paragraphs, one that reads like a header line and one with a line
// shaped like a closing rule.
constexpr std::int64_t kGenerated = 300;
std::string longStep(std::size_t length) {
  std::string step;
  while (step.size() < length) step += "Fold in the whites a third at a time, turning the bowl. ";
  step.resize(length);
  return step + "end.";
}
std::string generatedBook() {
  const std::string counter = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(kGenerated) + ") ";
  return counter +
         "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType, Categoryname, "
         "Categoryname3, Notes) SELECT i, CAST(i AS TEXT), 'Dish ' || i || CASE i % 3 WHEN 0 THEN ' Soup' WHEN 1 "
         "THEN ' with Rice' ELSE '' END, 'Cook ' || (i % 7), CASE WHEN i % 5 = 0 THEN 2.5 ELSE 1 + i % 12 END, "
         "CASE i % 4 WHEN 0 THEN '' WHEN 1 THEN 'Servings' WHEN 2 THEN 'pie' ELSE 'small cakes' END, "
         "CASE WHEN i % 6 = 0 THEN '' ELSE 'Soups' END, CASE WHEN i % 2 = 0 THEN 'Winter' ELSE '' END, "
         "CASE i % 5 WHEN 0 THEN '' WHEN 1 THEN 'Serve hot.' WHEN 2 THEN 'Keeps two days.' || char(13, 10) || "
         "char(13, 10) || 'Freezes well.' WHEN 3 THEN '  Servings: about 3 lbs' ELSE 'Line one' || char(13, 10) "
         "|| '- - - - - - - - - - - -' || char(13, 10) || 'Line two' END FROM n;" +
         counter + ", line(k, quantity, unit, text) AS (VALUES "
         "(1, 2, 'Cups', 'Flour'), (2, 1.5, 'tbsp', 'Butter -- soft'), (3, 0.19, 'tsp', 'Nutmeg'), "
         "(4, 0.125, 'lb', 'Bacon'), (5, 0.33, 'Qt', 'Stock'), (6, 2.67, 'oz', 'Cheese'), (7, 3, 'Ea.', 'Eggs'), "
         "(8, 1, 'Gal', 'Water'), (9, 250, 'gm', 'Sugar'), (10, 1.25, 'kg', 'Potatoes'), (11, 2, 'litres', 'Milk'), "
         "(12, 100, 'ml', 'Cream'), (13, 4, 'fl. oz', 'Juice'), (14, 1, 'Pints', 'Beer'), (15, 1, 'pinch', 'Salt'), "
         "(16, 1, 'Can', 'Tomatoes'), (17, 2, 'Pkg', 'Yeast'), (18, 1, 'small', 'Onion'), (19, 1, 'medium', 'Leek'), "
         "(20, 1, 'large', 'Carrot'), (21, 0, '', 'Salt and pepper to taste'), (22, 0, '', 'FOR THE SAUCE:'), "
         "(23, 1, 'tbsp', 'Margarine (1-2 tb)'), (24, 1234.5, 'gm', 'Flour for the whole week of baking'), "
         "(25, 12.75, 'oz', 'Chocolate'), (26, 0.5, 'Cups', 'Chopped fresh parsley leaves, stems removed'), "
         "(27, 1, 'Cups', 'Minced flat leaf parsley, plus 0.5 tsp ground coriander'), (28, 2, 'Pkg', "
         "'Sweet potatoes, peeled and cut in 1-inch cubes -- about 2 lb -- or butternut squash, halved, seeded, "
         "peeled and cut the same way; keep them in cold water until the pan is hot')) "
         "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) "
         "SELECT i, k, quantity, unit, text FROM n JOIN line ON k <= 4 + (i * 7) % 23 OR i % 10 = 0;" +
         counter +
         ", step(k) AS (VALUES (1), (2), (3)) INSERT INTO tbldirections (RecipeID, Steps, Directions) SELECT i, k, "
         "CASE k WHEN 2 THEN '2 eggs go in last.' ELSE 'Step ' || k || ' of dish ' || i || '.' END FROM n JOIN step "
         "ON k <= i % 4 - (i % 4 = 2);" +
         // Steps as long as a cook types them: the directions window stores any length.
         counter + "INSERT INTO tbldirections (RecipeID, Steps, Directions) SELECT i, 4, CASE WHEN i % 40 = 0 THEN '" +
         longStep(6000) + "' ELSE '" + longStep(300) + "' END FROM n WHERE i % 8 = 0;";
}

// The busy year's recipe rows (its generator's shapes), two hundred of them.
std::string busyYearBook() {
  const std::string counter = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ";
  return counter +
         "200) INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType, Notes, "
         "Categoryname, Categoryname3) SELECT i, CAST(i AS TEXT), 'Recipe ' || ((i * 7919) % 50000), 'Cook ' || "
         "(i % 30), 4 + i % 8, 'portions', CASE WHEN i % 3 = 0 THEN 'Keeps two days.' ELSE '' END, 'Category ' || "
         "(i % 12), 'Category ' || ((i + 5) % 12) FROM n;" +
         counter +
         "8000) INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) SELECT (i - 1) / 40 + 1, "
         "40 - (i - 1) % 40, 0.25 * (1 + i % 9), CASE i % 6 WHEN 0 THEN 'lb' WHEN 1 THEN 'oz' WHEN 2 THEN 'Cups' "
         "WHEN 3 THEN 'kg' WHEN 4 THEN 'gm' ELSE 'Ea.' END, 'Item ' || (i % 10000 + 1) FROM n;" +
         counter +
         "1000) INSERT INTO tbldirections (RecipeID, Steps, Directions) SELECT (i - 1) / 5 + 1, (i - 1) % 5 + 1, "
         "'Step text ' || i FROM n;";
}

struct Format {
  RecipeFileFormat format;
  std::vector<ReadRecipeRecord> (*read)(std::string_view);
  const char* name;
};
const Format kFormats[] = {{RecipeFileFormat::Qzw, ReadQzwFile, "qzw"},
                           {RecipeFileFormat::MasterCook, ReadMasterCookTextFile, "MasterCook"},
                           {RecipeFileFormat::Mxp, ReadMxpFile, "mxp"},
                           {RecipeFileFormat::MealMaster, ReadMealMasterFile, "Meal-Master"}};

std::int64_t hundredths(const std::string& quantity) {
  const auto value = ParseNumber(Trim(quantity));
  return value ? std::llround(*value * 100) : 0;
}

// The recipe as the format carries it, in the reader's letter rules.
ExportRecipe asCarried(RecipeFileFormat format, ExportRecipe r) {
  const bool mealMaster = format == RecipeFileFormat::MealMaster;
  r.name = LCase(r.name);
  r.author = mealMaster ? "" : LCase(r.author);
  if (mealMaster && r.servingType.empty()) r.servingType = "Servings";
  if (mealMaster) {
    std::array<std::string, 8> filled;
    std::size_t slot = 0;
    for (const std::string& category : r.categories)
      if (!category.empty()) filled[slot++] = category;
    r.categories = filled;
  }
  for (auto& line : r.lines) {
    line.quantity = std::to_string(hundredths(line.quantity));
    if (line.units.empty() && line.quantity != "0") line.units = "Ea.";
    if (!mealMaster) {
      line.ingredients = LCase(line.ingredients);
      line.units = LCase(line.units);
    } else if (MealMasterCodeFor(line.units).empty() && Len(line.units) > 2) {
      line.ingredients = line.units + " " + line.ingredients;
      line.units = "Ea.";
    }
  }
  for (std::size_t k = 0; k < r.steps.size(); ++k) r.steps[k].number = std::to_string(k + 1);
  return r;
}

void expectEqual(const ExportRecipe& after, const ExportRecipe& before) {
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.author, before.author);
  EXPECT_EQ(after.servings, before.servings);
  EXPECT_EQ(after.servingType, before.servingType);
  EXPECT_EQ(after.categories, before.categories);
  ASSERT_EQ(after.lines.size(), before.lines.size());
  for (std::size_t k = 0; k < before.lines.size(); ++k) {
    SCOPED_TRACE(before.lines[k].ingredients);
    EXPECT_EQ(after.lines[k].quantity, before.lines[k].quantity);
    EXPECT_EQ(after.lines[k].units, before.lines[k].units);
    EXPECT_EQ(after.lines[k].ingredients, before.lines[k].ingredients);
  }
  ASSERT_EQ(after.steps.size(), before.steps.size());
  for (std::size_t k = 0; k < before.steps.size(); ++k) {
    EXPECT_EQ(after.steps[k].number, before.steps[k].number);
    EXPECT_EQ(after.steps[k].text, before.steps[k].text);
  }
  EXPECT_EQ(after.notes, before.notes);
}

// Every recipe of the book exported in each format, imported into a book
// of its own on the same engine, and compared with its original.
void roundTrip(bool onServer, const std::string& book, std::int64_t recipes) {
  testing::ShopOnEngine source(onServer);
  source.app().db().executeScript(book);
  if (!source.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const std::vector<std::int64_t> ids = AllRecipeIds(source.db());
  ASSERT_EQ(static_cast<std::int64_t>(ids.size()), recipes);
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    const std::string bytes = RecipeExportBytes(source.db(), f.format, ids);
    testing::ShopOnEngine target(onServer);
    ASSERT_TRUE(target.ready());
    const std::vector<ReadRecipeRecord> records = f.read(bytes);
    for (const ReadRecipeRecord& record : records) EXPECT_TRUE(record.unplaced.empty()) << record.unplaced.front();
    const RecipeImport imported = StoreRecipeRecords(target.db(), records);
    EXPECT_TRUE(imported.problems.empty()) << imported.problems.shown().front();
    EXPECT_TRUE(imported.noEndLine.empty()) << imported.noEndLine.front();
    ASSERT_EQ(imported.ids.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const auto before = ReadExportRecipe(source.db(), ids[i]);
      const auto after = ReadExportRecipe(target.db(), imported.ids[i]);
      ASSERT_TRUE(before && after);
      SCOPED_TRACE(before->name);
      expectEqual(asCarried(f.format, *after), asCarried(f.format, *before));
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A line in each spelling of a unit comes back in the same unit through
// every format, its text unchanged: a word keeps its meaning ("T" a
// tablespoon, "t" a teaspoon) and a word with a Meal-Master code travels in
// the code's columns, not before the text.
void spellingsComeBack(bool onServer) {
  const char* const kSpellings[] = {"cup", "Cups", "c",  "Tbs", "tb",   "T",   "t",   "ts",  "tsp",    "ea",
                                    "each", "Ea.", "pcs", "#",  "lb.",  "LBS", "oz",  "fl",  "fl. oz", "ga",
                                    "Gal", "Qt",   "pint", "kg", "gram", "ml",  "L",   "pinch"};
  testing::ShopOnEngine source(onServer);
  std::string script =
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings) VALUES (1, '1', 'Units', 'Cook', 4);";
  std::int64_t step = 0;
  for (const char* spelling : kSpellings)
    script += "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES (1, " +
              std::to_string(++step) + ", 3, '" + spelling + "', 'Honey');";
  source.app().db().executeScript(script);
  if (!source.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    const std::string bytes = RecipeExportBytes(source.db(), f.format, {1});
    testing::ShopOnEngine target(onServer);
    ASSERT_TRUE(target.ready());
    const RecipeImport imported = StoreRecipeRecords(target.db(), f.read(bytes));
    ASSERT_EQ(imported.ids.size(), 1u);
    const auto after = ReadExportRecipe(target.db(), imported.ids[0]);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->lines.size(), std::size(kSpellings));
    for (std::size_t k = 0; k < after->lines.size(); ++k) {
      const ExportRecipe::Line& line = after->lines[k];
      SCOPED_TRACE(kSpellings[k]);
      EXPECT_EQ(UnitKeyOf(line.units), UnitKeyOf(kSpellings[k])) << line.units;
      EXPECT_EQ(LCase(line.ingredients), "honey");
      EXPECT_EQ(hundredths(line.quantity), 300);
    }
  }
}

TEST(RecipeUnitSpellings, ComeBackInTheirUnitOnAFile) { spellingsComeBack(false); }
TEST(RecipeUnitSpellings, ComeBackInTheirUnitOnAServer) { spellingsComeBack(true); }

class RecipeRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(RecipeRoundTrip, GeneratedBookComesBackEqual) { roundTrip(GetParam(), generatedBook(), kGenerated); }

TEST_P(RecipeRoundTrip, BusyYearRecipesComeBackEqual) { roundTrip(GetParam(), busyYearBook(), 200); }

INSTANTIATE_TEST_SUITE_P(Engines, RecipeRoundTrip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
