// The menu chooser through the real widgets: the server picks the second menu
// from the list, memorizes it and presses OK; the order pad opens on it.
#include <QComboBox>
#include <QPushButton>

#include "sales/fraMenuSelect.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "tickets/customers/fraCustomerSearch3.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class MenuSelectUi : public ShopWindows {};

TEST_F(MenuSelectUi, ServerPicksAMenuAndMemorizesIt) {
  db().execute("INSERT INTO tblQMenu (MenuID, Menu) VALUES ('2', 'Lunch'), ('3', 'Dinner')");
  db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (2, 'Burgers')");
  db().execute("INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES (5, 'Cheese Burger', 6.5, 'T', "
               "'Burgers', '2')");
  SalesScreen& sales = show<fraSales2>();
  click(sales.cmdMgr);
  click(sales.cmdNewSale);
  fraSaleType& saleType = app().forms().get<fraSaleType>();
  click(saleType.cmdTakeout);  // the pick-up customer step opens; its Next presses the chooser's OK
  settle();
  click(app().forms().get<fraCustomerSearch3>().cmdNext2);
  settle();
  fraMenuSelect& chooser = app().forms().get<fraMenuSelect>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(chooser)));
  EXPECT_EQ(widget<QPushButton>(chooser.cmdMenu1)->text(), "DINNER");
  EXPECT_EQ(widget<QPushButton>(chooser.cmdMenu2)->text(), "LUNCH");
  EXPECT_TRUE(widget<QPushButton>(chooser.cmdCancel)->isVisible());

  click(chooser.cmdMenu1);
  auto* list = widget<QComboBox>(chooser.cboSelect);
  ASSERT_NE(list, nullptr);
  click(chooser.cboSelect);
  press(Qt::Key_Down);  // DINNER to LUNCH in the list
  EXPECT_EQ(app().state<SaleInProgress>().chosenMenu, 2);
  click(chooser.cmdMemory);
  EXPECT_TRUE(app().state<SaleInProgress>().saleMemory);
  EXPECT_TRUE(sales.mnuMemorize.checked());
  saveScreenshot(chooser);

  click(chooser.Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraMenuSelect"));
  fraQuick* pad = app().forms().find<fraQuick>();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->caption(), "LUNCH MENU");
  EXPECT_EQ(pad->cmdItem(1).caption(), "CHEESE BURGER");
}

}  // namespace
}  // namespace kelvaro::ui::testing
