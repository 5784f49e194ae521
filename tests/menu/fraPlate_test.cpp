// The menu item editor with the windows it reaches by name: the sales
// screen's item list refilled at closing, the recipe window's "Smart
// Fractions", and a failing write that leaves nothing half done.
#include "menu/fraPlate.h"

#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "menu/menu_item_forms.h"
#include "recipes/recipe_forms.h"
#include "recipes/recipe_window.h"
#include "sales/fraSubmenu.h"
#include "platform/app/app.h"

namespace kelvaro {
namespace {

// The part of the sales screen the editor reaches by name.
class frmStandIn : public Form {
 public:
  explicit frmStandIn(std::string name) : Form(std::move(name)) {}
  ComboBox cboSItem{this, "cboSItem"};
};

class PlateEditor : public ::testing::Test {
 protected:
  PlateEditor() {
    RegisterMenuItemForms(app().forms());
    RegisterRecipeForms(app().forms());
    app().forms().add("fraSales2", [] { return std::make_unique<frmStandIn>("fraSales2"); });
    app().forms().add<fraSubmenu>("fraSubmenu");
    app().state<ScreenLayout>().frmCurrentSales = "fraSales2";
    app().state<ScreenLayout>().frmCurrentRecipe = "frmMain2";
    OpenMainDatabase(app());
    t.db().execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
    t.db().execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (5, 'Stew', 'Main', '1', "
                   "'Entrees', 0), (3, 'Broth', 'Main', '1', 'Entrees', 0)");
    t.db().execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (3, 24, 'oz', 'Beef', 2)");
    t.dialogs().clearLog();
  }
  App& app() { return t.app(); }
  fraPlate& editor() { return app().forms().get<fraPlate>(); }
  frmStandIn& standIn(const char* name) { return static_cast<frmStandIn&>(*app().forms().get(name)); }

  testing::ShopApp t;
};

// The sales screen offers the plates as stored once the editor closes; a
// refused close (a plate being added) offers nothing new.
TEST_F(PlateEditor, ClosingRefillsTheSalesItemsWhenTheCloseGoesThrough) {
  ComboBox& items = standIn("fraSales2").cboSItem;
  editor().show();
  editor().cmdNew.press();
  EXPECT_FALSE(editor().userClose());
  EXPECT_EQ(items.listCount(), 0);
  editor().cmdCancel.press();
  ASSERT_TRUE(editor().userClose());
  ASSERT_EQ(items.listCount(), 2);
  EXPECT_EQ(items.list(0), "Broth");
  EXPECT_EQ(items.itemData(0), 3);
  EXPECT_EQ(items.list(1), "Stew");
}

// Pounds show in sixteenths while the recipe window's "Smart Fractions" is ticked.
TEST_F(PlateEditor, SmartFractionsFollowTheRecipeWindow) {
  editor().show();
  EXPECT_EQ(editor().flxg.textMatrix(1, 0), "1  1/2");  // the recipe window is not open
  static_cast<RecipeWindow&>(*app().forms().get("frmMain2")).mnuSmartFractions.setChecked(true);
  editor().lstPlate_Click();
  EXPECT_EQ(editor().flxg.textMatrix(1, 0), "1  8/16");
}

// Each line shows its quantity in the unit that suits, its cost to two
// decimals, and the total adds the costs as shown; a value stored as text
// shows as its number, a text that is no number as itself or not at all.
TEST_F(PlateEditor, LinesShowAsStoredValuesRead) {
  t.db().execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost) VALUES "
                 "(7, 'Feast', 'Main', '1', 'Entrees', 0, 1)");
  t.db().execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid, ACost) VALUES "
                 "(7, 0.25, 'lb', 'Butter', 0.6, '93', 'no'), (7, '1.5', 'Qt', 'Stock', '1.255', '12', 'yes'), "
                 "(7, NULL, 'Ea.', 'Bun', NULL, NULL, NULL), (7, 2, 'Ea.', 'Egg', 0.333, '4', 'no'), "
                 "(7, 'some', 'oz', 'Salt', 'n/a', '5', 'no'), (7, -0.5, 'gm', 'Credit', -1.005, '6', 'no'), "
                 "(7, 1250, 'ml', 'Milk', 1234567.891, '7', 'no'), (7, 0.333, 'Pints', 'Cream', 2.675, '8', 'no')");
  editor().show();
  ListBox& list = editor().lstPlate;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.itemData(i) == 7) list.setListIndex(i);
  const Grid& items = editor().flxg;
  ASSERT_EQ(items.rows(), 9);
  std::string shown;
  for (int r = 1; r < items.rows(); ++r) {
    for (int c = 0; c < 7; ++c) shown += items.textMatrix(r, c) + (c < 6 ? "|" : "\n");
    for (int c = 0; c < 6; ++c) EXPECT_EQ(editor().flxg2.textMatrix(r, c), items.textMatrix(r, c)) << r << " " << c;
  }
  EXPECT_EQ(shown,
            "4  |oz|Butter|.60|2|93|no\n"
            "1  1/2|Qt|Stock|1.26|3|12|yes\n"
            "|Ea.|Bun||4||\n"
            "2  |Ea.|Egg|.33|5|4|no\n"
            "|lb|Salt|n/a|6|5|no\n"
            "-1|gm|Credit|-1.01|7|6|no\n"
            "1  1/4|litres|Milk|1234567.89|8|7|no\n"
            "2/3|Cups|Cream|2.68|9|8|no\n");
  EXPECT_EQ(editor().lblCost.caption(), "1234571.75");
}

