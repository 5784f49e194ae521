// Recipes written by the book's exporters and read back by its readers come
// back the same: header (Meal-Master carries no author), categories, lines in
// eighths, unit words, texts in the reader's letter case; the direction
// lines come back in the notes.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "platform/value/text.h"
#include "core/fractions.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

constexpr const char* kBook =
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType, Categoryname, "
    "Categoryname3, Notes) VALUES (1, '1', 'Pumpkin Soup', 'Ann', 4, 'Bowls', 'Soups', 'Winter', "
    "'Serve hot.' || char(13, 10) || 'Keeps two days.');"
    "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES "
    "(1, 1, 2, 'Cups', 'Pumpkin -- cubed'), (1, 2, 1.5, 'tbsp', 'Butter'), (1, 3, 0.125, 'tsp', 'Nutmeg'), "
    "(1, 4, 3, 'lb', 'Carrots');"
    "INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (1, 1, 'Roast the pumpkin.'), "
    "(1, 2, 'Blend with stock.');"
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings) VALUES (2, '2', 'Toast', 'Bo', 2);"
    "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES (2, 1, 2, '', 'Bread');";

struct Format {
  RecipeFileFormat format;
  std::vector<ReadRecipeRecord> (*read)(std::string_view);
  const char* name;
  bool writesAuthor = true;
};

// The text's words, one blank between them.
std::string words(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\r' || c == '\n') {
      blank = !out.empty();
    } else {
      if (blank) out += ' ';
      blank = false;
      out += c;
    }
  }
  return out;
}

// The text without its blanks and line breaks: Meal-Master glues the lines
// of its notes together.
std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\r' && c != '\n') out += c;
  return out;
}

std::vector<ReadRecipeRecord> readMasterCook(std::string_view bytes) {
  return ReadMasterCookTextFile(bytes, MasterCookTail::Text);
}

TEST(RecipeRoundTrip, ExportThenImportGivesTheSameRecipes) {
  testing::ShopApp source;
  source.db().executeScript(kBook);
  const Format formats[] = {{RecipeFileFormat::Qzw, ReadQzwFile, "qzw"},
                            {RecipeFileFormat::MasterCook, readMasterCook, "MasterCook"},
                            {RecipeFileFormat::Mxp, ReadMxpFile, "mxp"},
                            {RecipeFileFormat::MealMaster, ReadMealMasterFile, "Meal-Master", false}};
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    const std::string bytes = RecipeExportBytes(source.db(), f.format, AllRecipeIds(source.db()));
    testing::ShopApp target;
    const RecipeImport imported = StoreRecipeRecords(target.db(), f.read(bytes));
    ASSERT_EQ(imported.ids.size(), 2u);
    EXPECT_TRUE(imported.problems.empty());
    for (std::size_t i = 0; i < 2; ++i) {
      const auto before = ReadExportRecipe(source.db(), static_cast<std::int64_t>(i) + 1);
      const auto after = ReadExportRecipe(target.db(), imported.ids[i]);
      ASSERT_TRUE(before && after);
      // MasterCook names come back with only their first letter capital.
      EXPECT_EQ(LCase(after->name), LCase(before->name));
      if (f.format == RecipeFileFormat::Qzw) {
        EXPECT_EQ(after->name, before->name);
      }
      if (f.writesAuthor) {
        EXPECT_EQ(after->author, before->author);
      }
      EXPECT_EQ(after->servings, before->servings);
      if (f.format == RecipeFileFormat::Qzw) {
        EXPECT_EQ(after->servingType, before->servingType);
        EXPECT_EQ(after->categories, before->categories);
      }
      ASSERT_EQ(after->lines.size(), before->lines.size());
      for (std::size_t k = 0; k < before->lines.size(); ++k) {
        // Amounts come back as the same kitchen fraction (1/8 is read as .13).
        EXPECT_EQ(FormatFractionExport(after->lines[k].quantity), FormatFractionExport(before->lines[k].quantity));
        EXPECT_EQ(after->lines[k].units, before->lines[k].units.empty() ? "Ea." : before->lines[k].units);
        EXPECT_EQ(after->lines[k].ingredients, before->lines[k].ingredients);
      }
      // The direction lines, then the notes; MasterCook joins a paragraph's
      // lines with blanks.
      const auto text = f.format == RecipeFileFormat::MealMaster ? withoutBlanks : words;
      const std::string notes = text(after->notes);
      for (const auto& step : before->steps) EXPECT_NE(notes.find(text(step.text)), std::string::npos);
      EXPECT_NE(notes.find(text(before->notes)), std::string::npos) << after->notes;
      if (f.format == RecipeFileFormat::Qzw) {
        EXPECT_NE(after->notes.find(before->notes), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace kelvaro
