// The starting-inventory adjustment through the real widgets: a month of the
// viewer's inventory report double-clicked, the amount typed over, Enter for
// Adjust; the month's start stored, its other figures kept, the viewer usable.
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "inventory/fraInventory.h"
#include "reports/viewer/fraDisplay.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class InventoryEditUi : public ShopWindows {
 protected:
  InventoryEditUi() {
    db().executeScript(
        "INSERT INTO tblreport (id, Month, Year, Period, InvStart, InvCost, InvBudget, InvPercent) VALUES "
        "(4, '2', 2008, 22008, 700, 900, 1000, 90), (5, '3', 2008, 32008, 900, 950, 1000, 95);");
    closeDb();
  }
};

TEST_F(InventoryEditUi, AdjustTheStartOfAMonth) {
  auto& viewer = show<fraDisplay>();
  viewer.setCaption("View : Inventory Report");
  click(viewer.Command1);
  ASSERT_EQ(viewer.flxg.rows(), 3);
  auto* grid = widget<QTableView>(viewer.flxg);
  const QPoint march = grid->visualRect(grid->model()->index(1, 0)).center();  // grid row 2: the heads are row 0
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, march);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, march);
  settle();
  auto* edit = app().forms().find<fraInventory>();
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(window(*edit), nullptr);
  EXPECT_FALSE(viewer.enabled());
  EXPECT_EQ(widget<QLineEdit>(edit->txtStart)->text(), "900");
  click(edit->txtStart);
  press(Qt::Key_A, Qt::ControlModifier);
  type(edit->txtStart, "875.25");
  saveScreenshot(*edit);
  press(Qt::Key_Return);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraInventory"));
  EXPECT_TRUE(viewer.enabled());
  EXPECT_EQ(text("SELECT InvStart || ' ' || InvCost || ' ' || Period FROM tblreport WHERE id = 5"),
            "875.25 950.0 32008");
  EXPECT_EQ(viewer.flxg.textMatrix(2, 2), "$  875.25");
  EXPECT_EQ(viewer.lblPeriod.caption(), "All Years");
}

}  // namespace
}  // namespace kelvaro::ui::testing
