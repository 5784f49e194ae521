// The item list window through its real widgets: a user adds an item with
// "Actual Cost", picks a grid row, changes its cost and steps on with Down,
// and deletes it.
#include <QLineEdit>
#include <QTableView>

#include "inventory/fraIngredients.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ItemListUi : public ShopWindows {
 protected:
  ItemListUi() {
    db().executeScript(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice, Cost, Unit) VALUES "
        "('500', 'B1', 'butter', 4, 1, 'lb'), ('501', 'C1', 'cheddar', 6, 3, 'lb');"
        "UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid IN ('500', '501');");
    closeDb();
  }
  // A click on a data cell (the view's rows start under the header row).
  void clickCell(const Grid& grid, int row, int col) {
    auto* view = widget<QTableView>(grid);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, col)).center());
  }
};

TEST_F(ItemListUi, AddPickUpdateStepAndDelete) {
  fraIngredients& form = show<fraIngredients>();
  ASSERT_EQ(form.flxg.rows(), 3);
  // A new item; the type-ahead of the name box keeps what was typed.
  type(form.txtItemID, "F1");
  type(form.Combo4, "flour");
  EXPECT_EQ(form.Combo4.text(), "flour");
  type(form.txtUnitS, "4 lbs");
  type(form.txtUnitP, "10");
  click(form.Command1);
  EXPECT_EQ(widget<QLineEdit>(form.txtCost)->text(), "2.50");
  type(form.Combo1, "lbs");
  click(form.cmdCategoryAdd);
  EXPECT_EQ(text("SELECT Cost || '|' || Unit FROM tblingredlist WHERE ingredientlist = 'flour'"), "2.5|lb");
  ASSERT_EQ(form.flxg.rows(), 4);

  // Row 2 (Cheddar): a new cost typed over the old one, then Down saves and steps.
  clickCell(form.flxg, 2, 1);
  EXPECT_EQ(form.cmdCategoryAdd.caption(), "Update");
  EXPECT_EQ(form.Combo4.text(), "Cheddar");
  click(form.txtCost);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(form.txtCost, "3.5");
  press(Qt::Key_Down);
  EXPECT_EQ(text("SELECT Cost FROM tblingredlist WHERE ItemID = 'C1'"), "3.5");
  EXPECT_EQ(form.Combo4.text(), "Flour");
  EXPECT_EQ(form.lblRow.caption(), "3");

  saveScreenshot(form);
  dialogs().answer(MsgAnswer::Yes);
  click(form.cmdCategoryDelete);
  EXPECT_EQ(dialogs().messages().back().text, "Are you sure you want to delete this Ingredient?");
  EXPECT_EQ(text("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'flour'"), "0");
  EXPECT_EQ(form.flxg.rows(), 3);
}

}  // namespace
}  // namespace kelvaro::ui::testing
