// The combination item window and its picker: the picker offers the first
// ten choices of the row's meal in their own places; a pick with OK renames
// the part's ticket line at once; Cancel, or OK without a pick, changes
// nothing; ">>" opens the modifier window on the part's line.
#include "sales/fraCSubmenu.h"
#include "sales/fraSubmenu.h"
#include "sales/sale_in_progress.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

class CombinationItem : public ::testing::Test {
 protected:
  CombinationItem() {
    shop.db().execute("INSERT INTO tblcombo (id, combo, opt1, opt2, opt3, opt4, opt11) VALUES "
                      "(2, 'Sides', 'Fries', 'Salad', ' ', 'Onion Rings', 'Rice')");
    shop.db().execute("INSERT INTO tblsubmenu (PlateID, Prep1) VALUES ('9', 'Extra Crispy')");
    shop.db().execute("INSERT INTO tblsales (ID, Invoice, Item, Quantity, UnitPrice, Total, Parent) VALUES "
                      "(40, 1, 'MEAL', 1, 9, 9, 0), (41, 1, '> fries', 1, 0, 0, 40)");
    // The ticket open on the sales screen, as read there.
    shop.db().execute("INSERT INTO tblreceipt (ID, Date) VALUES (1, '12/16/2026')");
    SaleInProgress& sale = shop.app().state<SaleInProgress>();
    sale.invoice = 1;
    sale.readAs = TicketState{};
    parts.show();
    parts.cboCombi(2).setText("sides");
    parts.cmdItem(2).setCaption("Fries");
    parts.setPart(2, 41, "9", "> fries");
  }
  std::string partLine() { return shop.db().scalar("SELECT Item FROM tblsales WHERE ID = 41").toTextOrEmpty(); }
  SalesShop shop;
  fraCSubmenu& parts = shop.app().forms().get<fraCSubmenu>();
};

TEST_F(CombinationItem, PickRenamesThePartLine) {
  parts.cmdItem(2).press();
  auto* picker = shop.app().forms().find<fraCEdit>();
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(parts.enabled());
  const char* captions[] = {"Fries", "Salad", "", "Onion Rings", "", "", "", "", "", ""};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(picker->cmdItem(i).caption(), captions[i]) << i;
  picker->cmdItem(1).press();
  picker->cmdItem(3).press();
  EXPECT_EQ(picker->cmdItem(1).backColor(), colors::kWhite);
  EXPECT_EQ(picker->lblItem.caption(), "Onion Rings");
  picker->cmdOk.press();
  EXPECT_FALSE(shop.app().forms().isLoaded("fraCEdit"));
  EXPECT_TRUE(parts.enabled());
  EXPECT_EQ(parts.cmdItem(2).caption(), "Onion Rings");
  EXPECT_EQ(partLine(), "> onion rings");
}

// The picker gives the choice pressed, whatever its button and label were given since.
TEST_F(CombinationItem, PickIsTheChoicePressed) {
  parts.cmdItem(2).press();
  fraCEdit& picker = *shop.app().forms().find<fraCEdit>();
  picker.cmdItem(1).setCaption("Gravel");
  picker.cmdItem(1).press();
  picker.lblItem.setCaption("Rice");
  picker.cmdOk.press();
  EXPECT_EQ(parts.cmdItem(2).caption(), "Salad");
  EXPECT_EQ(partLine(), "> salad");
}

TEST_F(CombinationItem, CancelOrNoPickChangesNothing) {
  for (bool cancel : {true, false}) {
    parts.cmdItem(2).press();
    fraCEdit& picker = *shop.app().forms().find<fraCEdit>();
    (cancel ? picker.cmdCancel : picker.cmdOk).press();
    EXPECT_EQ(parts.cmdItem(2).caption(), "Fries") << cancel;
    EXPECT_EQ(partLine(), "> fries") << cancel;
  }
  parts.cboCombi(5).setText("Drinks");  // a meal the combinations don't hold
  parts.cmdItem(5).press();
  EXPECT_FALSE(shop.app().forms().isLoaded("fraCEdit"));
}

TEST_F(CombinationItem, ModifiersOfThePart) {
  parts.cmdCombi(2).press();
  auto* window = shop.app().forms().find<fraSubmenu>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->caption(), "Submenu");
  EXPECT_EQ(window->lblSID.caption(), "41");
  EXPECT_EQ(window->cboItem.text(), "SIDES");
  EXPECT_EQ(window->txtItem(1).text(), "Extra Crispy");
  window->cmdCancel.press();
  EXPECT_TRUE(parts.enabled());
}

}  // namespace
}  // namespace kelvaro
