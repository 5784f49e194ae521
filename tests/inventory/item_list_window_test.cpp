// The item list window's wiring to the windows around it and its smaller
// commands: closing refreshes the editors it feeds, the grid's pop-up menu,
// the label that restores the loaded name, and the calculator.
#include "inventory/fraIngredients.h"

#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "inventory/fraSuppliers.h"
#include "inventory/item_picker_refills.h"
#include "menu/fraPlate.h"

namespace kelvaro {
namespace {

// A window of another area, known to the item list only by its caption.
class EditorWindow : public Form {
 public:
  EditorWindow() : Form("fraEditor") { SSTab1.setTabs(3); }
  TabControl SSTab1{this, "SSTab1"};
};

class ItemListWindow : public ::testing::Test {
 protected:
  ItemListWindow() {
    PrepareSystem(t.app());
    t.db().execute("INSERT INTO tblingredlist (ingredid, ingredientlist, Cost, Unit, Inventory) VALUES "
                   "('70', 'Cumin', 1, 'oz', 'Yes'), ('71', 'Dill', 1, 'oz', 'No')");
    t.db().execute("UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid IN ('70', '71')");
    t.closeDb();
  }
  fraIngredients& open() {
    auto& w = t.app().forms().get<fraIngredients>();
    w.show();
    return w;
  }
  testing::ShopApp t;
};

// A load whose reading fails shows the "Error Reporting" box and leaves the
// grid, the name box and the rows as read as they were shown.
TEST_F(ItemListWindow, AFailedLoadLeavesTheListAsItWas) {
  fraIngredients& w = open();
  w.Command3.press();
  ASSERT_EQ(w.flxg.rows(), 3);
  const int names = w.Combo4.listCount();
  ASSERT_GT(names, 0);
  t.db().execute("ALTER TABLE tblingredlist RENAME TO tblgone");
  t.closeDb();
  t.dialogs().clearLog();
  for (CommandButton* press : {&w.Command3, &w.cmdFilterName}) {
    press->press();
    ASSERT_FALSE(t.dialogs().messages().empty());
    EXPECT_EQ(t.dialogs().messages().back().title, "Error Reporting");
    EXPECT_EQ(w.flxg.rows(), 3);
    EXPECT_EQ(w.flxg.textMatrix(1, 1), "Cumin");
    EXPECT_EQ(w.Combo4.listCount(), names);
    EXPECT_EQ(w.listedReads.size(), 2u);
  }
}

// Closing enables the window it was opened over again, refills the menu item editor's item
// picker (an item added meanwhile is in it) and shows its "Item Details" tab.
TEST_F(ItemListWindow, ClosingRefreshesTheMenuItemEditor) {
  auto& plate = t.app().forms().get<fraPlate>();
  plate.show();
  fraIngredients& w = open();
  plate.disableUnder(w);
  w.Combo4.setText("Fennel");
  w.cmdCategoryAdd.press();
  w.cmdOk.press();
  EXPECT_FALSE(t.app().forms().isLoaded<fraIngredients>());
  EXPECT_TRUE(plate.enabled());
  EXPECT_GE(plate.Combo3.findItem("Fennel"), 0);
  EXPECT_EQ(plate.SSTab1.tab(), 1);
}

// The ingredient editor's refill runs on every close (it finds the open
// editor itself); the supplier directory is found by its name, so it turns to
// "Items Supplied" whatever its caption, and another window captioned like it
// is left alone.
TEST_F(ItemListWindow, ClosingRefreshesTheOtherEditorsByName) {
  int refills = 0;
  t.app().state<ItemPickerRefills>().LoadIngredientEditor = [&](App&) { ++refills; };
  auto& other = t.app().forms().get<EditorWindow>();
  other.setCaption("Supplier Directory");
  other.show();
  open().cmdOk.press();
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(other.SSTab1.tab(), 0);
  auto& suppliers = t.app().forms().get<fraSuppliers>();
  suppliers.show();
  suppliers.setCaption("Suppliers");
  suppliers.SSTab1.setTab(0);
  open().cmdOk.press();
  EXPECT_EQ(refills, 2);
  EXPECT_EQ(suppliers.SSTab1.tab(), 1);
  EXPECT_EQ(other.SSTab1.tab(), 0);
}

// The right button enables "Send To Inventory List" only for an item not on
// the list; the command ticks the box and saves, in Add mode too.
TEST_F(ItemListWindow, PopupSendsToTheInventoryList) {
  auto& w = open();
  w.flxg.userClickCell(1, 1);  // Cumin, on the list
  w.flxg.userMouseDown(keys::kRightButton);
  EXPECT_FALSE(w.mnuPInventory.enabled());
  w.flxg.userClickCell(2, 1);  // Dill
  w.flxg.userMouseDown(keys::kRightButton);
  ASSERT_TRUE(w.mnuPInventory.enabled());
  w.mnuPInventory.userClick();
  EXPECT_EQ(t.text("SELECT Inventory FROM tblingredlist WHERE ingredientlist = 'Dill'"), "Yes");
  w.Command2.press();
  w.Combo4.setText("Fennel");
  w.mnuPInventory_Click();
  EXPECT_EQ(t.text("SELECT Inventory FROM tblingredlist WHERE ingredientlist = 'Fennel'"), "Yes");
}

// "Ingredient Item" puts back the name of the row last loaded, or empties the box after a clear.
TEST_F(ItemListWindow, LabelRestoresTheLoadedName) {
  auto& w = open();
  w.flxg.userClickCell(2, 1);
  w.Combo4.setText("Dil");
  w.Label1.userClick();
  EXPECT_EQ(w.Combo4.text(), "Dill");
  w.Command2.press();
  w.Combo4.setText("x");
  w.Label1.userClick();
  EXPECT_EQ(w.Combo4.text(), "");
}

// "Calculator" starts the first desktop calculator through the shell.
TEST_F(ItemListWindow, CalculatorStartsThroughTheShell) {
  open().mnuCalc2.userClick();
  ASSERT_EQ(t.shell().requests().size(), 1u);
  EXPECT_EQ(t.shell().requests()[0].target, "gnome-calculator");
}

}  // namespace
}  // namespace kelvaro
