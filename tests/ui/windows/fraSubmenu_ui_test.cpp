// The modifier window through the real widgets: Edit Menu Item on a ticket
// line opens it on the item's definition; the server chooses a preparation,
// gives another preparation a mix on the mix page, takes a removal and a
// priced extra (typing its price) and presses OK: the lines are on the ticket
// and the sales screen is usable again.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "sales/fraSubmenu.h"
#include "sales/sales_screen.h"
#include "ui/windows/dine_in_sale.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class SubmenuUi : public ShopWindows {};

TEST_F(SubmenuUi, ServerAddsModifiersToALine) {
  db().execute("INSERT INTO tblplates (id, plate, price, Tax, cost) VALUES (5, 'Wings', 6, 'F', 2)");
  db().execute("INSERT INTO tblSubmenu (PlateID, Prep1, Prep2, Remove1, Extra1, ExtraP1, Mix1, Mix2) VALUES "
               "('5', 'Crispy', 'Wings', 'Celery', 'Dip', '0.75', 'Honey', 'Hot')");
  ASSERT_NE(StartDineInSale(*this), nullptr);
  SalesScreen& sales = app().forms().get<fraSales2>();
  app().forms().get("fraQuick")->unload();
  settle();
  db().execute("INSERT INTO tblsales (ID, Invoice, Date, Item, UnitPrice, Quantity, Total, Salestax, ParentID, Parent, "
               "Submenu, ID2) VALUES (57, 1, '12/17/2026', 'WINGS', 6, 1, 6, 0, 5, 0, '5', '57')");
  sales.cmdCombo.press();  // shows the ticket again
  auto* grid = widget<QTableView>(sales.flxg);
  ASSERT_NE(grid, nullptr);
  const QPoint line = grid->visualRect(grid->model()->index(0, 0)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, line);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, line);
  fraSubmenu* window = app().forms().find<fraSubmenu>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window(*window)));
  EXPECT_EQ(widget<QLineEdit>(window->txtItem(1))->text(), "Crispy");

  click(window->cmdChoose(1));
  click(window->cmdPrep(2));
  click(window->cmdMix(2));
  type(window->txtMixItem, "4");
  saveScreenshot(*window, "fraSubmenu-mix");
  click(window->cmdMixNext);
  EXPECT_EQ(widget<QLineEdit>(window->txtItem(2))->text(), "4 Hot");
  click(window->cmd2);
  click(window->cmdChoose(9));
  click(window->cmd4);
  click(window->cmdChoose(25));
  click(window->txtPrice(1));
  press(Qt::Key_A, Qt::ControlModifier);
  type(window->txtPrice(1), "1.25");
  saveScreenshot(*window);
  click(window->cmdOk);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraSubmenu"));
  EXPECT_TRUE(sales.enabled());
  EXPECT_EQ(text("SELECT group_concat(Item || '|' || UnitPrice, ',') FROM (SELECT * FROM tblsales WHERE Parent = 57 "
                 "ORDER BY ID)"),
            "  >> crispy|0.0,  >> 4 hot|0.0,  >> no celery|0.0,  >> dip|1.25");
}

}  // namespace
}  // namespace kelvaro::ui::testing
