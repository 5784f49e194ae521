// The starting-inventory adjustment through the real widgets: a month of the
// viewer's inventory report double-clicked, the amount typed over, Enter for
// Adjust; the month's start stored, its other figures kept, the viewer usable.
// Left by Cancel, Esc or its close box it stores nothing and gives the viewer
// back; over another terminal's change it stores nothing, says so and the
// viewer lists the months as they stand.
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

  // The viewer's inventory report listed, March double-clicked and 875.25
  // typed over its start.
  fraInventory* openMarch() {
    viewer_ = &show<fraDisplay>();
    viewer_->showView(ReportView::InventoryReport);
    click(viewer_->Command1);
    EXPECT_EQ(viewer_->flxg.rows(), 3);
    auto* grid = widget<QTableView>(viewer_->flxg);
    const QPoint march = grid->visualRect(grid->model()->index(1, 0)).center();  // grid row 2: the heads are row 0
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, march);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, march);
    settle();
    auto* edit = app().forms().find<fraInventory>();
    if (edit == nullptr || window(*edit) == nullptr) {
      ADD_FAILURE() << "the adjustment did not open";
      return nullptr;
    }
    EXPECT_FALSE(viewer_->enabled());
    EXPECT_EQ(widget<QLineEdit>(edit->txtStart)->text(), "900");
    click(edit->txtStart);
    press(Qt::Key_A, Qt::ControlModifier);
    type(edit->txtStart, "875.25");
    return edit;
  }

  fraDisplay* viewer_ = nullptr;
};

TEST_F(InventoryEditUi, AdjustTheStartOfAMonth) {
  fraInventory* edit = openMarch();
  ASSERT_NE(edit, nullptr);
  saveScreenshot(*edit);
  press(Qt::Key_Return);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraInventory"));
  EXPECT_TRUE(viewer_->enabled());
  EXPECT_EQ(text("SELECT InvStart || ' ' || InvCost || ' ' || Period FROM tblreport WHERE id = 5"),
            "875.25 950.0 32008");
  EXPECT_EQ(viewer_->flxg.textMatrix(2, 2), "$  875.25");
  EXPECT_EQ(viewer_->lblPeriod.caption(), "All Years");
}

// Another terminal adjusted March after the viewer listed it: Enter stores
// nothing, the user is told, and the viewer, given back, shows March's start
// as it stands.
TEST_F(InventoryEditUi, AStartChangedElsewhereIsNotWrittenOver) {
  fraInventory* edit = openMarch();
  ASSERT_NE(edit, nullptr);
  db().execute("UPDATE tblreport SET InvStart = 910 WHERE id = 5");
  closeDb();
  press(Qt::Key_Return);
  settle();
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().text,
            "This month was changed at another terminal while it was shown: nothing was stored. The months are "
            "shown as they now stand.");
  EXPECT_FALSE(app().forms().isLoaded("fraInventory"));
  EXPECT_TRUE(viewer_->enabled());
  EXPECT_EQ(text("SELECT InvStart FROM tblreport WHERE id = 5"), "910");
  EXPECT_EQ(viewer_->flxg.textMatrix(2, 2), "$  910.00");
}

// The ways out of the adjustment but Adjust.
enum class Leave { Cancel, Escape, CloseBox };

class InventoryEditLeftUi : public InventoryEditUi, public ::testing::WithParamInterface<Leave> {};

TEST_P(InventoryEditLeftUi, StoresNothingAndGivesTheViewerBack) {
  fraInventory* edit = openMarch();
  ASSERT_NE(edit, nullptr);
  switch (GetParam()) {
    case Leave::Cancel:
      click(edit->cmdCancel);
      break;
    case Leave::Escape:
      press(Qt::Key_Escape);
      break;
    case Leave::CloseBox:
      window(*edit)->close();
      break;
  }
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraInventory"));
  EXPECT_TRUE(viewer_->enabled());
  EXPECT_TRUE(dialogs().messages().empty());
  EXPECT_EQ(text("SELECT InvStart FROM tblreport WHERE id = 5"), "900");
  EXPECT_EQ(viewer_->flxg.textMatrix(2, 2), "$  900.00");
  // The viewer opens the month again.
  auto* grid = widget<QTableView>(viewer_->flxg);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
  settle();
  ASSERT_NE(app().forms().find<fraInventory>(), nullptr);
  EXPECT_EQ(widget<QLineEdit>(app().forms().find<fraInventory>()->txtStart)->text(), "900");
}

INSTANTIATE_TEST_SUITE_P(Ways, InventoryEditLeftUi, ::testing::Values(Leave::Cancel, Leave::Escape, Leave::CloseBox),
                         [](const ::testing::TestParamInfo<Leave>& way) {
                           switch (way.param) {
                             case Leave::Cancel:
                               return "Cancel";
                             case Leave::Escape:
                               return "Escape";
                             case Leave::CloseBox:
                               return "CloseBox";
                           }
                           return "";
                         });

}  // namespace
}  // namespace kelvaro::ui::testing