// The plate's fields fill their boxes, labels and ticks, each from its own
// field whatever its stored type; the cost with waste and the cost share are
// worked from them. Without lines the creator is kept as stored and the
// costs show 0.
TEST_F(PlateEditor, PlateFieldsFillTheirControls) {
  t.db().execute("INSERT INTO tblplates (id, Plate, Creator, Description, Category, Quick, Cost, Price, Waste, "
                 "Small, Medium, Regular, Large, XLarge, SmallC, MediumC, RegularC, LargeC, XLargeC, Menu, menuID, "
                 "picturepath, Tax, combo, Pizza, Portion) VALUES "
                 "(9, 'Gumbo', '  Ann  ', 'Spicy', 'Soups', 'Entrees', 4.5, '12.5', 20, '3.5', 4, '', NULL, "
                 "'6.25', '1', '1.5', '2', '2.5', '3', 'Main', '1', ' ', 'T', 'Yes', 'No', 'T'), "
                 "(11, 'Plain', '  Bo ', NULL, 'Sides', 'Entrees', 0, 0, 0, '', '', '', '', '', '', '', '', '', "
                 "'', 'Main', '2', 'pic.jpg', 'F', 'No', 'Yes', 'F')");
  t.db().execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (9, 1, 'Ea.', 'Roux', 4.5)");
  editor().show();
  fraPlate& ed = editor();
  // Picked in the list, then loaded again: the list's click also fills the
  // menu's tabs, which sets the menu id from the menu's name.
  const auto open = [&](std::int64_t id) {
    for (int i = 0; i < ed.lstPlate.listCount(); ++i)
      if (ed.lstPlate.itemData(i) == id) ed.lstPlate.setListIndex(i);
    ed.LoadPlate();
  };
  const auto shown = [&] {
    std::string text;
    for (TextBox* box : {&ed.txtPlateName, &ed.txtCreator, &ed.txtDesc}) text += box->text() + "|";
    for (ComboBox* box : {&ed.cboCategory, &ed.quick(), &ed.cboSelect}) text += box->text() + "|";
    for (TextBox* box : ed.portionPrices()) text += box->text() + ",";
    for (TextBox* box : ed.portionCosts()) text += box->text() + ",";
    for (Label* label : {&ed.lblMenuID, &ed.lblPrice, &ed.lblViewPrice, &ed.lblViewCost, &ed.lblCost, &ed.lblWaste,
                         &ed.lblCostPW, &ed.lblCostP})
      text += "|" + label->caption();
    text += "|";
    for (CheckBox* check : {&ed.Check2, &ed.chkTax, &ed.Check5, &ed.Check6, &ed.Check3})
      text += std::to_string(check->value());
    return text;
  };
  open(9);
  EXPECT_EQ(shown(), "Gumbo|Ann|Spicy|Soups|Entrees|Main|3.5,4,,,6.25,1,1.5,2,2.5,3,"
                     "|1|12.50|12.50|4.50|4.50|20|5.40|43.2|01101");
  open(11);
  EXPECT_EQ(shown(), "Plain|  Bo ||Sides|Entrees|Main|,,,,,,,,,,|2|.00|.00|0||0|0|0|10010");
}

// An item name holding a tab stays in its cell: the cost beside it is still
// the line's cost, and the total adds it.
TEST_F(PlateEditor, TabInAnItemNameKeepsTheCells) {
  t.db().execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ACost) VALUES "
                 "(3, 1, 'Ea.', 'Salt' || char(9) || 'Pepper', 0.5, 'no')");
  editor().show();
  const Grid& items = editor().flxg;
  ASSERT_EQ(items.rows(), 3);
  EXPECT_EQ(items.textMatrix(2, 2), "Salt\tPepper");
  EXPECT_EQ(items.textMatrix(2, 3), ".50");
  EXPECT_EQ(items.textMatrix(2, 6), "no");
  EXPECT_EQ(editor().lblCost.caption(), "2.50");
}

