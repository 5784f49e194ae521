// The recipe files byte for byte against golden files (a zero amount, a long
// measure, categories in slots 1 and 3, no author, text outside ASCII, two
// records, an id whose recipe is gone), and the record's column rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

class RecipeWriters : public ::testing::Test {
 protected:
  RecipeWriters() {
    shop_.db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, picturepath, Servings, ServingType, Categoryname, "
        "Categoryname3, Notes) VALUES (1, '1', 'Pumpkin Purée', 'pumpkin.jpg', 4, 'Bowls', 'Soups', 'Winter', "
        "'Serve hot.' || char(13, 10) || 'Keeps two days.');"
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES "
        "(1, 1, 2, 'Cups', 'Pumpkin -- cubed'), (1, 2, 0, 'pinch', 'Salt'), "
        "(1, 3, 1.5, 'tablespoonfuls', ' Butter '), (1, 4, 0.3333333, 'tsp', 'Nutmeg'), (1, 5, 12.875, '', 'Eggs');"
        "INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (1, 2, 'Blend with stock.'), "
        "(1, 1, 'Roast the pumpkin.');"
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings) VALUES (2, '2', 'Toast', 'Ann', "
        "100.25);");
  }
  // The file of recipes 1 and 2, with a gone id between them.
  std::string file(RecipeFileFormat format) { return RecipeExportBytes(shop_.db(), format, {1, 99, 2}); }

  testing::ShopApp shop_;
};

