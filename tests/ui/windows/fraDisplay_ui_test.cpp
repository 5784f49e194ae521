// The report viewer and the period filter through the real widgets: View
// All, Filter Date with By Month, April picked from the list and a typed
// year, the row buttons and OK; the pending-ticket mode refreshed by the R
// key with Shift held; a screenshot of each window.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "reports/filter/fraFilter.h"
#include "reports/viewer/fraDisplay.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ReportViewerUi : public ShopWindows {
 protected:
  ReportViewerUi() {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Month, Year, SaleType, Customer, PayMethod, Discount, Total, Status, "
        "Pickup) VALUES (9, '3/1/2008', '3', '2008', 'Dine-IN : Gst # 4, Tbl # 12', 'Ann', 'Cash', 0, 10, 'Paid', "
        "'Yes'), (10, '3/2/2008', '3', '2008', 'Pick Up', 'Bob', 'Credit Card', 0, 7.5, 'Paid', 'No'), (100, "
        "'4/2/2008', '4', '2008', 'Delivery', 'Cy', 'Bill Later', 0, 20, 'Pending', '')");
  }
  fraDisplay& showSalesView() {
    fraDisplay& viewer = show<fraDisplay>();
    viewer.showView(ReportView::AllSales);
    return viewer;
  }
};

// View All lists the tickets; Filter Date, By Month, April from the list, a
// typed year and Filter narrow them; DWN and UP move the selection; OK closes.
TEST_F(ReportViewerUi, SalesListedFilteredByMonthAndWalked) {
  fraDisplay& viewer = showSalesView();
  click(viewer.Command1);
  QTableView* grid = widget<QTableView>(viewer.flxg);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 3);  // the heading row is the view's header
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "100");
  EXPECT_EQ(grid->model()->index(2, 2).data().toString(), "Gst # 4, Tbl # 12");
  EXPECT_EQ(viewer.lblTotal.caption(), "$ 17.5");
  saveScreenshot(viewer);

  click(viewer.cmdFilter);
  auto* filter = app().forms().find<fraFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_FALSE(viewer.enabled());
  saveScreenshot(*filter);
  click(filter->Option2);
  QComboBox* months = widget<QComboBox>(filter->Combo1);
  months->showPopup();
  QAbstractItemView* list = months->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
  EXPECT_EQ(filter->Combo1.text(), "April");
  QLineEdit* year = widget<QLineEdit>(filter->Text2);
  click(filter->Text2);
  year->selectAll();  // the preset year, typed over
  QTest::keyClicks(year, "2008");
  click(filter->Command2);
  EXPECT_FALSE(app().forms().isLoaded("fraFilter"));
  EXPECT_TRUE(viewer.enabled());
  EXPECT_EQ(viewer.lblPeriod.caption(), "April, 2008");
  EXPECT_EQ(grid->model()->rowCount(), 1);

  click(viewer.Command1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
  click(viewer.cmdDown);
  settle();
  EXPECT_EQ(viewer.flxg.row(), 3);
  click(viewer.cmdUp);
  settle();
  EXPECT_EQ(viewer.flxg.row(), 2);
  EXPECT_EQ(viewer.flxg.textMatrix(2, 1), "10");

  click(viewer.cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraDisplay"));
}

// In the pending-ticket mode the R key, Shift held or not, lists the pending tickets again.
TEST_F(ReportViewerUi, PendingModeRefreshedByTheRKey) {
  fraDisplay& viewer = showSalesView();
  viewer.showPendingMode();
  click(viewer.cmdRefresh);
  EXPECT_EQ(viewer.flxg.textMatrix(1, 1), "100");
  db().execute("INSERT INTO tblreceipt (ID, PayMethod, Total, Status) VALUES (101, 'Bill Later', 5, 'Pending')");
  click(viewer.flxg);
  press(Qt::Key_R, Qt::ShiftModifier);
  EXPECT_EQ(viewer.flxg.textMatrix(1, 1), "101");
  EXPECT_FALSE(viewer.Frame1.visible());
  EXPECT_FALSE(viewer.cmdPrint.visible());
}

// The R key follows the viewer's mode, not whether REFRESH happens to be
// shown: REFRESH hidden in the pending-ticket mode, or shown in the sales
// view, changes nothing.
TEST_F(ReportViewerUi, RKeyFollowsTheModeNotRefreshShown) {
  const struct {
    bool pendingMode;
    bool refreshShown;
    const char* firstRow;  // after the R key
  } cases[] = {{true, false, "101"}, {false, true, "100"}};
  for (const auto& c : cases) {
    fraDisplay& viewer = showSalesView();
    if (c.pendingMode) viewer.showPendingMode();
    click(c.pendingMode ? viewer.cmdRefresh : viewer.Command1);
    viewer.cmdRefresh.setVisible(c.refreshShown);
    db().execute("INSERT INTO tblreceipt (ID, PayMethod, Total, Status) VALUES (101, 'Bill Later', 5, 'Pending')");
    click(viewer.flxg);
    press(Qt::Key_R);
    EXPECT_EQ(viewer.flxg.textMatrix(1, 1), c.firstRow) << c.pendingMode;
    db().execute("DELETE FROM tblreceipt WHERE ID = 101");
    viewer.unload();
  }
}

// Filter serves the view that opened it, whatever its caption reads: made
// to read the inventory report (which has no month) or the expenses, By
// Month still lists the viewer's sales.
TEST_F(ReportViewerUi, FilterServesItsViewWhateverItsCaption) {
  for (const char* caption : {"View : Inventory Report", "Expenses"}) {
    fraDisplay& viewer = showSalesView();
    click(viewer.cmdFilter);
    auto* filter = app().forms().find<fraFilter>();
    ASSERT_NE(filter, nullptr);
    filter->setCaption(caption);
    click(filter->Option2);
    filter->Combo1.setListIndex(3);
    filter->Text2.setText("2008");
    click(filter->Command2);
    EXPECT_FALSE(app().forms().isLoaded("fraFilter")) << caption;
    EXPECT_FALSE(app().forms().isLoaded("fraShop")) << caption;
    EXPECT_EQ(viewer.lblPeriod.caption(), "April, 2008") << caption;
    EXPECT_EQ(viewer.flxg.textMatrix(1, 1), "100") << caption;
    viewer.unload();
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
