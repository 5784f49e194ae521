// The export dialog's dispatch: the option and the mode pick the writer and
// its file filter; the hidden Meal-Master option writes only chosen recipes.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "recipes/exchange/fraExport.h"

namespace kelvaro {
namespace {

// Runs the export form once per table row in a fresh program and compares the written file byte
// for byte with what RecipeExportBytes gives for the same format and ids. The answer to the file
// dialog has to be queued before Command2 is pressed, because the results are checked as soon as
// the press returns.
TEST(RecipeExportDialog, OptionAndModePickTheWriter) {
  const struct {
    OptionButton fraExport::*option;
    bool all;
    std::optional<RecipeFileFormat> format;  // none: no writer runs
    const char* filter;
  } cases[] = {
      {&fraExport::Option1, false, RecipeFileFormat::MasterCook, "Text Format (*.txt)|*.txt|"},
      {&fraExport::Option2, true, RecipeFileFormat::Qzw, "Kelvaro Format (*.qzw)|*.qzw|"},
      {&fraExport::Option3, true, RecipeFileFormat::Mxp, "MasterCook 4 (*.mxp)|*.mxp|"},
      {&fraExport::Option4, false, RecipeFileFormat::MealMaster, "Meal Master (tm) v8.02 (*.txt)|*.txt|"},
      {&fraExport::Option4, true, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.all ? "all " : "chosen ") + c.filter);
    testing::ShopApp t;
    PrepareSystem(t.app());
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'a', 1), "
                   "(2, '2', 'b', 2), (3, '3', 'c', 3)");
    // The id file is written for the all rows too, so an all export that took its ids from it
    // would give 3, 1 and fail.
    WriteIdFile(t.app(), {3, 1});
    auto& dialog = t.app().forms().get<fraExport>();
    dialog.show();
    dialog.setExportAll(c.all);
    (dialog.*c.option).setValue(true);
    t.dialogs().choose((t.path() / "out").string());
    dialog.Command2.press();
    EXPECT_FALSE(t.app().forms().isLoaded<fraExport>());
    if (!c.format) {
      // No file dialog may open in this case, though the form still has to unload.
      EXPECT_TRUE(t.dialogs().log().empty());
      continue;
    }
    EXPECT_EQ(t.dialogs().log().front().text, c.filter);
    // Chosen recipes keep the order of the id file, 3 before 1.
    const std::vector<std::int64_t> ids = c.all ? std::vector<std::int64_t>{1, 2, 3} : std::vector<std::int64_t>{3, 1};
    EXPECT_EQ(ReadFileBytes(t.path() / "out"), RecipeExportBytes(t.db(), *c.format, ids));
    EXPECT_EQ(t.dialogs().messages().back().text, "Recipe Export Complete");
  }
}

}  // namespace
}  // namespace kelvaro
