// The modifier pages keep which rows are chosen typed: a square, a size
// button or a pizza mark painted from outside chooses nothing, and what the
// user pressed is written whatever colour its button shows since.
#include "catalog/menu_item_records.h"
#include "sales/fraPizza.h"
#include "sales/fraQuick.h"
#include "sales/fraSubmenu.h"
#include "sales/sale_in_progress.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// The order pad's option frame on a burger with two extras: the pressed
// extra is written, the painted one not, whatever colours they show.
TEST(ModifierPages, OptionFrameWritesThePressedRowsNotThePaintedOnes) {
  SalesShop shop;
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Burgers')");
  shop.db().execute("INSERT INTO tblplates (id, plate, price, quick, menuID) VALUES (5, 'Burger', 4, 'Burgers', '1')");
  shop.db().execute("INSERT INTO tblSubmenu (PlateID, Extra1, ExtraP1, Extra2, ExtraP2) VALUES ('5', 'Bacon', '2', 'Egg', '1')");
  shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
  shop.showTicket(3);
  shop.app().state<SaleInProgress>().chosenMenu = 1;
  fraQuick& pad = shop.app().forms().get<fraQuick>();
  pad.cmdItem(1).press();
  ASSERT_TRUE(pad.Frame2(0).visible());
  pad.cmdChoose(25).press();
  pad.cmdChoose(25).setBackColor(colors::kWhite);
  pad.cmdChoose(26).setBackColor(colors::kBlack);
  pad.cmdOk.press();
  EXPECT_EQ(shop.text("SELECT group_concat(Item, ',') FROM (SELECT Item FROM tblsales ORDER BY ID)"),
            "BURGER,  >> bacon");
}

// The modifier window on a sales-screen line writes the pressed extra, not
// one painted black.
TEST(ModifierPages, ModifierWindowWritesThePressedRowsNotThePaintedOnes) {
  SalesShop shop;
  shop.db().execute("INSERT INTO tblSubmenu (PlateID, Extra1, ExtraP1, Extra2, ExtraP2) VALUES ('5', 'Bacon', '2', 'Egg', '1')");
  shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
  shop.db().execute("INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, Parent, ID2)"
                    " VALUES (57, 3, 'BURGER', 4, 2, 8, 0, 0, '57')");
  shop.showTicket(3);
  fraSubmenu& window = shop.app().forms().get<fraSubmenu>();
  window.setUse(fraSubmenu::Use::Ordering);
  window.orderFor("57", "5");
  window.cmdRefresh_Click();
  window.cmdChoose(25).press();
  window.cmdChoose(25).setBackColor(colors::kWhite);
  window.cmdChoose(26).setBackColor(colors::kBlack);
  window.cmdOk.press();
  EXPECT_EQ(shop.text("SELECT group_concat(Item||'|'||Total, ',') FROM (SELECT * FROM tblsales WHERE Parent = 57 ORDER BY ID)"),
            "  >> bacon|4.0");
}

// The pizza pad writes the size, preparation and toppings pressed; marks
// painted on other buttons are no choice.
TEST(ModifierPages, PizzaPadWritesThePressedMarksNotThePaintedOnes) {
  SalesShop shop;
  shop.db().execute("UPDATE tblPizza SET Lrg = '2', Sml = '1', Prep1 = 'Well Done', Prep2 = 'Crispy',"
                    " Item1 = 'Olives', Item2 = 'Ham'");
  shop.db().execute("INSERT INTO tblplates (id, plate, price, Pizza, Small, Large) VALUES (8, 'Margherita', 10, 'Yes', '8', '14')");
  shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
  shop.db().execute("INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, Parent, ID2)"
                    " VALUES (20, 3, 'PIZZA : MARGHERITA', 10, 1, 10, 0, 0, '20')");
  shop.showTicket(3);
  PizzaPad& pad = shop.app().forms().get<fraPizza>().pad;
  pad.takeLine(20, 8, "PIZZA : MARGHERITA", "10");
  pad.sizeButton(3).press();
  pad.sizeButton(0).setBackColor(kPadSizeMark);
  pad.cmdPreppz(1).press();
  pad.cmdPreppz(1).setBackColor(kPadUnmarked);
  pad.cmdPreppz(2).setBackColor(kPadMarked);
  pad.cmdAddItem(1).press();
  pad.cmdAdd(1).setBackColor(kPadUnmarked);
  pad.cmdAddA(2).setBackColor(kPadMarked);
  EXPECT_EQ(pad.chosenSize(), 3);
  ASSERT_TRUE(pad.writePizza());
  EXPECT_EQ(shop.text("SELECT group_concat(Item||'|'||UnitPrice, ',') FROM (SELECT * FROM tblsales ORDER BY ID)"),
            "PIZZA : MARGHERITA [lrg]|14.0,  >> prep: well done|0.0,  >> olives|2.0");
}

}  // namespace
}  // namespace kelvaro
