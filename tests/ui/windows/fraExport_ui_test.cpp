// The recipe export through the real widgets: two recipes picked with the
// mouse (Ctrl for the second), File > Export, the own format chosen, Export
// pressed; a screenshot of the dialog.
#include <QListWidget>
#include <QRadioButton>

#include "core/text_files.h"
#include "recipes/exchange/fraExport.h"
#include "recipes/recipe_window.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// Three recipes let the test pick the first and third and leave a gap: bean soup, unselected
// between them, must stay out of the file.
class ExportUi : public ShopWindows {
 protected:
  ExportUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES "
        "(1, '1', 'apple pie', 8, 'Slices'), (2, '2', 'bean soup', 4, 'Bowls'), (3, '3', 'corn bread', 6, '');"
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES "
        "(1, 1, 6, 'Ea.', 'apples'), (3, 1, 0.75, 'Cups', 'cornmeal');");
    closeDb();
  }
};

TEST_F(ExportUi, ExportsTheSelectedRecipes) {
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* list = widget<QListWidget>(recipes.lstRecipeList);
  ASSERT_NE(list, nullptr);
  clickEntry(recipes.lstRecipeList, 0);
  // The click goes to the viewport because visualItemRect gives viewport coordinates. Ctrl adds
  // row 2 to the selection made on row 0, which the count of 2 below confirms.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list->visualItemRect(list->item(2)).center());
  ASSERT_EQ(recipes.lstRecipeList.selCount(), 2);
  auto* dialog = openFromMenu<fraExport>(recipes, "Export");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(window(*dialog), nullptr);
  EXPECT_FALSE(recipes.enabled());
  EXPECT_FALSE(widget(dialog->Option4)->isVisible());  // Meal-Master is never offered
  click(dialog->Option2);
  EXPECT_TRUE(widget<QRadioButton>(dialog->Option2)->isChecked());
  EXPECT_FALSE(widget<QRadioButton>(dialog->Option1)->isChecked());
  saveScreenshot(*dialog);

  const auto file = path() / "picked.qzw";
  // The path is set before the click, since Export needs it while the click is being handled.
  dialogs().choose(file.string());
  click(dialog->Command2);
  settle();
  EXPECT_EQ(dialogs().messages().back().text, "Recipe Export Complete");
  EXPECT_FALSE(app().forms().isLoaded("fraExport"));
  EXPECT_TRUE(recipes.enabled());
  // The expected bytes come from RecipeExportBytes for IDs 1 and 3, so this checks which recipes
  // and format the window used, not the layout.
  EXPECT_EQ(ReadFileBytes(file), RecipeExportBytes(db(), RecipeFileFormat::Qzw, {1, 3}));
  // A literal line pins the layout independently: 0.75 is written as 3/4, padded into its column
  // and ended by CR LF.
  EXPECT_NE(ReadFileBytes(file).find("     3/4          Cups  cornmeal\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::ui::testing
