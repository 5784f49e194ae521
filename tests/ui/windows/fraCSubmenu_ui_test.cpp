// The combination item window through the real widgets: the part's item
// button opens the picker, the user touches another choice and OK, and the
// part's ticket line carries it.
#include <QPushButton>

#include "sales/fraCSubmenu.h"
#include "sales/sale_in_progress.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CombinationItemUi : public ShopWindows {};

TEST_F(CombinationItemUi, UserSwapsAPart) {
  db().execute("INSERT INTO tblcombo (id, combo, opt1, opt2) VALUES (2, 'Sides', 'Fries', 'Onion Rings')");
  db().execute("INSERT INTO tblsales (ID, Invoice, Item, Quantity, Parent) VALUES (41, 1, '> fries', 1, 40)");
  // The ticket open on the sales screen, as read there.
  db().execute("INSERT INTO tblreceipt (ID, Date) VALUES (1, '12/16/2026')");
  app().state<SaleInProgress>().invoice = 1;
  app().state<SaleInProgress>().readAs = TicketState{};
  fraCSubmenu& parts = show<fraCSubmenu>();
  parts.cboCombi(0).setText("Sides");
  parts.cmdItem(0).setCaption("Fries");
  parts.setPart(0, 41, "", "> fries");
  click(parts.cmdItem(0));
  fraCEdit* picker = app().forms().find<fraCEdit>();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*picker)));
  EXPECT_EQ(widget<QPushButton>(picker->cmdItem(1))->text(), "Onion Rings");
  click(picker->cmdItem(1));
  saveScreenshot(*picker);
  click(picker->cmdOk);
  settle();
  EXPECT_TRUE(parts.enabled());
  EXPECT_EQ(widget<QPushButton>(parts.cmdItem(0))->text(), "Onion Rings");
  saveScreenshot(parts);
  EXPECT_EQ(text("SELECT Item FROM tblsales WHERE ID = 41"), "> onion rings");
}

}  // namespace
}  // namespace kelvaro::ui::testing