std::string Golden(const std::string& name) {
  std::ifstream in(std::filesystem::path(KELVARO_TESTS_DIR) / "recipes/golden" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RecipeWriters, EachFormatByteForByte) {
  const struct {
    RecipeFileFormat format;
    const char* golden;
  } cases[] = {{RecipeFileFormat::Qzw, "export_two.qzw"},
               {RecipeFileFormat::MasterCook, "export_two_mastercook.txt"},
               {RecipeFileFormat::Mxp, "export_two.mxp"},
               {RecipeFileFormat::MealMaster, "export_two_mealmaster.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string actual = file(c.format);
    std::ofstream(std::filesystem::current_path() / (std::string(c.golden) + ".actual"), std::ios::binary) << actual;
    EXPECT_EQ(actual, Golden(c.golden));
  }
}

// The own format is UTF-8; the other programs' files Windows-1252.
TEST_F(RecipeWriters, EncodingByFormat) {
  EXPECT_NE(file(RecipeFileFormat::Qzw).find("Pumpkin Pur\xC3\xA9" "e\r\n"), std::string::npos);
  for (auto format : {RecipeFileFormat::MasterCook, RecipeFileFormat::Mxp, RecipeFileFormat::MealMaster})
    EXPECT_NE(file(format).find("Pumpkin Pur\xE9" "e\r\n"), std::string::npos);
}

// "All" takes every recipe in id order, ids past 16 bits too; no ids, or
// none left, give an empty file.
TEST_F(RecipeWriters, AllInIdOrderAndEmptyLists) {
  shop_.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (3000000000, '3000000000', 'Aioli'), "
                     "(7, '7', 'Dip')");
  EXPECT_EQ(AllRecipeIds(shop_.db()), (std::vector<std::int64_t>{1, 2, 7, 3000000000}));
  EXPECT_NE(RecipeExportBytes(shop_.db(), RecipeFileFormat::MealMaster, {3000000000}).find("Title: Aioli\r\n"),
            std::string::npos);
  EXPECT_EQ(RecipeExportBytes(shop_.db(), RecipeFileFormat::Qzw, {}), "");
  EXPECT_EQ(RecipeExportBytes(shop_.db(), RecipeFileFormat::MealMaster, {99}), "");
  EXPECT_EQ(QzwExportText(shop_.db(), {1, 99, 2}), file(RecipeFileFormat::Qzw));
}

// The file written a few records at a time is the whole text encoded: in
// Windows-1252 while every character has a byte there, else (a later
// record's arrow) all of it in UTF-8 behind a byte-order mark.
TEST_F(RecipeWriters, TheFileWrittenInPartsIsTheWholeTextEncoded) {
  for (const bool arrow : {false, true}) {
    SCOPED_TRACE(arrow);
    if (arrow) shop_.db().execute("UPDATE tblrecipedetails SET Notes = 'Toast \xE2\x86\x92 butter' WHERE ID = 2");
    const std::filesystem::path out = shop_.path() / "out.txt";
    for (auto format : {RecipeFileFormat::Qzw, RecipeFileFormat::MasterCook, RecipeFileFormat::MealMaster}) {
      WriteRecipeExport(shop_.db(), format, {1, 99, 2}, out);
      const std::string text = RecipeExportText(shop_.db(), format, {1, 99, 2});
      std::ifstream in(out, std::ios::binary);
      const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_EQ(written, format == RecipeFileFormat::Qzw ? text : EncodeWindows1252OrUtf8(text));
      EXPECT_EQ(written.starts_with("\xEF\xBB\xBF"), arrow && format != RecipeFileFormat::Qzw);
      EXPECT_EQ(written, file(format));
    }
  }
}

// The export's read leaves a caller's transaction able to commit.
TEST_F(RecipeWriters, ReadsInsideACallersTransaction) {
  Database::Transaction outer(shop_.db());
  EXPECT_EQ(QzwExportText(shop_.db(), {1, 99, 2}), file(RecipeFileFormat::Qzw));
  shop_.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (5, '5', 'Dip')");
  outer.commit();
  EXPECT_EQ(shop_.text("SELECT Recipe FROM tblrecipedetails WHERE ID = 5"), "Dip");
}

// Header lines per format: servings cut or padded to 5 only in the own
// format, categories in all eight places or only the filled ones, the
// serving type after the servings.
TEST(RecipeRecord, HeaderLines) {
  ExportRecipe soup;
  soup.servings = std::string("12");
  soup.categories = {"", "Soups", "", "", "", "", "", "Cold"};
  const struct {
    RecipeFileFormat format;
    const char* expected;
  } cases[] = {
      {RecipeFileFormat::Qzw, "Serving Size  : 12    \r\nCategories    : ,Soups,,,,,,Cold\r\n"},
      {RecipeFileFormat::MasterCook, "Serving Size  : 12\r\nCategories    :    Soups                  Cold\r\n"},
      {RecipeFileFormat::MealMaster, " Categories: , Soups, Cold\r\n      Yield: 12\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_NE(RecipeRecordText(c.format, soup).find(c.expected), std::string::npos) << c.expected;
  // The serving type goes with the servings where the readers take it back.
  soup.servingType = "small cakes";
  const struct {
    RecipeFileFormat format;
    const char* expected;
  } typed[] = {
      {RecipeFileFormat::Qzw, "Serving Size  : 12    small cakes\r\n"},
      {RecipeFileFormat::MasterCook, "Serving Size  : 12     small cakes\r\n"},
      {RecipeFileFormat::MealMaster, "      Yield: 12 small cakes\r\n"},
  };
  for (const auto& c : typed)
    EXPECT_NE(RecipeRecordText(c.format, soup).find(c.expected), std::string::npos) << c.expected;
}

// One ingredient line per format: amount and measure columns, the zero
// amount, the Meal-Master unit code (a longer word without one goes before
// the text), a long amount moving the rest right, the figure itself where
// the kitchen fraction would read back another quantity or not fit.
TEST(RecipeRecord, IngredientColumns) {
  const struct {
    RecipeFileFormat format;
    ExportRecipe::Line line;
    std::string expected;
  } cases[] = {
      {RecipeFileFormat::Qzw, {"2", "Cups", "Flour"}, "       2          Cups  Flour"},
      {RecipeFileFormat::Qzw, {"0", "pinch", "Salt"}, "       0         pinch  Salt"},
      {RecipeFileFormat::Qzw, {"", "", "Eggs"}, "       0                Eggs"},
      {RecipeFileFormat::Qzw, {"1234567.5", "lb", "Beef"}, "1234567.5            lb  Beef"},
      {RecipeFileFormat::Qzw, {"0.19", "tsp", "Mace"}, "    0.19           tsp  Mace"},
      {RecipeFileFormat::MasterCook, {"0.125", "tsp", "Mace"}, "     1/8           tsp  Mace"},
      {RecipeFileFormat::MasterCook, {"0", "pinch", "Salt"}, "                 pinch  Salt"},
      {RecipeFileFormat::Mxp, {"1.5", "a very long unit", "Oil"}, "  1  1/2  a very long unit  Oil"},
      {RecipeFileFormat::MealMaster, {"2", "Cups", "Flour"}, "      2  c Flour"},
      {RecipeFileFormat::MealMaster, {"0", "", "Salt"}, "           Salt"},
      {RecipeFileFormat::MealMaster, {"0.25", "tablespoonfuls", "Oil"}, "    1/4    tablespoonfuls Oil"},
      {RecipeFileFormat::MealMaster, {"0.19", "Cups", "Milk"}, "   0.19  c Milk"},
      {RecipeFileFormat::MealMaster, {"123.75", "oz", "Beef"}, " 123.75 oz Beef"},
      // A text wider than the line goes on under it after "-", at lone
      // blanks before words that begin with no dash; a longer word is cut.
      {RecipeFileFormat::MealMaster, {"1", "Cups", "Minced flat leaf parsley, plus 0.5 tsp ground coriander"},
       "      1  c Minced flat leaf parsley,\r\n           -plus 0.5 tsp ground\r\n           -coriander"},
      {RecipeFileFormat::MealMaster, {"1", "tbsp", "Butter, softened -- about half a stick"},
       "      1 tb Butter, softened -- about\r\n           -half a stick"},
      {RecipeFileFormat::MealMaster, {"0", "", std::string(30, 'x') + "  " + std::string(3, 'y')},
       "           " + std::string(28, 'x') + "\r\n           -xx  yyy"},
      {RecipeFileFormat::MealMaster, {"2", "slices", "Rye bread, crusts cut off and cubed"},
       "      2    slices Rye bread, crusts cut\r\n           -off and cubed"},
  };
  for (const auto& c : cases) {
    ExportRecipe r;
    r.lines = {c.line};
    const std::string record = RecipeRecordText(c.format, r);
    EXPECT_NE(record.find(std::string("\r\n") + c.expected + "\r\n"), std::string::npos) << c.expected << "\n"
                                                                                           << record;
  }
}

}  // namespace
}  // namespace kelvaro
