// The item cost export through the real widgets: the list's Tools menu entry,
// Export pressed with the mouse; a screenshot of the dialog.
#include "core/text_files.h"
#include "inventory/fraExportIngreds.h"
#include "inventory/fraIngredients.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ExportIngredsUi : public ShopWindows {
 protected:
  ExportIngredsUi() {
    db().execute(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
        "VALUES ('0', '11', 'rye flour', '25 lbs', 'bag', 10, 0.4, 'lb')");
    closeDb();
  }
};

TEST_F(ExportIngredsUi, WritesTheListedItems) {
  auto& list = show<fraIngredients>();
  auto* dialog = openFromMenu<fraExportIngreds>(list, "Ingredient format (Can be imported back)");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(window(*dialog), nullptr);
  EXPECT_FALSE(list.enabled());
  saveScreenshot(*dialog);

  const auto file = path() / "items.csv";
  dialogs().choose(file.string());
  click(dialog->Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraExportIngreds"));
  EXPECT_TRUE(list.enabled());
  EXPECT_EQ(ReadFileBytes(file),
            "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n11,Rye Flour,25 lbs,bag,10.00,.40,lb\r\n");
}

}  // namespace
}  // namespace kelvaro::ui::testing
