// The directions editor through its real widgets: opened from the recipe
// window, a step typed and stored with Enter, a step clicked and moved down
// with the spin arrow, and OK, after which the recipe window lists them.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "recipes/fraDirections.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class DirectionsUi : public ShopWindows {
 protected:
  DirectionsUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Pie', 6);"
        "INSERT INTO tbldirections (directionsid, RecipeID, recipeid2, Steps, steps2, Directions) VALUES "
        "(1, 1, '1', 1, 1, 'Mix.'), (2, 1, '1', 2, 2, 'Bake.');");
    closeDb();
  }
  void clickCell(const Grid& grid, int row, int col) {
    auto* view = widget<QTableView>(grid);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, col)).center());
  }
};

TEST_F(DirectionsUi, AddMoveAndClose) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  click(w.cmdDirections);
  auto* editor = app().forms().find<fraDirections>();
  ASSERT_NE(editor, nullptr);
  settle();
  EXPECT_FALSE(w.enabled());
  EXPECT_EQ(widget<QLineEdit>(editor->Text3)->text(), "3");
  saveScreenshot(*editor);

  // The focus starts in the directions box; Enter stores the step.
  type(editor->Text1, "Serve.");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(text("SELECT group_concat(Steps || Directions, ',') FROM tbldirections"), "1Mix.,2Bake.,3Serve.");
  EXPECT_EQ(editor->flxg.rows(), 4);

  // Step 1 clicked, then the down arrow: the texts change places.
  clickCell(editor->flxg, 1, 1);
  EXPECT_EQ(editor->cmdAdd.caption(), "Update");
  auto arrows = widget(editor->UpDown1)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  QTest::mouseClick(arrows[1], Qt::LeftButton);
  settle();
  EXPECT_EQ(text("SELECT group_concat(Directions, ',') FROM tbldirections"), "Bake.,Mix.,Serve.");
  EXPECT_EQ(editor->flxg.rowSel(), 2);

  click(editor->Command2);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraDirections"));
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(w.flxg2.textMatrix(3, 1), "Serve.");
}

}  // namespace
}  // namespace kelvaro::ui::testing
