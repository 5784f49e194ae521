// The menu-item sales analysis through the real widgets: opened from the
// back-office menu on today's summary, FULL VIEW with its size rows, the
// units strip, View All Dates, the period filter by year, and OK; a
// screenshot of the window; a menu picked from the menu box, listed by its
// tabs for the day and for all dates, and "All Menus" again.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "platform/value/dates.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/backoffice/fraReportMenu.h"
#include "reports/filter/fraFilter.h"
#include "core/database/business_type.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ItemSalesUi : public ShopWindows {
 protected:
  ItemSalesUi() : ShopWindows(ScriptedSetup{.now = JoinDateTime({2026, 3, 7, 10, 0, 0})}) {
    app().state<BusinessType>().strBusinessType = "Restaurant";
    db().execute(
        "INSERT INTO tblplates (id, plate, portion, pizza) VALUES (1, 'Cola', 'T', 'No'), (2, 'Burger', 'F', 'No'), "
        "(3, 'Veggie', 'F', 'Yes')");
    db().execute(
        "INSERT INTO tblsales (ID, Invoice, Date, Month, Year, Item, Quantity, Cost, Total, Salestax, ParentID) "
        "VALUES (1, 1, '3/7/2026', '3', '2026', 'Cola [sml]', 2, '1', 3, 0, 1), (2, 1, '3/7/2026', '3', '2026', "
        "'Burger', 1, '2.50', 8.64, 0.64, 2), (3, 2, '1/2/2025', '1', '2025', 'Burger', 6, '15', 48, 0, 2), (4, 2, "
        "'3/7/2026', '3', '2026', 'PIZZA : Veggie', 1, '3', 11, 0, 3)");
  }
};

TEST_F(ItemSalesUi, TodayFullViewSortedThenAllDatesAndAYear) {
  fraReportMenu& menu = show<fraReportMenu>();
  click(menu.cmdItemSales);
  auto* window = app().forms().find<fraDisplay2>();
  ASSERT_NE(window, nullptr);
  settle();
  QTableView* grid = widget<QTableView>(window->flxg);
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(menu.enabled());
  EXPECT_EQ(window->lblPeriod.caption(), "3/7/2026");
  EXPECT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(window->flxg.textMatrix(1, 0), "Burger");
  EXPECT_EQ(window->flxg.textMatrix(2, 1), "2");
  EXPECT_EQ(widget<QLabel>(window->lblSales)->text(), "22.00");

  click(window->cmdFull);
  EXPECT_EQ(window->cmdFull.backColor(), colors::kLightCyan);
  EXPECT_EQ(grid->model()->rowCount(), 8);
  click(window->cmdCount);
  EXPECT_EQ(window->flxg.textMatrix(1, 0), "Cola [sml]");
  saveScreenshot(*window);

  click(window->Command1);
  EXPECT_EQ(window->lblPeriod.caption(), "ALL");
  EXPECT_EQ(window->flxg.textMatrix(1, 0), "Burger");
  EXPECT_EQ(window->flxg.textMatrix(1, 1), "7");

  click(window->cmdFilter);
  auto* filter = app().forms().find<fraFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_FALSE(window->enabled());
  click(filter->Option3);
  QLineEdit* year = widget<QLineEdit>(filter->Text1);
  click(filter->Text1);
  year->selectAll();
  QTest::keyClicks(year, "2025");
  click(filter->Command2);
  EXPECT_TRUE(window->enabled());
  EXPECT_EQ(window->lblPeriod.caption(), "2025");
  EXPECT_EQ(window->lblTotal.caption(), "6");

  click(window->cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraDisplay2"));
  EXPECT_TRUE(menu.enabled());
}

TEST_F(ItemSalesUi, OneMenuByTabsThenAllMenus) {
  db().execute("INSERT INTO tblQMenu (Menu, MenuID) VALUES ('Lunch', 2)");
  db().execute("UPDATE tblplates SET menuid = '2', quick = CASE id WHEN 1 THEN 'Drinks' ELSE 'Mains' END WHERE id < 3");
  fraReportMenu& menu = show<fraReportMenu>();
  click(menu.cmdItemSales);
  auto* window = app().forms().find<fraDisplay2>();
  ASSERT_NE(window, nullptr);
  settle();
  QComboBox* menus = widget<QComboBox>(window->cboMenuSelect);
  ASSERT_NE(menus, nullptr);
  const auto pick = [&](int entry) {
    menus->showPopup();
    QAbstractItemView* list = menus->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(entry, 0)).center());
    settle();
  };
  pick(1);
  EXPECT_EQ(window->cboMenuSelect.text(), "Lunch");
  EXPECT_FALSE(widget<QPushButton>(window->cmdFull)->isVisible());
  QTableView* grid = widget<QTableView>(window->flxg);
  EXPECT_EQ(grid->model()->rowCount(), 5);
  EXPECT_EQ(window->flxg.textMatrix(1, 0), "[DRINKS]");
  EXPECT_EQ(window->flxg.textMatrix(2, 1), "2");
  EXPECT_EQ(window->flxg.textMatrix(3, 0), std::string(61, '-'));
  EXPECT_EQ(window->flxg.textMatrix(5, 0), "Burger");
  EXPECT_EQ(window->flxg.textMatrix(5, 1), "1");
  saveScreenshot(*window, "fraDisplay2_menu");

  click(window->Command1);
  EXPECT_EQ(window->flxg.textMatrix(5, 1), "7");
  EXPECT_EQ(widget<QLabel>(window->lblTotal)->text(), "9");

  pick(0);
  EXPECT_TRUE(widget<QPushButton>(window->cmdFull)->isVisible());
  EXPECT_EQ(window->cmdStd.backColor(), colors::kLightCyan);
  EXPECT_EQ(grid->model()->rowCount(), 3);
}

}  // namespace
}  // namespace kelvaro::ui::testing
