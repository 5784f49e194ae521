// The count-sheet window through the real widgets: opened from the inventory
// window's File menu on ORDERING, the copies typed over, Print clicked; the
// worksheet of the listed items in two copies, the inventory window usable
// again.
#include <QLineEdit>
#include <QTest>

#include "inventory/fraPrintSheet.h"
#include "inventory/inventory_manager.h"
#include "platform/print/output_sinks.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PrintSheetUi : public ShopWindows {
 protected:
  PrintSheetUi() {
    db().executeScript(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, Storage, Inventory) VALUES "
        "('1', 'A1', 'apples', '40 lbs', 'case', 'Cooler', 'Yes'), ('2', 'B1', 'black beans', '25 lbs', 'bag', "
        "'Dry', 'Yes');");
    closeDb();
  }
};

TEST_F(PrintSheetUi, WorksheetFromTheFileMenu) {
  fraMainInv2& inventory = show<fraMainInv2>();
  showTab(inventory.SSTab1, 1);
  auto* sheet = openFromMenu<fraPrintSheet>(inventory, "Print Physical Inventory Worksheet");
  EXPECT_EQ(inventory.SSTab1.tab(), 0);
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(window(*sheet), nullptr);
  EXPECT_EQ(sheet->caption(), "Physical Inventory Worksheet");
  EXPECT_FALSE(inventory.enabled());
  EXPECT_EQ(widget<QLineEdit>(sheet->txtCopies)->text(), "1");
  click(sheet->txtCopies);
  press(Qt::Key_A, Qt::ControlModifier);
  type(sheet->txtCopies, "2");
  saveScreenshot(*sheet);
  click(sheet->Command1);
  settle();
  EXPECT_EQ(dialogs().messages().back().text,
            "The physical inventory worksheet will include ALL items currently on the 'View/Edit' screen.");
  EXPECT_FALSE(app().forms().isLoaded("fraPrintSheet"));
  EXPECT_TRUE(inventory.enabled());
  ASSERT_EQ(printed().jobs().size(), 1u);
  EXPECT_EQ(printed().jobs().back().copies, 2);
  const std::string page = printed().pageTexts().at(0);
  EXPECT_NE(page.find("  1   Cooler      A1          Apples"), std::string::npos) << page;
  EXPECT_NE(page.find("  2   Dry         B1          Black Beans                                  bag [25 lbs]"),
            std::string::npos)
      << page;
}

}  // namespace
}  // namespace kelvaro::ui::testing
