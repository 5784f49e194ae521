// The pizza order pad through the real widgets, in both its hosts: on the
// order pad the server touches a pizza, its size, a preparation, toppings on
// the whole pizza and on half A (the Add tab's second page too) and NEXT >>;
// then the sales screen's Edit Menu Item opens the pizza window on that
// pizza, another topping is added with FINISH, and the sales screen is
// usable again.
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "sales/fraPizza.h"
#include "sales/fraQuick.h"
#include "sales/sales_screen.h"
#include "ui/windows/dine_in_sale.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PizzaUi : public ShopWindows {
 protected:
  PizzaUi() {
    db().execute("UPDATE tblstatus SET salestax = '10'");
    db().execute("UPDATE tblPizza SET Lrg = '1.50', HLrg = '0.75', Prep1 = 'Well Done', Item1 = 'Olives', "
                 "Item2 = 'Ham', Item12 = 'Anchovies'");
    db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Pizza')");
    db().execute("INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, Pizza, Small, Large) VALUES "
                 "(8, 'Margherita', 10, 'T', 3, 'Pizza', '1', 'Yes', '8', '14')");
  }
  void clickTab(const TabControl& tabs, int tab) {
    auto* bar = widget(tabs)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
};

TEST_F(PizzaUi, ServerBuildsAPizzaAndAddsAToppingLater) {
  fraQuick* started = StartDineInSale(*this);
  ASSERT_NE(started, nullptr);
  fraQuick& quick = *started;
  PizzaPad& pad = quick.pizza;
  click(quick.cmdItem(1));
  ASSERT_TRUE(widget(pad.lblItempz)->isVisible());
  EXPECT_TRUE(widget<QLabel>(pad.Label1pz)->isVisible());
  EXPECT_FALSE(widget<QPushButton>(pad.cmdMediumpz)->isVisible());
  click(pad.cmdLargepz);
  EXPECT_EQ(widget<QLabel>(pad.lblItempz)->text(), "PIZZA : MARGHERITA [lrg]");
  click(pad.cmdPreppz(1));
  clickTab(pad.SSTab1pz, 1);
  click(pad.cmdAddItem(1));
  click(pad.cmdAddA(2));
  click(pad.cmdDown2);
  click(pad.cmdAddItem(12));
  click(pad.cmdAddItem(12));
  EXPECT_EQ(widget<QPushButton>(pad.cmdQnt(12))->text(), "2");
  saveScreenshot(quick, "fraQuick-pizza");
  click(pad.cmdOkpz);
  EXPECT_FALSE(quick.Frame2(3).visible());
  EXPECT_EQ(text("SELECT group_concat(Item || '|' || UnitPrice, ',') FROM (SELECT * FROM tblsales ORDER BY ID)"),
            "PIZZA : MARGHERITA [lrg]|14.0,  >> prep: well done|0.0,  >> olives|1.5,  >> 1/2A; ham|0.75,"
            "  >> anchovies|3.0");

  click(quick.Command2);
  settle();
  SalesScreen& sales = app().forms().get<fraSales2>();
  auto* grid = widget<QTableView>(sales.flxg);
  ASSERT_NE(grid, nullptr);
  int pizzaRow = 0;
  while (pizzaRow < grid->model()->rowCount() &&
         grid->model()->index(pizzaRow, 0).data().toString() != "PIZZA : MARGHERITA [lrg]")
    ++pizzaRow;
  const QPoint pizzaLine = grid->visualRect(grid->model()->index(pizzaRow, 0)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pizzaLine);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, pizzaLine);  // Edit Menu Item
  fraPizza* window = app().forms().find<fraPizza>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window(*window)));
  EXPECT_FALSE(sales.enabled());
  EXPECT_FALSE(widget<QPushButton>(window->pad.cmdSmallpz)->isVisible());
  click(window->pad.cmdAddB(2));
  saveScreenshot(*window);
  click(window->pad.cmdOkpz);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraPizza"));
  EXPECT_TRUE(sales.enabled());
  EXPECT_EQ(text("SELECT Item || '|' || UnitPrice FROM tblsales ORDER BY ID DESC LIMIT 1"), "  >> 1/2B; ham|0.75");
}

}  // namespace
}  // namespace kelvaro::ui::testing