// The item picker lists the items by name with their keys as item data; a
// key that is no whole number reads as CLng reads it, or 0.
TEST_F(PlateEditor, ItemPickerKeys) {
  t.db().execute("DELETE FROM tblingredlist");
  t.db().execute("INSERT INTO tblingredlist (ingredientlist, ingredid) VALUES ('a1', '12'), ('a2', ' 12'), "
                 "('a3', '12.5'), ('a4', 'abc'), ('a5', NULL), ('a6', '0042'), ('a7', '-3'), ('a8', '13.5'), "
                 "('a9', '9999999999999999'), ('b1', '123456789012345'), ('b2', ''), ('No Cost', '5')");
  editor().show();
  const ComboBox& picker = editor().Combo3;
  std::string shown;
  for (int i = 0; i < picker.listCount(); ++i) shown += picker.list(i) + "=" + std::to_string(picker.itemData(i)) + " ";
  EXPECT_EQ(shown,
            "a1=12 a2=12 a3=12 a4=0 a5=0 a6=42 a7=-3 a8=14 a9=10000000000000000 b1=123456789012345 b2=0 "
            "...Edit Ingredients=0 ");
}

// The line and the plate's total are one write: when the total can't be
// stored, the line isn't either, and the error is reported.
TEST_F(PlateEditor, FailedTotalLeavesNoLine) {
  t.db().execute("CREATE TRIGGER refuse_cost BEFORE UPDATE OF cost ON tblplates BEGIN SELECT RAISE(ABORT, 'locked'); END");
  editor().show();
  editor().txtQuantity.setText("2");
  editor().Combo2.setText("Ea.");
  editor().Combo3.setText("Bread");
  editor().cmdAdd.press();
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].title, "Error Reporting");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblplateitems WHERE item = 'Bread'"), "0");
}

// A line costed from its item compares the unit words by one rule and costs a piece of a pack by
// the pack's size: 2 "Ea." of butter stored "each" at 1.84 cost 3.68, 1 "Ea." of napkins kept by the
// Case of 24 at 12.00 costs .50; 2 cups of sauce kept by the Gal at 8.00 cost 1.00 (16 cups a
// gallon), and 1/8 lb of brisket at 30.00 a lb 3.75, the fraction costed at its value.
TEST_F(PlateEditor, AnAttachedLineCostsByOneUnitRule) {
  t.db().execute(
      "INSERT INTO tblingredlist (ingredientlist, ingredid, Unit, ParUnit, UnitSpec, Cost) VALUES "
      "('Butter', '70', 'each', 'Case', '36', 1.84), ('Napkins', '71', 'Case', 'Case', '24', 12), "
      "('Sauce', '72', 'Gal', '', '', 8), ('Brisket', '73', 'lb', '', '', 30)");
  editor().show();
  ASSERT_NE(t.text("SELECT count(*) FROM tblplates"), "0");
  const struct {
    const char *quantity, *unit, *item, *cost;
  } lines[] = {{"2", "Ea.", "Butter", "3.68"},
               {"1", "Ea.", "Napkins", "0.5"},
               {"2", "cup", "Sauce", "1"},
               {"1/8", "lb", "Brisket", "3.75"}};
  for (const auto& l : lines) {
    editor().Check1.setValue(1);
    editor().txtQuantity.setText(l.quantity);
    editor().Combo2.setText(l.unit);
    editor().Combo3.setText(l.item);
    editor().cmdAdd.press();
    EXPECT_TRUE(t.dialogs().messages().empty()) << l.item;
    EXPECT_EQ(t.text(std::string("SELECT cost FROM tblplateitems WHERE item = '") + l.item + "'"), l.cost) << l.item;
  }
}

// A picked line's sub-menu: keyed by the line (its definition loaded), owned
// by the plate, marked as a line's; the copy list offers every named sub-menu.
TEST_F(PlateEditor, LineSubmenuHandOff) {
  editor().show();
  editor().SSTab1.setTab(1);
  const std::string lineId = editor().flxg.textMatrix(1, 4);
  t.db().execute("INSERT INTO tblSubmenu (PlateID, PlateID2, Menu, Prep1) VALUES ('3', '3', 'Broth', 'Thin'), ('" +
                 lineId + "', '3', ' ', 'Hot')");
  ASSERT_TRUE(editor().flxg.userClickCell(1, 2));
  t.dialogs().answer(MsgAnswer::Yes);
  editor().cmdSubmenu2.press();
  fraSubmenu& sub = app().forms().get<fraSubmenu>();
  EXPECT_TRUE(sub.visible());
  EXPECT_FALSE(editor().enabled());
  EXPECT_EQ(sub.caption(), "Edit Submenu");
  EXPECT_EQ(sub.plateKey(), lineId);
  EXPECT_EQ(sub.lblPlateID.caption(), lineId);
  EXPECT_EQ(sub.lblPlateID2.caption(), "3");
  EXPECT_EQ(sub.txtCombi.text(), "Yes");
  EXPECT_EQ(sub.lblMenuItem.caption(), "BEEF");
  EXPECT_EQ(sub.txtItem(1).text(), "Hot");
  EXPECT_FALSE(sub.cmdMix(24).visible());
  ASSERT_EQ(sub.cboItem.listCount(), 1);
  EXPECT_EQ(sub.cboItem.itemData(0), 3);
}

}  // namespace
}  // namespace kelvaro
